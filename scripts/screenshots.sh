#!/usr/bin/env bash
# Regenerates the README's screenshots, rendered offscreen: no display needed.
set -euo pipefail
cd "$(dirname "$0")/.."
make build
build/tools/screenshots/zelvar-screenshots docs/screenshots "$@"
