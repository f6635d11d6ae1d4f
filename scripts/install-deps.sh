#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kestrane need.
# Does nothing when every package is already there, so a second run is quick.
set -euo pipefail

packages=(
  build-essential cmake clang-format
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
)
# Only for looking at the program by hand; installed when asked for.
if [ "${KESTRANE_LOOK_TOOLS:-0}" = 1 ]; then
  packages+=(xvfb xauth imagemagick poppler-utils xdotool qt6-gtk-platformtheme gnome-themes-extra)
fi

# Only for the fuzz targets (scripts/fuzz.sh and .ci/run ask for them).
if [ "${KESTRANE_FUZZ_TOOLS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run again." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
