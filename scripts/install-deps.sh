#!/usr/bin/env bash
# Installs everything the build, the tests and the application need (Debian packages by name,
# then the icon fonts pinned in package.json). With --windows, also what the Windows build and its
# check under Wine need (scripts/windows/): the MinGW-w64 cross compiler, NSIS, Wine, zip,
# fontTools (cutting the shipped Chinese and emoji faces), xdotool (the check's clicks and keys)
# and GoogleTest's sources (cross-built for the test suites).
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config python3 git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n
  qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev libfontconfig-dev
  libgtest-dev libgmock-dev
  libtesseract-dev libleptonica-dev tesseract-ocr-eng
  libhyphen-dev hyphen-de hyphen-en-us hyphen-es hyphen-fr hyphen-hi hyphen-it hyphen-ru hyphen-uk
  poppler-utils
  fonts-open-sans fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-roboto
  fonts-material-design-icons-iconfont
  xvfb xauth
  dbus-bin at-spi2-core python3-dbus
  dpkg-dev desktop-file-utils appstream lintian x11-utils debootstrap
)
if [ "${1:-}" = "--windows" ]; then
  # Installed without Wine's recommended packages like everything else; the Linux tests pass
  # with them too (tests/support/lsan_suppressions.txt).
  PACKAGES+=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
    nsis zip xz-utils python3-fonttools
    wine64 wine googletest xdotool
  )
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js with npm may come from another source; take Debian's only where none is there.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Outlined and Round Material icons and Font Awesome Free Solid (not in Debian).
if [ ! -d node_modules/material-icons ] || [ ! -d node_modules/@fortawesome/fontawesome-free ]; then
  npm ci --no-audit --no-fund --ignore-scripts
fi
