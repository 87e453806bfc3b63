#!/usr/bin/env bash
# Installs what building and packaging need, builds the application (Release) and writes the Debian package
# build/package/velmora_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
jobs="$(nproc)"
# Debian's hardening with every symbol bound at load (-z now), as lintian asks of a package.
export DEB_BUILD_MAINT_OPTIONS="hardening=+bindnow"
# Debian's optimisation and hardening flags, without debug information (the package strips it
# anyway). Debian's -ffile-prefix-map names this clone's path, which would make every compile new
# to ccache in another clone: the build maps the source folder away itself (CMakeLists.txt), so
# that no build path stays in the binaries. The libraries compile in batches of sources
# (tools/unity_groups.py).
flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed -e 's/\(^\| \)-g\( \|$\)/ /' -e 's/-ffile-prefix-map=[^ ]*//')"
cmake -S . -B build/package/build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_UNITY=ON \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build/package/build -j "$jobs" --target velmora velmora_devices velmora_desktop_files
# Every file of the package carries the commit's time (CPack takes SOURCE_DATE_EPOCH), not the
# build's: two builds of one commit give the same bytes. Outside a clone, the release date.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null ||
    date -u -d "$(sed -n 's/^set(VELMORA_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s)"
fi
export SOURCE_DATE_EPOCH
rm -f build/package/velmora_*.deb
(cd build/package/build && cpack -B "$PWD/.." -G DEB)
rm -rf build/package/_CPack_Packages
ls build/package/velmora_*.deb
