#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop expects to find there.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in bin/zelvar bin/zelvar-server \
    share/applications/pl.brimlow.zelvar.desktop \
    share/metainfo/pl.brimlow.zelvar.metainfo.xml \
    share/icons/hicolor/scalable/apps/pl.brimlow.zelvar.svg; do
    [[ -e "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/pl.brimlow.zelvar.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/pl.brimlow.zelvar.metainfo.xml"
QT_QPA_PLATFORM=offscreen "$prefix/bin/zelvar" --version | grep -q "3.0.0"
echo "install layout ok"
