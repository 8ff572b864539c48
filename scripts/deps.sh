#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, when missing.
set -euo pipefail
packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev
  libsquish-dev libstb-dev
  xvfb xauth
  fonts-liberation2 python3-pil fonts-dejavu-core xdotool
  desktop-file-utils appstream dpkg-dev file fakeroot
  clang libclang-rt-dev ninja-build
  libyaml-cpp-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  # Another apt run (an update in the background, a second build) holds the lock for a while:
  # wait for it rather than fail.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
