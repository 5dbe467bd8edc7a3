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

bash "$(dirname "$0")/../apt-install.sh" "${packages[@]}"
