#!/usr/bin/env bash
# Cross-builds, from Debian's own sources, the Windows libraries Norvex links: Qt's base modules,
# then QCustomPlot and Qt's SVG generator. They go into a cache outside the clone; each of the two
# steps is redone only when its recipe below (or a file it uses) has changed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

cache=${NORVEX_WINDOWS_CACHE:-/var/cache/norvex}
prefix=$cache/mingw-qt-6.4.2
work=$cache/work
toolchain=$prefix/mingw-w64-x86_64.cmake
jobs=$(nproc)

# Only what the program uses: no network, SQL, D-Bus, OpenGL, test or XML modules, no JPEG or GIF,
# no FreeType (Windows draws text itself). Qt's toolchain file chain-loads the one Qt was configured
# with by its absolute path, so the prefix keeps its own copy: it then outlives the clone that built it.
build_qtbase() {
    rm -rf "$prefix" "$work/qtbase"
    mkdir -p "$work/qtbase" "$prefix"
    cp "$here/mingw-w64-x86_64.cmake" "$toolchain"
    cd "$work/qtbase"
    "$work"/src/qt6-base-*/configure -prefix "$prefix" -release -shared \
        -nomake examples -nomake tests -qt-host-path /usr -no-pkg-config \
        -no-dbus -no-opengl -no-feature-vulkan \
        -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-concurrent \
        -no-feature-xml -no-feature-tabletevent -no-feature-sessionmanager \
        -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter \
        -no-feature-jpeg -no-feature-gif -no-freetype -no-zstd \
        -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . --parallel "$jobs"
    cmake --install .
}

build_libraries() {
    local qt_cmake=("$prefix/bin/qt-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")
    rm -rf "$work/qcustomplot" "$work/svg-generator"

    "${qt_cmake[@]}" -S "$(echo "$work"/src/qcustomplot-*/)" -B "$work/qcustomplot" -DUSE_QT_VERSION=6
    cmake --build "$work/qcustomplot" --parallel "$jobs"
    cmake --install "$work/qcustomplot"

    # Qt 5's generator needs three changes for Qt 6: UTF-8 is the only encoding, and midRef is gone.
    local svg_dir
    svg_dir=$(echo "$work"/src/qtsvg-opensource-src-*/src/svg)
    sed -e 's/#include "qtextcodec.h"//' \
        -e 's/d->stream->setCodec(QTextCodec::codecForName("UTF-8"));/d->stream->setEncoding(QStringConverter::Utf8);/' \
        -e 's/color\.midRef(1)/color.mid(1)/' "$svg_dir/qsvggenerator.cpp" > "$work/qsvggenerator.cpp"
    "${qt_cmake[@]}" -S "$here/svg-generator" -B "$work/svg-generator" \
        -Dsvg_sources="$work/qsvggenerator.cpp" -Dsvg_dir="$svg_dir"
    cmake --build "$work/svg-generator" --parallel "$jobs"
    cmake --install "$work/svg-generator"
}

recipe_of() {
    { declare -f "$1"; cat "$here/fetch-sources.sh" "$here/mingw-w64-x86_64.cmake" "${@:2}"; } | sha256sum | cut -d' ' -f1
}
qtbase_recipe=$(recipe_of build_qtbase)
libraries_recipe=$({ echo "$qtbase_recipe"; recipe_of build_libraries "$here"/svg-generator/*; } | sha256sum | cut -d' ' -f1)

# Two builds started at once would share the work folder and the prefix: the second waits
# for the first to finish, then finds the cache it built.
mkdir -p "$cache"
exec 9>>"$cache/build.lock"
if ! flock -n 9; then
    echo "Une autre construction utilise $cache : attente de sa fin…"
    flock 9
fi

up_to_date() {
    [ -f "$prefix/$1.recipe" ] && [ "$(cat "$prefix/$1.recipe")" = "$2" ]
}
if up_to_date qtbase "$qtbase_recipe" && up_to_date libraries "$libraries_recipe"; then
    echo "Qt pour Windows déjà construit : $prefix"
    exit 0
fi

bash "$here/install-deps.sh"
start=$SECONDS
rm -rf "$work"
bash "$here/fetch-sources.sh" "$work/src"
if ! up_to_date qtbase "$qtbase_recipe"; then
    (build_qtbase)
    echo "$qtbase_recipe" > "$prefix/qtbase.recipe"
    echo "qtbase construit en $(( (SECONDS - start) / 60 )) min"
fi
(build_libraries)
echo "$libraries_recipe" > "$prefix/libraries.recipe"
rm -rf "$work"
echo "Qt pour Windows construit en $(( (SECONDS - start) / 60 )) min : $prefix"
