#!/usr/bin/env bash
# Checks the Windows build of scripts/windows/build.sh under Wine, as a user would meet it: in a
# fresh Wine prefix (one wineserver and its desktop kept for the whole run) the installer runs silently
# into a folder whose name holds a space and letters outside the ANSI code page (Turkish,
# Cyrillic, Arabic, Chinese), as a user's profile may; the temporary folder's name holds such
# letters too; the installed Velmora.exe starts from its Start-menu shortcut on the windows
# platform on Xvfb at 125 % (the display's DPI
# setting), its main menu must show the category tiles' colours, its window Velmora's name,
# class and icon, and a hub opened with the mouse must close again with Alt+Left and with the
# mouse's back button; install_check, put into the install folder for the while, runs at 125 %
# and 150 %: the digits of a result value evenly apart, a hub and two tools with every text
# whole, emoji in a label, a snack bar and the grounding tool's tips at their line's size, the
# long tab views wheeled to their ends at three widths, and at 150 % the drawer's links arriving at the browser and mail client (a script of
# ours, through Wine's winebrowser), the clipboard both ways, a PDF and a text shared through
# Windows' save dialog (answered here with keys: the offered name, a typed one, cancel), a
# report's "Save PDF" offered where no printer is (clicked once with xdotool, in Turkish and Chinese), a PDF
# report and a line of text recognised through the devices module, the report in Chinese and
# Arabic read back, German broken at its syllables, Qt's own words in Turkish and Arabic (the
# date picker's buttons, a field's menu with each shortcut apart from its label, the Save
# dialog's title) and the date picker's days whole at the window's smallest width, a stored list read back from the run before
# and the main menu in Chinese (its characters in the face drawing them and in the shipped one; a
# picture of it lands in build/windows/main-menu-zh.png); every installed third-party file must
# have its licence in licenses/ (packaging/licenses/third-party.tsv); then the silent uninstall
# must leave no folder, shortcut or list entry, nor anything in the temporary folder. An update
# (/S) keeps the desktop shortcut; the language dialog is the installer's first window and asks
# in the system's language, its buttons too (mirrored in Arabic, its sentence read right to
# left; in Chinese neither with an access key); the German pages write their sizes with the
# decimal comma; a quoted "/D=..." installs
# there (a folder that is no full path is refused), the uninstaller speaks the installed
# language without asking and removes the folders /D= made.
# Nothing comes from the toolchain's folders at run time: a DLL or plugin missing from the
# installer fails here. First of all, the program and its devices module linked again from
# another clone and cache folder must be the bytes built (the installer the same from any
# machine); last, the installer and the zip packed again from a copy of the folder with new
# times must be the same bytes.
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
# A download of at most 20.7 MB: 20,199,017 bytes with Qt's translations (builds differ by a
# few KB), and about 500 KB (2.5 %) for what the program gains.
size=$(stat -c %s "$setup")
[ "$size" -le 20700000 ] || fail "the installer has $size bytes, more than 20,700,000"

step "the program and the devices module linked again from another clone and cache folder"
# The same bytes wherever the clone and the toolchain's cache lie: both linked again as the build
# links them (ninja's commands), from a folder that stands for the build folder of a clone
# elsewhere (the build's files linked in, a bin/ of its own) with the toolchain at a second path,
# on the other side of MinGW's own libraries (/usr/x86_64-w64-mingw32/lib) from the cache's
# (/var/tmp sorts after them, /tmp before), and stripped, must be the program folder's. (A link
# that named the cache or the build folder itself has those paths changed too: GNU ld orders the
# import table by the paths of the import libraries.) Before anything here builds again; about
# 3 s of one core.
epoch=$(cat "$bld/source-date-epoch" 2>/dev/null) || fail "no commit time: run scripts/windows/build.sh first"
tc=$(readlink -f "$TC")
if [[ "$tc" < /usr/x86_64-w64-mingw32/lib ]]; then elsewhere=/var/tmp; else elsewhere=/tmp; fi
elsewhere=$(mktemp -d "$elsewhere/velmora-toolchain.XXXXXX")
relink=$(mktemp -d /tmp/velmora-relink.XXXXXX)
trap 'rm -rf "$elsewhere" "$relink"' EXIT
second=$elsewhere/$(basename "$tc")
ln -s "$tc" "$second"
mkdir "$relink/bin"
for entry in "$bld"/*; do
  case $(basename "$entry") in toolchain|bin) ;; *) ln -s "$entry" "$relink/" ;; esac
done
ln -s "$second" "$relink/toolchain"
for f in Velmora.exe velmora_devices.dll; do
  command=$(ninja -C "$bld" -t commands "bin/$f" | tail -1)
  for path in "$tc" "$TC"; do command=${command//"$path"/"$second"}; done
  command=${command//"$bld/"/"$relink/"}
  command=$(sed 's|--out-implib,[^ ]*|--out-implib,bin/import.dll.a|' <<<"$command")
  (cd "$relink" && SOURCE_DATE_EPOCH=$epoch sh -c "$command") >"$relink/link.log" 2>&1 ||
    { cat "$relink/link.log" >&2; fail "$f did not link again"; }
  SOURCE_DATE_EPOCH=$epoch x86_64-w64-mingw32-strip --strip-unneeded "$relink/bin/$f"
  cmp -s "$relink/bin/$f" "$out/Velmora/$f" ||
    fail "$f linked with the toolchain at $second is not the one built with it at $tc"
done
echo "the same bytes with the toolchain at $tc and at $second: Velmora.exe, velmora_devices.dll"
rm -rf "$elsewhere" "$relink"
trap - EXIT

# Quiet unless it fails: then the build's own output says why.
log=$(mktemp)
cmake -S . -B "$bld" -DVELMORA_INSTALL_CHECK=ON >"$log" 2>&1 \
  && cmake --build "$bld" -j "${VELMORA_JOBS:-$(nproc)}" --target install_check >>"$log" 2>&1 \
  || { cat "$log" >&2; rm -f "$log"; fail "install_check did not build"; }
rm -f "$log"

work=$(mktemp -d /tmp/velmora-wine.XXXXXX)
xvfb=""
repacker=""
cleanup() {
  [ -n "$repacker" ] && kill -- "-$repacker" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT


# The same bytes from the same folder: packed again from a copy whose files are all new (their
# times today's), in the background while Wine runs, the installer and the zip must be the ones
# built. (In a process group of its own, ended with the check.)
mkdir "$work/repack"
cp -r "$out/Velmora" "$out/nsis-plugins" "$out/welcome.bmp" "$out/licenses-page.txt" "$work/repack/"
SOURCE_DATE_EPOCH=$epoch setsid nice -n 10 "$here/pack.sh" "$work/repack/Velmora" "$work/repack/nsis-plugins" \
  "$version" "$work/repack" >"$work/repack.log" 2>&1 &
repacker=$!
# Wine's own home too, so that nothing reaches the user's menus or desktop folder.
export HOME=$work/home WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
# Wine turns command lines and paths from the Unix side into Windows' wide characters by the
# locale's code set.
export LC_ALL=C.UTF-8
mkdir -p "$HOME"
# wine PROGRAM ARGS... with its output in a file of the work folder: Wine's desktop process
# inherits it and would hold a pipe open after the program ends.
run() { local log=$work/$(basename "$1").log; wine "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }; }

# The X screen first: Wine's desktop process, started by the first program, draws every later
# window on the display it found (none, without one, and the main menu would stay unseen). It
# holds the window whole at 150 %, also 1400 by 800 px as install_check's walk over the tab
# views makes it (Windows keeps a window within its screen).
mkdir -p "$work/fb"
Xvfb -displayfd 3 -screen 0 2200x1300x24 -fbdir "$work/fb" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; kill -0 "$xvfb" || fail "Xvfb did not start"; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

# The dialogs as a program of Windows reads them (scripts/windows/window_texts.c).
texts_exe=$work/window_texts.exe
x86_64-w64-mingw32-gcc -O2 -Wall -Wextra -Werror -o "$texts_exe" "$here/window_texts.c" || fail "window_texts did not build"

step "Wine prefix"
wineboot -i >/dev/null 2>&1
wineserver -w
wineserver -p
# The desktop kept in use for the whole run (by window_texts, till the end), and with it Wine's
# desktop process started once, on this display: Wine ends that process a second after the last
# program using the desktop has ended, and a program started just then (as the language dialog's
# watcher is, right after the uninstaller's helper ends) may see it end and then list no window
# at all, the dialog unseen for its 300 s.
wine "$texts_exe" --hold >"$work/hold.txt" 2>&1 &
holder=$!
until grep -q '^holding' "$work/hold.txt" 2>/dev/null; do kill -0 "$holder" 2>/dev/null || fail "the desktop was not held: $(cat "$work/hold.txt")"; sleep 0.05; done
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
folder='Araçlarğı Ольга مجلد 工具'
inst_win="C:\\$folder\\Velmora"
inst=$WINEPREFIX/drive_c/$folder/Velmora
menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Velmora.lnk"
desktop=$user_dir/Desktop/Velmora.lnk
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'

step "silent install of $(basename "$setup") into $inst_win"
# Through cmd: /D= takes the rest of the command line unquoted, spaces and all, which a program
# started by wine with that argument would get quoted.
wine cmd /c "$(winepath -w "$setup") /S /DESKTOP /D=$inst_win" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "the installer failed"; }
[ -f "$inst/Velmora.exe" ] && [ -f "$inst/velmora_devices.dll" ] && [ -f "$inst/uninstall.exe" ] ||
  fail "not installed in $inst"
[ -f "$menu" ] || fail "no Start-menu entry"
[ -f "$desktop" ] || fail "no desktop shortcut"
wine reg query "$key" > "$work/reg.txt" 2>/dev/null || fail "no installed programs entry"
for v in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString; do
  grep -q "$v" "$work/reg.txt" || fail "installed programs entry without $v"
done
grep -q "DisplayVersion.*$version" "$work/reg.txt" || fail "installed programs entry not of version $version"
# Every installed file dated the commit, to the even second below it as the installer keeps
# times, whenever it was built (the uninstaller: the install's).
dated=$(( epoch - epoch % 2 ))
undated=$(find "$inst" -type f ! -name uninstall.exe -printf '%T@ %P\n' | awk -v t="$dated" '$1 + 0 != t' | head -3)
[ -z "$undated" ] || fail "installed files not dated the commit ($(date -u -d "@$dated" +%FT%TZ)): $undated"
# The language, for the uninstaller, though nobody chose it (English: 1033).
grep -q "Installer Language.*1033" "$work/reg.txt" || fail "the silent install stored no language"
# Every third-party file installed has its licence in licenses/ (packaging/licenses/third-party.tsv);
# the check itself fails on a file no part covers.
manifest=$root/packaging/licenses/third-party.tsv
python3 "$here/licenses.py" check "$manifest" "$inst" || fail "shipped files without their licences"
touch "$inst/unlisted.dll"
! python3 "$here/licenses.py" check "$manifest" "$inst" 2>/dev/null || fail "the licence check passed a file it does not know"
rm "$inst/unlisted.dll"
# Nor a patched part whose patch is missing: from the folder, or from the part's line.
patch=qtbase-directwrite-without-direct2d.patch
mv "$inst/licenses/$patch" "$work/$patch"
! python3 "$here/licenses.py" check "$manifest" "$inst" 2>"$work/licences.txt" &&
  grep -q "licenses/$patch is not shipped" "$work/licences.txt" || fail "the licence check passed Qt without its patch"
mv "$work/$patch" "$inst/licenses/$patch"
# (The manifest's copy two folders down in the tree, as its paths are read.)
sed "s|scripts/windows/toolchain-recipe/patches/$patch ||" "$manifest" > "$out/third-party-without-patch.tsv"
! python3 "$here/licenses.py" check "$out/third-party-without-patch.tsv" "$inst" 2>"$work/licences.txt" &&
  grep -q "$patch: patches a shipped part, but no part names it" "$work/licences.txt" ||
  fail "the licence check passed a manifest that leaves out the recipe's patch"
rm "$out/third-party-without-patch.tsv"
echo "licences: $(ls "$inst/licenses" | wc -l) files in licenses/ for $(grep -vc '^#' "$manifest") parts"

step "installing again over it: the desktop shortcut stays"
run "$setup" /S
[ -f "$inst/Velmora.exe" ] || fail "the second install did not replace the first"
[ -f "$desktop" ] || fail "the update removed the desktop shortcut"

# The display's scale as Windows' setting sets it: Wine reads it as each program starts.
scale() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
screen=$work/fb/Xvfb_screen0
menu_colours=(607D8B FF5722 795548 FFAB40 4CAF50 3F51B5 009688 FFEB3B)

step "Velmora.exe from its Start-menu shortcut on the windows platform (Xvfb) at 125 %"
scale 120
wine start /unix "$menu" >"$work/velmora.log" 2>&1 &
app=$!
# The ten tiles' colours (seven different ones) on the main menu.
python3 "$here/screen_colours.py" "$screen" 90 "${menu_colours[@]}" ||
  { cat "$work/velmora.log" >&2; fail "the main menu was not drawn"; }
# The taskbar's entry: the window's title, class and icon, and not left out of the taskbar.
win=$(xdotool search --onlyvisible --name '^Velmora$' | head -1)
[ -n "$win" ] || fail "no window named Velmora"
# (The icon's first numbers are its width and height.)
props=$(xprop -id "$win" -f _NET_WM_ICON 32c ' = $0, $1\n' WM_NAME WM_CLASS _NET_WM_ICON _NET_WM_STATE)
echo "$props" | grep -q '^WM_NAME(.*) = "Velmora"$' || fail "window title: $props"
echo "$props" | grep -qi '^WM_CLASS(STRING) = "velmora.exe", "velmora.exe"$' || fail "window class: $props"
echo "$props" | grep -q '^_NET_WM_ICON(CARDINAL) = [1-9][0-9]*, [1-9]' || fail "window icon: $props"
! echo "$props" | grep -q 'SKIP_TASKBAR' || fail "window left out of the taskbar: $props"
# Back: a hub opened by a click on the Calibration tile (the menu's other tiles' colours go),
# closed by Alt+Left, and again by the mouse's back button (X's button 8).
read -r x y < <(python3 "$here/screen_colours.py" --centre "$screen" FF5722) || fail "no Calibration tile"
for back in "key alt+Left" "click 8"; do
  xdotool mousemove "$x" "$y" click 1
  python3 "$here/screen_colours.py" --gone "$screen" 20 795548 3F51B5 FFEB3B >/dev/null ||
    fail "the Calibration tile opened no page"
  xdotool $back
  python3 "$here/screen_colours.py" "$screen" 20 "${menu_colours[@]}" >/dev/null ||
    fail "xdotool $back did not go back to the main menu"
done
echo "window named, classed, with its icon and in the taskbar; back by Alt+Left and the mouse's back button"
wine taskkill /f /im Velmora.exe >/dev/null 2>&1 || true
wait "$app" 2>/dev/null || true
# At this scale too: the digits of a result value evenly apart and the pages' texts whole, by
# install_check (with Qt Test, which its checks of the pages use).
cp "$bld/bin/install_check.exe" "$TC/qt/bin/Qt6Test.dll" "$inst/"
wine "$inst/install_check.exe" --pages 1.25 >"$work/check-125.log" 2>&1 ||
  { cat "$work/check-125.log" >&2; fail "install check at 125 %"; }
tr -d '\r' < "$work/check-125.log" | grep -aE '^(ok|FAIL) ' || true

step "at 150 %: pages, links, clipboard, sharing, PDF reports, hyphenation, text recognition, the stored list"
scale 144
# The temporary folder (where the hyphenation patterns and the shared files pass) under a name
# like the install folder's.
temp_win="C:\\Temp $folder"
mkdir -p "$WINEPREFIX/drive_c/Temp $folder"
for v in TEMP TMP; do
  wine reg add 'HKCU\Environment' /v $v /t REG_SZ /d "$temp_win" /f >/dev/null 2>&1
done
# The browser and the mail client: a script that writes down each address it is given.
links=$work/links.txt
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' "$links" > "$work/record-link"
chmod +x "$work/record-link"
for v in Browsers Mailers; do
  wine reg add 'HKCU\Software\Wine\WineBrowser' /v $v /t REG_SZ /d "$work/record-link" /f >/dev/null 2>&1
done
report_win=$(winepath -w "$work/report.pdf" 2>/dev/null)
wine "$inst/install_check.exe" "$report_win" 1.5 >"$work/check.log" 2>&1 &
check=$!
# The check's shares open Windows' own save dialog (through Qt), each announced in its output
# by "save dialog: ANSWER" once it is the active window: answered here as a user would, by keys
# into the window "Save As" (X's focus follows the pointer: the pointer goes onto the dialog
# first). The deadlines are generous: on a loaded machine a dialog may take long to come and go.
for answer in accept "type velmora-link" cancel; do
  deadline=$((SECONDS + 300))
  until grep -q "^save dialog: $answer" "$work/check.log" 2>/dev/null; do
    kill -0 "$check" 2>/dev/null || break
    [ "$SECONDS" -lt "$deadline" ] || { cat "$work/check.log" >&2; fail "no active save dialog for \"$answer\" in 300 s"; }
    sleep 0.1
  done
  grep -q "^save dialog: $answer" "$work/check.log" || break
  dialog=""
  for _ in $(seq 600); do
    dialog=$(xdotool search --onlyvisible --name '^Save As$' 2>/dev/null | head -1) || true
    [ -n "$dialog" ] && break
    kill -0 "$check" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$dialog" ] || { cat "$work/check.log" >&2; fail "no save dialog for \"$answer\""; }
  xdotool mousemove --window "$dialog" 40 40
  # The keys only once the dialog has the keyboard: the focus follows the pointer a moment later,
  # and a key sent before then is lost.
  timeout 10 xdotool windowfocus --sync "$dialog" >/dev/null 2>&1 || true
  case $answer in
    accept) xdotool key Return ;;
    type\ *) xdotool key End shift+Home && xdotool type --delay 20 "${answer#type }" && xdotool key Return ;;
    cancel) xdotool key Escape ;;
  esac
  # The pointer off the dialogs (onto the bare root window), not resting on the next one's items.
  xdotool mousemove 0 0
  # This dialog, by its window: the next one may open before a look finds none open.
  shown() { xdotool search --onlyvisible --name '^Save As$' 2>/dev/null | grep -qx "$dialog"; }
  for _ in $(seq 1200); do
    shown || break
    sleep 0.1
  done
  ! shown || fail "the save dialog stayed open after \"$answer\""
done
# A report's message offers to save the PDF (no printer here): its action clicked once, as a user
# would, the pointer moved onto it from where the report was asked for.
for language in tr zh; do
  deadline=$((SECONDS + 300))
  until grep -aq "^click $language: " "$work/check.log" 2>/dev/null; do
    kill -0 "$check" 2>/dev/null || break
    [ "$SECONDS" -lt "$deadline" ] || { cat "$work/check.log" >&2; fail "no message to click in $language in 300 s"; }
    sleep 0.1
  done
  read -r x y < <(tr -d '\r' < "$work/check.log" | sed -n "s/^click $language: \([0-9]*\) \([0-9]*\)$/\1 \2/p" | head -1) || break
  xdotool mousemove "$x" "$y" click 1
  xdotool mousemove 0 0
done
wait "$check" || { cat "$work/check.log" >&2; fail "install check"; }
tr -d '\r' < "$work/check.log" | grep -aE '^(ok|FAIL) ' || true
pdftotext "$work/report.pdf" - | grep -q "Harmonics Report" || fail "the PDF report does not read back"
# The main menu in Chinese as drawn under Wine, to look at.
cp "$work/main-menu-zh.png" "$out/" 2>/dev/null && echo "picture of the main menu in Chinese: $out/main-menu-zh.png"
# The grounding tool with its tips' pin and a snack bar ending in a check mark, as drawn under Wine.
cp "$work/emoji.png" "$out/" 2>/dev/null && echo "picture of emoji in text: $out/emoji.png"
# The flange checklist wheeled to its end at 600, 1000 and 1400 px, groups closed and opened.
cp "$work/tab-ends.png" "$out/" 2>/dev/null && echo "picture of the flange checklist's ends: $out/tab-ends.png"
# A number field's menu in Arabic, its labels apart from their shortcuts.
cp "$work/field-menu-ar.png" "$out/" 2>/dev/null && echo "picture of a number field's menu in Arabic: $out/field-menu-ar.png"
# The report in Chinese and in Arabic: their titles read back, their faces embedded.
python3 "$here/pdf_read_back.py" "$work" || fail "the Chinese and Arabic reports do not read back"
# Every link handed on arrives, as it was sent (the programs start apart from the check), but
# that Windows writes a bare site's empty path as "/".
tr -d '\r' < "$work/check.log" | sed -n 's/^link: //p' | sed 's|^\(https\?://[^/?#]*\)$|\1/|' | sort > "$work/links-sent.txt"
[ -s "$work/links-sent.txt" ] || fail "no link handed on"
for _ in $(seq 100); do sort "$links" 2>/dev/null | cmp -s - "$work/links-sent.txt" && break; sleep 0.1; done
sort "$links" 2>/dev/null | cmp -s - "$work/links-sent.txt" ||
  fail "links handed on: $(cat "$work/links-sent.txt"); arrived: $(cat "$links" 2>/dev/null)"
echo "links arrived: $(paste -sd' ' "$work/links-sent.txt")"
rm -f "$inst/install_check.exe" "$inst/Qt6Test.dll"
display=$DISPLAY
unset DISPLAY

step "silent uninstall"
# The temporary folders: the one set above and Wine's default one where the prefix has it. (Their
# names are taken from here: a command processor writes %TEMP% in the console's code page, which
# has not all their letters.)
temp_dirs=("$WINEPREFIX/drive_c/Temp $folder")
[ -d "${temp_dirs[0]}" ] || fail "no temporary folder: ${temp_dirs[0]}"
for d in "$user_dir/AppData/Local/Temp" "$user_dir/Temp"; do [ -d "$d" ] && temp_dirs+=("$d"); done
left_in_temp() {
  local i
  for i in "${!temp_dirs[@]}"; do
    ls -A "${temp_dirs[$i]}" | sort | comm -13 "$work/temp-before-$i.txt" -
  done
}
for i in "${!temp_dirs[@]}"; do ls -A "${temp_dirs[$i]}" | sort > "$work/temp-before-$i.txt"; done
run "$inst/uninstall.exe" /S
# It goes on from a copy of itself in the temporary folder.
for _ in $(seq 1200); do [ ! -e "$inst" ] && [ ! -e "$menu" ] && break; sleep 0.1; done
[ ! -e "$inst" ] || fail "install folder left: $(cd "$inst" && find . | head)"
[ ! -e "$menu" ] || fail "Start-menu entry left"
[ ! -e "$desktop" ] || fail "desktop shortcut left"
! wine reg query "$key" >/dev/null 2>&1 || fail "installed programs entry left"
# Nor the copy the uninstaller ran from, nor its folder, in the temporary folder.
# (The copy's command processor tries for two minutes.)
for _ in $(seq 1500); do [ -z "$(left_in_temp)" ] && break; sleep 0.1; done
[ -z "$(left_in_temp)" ] || fail "left in the temporary folder: $(left_in_temp)"
export DISPLAY=$display

step "the language dialog in the system's language, the installer's first window"
# LOCALE TITLE TEXT OK CANCEL [mirrored]: the installer started in that locale (no language
# stored); mirrored, its sentence reads right to left (its full stop at its end). Its buttons
# alike: neither has an access key where the other has none (as in Chinese, "确定" and "取消").
# Nothing shows before it (NSIS's English "unpacking data" window while it unpacks what the
# start needs).
for dialog in "tr_TR.UTF-8|Kurulum dili|Lütfen bir dil seçin.|Tamam|Vazgeç|" \
              "ar_SA.UTF-8|لغة المثبّت|يُرجى اختيار لغة. (right to left)|موافق|إلغاء| (mirrored)" \
              "de_DE.UTF-8|Sprache des Installationsprogramms|Bitte wählen Sie eine Sprache.|OK|Abbrechen|" \
              "zh_CN.UTF-8|安装程序语言|请选择一种语言。|确定|取消|" \
              "C.UTF-8|Installer language|Please select a language.|OK|Cancel|"; do
  IFS='|' read -r locale title text ok cancel mirrored <<<"$dialog"
  # Watched by window_texts from before its start (in this locale, whose letters its command
  # line carries), which notes each window of it as it shows and cancels the dialog once read:
  # the installer ends.
  wine "$texts_exe" --watch 300 "$title" "$(basename "$setup")" >"$work/dialog.txt" 2>&1 &
  watcher=$!
  until grep -q '^watching' "$work/dialog.txt" 2>/dev/null; do kill -0 "$watcher" 2>/dev/null || break; sleep 0.05; done
  LC_ALL=$locale wine "$setup" >"$work/setup-dialog.log" 2>&1 &
  dialog_setup=$!
  status=0
  wait "$watcher" || status=$?
  wait "$dialog_setup" || true
  [ "$status" -ne 1 ] || { wine "$texts_exe" 0 >&2 || true; fail "no language dialog titled \"$title\" in $locale"; }
  [ "$status" -eq 0 ] || fail "a window before the language dialog in $locale: $(tr -d '\r' <"$work/dialog.txt")"
  tr -d '\r' <"$work/dialog.txt" | grep -qxF "window: $title$mirrored" || fail "the dialog in $locale: $(cat "$work/dialog.txt")"
  tr -d '\r' <"$work/dialog.txt" | grep -qxF "text: $text" || fail "the dialog's text in $locale: $(cat "$work/dialog.txt")"
  for button in "$ok" "$cancel"; do
    tr -d '\r' <"$work/dialog.txt" | grep -qxF "text: $button" || fail "the dialog's buttons in $locale: $(cat "$work/dialog.txt")"
  done
  echo "$locale: \"$title\", \"$text\", \"$ok\", \"$cancel\"$mirrored, shown after $(tr -d '\r' <"$work/dialog.txt" | sed -n 's/^shown: \([0-9]*\) ms: .*/\1/p' | head -1) ms"
done

step "the German pages: sizes with the decimal comma"
# Through the pages (Next by OK: each page by a text of its own), the folder and the components
# pages read, then cancelled (and the question answered).
title="Installation von Velmora $version"
LC_ALL=de_DE.UTF-8 wine "$setup" >"$work/setup-de.log" 2>&1 &
setup_de=$!
page() { wine "$texts_exe" 300 "$title" "$1" "$2" >"$work/page.txt" 2>&1 || { wine "$texts_exe" 0 >&2 || true; fail "no page with \"$2\""; }; }
wine "$texts_exe" 300 "Sprache des Installationsprogramms" ok >/dev/null 2>&1 || fail "no German language dialog"
page ok "Willkommen"
page ok "Ihre vollständigen Lizenztexte"
page ok "Benötigter Speicher: "
sizes=$(tr -d '\r' <"$work/page.txt" | grep -E '^text: (Benötigter|Verfügbarer) Speicher: ' || true)
page close "Wählen Sie die Komponenten aus"
sizes+=$'\n'$(tr -d '\r' <"$work/page.txt" | grep -E '^text: Benötigter Speicher: ' || true)
wine "$texts_exe" 300 "$title" yes "Sind Sie sicher" >/dev/null 2>&1 || fail "no question on cancelling"
wait "$setup_de" || true
[ "$(echo "$sizes" | grep -cE '^text: (Benötigter|Verfügbarer) Speicher: [0-9]+,[0-9] [KMG]B$')" -eq 3 ] ||
  fail "the German pages' sizes: $sizes"
echo "$sizes" | sed 's/^text: /  /'

# /? shows the options, /D= among them, and installs nothing.
wine "$setup" "/?" >"$work/help.log" 2>&1 &
help=$!
wine "$texts_exe" 300 "Velmora $version Setup" close >"$work/dialog.txt" 2>&1 ||
  { wine "$texts_exe" 0 >&2 || true; fail "/? showed no options"; }
wait "$help" || true
tr -d '\r' <"$work/dialog.txt" | grep -q '^/D=folder .*quoted whole ("/D=C:\\My programs\\Velmora")$' ||
  fail "/? does not say how /D= works: $(cat "$work/dialog.txt")"
! wine reg query "$key" >/dev/null 2>&1 || fail "/? installed"
echo "/? lists the options"

step "a quoted \"/D=...\" folder, the uninstaller in the installed language, the folders it made"
# C:\Existing parent is there before; the two folders below it the installer makes.
existing=$WINEPREFIX/drive_c/Existing\ parent
mkdir -p "$existing"
quoted_win='C:\Existing parent\Made by setup\Velmora'
quoted=$existing/Made\ by\ setup/Velmora
# wine quotes an argument with spaces: the installer gets "/D=C:\Existing parent\...".
LC_ALL=tr_TR.UTF-8 wine "$setup" /S "/D=$quoted_win" >"$work/quoted.log" 2>&1 || { cat "$work/quoted.log" >&2; fail "the install into a quoted folder failed"; }
[ -f "$quoted/Velmora.exe" ] || fail "not installed into the quoted folder $quoted_win"
[ ! -e "$user_dir/AppData/Local/Programs/Velmora" ] || fail "installed into the default folder as well"
wine reg query "$key" > "$work/reg.txt" 2>/dev/null || fail "no installed programs entry"
grep -q "Installer Language.*1055" "$work/reg.txt" || fail "the Turkish install stored no Turkish: $(cat "$work/reg.txt")"
# The uninstaller, started on an English system, speaks Turkish at once (no language dialog first).
wine "$quoted/uninstall.exe" >"$work/uninstall-dialog.log" 2>&1 &
uninstaller=$!
wine "$texts_exe" 300 "Velmora $version Kaldırma" close >"$work/dialog.txt" 2>&1 ||
  { wine "$texts_exe" 0 >&2 || true; fail "the uninstaller did not open in Turkish"; }
wait "$uninstaller" || true
run "$quoted/uninstall.exe" /S
for _ in $(seq 1200); do [ ! -e "$existing/Made by setup" ] && break; sleep 0.1; done
[ ! -e "$existing/Made by setup" ] || fail "the folders /D= made stay: $(cd "$existing" && find . | head)"
[ -d "$existing" ] || fail "the uninstaller removed a folder it did not make"
echo "installed into $quoted_win and removed with the folders it made; the uninstaller in Turkish"
# A folder that is no full path: refused, nothing installed (exit status 2).
status=0
wine "$setup" /S "/D=no full path" >"$work/refused.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a /D= folder that is no full path: exit status $status"
! wine reg query "$key" >/dev/null 2>&1 || fail "a refused /D= folder installed"
echo "a /D= folder that is no full path refused (exit status 2)"

step "the installer and the zip packed again"
status=0
wait "$repacker" || status=$?
repacker=""
[ "$status" -eq 0 ] || { cat "$work/repack.log" >&2; fail "packing again failed"; }
for f in "$(basename "$setup")" "Velmora-$version-win64.zip"; do
  cmp -s "$work/repack/$f" "$out/$f" || fail "$f packed again from the same folder is not the same bytes"
done
echo "the same bytes: $(basename "$setup") and Velmora-$version-win64.zip"

step "Windows build checked"
