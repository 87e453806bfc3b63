#!/usr/bin/env bash
# By hand, as root, with network (not in CI): installs the built package into a fresh, minimal
# Debian 12 root, with and without recommended packages; starts the program there as a plain user
# (offscreen, walked to the device module and through Chinese and Arabic, and under Xvfb for a
# screenshot); then purges it and checks that none of its files is left.
#   tests/package/fresh_install.sh [package.deb]
# VELMORA_FRESH_BASE: a debootstrapped bookworm root to copy instead of making one.
# The window pictures land in the work folder it prints.
set -euo pipefail
cd "$(dirname "$0")/../.."
deb="$(realpath "${1:-$(ls build/package/velmora_*_amd64.deb)}")"
build=build/package-build
probe="$build/packaging/linux/velmora_launch_probe.so"
[ -f "$probe" ] || cmake --build "$build" --target velmora_launch_probe >/dev/null
work="$(mktemp -d /tmp/velmora-fresh.XXXXXX)"
echo "work folder: $work"
base="${VELMORA_FRESH_BASE:-$work/base}"
if [ ! -d "$base/usr" ]; then
  debootstrap --variant=minbase --arch=amd64 bookworm "$base" http://deb.debian.org/debian >"$work/debootstrap.log"
fi

# The walk to the device module's camera, which finds none: without recommended packages the
# camera's GStreamer plugins are missing too, and it says so.
walk_to() {
  python3 - "$1" <<'PY'
import json, pathlib, sys
cat = {p.stem[4:]: json.loads(p.read_text(encoding="utf-8")) for p in pathlib.Path("src/l10n/catalogue").glob("app_*.json")}
every = lambda key: sorted({c[key] for c in cat.values()})
walk = [{"screen": "MainMenuScreen", "shown": every("menuProcess")}]
for code in ("zh", "ar", "en"):
    walk += [{"language": code}, {"screen": "MainMenuScreen", "shown": [cat[code]["menuProcess"]]},
             {"grab": f"/tmp/shots/menu_{code}.png"}]
walk += [
    {"screen": "MainMenuScreen", "click": every("menuProcess")},
    {"screen": "ProcessScreen", "click": every("proc_msg_24")},
    {"screen": "AtexHelperScreen", "click": every("atex_ocr_cam")},
    {"screen": "AtexHelperScreen", "shown": every(sys.argv[1])},
]
print(json.dumps(walk))
PY
}

failed=0
fail() { echo "FAIL ($mode): $*"; failed=1; }
root=""
unmount() {
  [ -n "$root" ] || return 0
  for m in dev/pts sys proc; do
    if mountpoint -q "$root/$m"; then umount "$root/$m"; fi
  done
}
trap unmount EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
as_user() {
  chroot --userspec=1000:1000 "$root" env -i PATH=/usr/bin:/bin HOME=/home/tech LANG=C.UTF-8 \
    XDG_RUNTIME_DIR=/tmp/run "$@"
}

for mode in recommends no-recommends; do
  root="$work/$mode"
  cp -a "$base" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount -t devpts devpts "$root/dev/pts"
  cat >"$root/etc/apt/sources.list" <<'EOF'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
  cp "$deb" "$root/tmp/velmora.deb"
  # Up to date first, so that the counts below are the package's alone.
  in_root apt-get update -qq
  in_root apt-get upgrade -y -qq >/dev/null
  opt=()
  [ "$mode" = no-recommends ] && opt=(--no-install-recommends)
  in_root apt-get install -y "${opt[@]}" /tmp/velmora.deb >"$work/$mode.install.log"
  echo "$mode: $(grep -E 'newly installed' "$work/$mode.install.log")"
  echo "$mode: $(grep -E '^Need to get|^After this operation' "$work/$mode.install.log" | tr '\n' ' ')"

  [ "$(in_root sh -c 'command -v velmora')" = /usr/bin/velmora ] || fail "velmora is not on PATH"
  in_root dpkg -L velmora >"$work/$mode.files"
  grep -q '^/usr/share/applications/.*\.desktop$' "$work/$mode.files" || fail "no desktop entry"
  grep -q '^/usr/share/icons/hicolor/.*/apps/' "$work/$mode.files" || fail "no icon"
  # Chinese comes from the system's CJK face; the Arabic, Latin and icon faces are in the program.
  [ -f "$root/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" ] || fail "no CJK font"
  # Text recognition reads the system's English model.
  [ -f "$root/usr/share/tesseract-ocr/5/tessdata/eng.traineddata" ] || fail "no text recognition model"

  # The probe needs Qt's test library, which nothing of the program brings.
  in_root apt-get install -y -qq --no-install-recommends libqt6test6 >/dev/null
  in_root useradd -m -u 1000 tech
  mkdir -p "$root/opt/probe" "$root/tmp/shots" "$root/tmp/run"
  chown 1000:1000 "$root/tmp/shots" "$root/tmp/run"
  chmod 700 "$root/tmp/run"
  cp "$probe" "$root/opt/probe/"
  if [ "$mode" = recommends ]; then steps="$(walk_to atex_ocr_fail)"; else steps="$(walk_to atex_ocr_camera_support)"; fi
  if ! as_user QT_QPA_PLATFORM=offscreen LD_PRELOAD=/opt/probe/velmora_launch_probe.so \
       VELMORA_PROBE_STEPS="$steps" VELMORA_PROBE_MODULE=/usr/lib/x86_64-linux-gnu/velmora/velmora_devices.so \
       timeout 120 velmora 2>"$work/$mode.probe.log"; then
    fail "the installed program did not walk to the device module: $(tail -3 "$work/$mode.probe.log")"
  fi
  mkdir -p "$work/$mode.shots"
  cp "$root"/tmp/shots/*.png "$work/$mode.shots/" 2>/dev/null || true

  # On an X server: the window as the display shows it.
  in_root apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils x11-apps netpbm >/dev/null
  as_user xvfb-run -a -s '-screen 0 1280x800x24' sh -c '
    velmora & app=$!
    shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng; }
    # The window mapped, then its picture the same twice running: drawn.
    for i in $(seq 300); do
      xwininfo -root -tree | grep -q "(\"velmora\" " && break
      sleep 0.1
    done
    last=""
    for i in $(seq 100); do
      now="$(shot | md5sum)"
      [ "$now" = "$last" ] && break
      last="$now"
      sleep 0.2
    done
    shot >/tmp/shots/xvfb.png
    xwininfo -root -tree | grep -q "(\"velmora\" "
    kill $app; wait $app 2>/dev/null || true' || fail "no window under Xvfb"
  cp "$root/tmp/shots/xvfb.png" "$work/$mode.shots/" || true
  in_root apt-get purge -y -qq libqt6test6 xvfb xauth x11-utils x11-apps netpbm >/dev/null
  rm -rf "$root/opt/probe"

  # Removed, nothing of it stays: no file, no folder of its own.
  in_root apt-get purge -y -qq velmora >/dev/null
  in_root apt-get autoremove --purge -y -qq >/dev/null
  while read -r path; do
    [ "$path" = /. ] && continue
    if [ -d "$root$path" ]; then
      in_root dpkg -S "$path" >/dev/null 2>&1 || fail "folder $path left"
    elif [ -e "$root$path" ] || [ -L "$root$path" ]; then
      fail "$path left"
    fi
  done <"$work/$mode.files"
  in_root dpkg -l velmora 2>/dev/null | grep -q '^ii' && fail "still installed"
  unmount
  root=""
done

[ "$failed" -eq 0 ] && echo "fresh install checks passed"
exit "$failed"
