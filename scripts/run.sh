#!/usr/bin/env bash
# Installs what building and running need, builds the application (Release) with what
# `cmake --install build/release` installs beside it, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
exec build/release/src/velmora "$@"
