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
    share/icons/hicolor/scalable/apps/pl.brimlow.zelvar.svg \
    share/man/man1/zelvar.1 share/man/man1/zelvar-server.1 \
    lib/systemd/system/zelvar-server@.service share/zelvar/nginx/zelvar.conf \
    lib/systemd/system/zelvar-stand.service share/zelvar/stand/zelvar-stand.pam; do
    [[ -e "$prefix/$file" ]] || { echo "missing after install: $file"; exit 1; }
done
# The printing library, opened when the card is first printed, where the program's run path says.
runpath=$(readelf -d "$prefix/bin/zelvar" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
printing=$(find "$prefix" -name libzelvar_printing.so -print -quit)
[[ -n "$printing" ]] || { echo "missing after install: libzelvar_printing.so"; exit 1; }
[[ "$(cd "$prefix/bin" && realpath -m "${runpath//\$ORIGIN/.}")" == "$(dirname "$printing")" ]] ||
    { echo "bin/zelvar's run path ($runpath) does not lead to $printing"; exit 1; }
desktop-file-validate "$prefix/share/applications/pl.brimlow.zelvar.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/pl.brimlow.zelvar.metainfo.xml"
version=$(grep -m1 '^CMAKE_PROJECT_VERSION:' "$build_dir/CMakeCache.txt" | cut -d= -f2)
"$prefix/bin/zelvar" --version | grep -qx "zelvar $version"

# Each manual page stays true to its program's help: every option the help lists is described.
for program in zelvar zelvar-server; do
    page=$(MANWIDTH=200 man -l "$prefix/share/man/man1/$program.1" 2>/dev/null)
    grep -q "Zelvar $version" <<<"$page" || { echo "$program.1: not version $version"; exit 1; }
    options=$("$prefix/bin/$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
    [[ -n "$options" ]] || { echo "$program --help lists no options"; exit 1; }
    for option in $options; do
        grep -qF -- "$option" <<<"$page" || { echo "$program.1 does not describe $option"; exit 1; }
    done
done
# The unit as systemd reads it, for one instance, pointing at the installed program.
unit_dir=$(mktemp -d)
trap 'rm -rf "$prefix" "$unit_dir"' EXIT
sed "s|ExecStart=[^ ]*zelvar-server|ExecStart=$prefix/bin/zelvar-server|" \
    "$prefix/lib/systemd/system/zelvar-server@.service" >"$unit_dir/zelvar-server@8081.service"
if command -v systemd-analyze >/dev/null; then
    complaints=$(systemd-analyze verify --man=no "$unit_dir/zelvar-server@8081.service" 2>&1 || true)
    [[ -z "$complaints" ]] || { echo "systemd finds fault with the unit: $complaints"; exit 1; }
    # The hardening, as systemd scores it (0 is locked down, 10 wide open): at most 2.
    systemd-analyze security --offline=yes --threshold=20 "$unit_dir/zelvar-server@8081.service" >/dev/null
    # The stand's session unit (cage need not be installed where the tests run: systemd checks
    # that the command exists, so a stand-in takes its place).
    sed "s|ExecStart=/usr/bin/cage|ExecStart=$(command -v true)|" \
        "$prefix/lib/systemd/system/zelvar-stand.service" >"$unit_dir/zelvar-stand.service"
    complaints=$(systemd-analyze verify --man=no "$unit_dir/zelvar-stand.service" 2>&1 || true)
    [[ -z "$complaints" ]] || { echo "systemd finds fault with the stand's unit: $complaints"; exit 1; }
fi
echo "install layout ok"
