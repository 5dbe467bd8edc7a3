#!/usr/bin/env bash
# Installs the Debian packages Norvex needs to build, run and test, and those named as arguments,
# when missing.
set -euo pipefail

packages=(
    g++ cmake make
    qt6-base-dev libqcustomplot-dev qt6-svg-dev qt6-translations-l10n
    fonts-liberation
    libgtest-dev libbenchmark-dev
    locales
    acl
    poppler-utils
)
packages+=("$@") # what a caller needs besides, such as the package's checkers

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installation des paquets : ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that numbers print the same under a French locale.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
    as_root sed -i 's/^# *\(fr_FR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    as_root locale-gen fr_FR.UTF-8 >/dev/null
fi
