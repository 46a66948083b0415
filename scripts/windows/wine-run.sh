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
# Wine hands a program the Unix environment but for QT_* (and a few more), which it hands over
# only when named WINEQT_*: without this, a test's QT_QPA_PLATFORM or QT_SCALE_FACTOR would never
# reach it, and the suite would run on the Windows platform at scale 1 whatever it asked for.
while IFS='=' read -r name _; do
    [[ "$name" == QT_* ]] && export "WINE$name=${!name}"
done < <(env)
# The offscreen platform draws with the fonts of one folder on Windows, where Linux asks
# fontconfig: DejaVu Sans in both, so that a layout is measured alike. The folder holds that
# family alone, or a script Latin lacks (Cyrillic) would fall back to DejaVu's other faces.
fonts=$build/offscreen-fonts
if [[ ! -d "$fonts" ]]; then
    mkdir -p "$fonts"
    ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-*.ttf "$fonts/"
fi
export WINEQT_QPA_FONTDIR="Z:${fonts//\//\\}"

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
