#!/usr/bin/env bash
# Installs what building and packaging need, builds the application (Release) and writes the Debian package
# build/package/velmora_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
jobs="$(nproc)"
# Every time the package holds is the commit's, not the build's nor a file's: the times rcc
# writes into the resources and those of the package's files (both take SOURCE_DATE_EPOCH), so
# that two builds of one commit in any two clones give the same bytes. The commit is read from
# .git itself, with or without git installed; outside a clone the release date stands.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  status=0
  SOURCE_DATE_EPOCH="$(python3 tools/commit_time.py .)" || status=$?
  if [ "$status" -eq 1 ]; then
    SOURCE_DATE_EPOCH="$(date -u -d "$(sed -n 's/^set(VELMORA_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s)"
  elif [ "$status" -ne 0 ]; then
    echo "cannot read the commit's time from .git" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH
. scripts/release-flags.sh
cmake -S . -B build/package-build -G Ninja "${release_flags[@]}"
# rcc writes the resources again where this folder was built for another time (the build does
# not see the variable change).
stamp=build/package-build/source-date-epoch
if [ "$(cat "$stamp" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
  rm -f build/package-build/assets/.rcc/qrc_*.cpp
fi
cmake --build build/package-build -j "$jobs" --target velmora velmora_devices velmora_desktop_files
echo "$SOURCE_DATE_EPOCH" >"$stamp"
rm -f build/package/velmora_*.deb
(cd build/package-build && cpack -B "$PWD/../package" -G DEB)
rm -rf build/package/_CPack_Packages
ls build/package/velmora_*.deb
