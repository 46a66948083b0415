#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once, into a cache outside the
# tree. The cache folder's name carries a hash of everything that shapes the result (the source
# version, the configure options and the toolchain file), so a change builds afresh and an
# unchanged set-up is reused. Prints the Qt prefix on its last line.
#
# The build happens in a folder beside the cache that outlives an interrupted run: running the
# script again goes on where the last one stopped. It is removed once Qt is installed.
#
# --cached      only prints the prefix when that Qt is installed, and fails otherwise
# --build-only  builds without installing, to warm the cache in the background
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
cache_root=${ZELVAR_WINDOWS_CACHE:-/var/cache/zelvar}
jobs=${JOBS:-$(nproc)}
mode=${1:-}

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

"$here/debian-sources.sh"

version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -n 1)
upstream=${version%%+*}
configure_options=(
    -release -shared -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-feature-sql -no-feature-tabletevent -no-feature-concurrent
    -schannel -no-openssl -qt-pcre -qt-zlib -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype
)
hash=$( { echo "$version"; printf '%s\n' "${configure_options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
prefix="$cache_root/qt-$upstream-mingw64-$hash"
work="$cache_root/build-qt-$upstream-mingw64-$hash"

if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi
if [[ "$mode" == "--cached" ]]; then
    echo "no Qt for Windows in $prefix yet (make windows builds it, about 40 minutes)" >&2
    exit 1
fi

"${sudo[@]}" mkdir -p "$cache_root"
"${sudo[@]}" mkdir -p "$work"
[[ -w "$work" ]] || "${sudo[@]}" chown "$(id -u):$(id -g)" "$work"
cd "$work"
if [[ ! -f build/.configured ]]; then
    rm -rf ./*
    apt-get source --download-only "qt6-base=$version" >/dev/null 2>&1
    tar xf qt6-base_*.orig.tar.*
    source_dir=$(echo "$work"/qtbase-everywhere-src-*)
    mkdir build
    (cd build && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1) ||
        { tail -n 80 build/configure.log; exit 1; }
    touch build/.configured
fi
cd build
cmake --build . --parallel "$jobs" >>build.log 2>&1 || { tail -n 80 build.log; exit 1; }
if [[ "$mode" == "--build-only" ]]; then
    echo "built in $work/build; run again without --build-only to install" >&2
    exit 0
fi
"${sudo[@]}" cmake --install . >/dev/null
"${sudo[@]}" touch "$prefix/.complete"
cd /
"${sudo[@]}" rm -rf "$work"
echo "$prefix"
