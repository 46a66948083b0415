#!/usr/bin/env bash
# Runs the Windows build's test suite through Wine under Xvfb: widget tests need a display
# under Wine even on the offscreen platform. Arguments after the build folder go to ctest.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
export ZELVAR_WINDOWS_BUILD=$build
export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# A new prefix takes a while to set up: once, before any test's clock starts. Wine's desktop
# process, which every window of the prefix goes through, is started on the display the
# tests use: one started without a display makes every window fail to open.
wineserver -k >/dev/null 2>&1 || true
status=0
# shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
    wineboot --init >/dev/null 2>&1 || true
    exec ctest --test-dir "$0" --output-on-failure "$@"' "$build" "$@" || status=$?
wineserver -k >/dev/null 2>&1 || true
exit "$status"
