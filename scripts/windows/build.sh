#!/usr/bin/env bash
# Cross-builds Velmora for Windows x86-64 (Release) and packs it:
#   build/windows/Velmora-<version>-setup.exe   the installer (NSIS, per user)
#   build/windows/Velmora-<version>-win64.zip   the same folder, to unpack
# The program folder: Velmora.exe, the devices module beside it, every DLL found from the import
# tables (the MinGW runtime too), the Qt plugins it loads, Tesseract's English data, the Chinese
# and emoji faces cut to the program's texts, and the licences of every third-party part
# (packaging/licenses/third-party.tsv) in a licenses folder, with the changes made to their source,
# and listed on the installer's licence page.
# Environment: VELMORA_CACHE (the toolchain's cache folder), VELMORA_TOOLCHAINS (the prebuilt's
# folder), VELMORA_NSIS_COMPRESSOR (lzma by default), VELMORA_JOBS (compile jobs; nproc by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
here=$root/scripts/windows
scripts/install-deps.sh windows
# Jobs: VELMORA_JOBS, else the cores the process may use.
jobs=${VELMORA_JOBS:-$(nproc)}
out=$root/build/windows
bld=$out/build
# The build sees the toolchain as toolchain/ in its own folder, a link to the cache's copy, and
# so names the toolchain's libraries relative to the build folder (as CMake names what lies
# inside it), wherever the cache lies. GNU ld orders a program's import table by the paths of
# the import libraries it reads (each archive's path as the link names it, then its members'
# names): a path naming the cache folder put Qt's DLLs before or after Windows' own
# (/usr/x86_64-w64-mingw32/lib), and with them the address of every call through the table, as
# the cache's path sorted against that folder.
TC=$("$here/toolchain.sh" "$bld")
# A build folder configured with the toolchain at another path is configured anew.
configured=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$bld/CMakeCache.txt" 2>/dev/null || true)
if [ -n "$configured" ] && [ "$configured" != "$TC/mingw64.cmake" ]; then
  rm -rf "$bld/CMakeCache.txt" "$bld/CMakeFiles"
fi
# Every time the installer and the zip hold is the commit's (as scripts/package.sh dates the
# package's): the resources' (rcc), the linker's and the program folder's files', so that two
# builds of one commit in any two clones give the same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  status=0
  SOURCE_DATE_EPOCH=$(python3 tools/commit_time.py .) || status=$?
  if [ "$status" -eq 1 ]; then
    SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^set(VELMORA_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s)
  elif [ "$status" -ne 0 ]; then
    echo "cannot read the commit's time from .git" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH

# The libraries compile in batches of sources (tools/unity_groups.py): about a third less time.
cmake -S . -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$TC/mingw64.cmake" \
      -DVELMORA_TESTS=OFF -DVELMORA_UNITY=ON >/dev/null
# The fonts folder holds only what this build makes (no face of an earlier layout).
rm -rf "$bld/bin/fonts"
# rcc writes the resources again, and the linker the program and the module (a DLL's export
# table holds the time too), where this folder was built for another time.
stamp=$bld/source-date-epoch
[ "$(cat "$stamp" 2>/dev/null)" = "$SOURCE_DATE_EPOCH" ] ||
  rm -f "$bld"/assets/.rcc/qrc_*.cpp "$bld/bin/Velmora.exe" "$bld/bin/velmora_devices.dll"
cmake --build "$bld" -j "$jobs" --target velmora velmora_devices
echo "$SOURCE_DATE_EPOCH" >"$stamp"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bld/CMakeCache.txt")

# The program folder.
app=$out/Velmora
rm -rf "$app"; mkdir -p "$app/tessdata"
cp "$bld/bin/Velmora.exe" "$bld/bin/velmora_devices.dll" "$app/"
# The Chinese faces for a system without its own, and the emoji (the flags).
cp -r "$bld/bin/fonts" "$app/"
cp /usr/share/tesseract-ocr/5/tessdata/eng.traineddata "$app/tessdata/"
# Qt's own texts (dialog buttons, a field's menu) in the languages Qt translates, where Qt's
# deployment lays them (translations/ beside Qt6Core.dll): Debian's files of the same Qt 6.4.2.
mkdir -p "$app/translations"
for l in ar de es fr it ru tr uk zh_CN; do cp "/usr/share/qt6/translations/qtbase_$l.qm" "$app/translations/"; done
# The plugins Qt loads for this program: the platform, the style, the image formats of the
# assets and icons, the camera's media backend and TLS for Qt Network. (Printing on Windows is
# inside Qt6PrintSupport.dll, no plugin.)
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll
         imageformats/qico.dll imageformats/qjpeg.dll imageformats/qgif.dll imageformats/qsvg.dll
         iconengines/qsvgicon.dll multimedia/windowsmediaplugin.dll
         tls/qschannelbackend.dll tls/qcertonlybackend.dll)
pe=("$app/Velmora.exe" "$app/velmora_devices.dll")
for p in "${plugins[@]}"; do
  mkdir -p "$app/$(dirname "$p")"
  cp "$TC/qt/plugins/$p" "$app/$p"
  pe+=("$app/$p")
done
for dll in $("$TC/tools/dlldeps.sh" "${pe[@]}"); do cp "$dll" "$app/"; done
find "$app" \( -name '*.dll' -o -name '*.exe' \) -print0 | xargs -0 x86_64-w64-mingw32-strip --strip-unneeded
# Every DLL the program folder's files import is in it or is Windows' own (MinGW has an import
# library for it).
missing=$(for f in "${pe[@]}" "$app"/*.dll; do x86_64-w64-mingw32-objdump -p "$f" | awk '/DLL Name:/ {print $3}'; done |
          sort -fu | while read -r dll; do
            case ${dll,,} in api-ms-win-*|ext-ms-win-*) continue ;; esac   # Windows' API sets
            [ -n "$(find "$app" -maxdepth 1 -iname "$dll" | head -1)" ] && continue
            [ -n "$(find /usr/x86_64-w64-mingw32/lib -maxdepth 1 -iname "lib${dll%.*}.a" | head -1)" ] && continue
            echo "$dll"
          done)
if [ -n "$missing" ]; then
  echo "DLLs neither shipped nor Windows' own: $missing" >&2
  exit 1
fi

# The licences: a file per part in licenses/, and the page the installer shows.
python3 "$here/licenses.py" write "$root/packaging/licenses/third-party.tsv" "$app" "$out/licenses-page.txt"
python3 "$here/licenses.py" check "$root/packaging/licenses/third-party.tsv" "$app"
# The welcome and finish pages' picture, from the program's icon.
python3 "$root/tools/welcome_bitmap.py" "$root/assets/images/app_icon.png" "$out/welcome.bmp"

# The installer's language dialog, a plugin of its own (language_choice/).
plugins=$out/nsis-plugins
mkdir -p "$plugins"
x86_64-w64-mingw32-windres -I"$here/language_choice" "$here/language_choice/language_choice.rc" -O coff \
  -o "$plugins/language_choice_rc.o"
# At the linker's fixed base: its base chosen from the output's path would differ between clones.
x86_64-w64-mingw32-gcc -O2 -Wall -Wextra -Werror -shared -static-libgcc -s -Wl,--disable-auto-image-base \
  -o "$plugins/LanguageChoice.dll" \
  "$here/language_choice/language_choice.c" "$plugins/language_choice_rc.o"

"$here/pack.sh" "$app" "$plugins" "$version" "$out"
ls -l "$out/Velmora-$version-setup.exe" "$out/Velmora-$version-win64.zip"
echo "installed: $(du -sb "$app" | cut -f1) bytes in $(find "$app" -type f | wc -l) files (without the uninstaller)"
