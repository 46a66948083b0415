#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, as ctest's emulator: the Qt and MinGW
# runtime folders on the path, one Wine prefix per build folder, Wine's own chatter off.
# QtTest's output does not reach a pipe under Wine, so a test writes it to a file that is
# printed afterwards, and its exit status is kept.
set -uo pipefail
build=${ZELVAR_WINDOWS_BUILD:?the build folder}
qt=${ZELVAR_WINDOWS_QT:?the Qt for Windows prefix}
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$qt/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"
export QT_PLUGIN_PATH="$qt/plugins"

program=$1
shift
case "$(basename "$program")" in
tst_*)
    output=$(mktemp "${TMPDIR:-/tmp}/zelvar-test-XXXXXX.txt")
    wine "$program" -o "$(winepath -w "$output" 2>/dev/null || echo "$output"),txt" "$@" </dev/null
    status=$?
    cat "$output"
    rm -f "$output"
    exit "$status"
    ;;
*)
    exec wine "$program" "$@"
    ;;
esac
