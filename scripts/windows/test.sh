#!/usr/bin/env bash
# Checks the Windows build of scripts/windows/build.sh under Wine, as a user would meet it: in a
# fresh Wine prefix (one wineserver kept warm for the whole run) the installer runs silently;
# the installed Velmora.exe starts on the windows platform on Xvfb and its main menu must show
# the category tiles' colours; install_check, put into the install folder for the while, opens
# a tool and writes a PDF report on the offscreen platform and recognises a line of text through
# the devices module; then the silent uninstall must leave no folder, shortcut or list entry.
# Nothing comes from the toolchain's folders at run time: a DLL or plugin missing from the
# installer fails here.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
here=$root/scripts/windows
TC=$("$here/toolchain.sh")
out=$root/build/windows
bld=$out/build
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bld/CMakeCache.txt" 2>/dev/null || true)
setup=$out/Velmora-$version-setup.exe
[ -n "$version" ] && [ -f "$setup" ] || { echo "no installer: run scripts/windows/build.sh first" >&2; exit 1; }
step() { printf '[%4ds] %s\n' "$SECONDS" "$*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S . -B "$bld" -DVELMORA_INSTALL_CHECK=ON >/dev/null
cmake --build "$bld" -j "$(nproc)" --target install_check >/dev/null

work=$(mktemp -d /tmp/velmora-wine.XXXXXX)
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Wine's own home too, so that nothing reaches the user's menus or desktop folder.
export HOME=$work/home WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
mkdir -p "$HOME"
# wine PROGRAM ARGS... with its output in a file of the work folder: Wine's desktop process
# inherits it and would hold a pipe open after the program ends.
run() { local log=$work/$(basename "$1").log; wine "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }; }

# The X screen first: Wine's desktop process, started by the first program, draws every later
# window on the display it found (none, without one, and the main menu would stay unseen).
mkdir -p "$work/fb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$work/fb" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; kill -0 "$xvfb" || fail "Xvfb did not start"; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

step "Wine prefix"
wineboot -i >/dev/null 2>&1
wineserver -w
wineserver -p
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
inst=$user_dir/AppData/Local/Programs/Velmora
menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmora.lnk"
desktop=$user_dir/Desktop/Velmora.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'

step "silent install of $(basename "$setup")"
run "$setup" /S /DESKTOP
[ -f "$inst/Velmora.exe" ] && [ -f "$inst/velmora_devices.dll" ] && [ -f "$inst/uninstall.exe" ] ||
  fail "not installed in $inst"
[ -f "$menu" ] || fail "no Start-menu entry"
[ -f "$desktop" ] || fail "no desktop shortcut"
wine reg query "$key" > "$work/reg.txt" 2>/dev/null || fail "no installed programs entry"
for v in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString; do
  grep -q "$v" "$work/reg.txt" || fail "installed programs entry without $v"
done
grep -q "DisplayVersion.*$version" "$work/reg.txt" || fail "installed programs entry not of version $version"

step "installing again over it"
run "$setup" /S
[ -f "$inst/Velmora.exe" ] && [ ! -f "$desktop" ] || fail "the second install did not replace the first"

step "Velmora.exe on the windows platform (Xvfb)"
wine "$inst/Velmora.exe" >"$work/velmora.log" 2>&1 &
app=$!
# The ten tiles' colours (seven different ones) on the main menu.
python3 "$here/screen_colours.py" "$work/fb/Xvfb_screen0" 90 607D8B FF5722 795548 FFAB40 4CAF50 3F51B5 009688 FFEB3B ||
  { cat "$work/velmora.log" >&2; fail "the main menu was not drawn"; }
wine taskkill /f /im Velmora.exe >/dev/null 2>&1 || true
wait "$app" 2>/dev/null || true
unset DISPLAY

step "a tool, a PDF report and text recognition on the offscreen platform"
cp "$bld/bin/install_check.exe" "$inst/"
cp "$TC/qt/plugins/platforms/qoffscreen.dll" "$inst/platforms/"
report_win=$(winepath -w "$work/report.pdf" 2>/dev/null)
WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=$(winepath -w "$bld/assets/fonts" 2>/dev/null) \
  wine "$inst/install_check.exe" "$report_win" >"$work/check.log" 2>&1 || { cat "$work/check.log" >&2; fail "install check"; }
tr -d '\r' < "$work/check.log" | grep -E '^(ok|FAIL)' || true
pdftotext "$work/report.pdf" - | grep -q "Harmonics Report" || fail "the PDF report does not read back"
rm -f "$inst/install_check.exe" "$inst/platforms/qoffscreen.dll"

step "silent uninstall"
run "$inst/uninstall.exe" /S
# It goes on from a copy of itself in the temporary folder.
for _ in $(seq 300); do [ ! -e "$inst" ] && [ ! -e "$menu" ] && break; sleep 0.1; done
[ ! -e "$inst" ] || fail "install folder left: $(cd "$inst" && find . | head)"
[ ! -e "$menu" ] || fail "Start-menu entry left"
[ ! -e "$desktop" ] || fail "desktop shortcut left"
! wine reg query "$key" >/dev/null 2>&1 || fail "installed programs entry left"
step "Windows build checked"
