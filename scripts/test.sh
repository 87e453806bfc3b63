#!/usr/bin/env bash
# Installs what building and the tests need, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (Debug) and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# The cores this process may use (taskset, cgroups), not the machine's count.
jobs="$(nproc)"
# Line tables are all a sanitizer's report needs; full debug info doubles the compile time. The
# libraries compile in batches of sources, as the release builds do: a third less compile time.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DVELMORA_TESTS=ON -DVELMORA_SANITIZE=ON -DVELMORA_UNITY=ON
cmake --build build/test -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j "$jobs"
