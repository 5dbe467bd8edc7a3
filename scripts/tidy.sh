#!/usr/bin/env bash
# Checks the Qt-free rooms (base/, engine/) with Debian's clang-tidy-19 and the tree's
# .clang-tidy; fails on any finding. The compile commands come from a configure of its own
# (build-tidy/), which builds nothing. One clang-tidy a file, as many at once as there are cores.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/apt-install.sh clang-tidy-19
build="${NORVEX_TIDY_BUILD_DIR:-build-tidy}"
cmake -S . -B "$build" -DNORVEX_BUILD_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
mapfile -t sources < <(git ls-files 'base/*.cpp' 'engine/*.cpp')
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc 2>/dev/null || echo 2)" clang-tidy-19 -p "$build" --quiet
