#!/usr/bin/env bash
# Builds every test in the optimised build users get (Release, as the package and the installer
# are built; the test cases' own code without optimisation, tests/CMakeLists.txt) and runs them
# headless, as scripts/test.sh does with the sanitizers: a fault that only the optimiser brings
# out (undefined behaviour the sanitizers do not see) fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# The cores this process may use (taskset, cgroups), not the machine's count.
jobs="$(nproc)"
# Compiled as the package is (scripts/release-flags.sh): its sources come from the compiler cache
# where the package was built before.
. scripts/release-flags.sh
cmake -S . -B build/rel -G Ninja "${release_flags[@]}" -DVELMORA_TESTS=ON
cmake --build build/rel -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/rel --output-on-failure -j "$jobs"
