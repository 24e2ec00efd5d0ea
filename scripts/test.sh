#!/bin/sh
# Builds Корвейн with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test offscreen.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEIN_SANITIZE=ON -DKORVEIN_TESTS=ON -DKORVEIN_WERROR=ON
cmake --build build/test
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure
