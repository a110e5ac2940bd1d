#!/usr/bin/env bash
# Installs the Debian 12 packages Zentorix needs to build, run and test.
# Idempotent: when everything is present it prints nothing and exits at once.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite sqlite3
  libqt6svg6 qt6-qpa-plugins
  googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
  at-spi2-core python3-pyatspi dbus
  libmuparser-dev clang libclang-rt-14-dev
  fonts-dejavu-core fonts-wine fonts-wqy-microhei
  kdegames-card-data-kf5 gnome-cards-data
  valgrind strace ccache
  pulseaudio pulseaudio-utils
  dpkg-dev file man-db shared-mime-info desktop-file-utils appstream lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
