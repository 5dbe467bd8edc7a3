#!/usr/bin/env bash
# Builds Norvex for 64-bit Windows on Debian: norvex.exe and norvex-table.exe in build-windows/,
# everything they load in build-windows/deploy/, then the installer
# build-windows/norvex-<version>-setup.exe and a zip of deploy/.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

bash scripts/install-deps.sh
bash scripts/windows/install-deps.sh
bash scripts/windows/build-qt.sh
cache=${NORVEX_WINDOWS_CACHE:-/var/cache/norvex}
qt=$cache/mingw-qt-6.4.2
# Built against and copied from while no other build-qt.sh rebuilds it: that one waits.
exec 9>>"$cache/build.lock"
flock -s 9
jobs=$(nproc)

# Build steps that run programs (the icon's drawing) run this machine's build of them.
host=${NORVEX_BUILD_DIR:-build}
[ -f "$host/CMakeCache.txt" ] || cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release
cmake --build "$host" --parallel "$jobs" --target norvex-icon-export

out=build-windows
"$qt/bin/qt-cmake" -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORVEX_BUILD_TESTS=OFF \
    -DNORVEX_ICON_EXPORT="$root/$host/packaging/norvex-icon-export" "$@"
# Without its MinGW toolchain file Qt's would quietly configure this machine's compiler.
# The toolchain sets the compiler without caching it: CMake's record of the compiler it found tells.
if ! grep -qs 'set(CMAKE_CXX_COMPILER ".*x86_64-w64-mingw32' "$out"/CMakeFiles/*/CMakeCXXCompiler.cmake; then
    echo "build-windows configuré sans le compilateur MinGW : le cache de Qt ($qt) est à reconstruire" >&2
    exit 1
fi
cmake --build "$out" --parallel "$jobs"

deploy=$out/deploy
rm -rf "$deploy"
cmake --install "$out" --prefix "$deploy" --strip

# Every DLL the programs and plugins load, found by reading their import tables, from Qt's
# prefix and the compiler's runtime; the rest are Windows' own.
runtime_dirs=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
mkdir -p "$deploy/platforms" "$deploy/styles" "$deploy/translations"
cp "$qt/plugins/platforms/qwindows.dll" "$deploy/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$deploy/styles/"
cp /usr/share/qt6/translations/qtbase_fr.qm "$deploy/translations/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' > "$deploy/qt.conf"
# The metric twins of the faces the window names, for a Windows that lacks them, with their licence.
mkdir -p "$deploy/fonts"
cp /usr/share/fonts/truetype/liberation/Liberation{Serif,Sans,Mono}-*.ttf "$deploy/fonts/"
cp /usr/share/doc/fonts-liberation/copyright "$deploy/fonts/LICENSE-Liberation.txt"
cp /usr/share/common-licenses/GPL-2 "$deploy/fonts/GPL-2.txt"
pending=("$deploy"/*.exe "$deploy"/platforms/*.dll "$deploy"/styles/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$deploy/$dll" ] && continue
        for dir in "${runtime_dirs[@]}"; do
            if [ -e "$dir/$dll" ]; then
                cp "$dir/$dll" "$deploy/"
                x86_64-w64-mingw32-strip --strip-unneeded "$deploy/$dll"
                pending+=("$deploy/$dll")
                break
            fi
        done
    done
done

version=$(sed -n 's/^project(Norvex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
setup=$out/norvex-$version-setup.exe
# The uninstaller removes what was installed, file by file, and nothing else.
(
    cd "$deploy"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) > "$out/uninstall-files.nsh"
makensis -V2 -DVERSION="$version" -DDEPLOY="$root/$deploy" -DUNINSTALL_LIST="$root/$out/uninstall-files.nsh" \
    -DICON="$root/$out/packaging/icons/norvex.ico" -DLICENSE="$root/LICENSE" \
    -DOUTFILE="$root/$setup" packaging/windows/norvex.nsi
(cd "$deploy" && rm -f "../norvex-$version-windows.zip" && zip -qr "../norvex-$version-windows.zip" .)
echo "Installateur : $setup ($(du -h "$setup" | cut -f1))"
