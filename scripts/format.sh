#!/usr/bin/env bash
# Formats the tree's C++ with clang-format and the page's JavaScript, CSS and HTML with
# prettier (pinned in package.json), each at one version so that every machine formats alike:
# clang-format is Debian's clang-format-19. With --check, changes nothing and fails on the
# first file that is not formatted. Reads nothing from standard input: a formatter given no
# file would wait on it.
set -euo pipefail
exec </dev/null
cd "$(dirname "$0")/.."
packages=(clang-format-19 git)
# A Node.js installed otherwise than by Debian's package is used as it is.
command -v npm >/dev/null || packages+=(nodejs npm)
bash scripts/apt-install.sh "${packages[@]}"

# The tree's files as git lists them; a failure (no clone here) fails the script, as does
# finding none, rather than checking nothing.
list() {
    local listed
    listed=$(git ls-files "$@") || { echo "format.sh : git ne peut pas lister les fichiers de $PWD" >&2; exit 1; }
    [ -n "$listed" ] || { echo "format.sh : aucun fichier $* dans $PWD" >&2; exit 1; }
    printf '%s\n' "$listed"
}
cpp_list=$(list '*.cpp' '*.h')
page_list=$(list '*.js' '*.mjs' '*.css' '*.html' '*.json' '*.webmanifest' ':!package-lock.json')
mapfile -t cpp <<<"$cpp_list"
mapfile -t page <<<"$page_list"
bash scripts/web/npm-ci.sh
if [ "${1:-}" = --check ]; then
    clang-format-19 --dry-run -Werror "${cpp[@]}"
    npx --no-install prettier --check --log-level warn "${page[@]}"
else
    clang-format-19 -i "${cpp[@]}"
    npx --no-install prettier --write --log-level warn "${page[@]}"
fi
