#!/usr/bin/env bash
# Installs the build as a user does (into a prefix of its own) and as the Debian package does (the
# .deb built from this build and installed with dpkg into an empty root), and checks what a desktop
# and systemd find there. The systemd units are checked as installed, never edited: each must start
# the programs that same installation put in place.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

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
# The libraries opened at first use (printing when a card is first printed, the network when a
# request first goes out), where the program's run path says; and the program does not need them,
# nor Qt Network, to start.
# modules_in ROOT PROGRAM: each such library is in the folder PROGRAM's run path leads to, and none
# of them, nor Qt Network or Qt Print Support, is among PROGRAM's needed libraries.
modules_in() {
    local root=$1 program=$2 dynamic runpath library
    dynamic=$(readelf -d "$program")
    runpath=$(sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' <<<"$dynamic")
    for library in libzelvar_printing.so libzelvar_network.so; do
        local found
        found=$(find "$root" -name "$library" -print -quit)
        [[ -n "$found" ]] || { echo "missing after install: $library"; exit 1; }
        [[ "$(cd "$(dirname "$program")" && realpath -m "${runpath//\$ORIGIN/.}")" == "$(dirname "$found")" ]] ||
            { echo "${program#"$root"}'s run path ($runpath) does not lead to $found"; exit 1; }
    done
    if grep -E '\(NEEDED\).*\[(libQt6Network|libQt6PrintSupport|libzelvar_)' <<<"$dynamic"; then
        echo "${program#"$root"} needs at start what it opens at first use"
        exit 1
    fi
}
modules_in "$prefix" "$prefix/bin/zelvar"
desktop-file-validate "$prefix/share/applications/pl.brimlow.zelvar.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/pl.brimlow.zelvar.metainfo.xml"
version=$(grep -m1 '^CMAKE_PROJECT_VERSION:' "$build_dir/CMakeCache.txt" | cut -d= -f2)
"$prefix/bin/zelvar" --version | grep -qx "zelvar $version"

# Each manual page, and each program's synopsis in the README (its section up to the next heading:
# the synopsis and the table of options), stays true to the program's help: every option the help
# lists is there.
readme=$(dirname "${BASH_SOURCE[0]}")/../../README.md
for program in zelvar zelvar-server; do
    page=$(MANWIDTH=200 man -l "$prefix/share/man/man1/$program.1" 2>/dev/null)
    grep -q "Zelvar $version" <<<"$page" || { echo "$program.1: not version $version"; exit 1; }
    synopsis=$(awk -v heading="### \`$program\`" '$0 == heading { found = 1; next }
        found && /^#/ { exit } found' "$readme")
    options=$("$prefix/bin/$program" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
    [[ -n "$options" ]] || { echo "$program --help lists no options"; exit 1; }
    for option in $options; do
        grep -qF -- "$option" <<<"$page" || { echo "$program.1 does not describe $option"; exit 1; }
        grep -qE -- "(^|[[ |\`])$option([] |\`]|$)" <<<"$synopsis" ||
            { echo "the README's synopsis of $program does not list $option"; exit 1; }
    done
done

# starts_installed ROOT UNIT: the program each Exec line of UNIT starts, and the one after "--" where
# that program starts another (the kiosk compositor's application, which systemd never looks at),
# is an executable file under ROOT.
starts_installed() {
    local root=$1 unit=$2 line words index
    while IFS= read -r line; do
        read -ra words <<<"${line#*=}"
        # Without the prefixes that tell systemd how to run it ("-", "@", "+", "!", ":").
        local first=${words[0]}
        while [[ $first == [-@:+!]* ]]; do first=${first:1}; done
        local programs=("$first")
        for ((index = 1; index + 1 < ${#words[@]}; index++)); do
            [[ ${words[index]} == -- ]] && programs+=("${words[index + 1]}")
        done
        for program in "${programs[@]}"; do
            [[ -f "$root$program" && -x "$root$program" ]] ||
                { echo "${unit##*/} starts $program, which is not installed there"; exit 1; }
        done
    done < <(grep -E '^Exec[A-Za-z]*=' "$unit")
}

# The prefix's units start the prefix's programs.
for unit in zelvar-server@.service zelvar-stand.service; do
    grep -q "$prefix/bin/" "$prefix/lib/systemd/system/$unit" ||
        { echo "$unit does not start the programs installed in $prefix"; exit 1; }
done
starts_installed "" "$prefix/lib/systemd/system/zelvar-server@.service"

if ! command -v systemd-analyze >/dev/null || ! command -v dpkg >/dev/null; then
    echo "install layout ok (systemd-analyze or dpkg missing: the package's units not checked)"
    exit 0
fi

# The Debian package. The root starts empty; dpkg's database there holds only the packages the
# .deb depends on, as this machine (a Debian 12) has them, so that dpkg checks each dependency
# against Debian's own versions. Beside the package, the root gets what the units rely on and the
# package does not ship: systemd's own units and the kiosk compositor (cage, or where this machine
# has none, a stand-in executable at its path).
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/package/zelvar_*.deb)
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/usr/lib/systemd" "$root/usr/bin"
for dependency in $(dpkg-deb -f "$deb" Depends | sed -E 's/\([^)]*\)//g; s/[,|]/\n/g' | tr -d ' ' | sort -u); do
    dpkg-query -s "$dependency" >>"$root/var/lib/dpkg/status" 2>/dev/null ||
        { echo "the package depends on $dependency, which this machine does not have"; exit 1; }
    echo >>"$root/var/lib/dpkg/status"
done
cp -a /usr/lib/systemd/system "$root/usr/lib/systemd/"
if [[ -x /usr/bin/cage ]]; then
    cp /usr/bin/cage "$root/usr/bin/cage"
else
    printf '#!/bin/sh\n' >"$root/usr/bin/cage" && chmod 755 "$root/usr/bin/cage"
fi
dpkg --root="$root" --force-not-root --log=/dev/null --install "$deb" >"$work/dpkg.log" 2>&1 ||
    { cat "$work/dpkg.log"; exit 1; }

modules_in "$root" "$root/usr/bin/zelvar"
# The package still depends on Qt Network, which its network library needs.
dpkg-deb -f "$deb" Depends | grep -q libqt6network6 ||
    { echo "the package does not depend on Qt Network: $(dpkg-deb -f "$deb" Depends)"; exit 1; }

units=$root/usr/lib/systemd/system
for unit in zelvar-server@.service zelvar-stand.service; do
    [[ -f "$units/$unit" ]] || { echo "the package does not install /usr/lib/systemd/system/$unit"; exit 1; }
    starts_installed "$root" "$units/$unit"
done
# systemd's own reading of the units as the package installed them: one instance of the service
# and the stand's session.
complaints=$(systemd-analyze verify --man=no --root="$root" zelvar-server@8081.service zelvar-stand.service 2>&1) ||
    { echo "systemd finds fault with the package's units: $complaints"; exit 1; }
[[ -z "$complaints" ]] || { echo "systemd finds fault with the package's units: $complaints"; exit 1; }
# The service's hardening, as systemd scores it (0 is locked down, 10 wide open): at most 2.
systemd-analyze security --offline=yes --root="$root" --threshold=20 zelvar-server@8081.service >/dev/null
echo "install layout ok: the prefix's and the package's units start what each installed"
