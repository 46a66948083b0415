#!/usr/bin/env bash
# Debian's makensis builds a 32-bit installer stub unless told otherwise; CPack cannot pass
# options of its own, so it calls this instead. The script CPack writes is UTF-8.
set -euo pipefail
exec makensis -XTarget\ amd64-unicode -INPUTCHARSET UTF8 "$@"
