#!/usr/bin/env bash
# Builds the page and runs its tests: the WebAssembly engine against the native
# norvex-table in Node, then the page in Debian's Chromium. Needs norvex-table built in
# NORVEX_BUILD_DIR (build/ by default), as scripts/build.sh leaves it.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web/install-deps.sh --browser
bash scripts/web/build.sh
npm ci --no-audit --no-fund --loglevel=error
export NORVEX_TABLE="${NORVEX_BUILD_DIR:-build}/bin/norvex-table"
export NORVEX_STUDY_WINDOW="${NORVEX_BUILD_DIR:-build}/bin/study_window"
export NORVEX_NOTE_WINDOW="${NORVEX_BUILD_DIR:-build}/bin/note_window"
node --test --test-concurrency=1 web/tests/*.test.mjs
