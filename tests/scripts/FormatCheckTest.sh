#!/usr/bin/env bash
# scripts/format.sh --check on a copy of it: outside a git clone it fails, saying why, rather
# than checking nothing; in one, it finds an unformatted file. Its standard input is a pipe
# that stays open: a formatter left without files would wait on it, past the time limit.
# npm and npx are stand-ins, so that nothing is fetched.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts/web" "$work/bin"
cp "$source_root/scripts/format.sh" "$source_root/scripts/apt-install.sh" "$work/tree/scripts/"
cp "$source_root/scripts/web/npm-ci.sh" "$work/tree/scripts/web/"
printf '#!/bin/sh\n[ "$1" != ci ] || mkdir -p node_modules\n' >"$work/bin/npm"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/npx"
chmod +x "$work/bin/npm" "$work/bin/npx"
printf 'int  main( ){return 0;}\n' >"$work/tree/spectre.cpp"
printf '{}\n' | tee "$work/tree/page.json" "$work/tree/package.json" >"$work/tree/package-lock.json"

failures=0
# Runs the check with an open pipe as input; sets `status` and `said` (its standard error).
mkfifo "$work/input"
check() {
    sleep 600 >"$work/input" &
    local holder=$!
    set +e
    said=$(PATH="$work/bin:$PATH" timeout 30 bash "$work/tree/scripts/format.sh" --check 2>&1 >/dev/null <"$work/input")
    status=$?
    set -e
    kill "$holder"
    wait "$holder" 2>/dev/null || true
}
expect() {
    local what=$1 wanted_status=$2 wanted_text=$3
    if [ "$status" != "$wanted_status" ] || [[ $said != *"$wanted_text"* ]]; then
        echo "ÉCHEC : $what : statut $status (attendu $wanted_status), sortie d'erreur : $said" >&2
        failures=$((failures + 1))
    fi
}

check
expect "hors d'un clone git" 1 "git ne peut pas lister les fichiers"

git -C "$work/tree" init -q
check
expect "un clone sans fichier suivi" 1 "aucun fichier"

git -C "$work/tree" add spectre.cpp page.json
check
expect "un fichier C++ mal formaté" 1 "spectre.cpp"

exit $((failures > 0))
