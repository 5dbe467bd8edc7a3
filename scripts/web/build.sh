#!/usr/bin/env bash
# Builds the page into build-web/site/: the engine's own sources compiled to WebAssembly
# (norvex.wasm) beside the page's files. The folder is the whole site, for any static host.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web/install-deps.sh

out="${NORVEX_WEB_BUILD_DIR:-build-web}"
jobs="$(nproc 2>/dev/null || echo 2)"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
configure=(-DCMAKE_BUILD_TYPE=Release -DNORVEX_BUILD_TESTS=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# The engine, declared once for every build: the wasm32-wasi toolchain picks its part.
cmake -S . -B "$out/wasm" --toolchain "$PWD/cmake/wasm32-wasi.cmake" -DNORVEX_WERROR=ON "${configure[@]}" >/dev/null
cmake --build "$out/wasm" --target norvex-wasm --parallel "$jobs"

# The icons, drawn by the desktop program's own code with the least of Qt that draws it.
cmake -S . -B "$out/icon" -DNORVEX_ICON_TOOL_ONLY=ON "${configure[@]}" >/dev/null
cmake --build "$out/icon" --target norvex-icon-export --parallel "$jobs"

# The numbers the page shares with the engine, as the page's module.
bash scripts/web/page-boundary.sh

# The site is copied whole each time, so that a file removed from web/site leaves it too.
rm -rf "$out/site"
mkdir -p "$out/site/icons"
cp -R web/site/. "$out/site/"
cp "$out/wasm/bin/norvex.wasm" "$out/site/"

icons=$(mktemp -d)
trap 'rm -rf "$icons"' EXIT
icon_sizes=(180 192 512)
QT_QPA_PLATFORM=offscreen "$out/icon/packaging/norvex-icon-export" "$icons" "${icon_sizes[@]}"
for size in "${icon_sizes[@]}"; do
    # Qt writes its PNG at zlib's usual level; zopfli packs the same pixels a third tighter.
    zopflipng -y -m "$icons/$size/norvex.png" "$out/site/icons/norvex-$size.png" >/dev/null
done

# The initial choices' controls, table and chart, written into the page by its own engine;
# then the modules bundled and everything named and stamped.
bash scripts/web/assemble.sh "$out/site"
echo "Site : $out/site/ ($(du -sk "$out/site" | cut -f1) Kio)"
