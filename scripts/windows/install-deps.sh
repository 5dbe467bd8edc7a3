#!/usr/bin/env bash
# Installs what the Windows build needs on Debian: the MinGW-w64 cross compiler, Wine to check the
# result, NSIS for the installer, and the tools that fetch Debian's sources and drive the window.
set -euo pipefail

packages=(
    g++-mingw-w64-x86-64-posix mingw-w64
    wine64 wine fonts-wine
    nsis zip
    dpkg-dev ninja-build
    xvfb xauth xdotool imagemagick
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installation des paquets : ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
