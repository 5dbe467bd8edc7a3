#!/usr/bin/env bash
# Builds the page and runs its tests: the WebAssembly engine against the native
# norvex-table in Node, and the page in Debian's Chromium. Needs norvex-table built in
# NORVEX_BUILD_DIR (build/ by default), as scripts/build.sh leaves it.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web/install-deps.sh --browser
bash scripts/web/build.sh
bash scripts/web/npm-ci.sh
export NORVEX_TABLE="${NORVEX_BUILD_DIR:-build}/bin/norvex-table"
export NORVEX_STUDY_WINDOW="${NORVEX_BUILD_DIR:-build}/bin/study_window"
export NORVEX_NOTE_WINDOW="${NORVEX_BUILD_DIR:-build}/bin/note_window"
# Each file runs in a Node process of its own, with its own Chromium and server. The race of
# loads against an update (updates.test.mjs) takes some two minutes, one tab at a time, and its
# checks hold whatever the timing: it starts first, its report printed when it ends. Meanwhile the
# other files run at once, then those whose checks wait a fixed time for the page or time it
# one at a time, on a machine the others no longer load.
race=web/tests/updates.test.mjs
alone=(web/tests/address.test.mjs web/tests/model-checks.test.mjs web/tests/offline.test.mjs
    web/tests/page-states.test.mjs web/tests/touch-keys.test.mjs)
together=()
for file in web/tests/*.test.mjs; do
    [[ " $race ${alone[*]} " == *" $file "* ]] || together+=("$file")
done
race_report=$(mktemp)
trap 'rm -f "$race_report"' EXIT
node --test "$race" >"$race_report" 2>&1 &
racing=$!
failed=0
# As many at once as the machine has cores: a Chromium each, more would only queue for them.
cores=$(nproc 2>/dev/null || echo 2)
node --test --test-concurrency="$((cores < ${#together[@]} ? cores : ${#together[@]}))" "${together[@]}" || failed=1
node --test --test-concurrency=1 "${alone[@]}" || failed=1
wait "$racing" || failed=1
cat "$race_report"
exit "$failed"
