# The optimised build users get, as cmake arguments in the array release_flags (sourced by
# scripts/package.sh and scripts/test-release.sh): Debian's optimisation and hardening flags with
# every symbol bound at load (-z now), as lintian asks of a package, without debug information
# (the package strips it anyway), and the libraries compiled in batches of sources
# (tools/unity_groups.py). Debian's -ffile-prefix-map names this clone's path, which would make
# every compile new to ccache in another clone: the build maps the source folder away itself
# (CMakeLists.txt), so that no build path stays in the binaries. The two builds compile the
# program's sources alike, so that the second finds them in the compiler cache.
export DEB_BUILD_MAINT_OPTIONS="hardening=+bindnow"
release_cxx_flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sed -e 's/\(^\| \)-g\( \|$\)/ /' -e 's/-ffile-prefix-map=[^ ]*//')"
release_flags=(
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_UNITY=ON
  "-DCMAKE_CXX_FLAGS=$release_cxx_flags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
  "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
)
