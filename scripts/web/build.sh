#!/usr/bin/env bash
# Builds the page into build-web/site/: the engine's own sources compiled to WebAssembly
# (norvex.wasm) beside the page's files. The folder is the whole site, for any static host.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web/install-deps.sh

out="${NORVEX_WEB_BUILD_DIR:-build-web}"
llvm=/usr/lib/llvm-19
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

# LLVM 19's own libc++ for wasm32-wasi; the unversioned one that comes along is older.
compile=(ccache clang++-19 --target=wasm32-wasi --sysroot=/usr -std=c++20 -O2 -fno-exceptions -fno-rtti
         -nostdinc++ -isystem "$llvm/include/wasm32-wasi/c++/v1" -I . -Wall -Wextra -Wpedantic -Werror)
# A reactor: no main, the page calls the exported functions after _initialize.
link=(clang++-19 --target=wasm32-wasi --sysroot=/usr -mexec-model=reactor -nostdlib++
      -L "$llvm/lib/wasm32-wasi" -lc++ -lc++abi -Wl,--gc-sections -Wl,--strip-all)

sources=(engine/*.cpp web/engine/*.cpp)
mkdir -p "$out/obj" "$out/site"
objects=()
for source in "${sources[@]}"; do
    objects+=("$out/obj/$(echo "${source%.cpp}" | tr / _).o")
done
# Two arguments a job, the source and its object, after the compiler's own.
for i in "${!sources[@]}"; do
    printf '%s\0%s\0' "${sources[$i]}" "${objects[$i]}"
done | xargs -0 -n 2 -P "$(nproc 2>/dev/null || echo 2)" \
    bash -c 'exec "${@:1:$#-2}" -c "${@: -2:1}" -o "${@: -1}"' compile "${compile[@]}"
"${link[@]}" "${objects[@]}" -o "$out/site/norvex.wasm"

# The site is copied whole each time, so that a file removed from web/site leaves it too.
find "$out/site" -mindepth 1 ! -name norvex.wasm -delete
cp -R web/site/. "$out/site/"

# The installed page's icons, drawn by the same code as the desktop program's, with the
# native build's norvex-icon-export (built here when the native build has not been made).
native="${NORVEX_BUILD_DIR:-build}"
icon_export="$native/packaging/norvex-icon-export"
if [ ! -x "$icon_export" ]; then
    [ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE="${NORVEX_BUILD_TYPE:-Release}"
    cmake --build "$native" --target norvex-icon-export --parallel "$(nproc 2>/dev/null || echo 2)"
fi
icons=$(mktemp -d)
trap 'rm -rf "$icons"' EXIT
icon_sizes=(180 192 512)
QT_QPA_PLATFORM=offscreen "$icon_export" "$icons" "${icon_sizes[@]}"
mkdir -p "$out/site/icons"
for size in "${icon_sizes[@]}"; do
    cp "$icons/$size/norvex.png" "$out/site/icons/norvex-$size.png"
done

# Last, once every other file is in place: the worker names them all and their digest.
node scripts/web/stamp-worker.mjs "$out/site" web/worker/sw.js
echo "Site : $out/site/ ($(du -sk "$out/site" | cut -f1) Kio)"
