#!/usr/bin/env bash
# Installs the packages, builds the game and its sample data, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target tavrel sample-data
exec build/tavrel
