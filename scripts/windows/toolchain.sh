#!/usr/bin/env bash
# Prints the folder of the Windows cross toolchain (Qt 6.4.2 for x86_64-w64-mingw32), unpacked
# once into a cache folder outside the tree and reused while the tarball's checksum matches.
# The tarball: $VELMORA_TOOLCHAINS/qt6.4.2-mingw64.tar.xz, else the shared folder beside the
# clone (../shared/toolchains, or ../../shared/toolchains for a worktree one level down). Where
# there is none, the recipe in toolchain-recipe/ builds it from Debian's source packages: about
# two hours on four cores, once per cache.
#   toolchain.sh [BUILD]   with a build folder: links BUILD/toolchain to the unpacked folder and
#                          prints the link, the path a build sees the toolchain by (build.sh says why)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
name=qt6.4.2-mingw64
cache=${VELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}
mkdir -p "$cache"

tarball=""
for dir in ${VELMORA_TOOLCHAINS:+"$VELMORA_TOOLCHAINS"} "$root/../shared/toolchains" "$root/../../shared/toolchains"; do
  if [ -f "$dir/$name.tar.xz" ]; then tarball=$(cd "$dir" && pwd)/$name.tar.xz; break; fi
done
dest=$cache/toolchain
# The folder, or the build folder's link to it.
print_folder() {
  if [ $# -eq 0 ]; then
    echo "$dest/$name"
    return
  fi
  mkdir -p "$1"
  ln -sfn "$(cd "$dest/$name" && pwd)" "$1/toolchain"
  echo "$(cd "$1" && pwd)/toolchain"
}
if [ -z "$tarball" ] && [ -f "$cache/recipe/$name.tar.xz" ]; then
  tarball=$cache/recipe/$name.tar.xz
fi
if [ -z "$tarball" ]; then
  # No tarball to compare with: the one unpacked before serves.
  if [ -f "$dest/.sha256" ]; then
    print_folder "$@"
    exit 0
  fi
  # CI never builds the toolchain (VELMORA_TOOLCHAIN_RECIPE=no): exit status 3 says it is missing.
  if [ "${VELMORA_TOOLCHAIN_RECIPE:-}" = no ]; then
    echo "No prebuilt Windows toolchain found" >&2
    exit 3
  fi
  tarball=$cache/recipe/$name.tar.xz
  echo "No prebuilt toolchain found: building it from source (about two hours on four cores)" >&2
  W="$cache/recipe" "$here/toolchain-recipe/build-all.sh" "$cache/recipe" >&2
fi

sum=$(sha256sum "$tarball" | cut -d' ' -f1)
if [ "$(cat "$dest/.sha256" 2>/dev/null)" != "$sum" ]; then
  rm -rf "$dest"
  rm -rf "$dest.part"; mkdir -p "$dest.part"
  tar xf "$tarball" -C "$dest.part"
  echo "$sum" > "$dest.part/.sha256"
  mv "$dest.part" "$dest"
fi
print_folder "$@"
