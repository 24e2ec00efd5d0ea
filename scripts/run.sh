#!/bin/sh
# Builds Корвейн and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEIN_TESTS=OFF
cmake --build build/release
exec build/release/main/korvein
