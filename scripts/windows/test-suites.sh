#!/usr/bin/env bash
# Cross-builds the core, l10n, pdf and platform test executables and the screens' walk in English
# and Arabic (test_windows: every field filled, every button pressed; and Qt's own words, from the
# translations the program folder ships, in Turkish, Arabic and Azerbaijani) (Release, in the build tree of
# scripts/windows/build.sh, whose program objects they reuse) and runs them under
# Wine on the offscreen platform through ctest, one line per case as on Linux; then the cases
# that only mean something on Windows: the stored lists through the registry across a restart,
# the camera's "no camera" path (Wine has no camera) and the network time's time-out.
# Uses the Wine prefix and server of the caller (scripts/windows/test.sh) where it has one,
# else a prefix of its own. GoogleTest is cross-built once into the toolchain's cache.
# Environment: VELMORA_CACHE, VELMORA_TOOLCHAINS (as toolchain.sh), VELMORA_JOBS (build jobs).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
here=$root/scripts/windows
cache=${VELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}
jobs=${VELMORA_JOBS:-$(nproc)}
# The installer's build tree: the tests add only their own sources to what build.sh compiled,
# with the toolchain seen through the same link (build.sh).
bld=$root/build/windows/build
TC=$("$here/toolchain.sh" "$bld")
step() { printf '[%4ds] %s\n' "$SECONDS" "$*"; }

# GoogleTest from Debian's sources, cross-built once per toolchain.
gtest=$cache/gtest
stamp="$(cat "$TC/../.sha256" 2>/dev/null) $(dpkg-query -W -f='${Version}' googletest 2>/dev/null)"
if [ "$(cat "$gtest/.stamp" 2>/dev/null)" != "$stamp" ]; then
  step "GoogleTest for Windows"
  rm -rf "$gtest" "$cache/gtest-build"
  cmake -S /usr/src/googletest -B "$cache/gtest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$TC/mingw64.cmake" -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$cache/gtest-build" --target install -j "$jobs" >/dev/null
  rm -rf "$cache/gtest-build"
  echo "$stamp" > "$gtest/.stamp"
fi

step "test executables for Windows"
suites=(test_core test_l10n test_pdf test_platform test_windows)
cmake -S . -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$TC/mingw64.cmake" \
      -DCMAKE_PREFIX_PATH="$gtest" -DVELMORA_TESTS=ON >/dev/null
cmake --build "$bld" -j "$jobs" --target "${suites[@]}"

# Qt's translations as the program folder has them (build.sh): beside the test executables,
# which run against the toolchain's Qt.
mkdir -p "$bld/bin/translations"
cp "$root/build/windows/Velmora/translations/"qtbase_*.qm "$bld/bin/translations/"

# A prefix of our own when not called with one.
own=""
if [ -z "${WINEPREFIX:-}" ]; then
  own=$(mktemp -d /tmp/velmora-wine-tests.XXXXXX)
  export HOME=$own/home WINEPREFIX=$own/prefix
  mkdir -p "$HOME"
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$own"' EXIT
  . "$TC/wine-env.sh"
  step "Wine prefix"
  qt6_mingw64_wine_init >/dev/null 2>&1
fi
. "$TC/wine-env.sh"
wineserver -p
# The offscreen platform's fonts: the bundled faces the build copied out (the program adds its
# own too; this is what Qt lists before it does).
export QT_QPA_FONTDIR=$bld/assets/fonts

# The PDF cases that read their file back do so with poppler's tools, Linux programs that a
# Windows process cannot start: they run in the Linux tests only.
read_back=$(awk '/^TEST/ { split($0, t, /[(, )]+/); name = t[2] "." t[3] } /poppler::/ && name { print name; name = "" }' \
            tests/pdf/*_test.cpp | paste -sd: -)
# The network time cases run alone below: on a loaded machine, Wine sometimes loses a socket's
# ready-read notice, and from then on every notice of that process.
alone='Camera.SystemCameraWithoutDeviceSaysSoAtOnce:NativePreferences.*:SntpClient.*'
# The writes into a read-only folder and onto a full disk run alone below too, where those are
# real: one full disk is shared by their cases.
faulty='ShareService.AFileTheSystemRefusesIsLeftAsItWasAndTheReasonIsKnown:SettingsPreferencesTest.AFailedWriteSaysWhy'
faulty+=':SettingsPreferencesTest.ADamagedListIsKeptAsideAndWrittenOverOnceTheFaultIsCleared'
export GTEST_FILTER="-$read_back:SntpClient.*:$faulty"

step "ctest under Wine"
regex=$(IFS='|'; echo "^(${suites[*]})/")
ctest --test-dir "$bld" -R "$regex" -j "$jobs" --output-on-failure --timeout 600

# What Wine lets us check that the cases above take for granted: no case skipped as "this
# machine has a camera", the registry's lists read by a second run; and the network time.
step "no camera, registry across a restart, network time"
unset GTEST_FILTER
run_alone() { QT_QPA_PLATFORM=offscreen "$TC/wine-run" "$bld/bin/test_platform.exe" --gtest_filter="$alone" "$@"; }
status=0
out=$(run_alone) || status=$?
echo "$out" | grep -E '^\[ +(OK|FAILED|SKIPPED|PASSED) +\]'
if [ "$status" -ne 0 ]; then echo "$out" | grep -A8 'Failure' >&2; echo "FAIL: a Windows case failed" >&2; exit 1; fi
if echo "$out" | grep -q 'SKIPPED'; then echo "FAIL: a Windows case was skipped" >&2; exit 1; fi
listed=$(run_alone --gtest_list_tests | grep -c '^  ')
ran=$(echo "$out" | grep -c '^\[       OK \]')
[ "$ran" -eq "$listed" ] || { echo "FAIL: $ran of the $listed Windows cases passed" >&2; exit 1; }
# A read-only folder and a full disk as a user meets them: file systems of their own (a read-only
# one, and a small one whose room a filler takes), mounted where this runs as root; the cases' own
# faults stand in elsewhere.
step "writes into a read-only folder and onto a full disk"
faults=$(mktemp -d /tmp/velmora-faults.XXXXXX)
mkdir "$faults/read-only" "$faults/full"
mounted=()
unmount() { for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done; rm -rf "$faults"; }
trap 'unmount; [ -z "$own" ] || { wineserver -k 2>/dev/null || true; rm -rf "$own"; }' EXIT
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o ro,size=64k velmora-read-only "$faults/read-only" 2>/dev/null; then
  mounted+=("$faults/read-only")
  mount -t tmpfs -o size=512k velmora-full "$faults/full" && mounted+=("$faults/full")
fi
if [ "${#mounted[@]}" -eq 2 ]; then
  status=0
  out=$(VELMORA_TEST_READONLY_FOLDER=$(winepath -w "$faults/read-only" 2>/dev/null) \
        VELMORA_TEST_FULL_FOLDER=$(winepath -w "$faults/full" 2>/dev/null) QT_QPA_PLATFORM=offscreen \
        "$TC/wine-run" "$bld/bin/test_platform.exe" --gtest_filter="$faulty") || status=$?
  echo "$out" | grep -E '^\[ +(OK|FAILED|PASSED) +\]'
  if [ "$status" -ne 0 ]; then echo "$out" | grep -B2 -A8 'Failure' >&2; echo "FAIL: a write's fault was not told" >&2; exit 1; fi
else
  echo "no mounts here (root's): the read-only folder and the full disk are not checked"
  QT_QPA_PLATFORM=offscreen "$TC/wine-run" "$bld/bin/test_platform.exe" --gtest_filter="$faulty" >/dev/null ||
    { echo "FAIL: the writes' faults" >&2; exit 1; }
fi
unmount
mounted=()
# The PDF reports the Windows build writes, read back here by poppler: their lines in reading
# order and the bundled faces embedded, as the read-back case expects of them on Linux.
step "PDF reports read back"
pdfs=$(mktemp -d /tmp/velmora-pdfs.XXXXXX)
out=$(VELMORA_PDF_OUT=$(winepath -w "$pdfs" 2>/dev/null) QT_QPA_PLATFORM=offscreen \
      "$TC/wine-run" "$bld/bin/test_pdf.exe" --gtest_filter='PdfReadBack.*') ||
  { echo "$out" >&2; rm -rf "$pdfs"; echo "FAIL: the PDF reports were not written" >&2; exit 1; }
python3 "$here/pdf_read_back.py" "$pdfs" || { rm -rf "$pdfs"; exit 1; }
rm -rf "$pdfs"
step "test suites passed under Wine"
