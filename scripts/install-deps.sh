#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are absent.
# With "fuzz", also clang and its libFuzzer runtime, which only `make fuzz`
# needs.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev libgif-dev libxcb-xinput-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xdg-utils
  xvfb openbox xdotool x11-utils
  mutter kwin-wayland xwayland dbus-daemon
)

if [ "${1:-}" = fuzz ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
