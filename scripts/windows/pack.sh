#!/usr/bin/env bash
# Packs a program folder of scripts/windows/build.sh into the installer and the zip:
#   pack.sh FOLDER PLUGINS VERSION OUT   writes OUT/Velmora-VERSION-setup.exe and OUT/Velmora-VERSION-win64.zip
# (PLUGINS: the installer's own NSIS plugins; OUT also holds welcome.bmp and licenses-page.txt).
# Every file and folder is dated SOURCE_DATE_EPOCH (the commit's time) first, to the even second
# below it (the installer and the zip keep a file's time to two seconds), the zip's entries in a
# fixed order without the owner's ids: the same folder gives the same bytes, whenever and wherever
# it was made.
# Environment: SOURCE_DATE_EPOCH (required), VELMORA_NSIS_COMPRESSOR (lzma by default).
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 FOLDER PLUGINS VERSION OUT" >&2; exit 2; }
[ -n "${SOURCE_DATE_EPOCH:-}" ] || { echo "SOURCE_DATE_EPOCH is not set" >&2; exit 2; }
app=$(realpath "$1") plugins=$(realpath "$2") version=$3 out=$(realpath "$4")
here=$(realpath "$(dirname "$0")")
root=$(realpath "$here/../..")
IFS=. read -r v1 v2 v3 v4 <<< "$version"
version4=${v1:-0}.${v2:-0}.${v3:-0}.${v4:-0}
[ "$(basename "$app")" = Velmora ] || { echo "$app: the program folder is named Velmora" >&2; exit 2; }

# With what the installer carries besides (its plugins and pages' files, kept with their times).
dated=$(( SOURCE_DATE_EPOCH - SOURCE_DATE_EPOCH % 2 ))
find "$app" "$plugins" "$out/welcome.bmp" "$out/licenses-page.txt" -exec touch -h -d "@$dated" {} +

# The uninstaller's list: every file, then the folders, deepest first.
list=$out/uninstall-files.nsh
( cd "$app"
  find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r f; do echo "  Delete \"\$INSTDIR\\${f//\//\\}\""; done
  find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r | while read -r d; do echo "  RMDir \"\$INSTDIR\\${d//\//\\}\""; done
) > "$list"
# The files' bytes, not the blocks of the file system they were packed on.
size_kb=$(find "$app" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%d\n", (s + 1023) / 1024 }')

setup=$out/Velmora-$version-setup.exe
zipfile=$out/Velmora-$version-win64.zip
rm -f "$setup" "$zipfile"
makensis -V2 -DVERSION="$version" -DVERSION4="$version4" -DSRCDIR="$app" -DFILELIST="$list" \
         -DSIZE_KB="$size_kb" -DICON="$root/assets/windows/app_icon.ico" -DBITMAP="$out/welcome.bmp" \
         -DLICENSEFILE="$out/licenses-page.txt" -DLANGDIR="$here/languages" -DPLUGINDIR="$plugins" -DOUTFILE="$setup" \
         ${VELMORA_NSIS_COMPRESSOR:+-DCOMPRESSOR="$VELMORA_NSIS_COMPRESSOR"} "$here/installer.nsi"
# Times in UTC (a zip's are local), no extra fields (the owner's ids, a second set of times).
( cd "$(dirname "$app")" && find Velmora | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zipfile" )
