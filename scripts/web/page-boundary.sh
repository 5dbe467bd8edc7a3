#!/usr/bin/env bash
# Writes web/site/page-boundary.js, the page's module of the numbers it shares with the engine,
# printed by norvex-page-boundary from web/engine/PageBoundary.h (a native build of its own in
# build-web/boundary/). The page's build and its type check run it first; git ignores the file.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/apt-install.sh cmake make g++

out="${NORVEX_WEB_BUILD_DIR:-build-web}/boundary"
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DNORVEX_PAGE_BOUNDARY_ONLY=ON -DNORVEX_WERROR=ON >/dev/null
cmake --build "$out" --target norvex-page-boundary --parallel "$(nproc 2>/dev/null || echo 2)"
# Written whole or not at all: a module cut short would fail far from its cause.
module=web/site/page-boundary.js
"$out/bin/norvex-page-boundary" >"$module.part"
mv "$module.part" "$module"
