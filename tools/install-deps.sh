#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages the build and the tests need
# and that are missing. Run as root (or with sudo available).
set -euo pipefail

packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2 fonts-wine xvfb xauth xdotool x11-utils imagemagick
  poppler-utils qt6-translations-l10n clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
