#!/usr/bin/env bash
# Installs what a purpose needs, by name from Debian's archive without recommended packages:
#   scripts/install-deps.sh [test] [package] [windows]
# With no purpose, what building the application and running it need (scripts/run.sh); each
# purpose adds its own list on top: test (scripts/test.sh: GoogleTest, the PDF reader, the X
# server and accessibility bus the tests drive, git for the test of the commit-time reader),
# package (scripts/package.sh and tests/package/check.sh: Debian's packaging tools and
# checkers), windows (scripts/windows/: the MinGW-w64 cross compiler, NSIS, Wine, zip,
# HarfBuzz's hb-subset (cutting the shipped Chinese and emoji faces), xdotool for the check's
# clicks and keys, and GoogleTest's sources, cross-built for the test suites). The icon fonts
# Debian lacks are kept in assets/fonts/.
set -euo pipefail
cd "$(dirname "$0")/.."

# As root apt runs as it is; a user's install goes through sudo.
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Building and running: the compiler and build tools, Qt (with the X11 libraries that tell whether
# a compositing manager runs), Tesseract with its English model, libhyphen with the word-break
# patterns and the fonts compiled into the program. The compiler cache too: a build configured
# before it was installed would compile everything again at the next configure, which puts it
# into the compile lines.
BUILD=(
  build-essential cmake ninja-build pkg-config python3 ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n
  qt6-image-formats-plugins
  libgl-dev libxkbcommon-dev libfontconfig-dev libxcb1-dev libxcb-xfixes0-dev
  libtesseract-dev libleptonica-dev tesseract-ocr-eng
  libhyphen-dev hyphen-de hyphen-en-us hyphen-es hyphen-fr hyphen-hi hyphen-it hyphen-ru hyphen-uk
  fonts-open-sans fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-roboto
  fonts-material-design-icons-iconfont
)
# The repeated builds of a developer and CI: a faster linker for the sanitizer build, used where
# it is installed.
SPEED=(mold)
TEST=(
  libgtest-dev libgmock-dev poppler-utils
  xvfb xauth x11-utils
  dbus-bin at-spi2-core python3-dbus
  git
)
PACKAGE=(dpkg-dev file desktop-file-utils appstream lintian xvfb xauth x11-utils)
# Installed without Wine's recommended packages like everything else; the Linux tests pass
# with them too (tests/support/lsan_suppressions.txt).
WINDOWS=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  nsis zip xz-utils libharfbuzz-bin
  wine64 wine googletest xdotool
  xvfb xauth x11-utils poppler-utils
)

packages=("${BUILD[@]}")
for purpose in "$@"; do
  case "$purpose" in
    test) packages+=("${SPEED[@]}" "${TEST[@]}") ;;
    package) packages+=("${SPEED[@]}" "${PACKAGE[@]}") ;;
    windows | --windows) packages+=("${SPEED[@]}" "${WINDOWS[@]}") ;;
    *) echo "unknown purpose: $purpose (test, package or windows)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  # Each name once, in the order given.
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
  if [ -n "$SUDO" ] && ! command -v sudo >/dev/null; then
    echo "install-deps.sh: installing ${#missing[@]} packages needs root: run it as root, or install sudo" >&2
    exit 1
  fi
  # Set on apt's own command line: sudo does not pass the caller's environment on.
  apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  $SUDO "${apt[@]}" update -q
  $SUDO "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi
