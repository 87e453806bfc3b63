#!/usr/bin/env bash
# Checks what scripts/package.sh built: the files `cmake --install` stages and that none of them
# points into the build tree, the copyright file against the third-party files compiled in, the
# desktop entry and metainfo, the package (lintian), and the staged program itself, started
# offscreen and walked to a page that loads the device module.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
build="$root/build/package/build"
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

# Nothing points into the build or source tree: no run path at all, no such path in the bytes.
for f in usr/bin/velmora usr/lib/x86_64-linux-gnu/velmora/velmora_devices.so; do
  if readelf -d "$stage/$f" | grep -E '\((RPATH|RUNPATH)\)'; then fail "$f has a run path"; fi
  if strings -a "$stage/$f" | grep -F -e "$root" -e "$build"; then fail "$f names the build folder"; fi
done

desktop-file-validate "$stage/usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo"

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

deb="$(ls build/package/velmora_*_amd64.deb)"
# The Qt plugins the program loads come from packages it depends on by name or by its links.
depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')"
plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
for plugin in platforms/libqxcb.so platforms/libqoffscreen.so imageformats/libqsvg.so \
              iconengines/libqsvgicon.so imageformats/libqjpeg.so imageformats/libqwebp.so; do
  owner="$(dpkg -S "$plugins/$plugin" 2>/dev/null | cut -d: -f1 | head -1)"
  grep -qx "$owner" <<<"$depends" || fail "$plugin comes from ${owner:-no package}, which the package does not depend on"
done
lintian_out="$(lintian --tag-display-limit 0 "$deb" || true)"
echo "$lintian_out"
if grep -q '^E:' <<<"$lintian_out"; then fail "lintian reports errors"; fi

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
