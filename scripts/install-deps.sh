#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the application need,
# skipping those already present. Uses sudo only when not running as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins librsvg2-bin
    libgl-dev libxkbcommon-dev
    nlohmann-json3-dev libboost1.81-dev libkainjow-mustache-dev
    fonts-material-design-icons-iconfont fonts-dejavu-core python3 python3-fonttools
    xvfb xauth
    nginx-light openssl systemd poppler-utils man-db
    appstream desktop-file-utils dpkg-dev file
    qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libqrencode-dev zbar-tools
    libxcb1-dev openbox xdotool
    cage grim qt6-wayland xwayland
    libespeak-ng-dev espeak-ng-data libasound2-dev sox
    libssl-dev libsqlite3-dev sqlite3 libpq-dev postgresql chromium
)
if [[ "${ZELVAR_EXTRA_PACKAGES:-}" != "" ]]; then
    read -r -a extra <<<"${ZELVAR_EXTRA_PACKAGES}"
    packages+=("${extra[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
