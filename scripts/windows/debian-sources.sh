#!/usr/bin/env bash
# Lists Debian's source packages for apt, once: the Windows build compiles Qt, libqrencode and
# espeak-ng from them.
set -euo pipefail
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
sources=/etc/apt/sources.list.d/zelvar-src.sources
if [[ ! -f "$sources" ]]; then
    "${sudo[@]}" tee "$sources" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${sudo[@]}" apt-get update -qq
fi
