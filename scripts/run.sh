#!/usr/bin/env bash
# Installs what the project needs, builds the application (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target velmora
exec build/release/src/velmora "$@"
