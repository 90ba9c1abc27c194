#!/usr/bin/env bash
# Installs the Debian packages Kalvo needs to build, test and run.
# This is the single list of them. Quiet and quick when everything is present.
#   scripts/install-deps.sh           what make run, make test and make bench need
#   scripts/install-deps.sh windows   the MinGW-w64 cross compiler and Wine as well
#                                     (make test-windows; a large install)
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
  libgtest-dev libgmock-dev
  nlohmann-json3-dev
  libxlsxwriter-dev zlib1g-dev unzip
  fonts-liberation
  libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth poppler-utils
  python3-pyatspi at-spi2-core dbus-x11
  pybind11-dev python3-dev python3-pytest python3-dask python3-distributed
  locales-all
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl librsvg2-bin lintian dpkg-dev file
)
WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix wine64 googletest
)
if [ "${1:-}" = windows ]; then PACKAGES+=("${WINDOWS_PACKAGES[@]}"); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
