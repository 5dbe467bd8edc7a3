#!/usr/bin/env bash
# Fetches Debian's own sources of the Windows build's libraries into the folder given.
# When apt has no source entries, they are derived from the machine's own Debian entries,
# so that no archive address is written into the project.
set -euo pipefail
dest=$1

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(qt6-base qcustomplot qtsvg-opensource-src)

if ! apt-get source --print-uris "${packages[0]}" >/dev/null 2>&1; then
    derived=/etc/apt/sources.list.d/norvex-deb-src.sources
    {
        # deb822 files: each Debian stanza again, as a source stanza.
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -e "$file" ] && [ "$file" != "$derived" ] || continue
            awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/ && /(^|\n)Types: deb(\n|$)/ {
                sub(/(^|\n)Types: deb/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
        done
    } > /tmp/norvex-deb-src.sources
    if [ ! -s /tmp/norvex-deb-src.sources ] && [ -e /etc/apt/sources.list ]; then
        # One-line format: each "deb" line again as "deb-src", in the same format.
        derived=/etc/apt/sources.list.d/norvex-deb-src.list
        sed -n 's/^deb\( \)/deb-src\1/p' /etc/apt/sources.list > /tmp/norvex-deb-src.sources
    fi
    as_root install -m 644 /tmp/norvex-deb-src.sources "$derived"
    rm -f /tmp/norvex-deb-src.sources
    as_root apt-get update -qq
fi

mkdir -p "$dest"
cd "$dest"
# apt's sandbox user cannot write into a root-owned cache; the warning it prints then is harmless.
apt-get source -qq "${packages[@]}" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true
for package in "${packages[@]}"; do
    ls -d "$dest"/"$package"-*/ >/dev/null || { echo "Source de $package introuvable" >&2; exit 1; }
done
