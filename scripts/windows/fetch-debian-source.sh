#!/usr/bin/env bash
# Unpacks the upstream source of a Debian source package into a folder, for a library the
# Windows build compiles itself.
# usage: fetch-debian-source.sh PACKAGE DESTINATION
set -euo pipefail
package=$1
destination=$2
"$(dirname "$0")/debian-sources.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Only the upstream tarball is needed; Debian's own patches may be missing from the mirror.
apt-get source --download-only "$package" >/dev/null 2>&1 || true
upstream=$(find . -maxdepth 1 -name "${package}_*.orig.tar.*" | head -n 1)
if [[ -z "$upstream" ]]; then
    echo "Debian's source of $package could not be fetched" >&2
    exit 1
fi
tar xf "$upstream"
rm -rf "$destination"
mkdir -p "$(dirname "$destination")"
mv "$(find . -mindepth 1 -maxdepth 1 -type d | head -n 1)" "$destination"
