#!/usr/bin/env bash
# Checks what scripts/package.sh built: the files `cmake --install` stages and that none of them
# points into the build tree, the copyright file against the third-party files compiled in, the
# desktop entry and metainfo, the icons (with an alpha channel), the package (lintian, and two
# builds of one commit byte for byte), and the staged program itself, started offscreen and walked
# to a page that loads the device module.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
build="$root/build/package-build"
stage="$root/build/package/stage"
id="$(sed -n 's/^set(VELMORA_DESKTOP_ID \(.*\))$/\1/p' CMakeLists.txt)"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

# The installed files, exactly.
expected="usr/bin/velmora
usr/lib/x86_64-linux-gnu/velmora/velmora_devices.so
usr/share/applications/$id.desktop
usr/share/doc/velmora/changelog.gz
usr/share/doc/velmora/copyright
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/metainfo/$id.metainfo.xml"
actual="$(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort)"
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "installed files differ:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") || true)"

# The README's removal after an install: the files of install_manifest.txt, then the folders of
# install_folders.txt, leave what was there before the install, here a tree with a few of the
# same folders already in it (one empty, one holding another program's file), and nothing else,
# also after an install into another DESTDIR (the stage above) wrote its own list.
removal="$root/build/package/removal"
rm -rf "$removal"
mkdir -p "$removal/usr/share/applications" "$removal/usr/share/icons/hicolor/48x48/apps" "$removal/usr/lib"
touch "$removal/usr/share/icons/hicolor/48x48/apps/other.png"
before="$(cd "$removal" && find . -printf '%P\n' | LC_ALL=C sort)"
# Installed twice, as over an earlier install: the second finds the folders made and keeps them.
DESTDIR="$removal" cmake --install "$build" --prefix /usr >/dev/null
DESTDIR="$removal" cmake --install "$build" --prefix /usr >/dev/null
# Both lists name the installed system's paths, without DESTDIR.
sed "s|^|$removal|" "$build/install_manifest.txt" | xargs rm || fail "the installed files could not all be removed"
sed "s|^|$removal|" "$build/install_folders.txt" | xargs -r rmdir || fail "the install's folders could not all be removed"
after="$(cd "$removal" && find . -printf '%P\n' | LC_ALL=C sort)"
[ "$before" = "$after" ] || fail "removing the install leaves another tree than there was before it:
$(diff <(echo "$before") <(echo "$after") || true)"
rm -rf "$removal"

# Nothing points into the build or source tree: no run path at all, no such path in the bytes.
for f in usr/bin/velmora usr/lib/x86_64-linux-gnu/velmora/velmora_devices.so; do
  if readelf -d "$stage/$f" | grep -E '\((RPATH|RUNPATH)\)'; then fail "$f has a run path"; fi
  if strings -a "$stage/$f" | grep -F -e "$root" -e "$build"; then fail "$f names the build folder"; fi
done

desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo"
# The description in every language of the catalogue (English untagged), and icons that draw
# their shape on a clear ground: RGBA, the corners transparent.
python3 - "$stage" "$id" <<'PY' || fail "metainfo description or icons"
import pathlib, struct, sys, xml.etree.ElementTree as ET, zlib
stage, app = pathlib.Path(sys.argv[1]), sys.argv[2]
langs = {p.stem[4:] for p in pathlib.Path("src/l10n/catalogue").glob("app_*.json")} - {"en"}
lang = "{http://www.w3.org/XML/1998/namespace}lang"
description = ET.parse(stage / f"usr/share/metainfo/{app}.metainfo.xml").getroot().find("description")
ok = True
for tag in ("p", "li"):
    untagged = [e for e in description.iter(tag) if lang not in e.attrib]
    for lg in sorted(langs):
        if len([e for e in description.iter(tag) if e.get(lang) == lg]) != len(untagged):
            print(f"description: not every <{tag}> in {lg}"); ok = False
for png in sorted(stage.glob(f"usr/share/icons/hicolor/*/apps/{app}.png")):
    data = png.read_bytes()
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    idat, at = b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        idat += data[at + 8:at + 8 + length] if kind == b"IDAT" else b""
        at += 12 + length
    raw = zlib.decompress(idat)
    # The top left pixel's alpha (the first row's filter byte, then R G B A).
    if colour != 6 or depth != 8 or raw[0] != 0 or raw[4] != 0:
        print(f"{png}: not RGBA with a transparent corner"); ok = False
sys.exit(0 if ok else 1)
PY

# The copyright file names every third-party file compiled into the program (the build's list of
# them, each found in the shipped binary) with its copyright and licence, and no file it lacks.
bundled="$build/assets/third_party_files.txt"
[ -s "$bundled" ] || fail "no list of the bundled third-party files ($bundled)"
names="$(strings -a -e b "$stage/usr/bin/velmora")"
while read -r file; do
  grep -qxF "$(basename "$file")" <<<"$names" || fail "$file is listed as bundled but not in usr/bin/velmora"
done <"$bundled"
python3 tests/package/copyright_check.py "$stage/usr/share/doc/velmora/copyright" "$bundled" \
  || fail "the copyright file does not cover what the program bundles"

deb="$(ls "$root"/build/package/velmora_*_amd64.deb)"
# The Qt plugins the program loads come from packages it depends on by name or by its links.
depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')"
plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
for plugin in platforms/libqxcb.so platforms/libqoffscreen.so imageformats/libqsvg.so \
              iconengines/libqsvgicon.so imageformats/libqjpeg.so imageformats/libqwebp.so; do
  owner="$(dpkg -S "$plugins/$plugin" 2>/dev/null | cut -d: -f1 | head -1)"
  grep -qx "$owner" <<<"$depends" || fail "$plugin comes from ${owner:-no package}, which the package does not depend on"
done
lintian_out="$(lintian -I --tag-display-limit 0 "$deb" || true)"
echo "$lintian_out"
if grep -q '^E:' <<<"$lintian_out"; then fail "lintian reports errors"; fi
if grep -q ' hardening-' <<<"$lintian_out"; then fail "lintian finds a binary without Debian's hardening"; fi

# Two builds of one commit give the same bytes. Every file carries one time, the commit's (unless
# SOURCE_DATE_EPOCH named another); then the package built again by scripts/package.sh from a
# second copy of the sources, in another folder and with every file's time new, equals the first
# (its compiles come from ccache, so that this stays quick).
times="$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4 " " $5}' | sort -u)"
epoch="$(TZ=UTC date -d "$(head -1 <<<"$times")" +%s)"
[ "$(wc -l <<<"$times")" -eq 1 ] || fail "the package's files carry more than one time: $(paste -sd, <<<"$times")"
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && commit_time="$(python3 tools/commit_time.py .)"; then
  [ "$epoch" = "$commit_time" ] || fail "the package's files carry $times, not the commit's time"
fi
again="$(mktemp -d)"
tar -c --exclude=./build --exclude=./.git . | tar -x --touch -C "$again"
if ! SOURCE_DATE_EPOCH="$epoch" "$again/scripts/package.sh" >"$again/build.log" 2>&1; then
  fail "the package did not build again from a second copy: $(tail -20 "$again/build.log")"
elif ! cmp "$deb" "$again"/build/package/velmora_*_amd64.deb; then
  fail "a second build of the package differs from the first"
  (mkdir "$again/one" "$again/two" && cd "$again/one" && ar x "$deb" && cd ../two &&
   ar x "$again"/build/package/velmora_*_amd64.deb && cd .. &&
   for f in one/*; do cmp -s "$f" "two/${f#one/}" || echo "differs: ${f#one/}"; done)
fi
rm -rf "$again"

# The staged program, offscreen, with a fresh configuration: main menu -> Process -> the ATEX
# helper -> label recognition, which loads the device module and, with no camera here, says so:
# that the camera's support is missing where GStreamer has no video source (the package only
# recommends it).
cmake --build "$build" --target velmora_launch_probe >/dev/null
gst=/usr/lib/x86_64-linux-gnu/gstreamer-1.0
if [ -f "$gst/libgstvideo4linux2.so" ] || [ -f "$gst/libgstpipewire.so" ]; then no_camera=atex_ocr_fail
else no_camera=atex_ocr_camera_support; fi
steps="$(python3 - "$no_camera" <<'PY'
import json, pathlib, sys
cat = [json.loads(p.read_text(encoding="utf-8")) for p in sorted(pathlib.Path("src/l10n/catalogue").glob("app_*.json"))]
every = lambda key: sorted({c[key] for c in cat})
print(json.dumps([
    {"screen": "MainMenuScreen", "click": every("menuProcess")},
    {"screen": "ProcessScreen", "click": every("proc_msg_24")},
    {"screen": "AtexHelperScreen", "click": every("atex_ocr_cam")},
    {"screen": "AtexHelperScreen", "shown": every(sys.argv[1])},
]))
PY
)"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
if ! env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
     LD_PRELOAD="$build/packaging/linux/velmora_launch_probe.so" VELMORA_PROBE_STEPS="$steps" \
     VELMORA_PROBE_MODULE="$stage/usr/lib/x86_64-linux-gnu/velmora/velmora_devices.so" \
     timeout 120 "$stage/usr/bin/velmora"; then
  fail "the staged program did not reach the device module"
fi

# Under X11 the window's class is the desktop entry's StartupWMClass, which ties it to the entry.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$stage/usr/share/applications/$id.desktop")"
classes="$(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" xvfb-run -a bash -c '
  "$1" & app=$!
  for _ in $(seq 600); do
    tree="$(xwininfo -root -tree)"
    if grep -q "(\"velmora\" " <<<"$tree"; then break; fi
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill "$app"; wait "$app" 2>/dev/null
  grep -o "(\"velmora\" \"[^\"]*\")" <<<"$tree" | sort -u' _ "$stage/usr/bin/velmora")"
[ "$classes" = "(\"velmora\" \"$wm_class\")" ] || fail "window class $classes, desktop entry $wm_class"

[ "$failed" -eq 0 ] && echo "package checks passed"
exit "$failed"
