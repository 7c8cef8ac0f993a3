#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core and window tests, then both again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dipendenze.sh
JOBS=${JOBS:-$(nproc)}

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$JOBS"
timeout 1500 build/test/tests/core_tests --gtest_brief=1
QT_QPA_PLATFORM=offscreen timeout 900 build/test/tests/gui_tests --gtest_brief=1

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEF_SANITIZE=ON -DZEF_BENCH=OFF -DZEF_GUI=ON \
  -DZEF_TOOLS=OFF
cmake --build build/asan -j "$JOBS"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
timeout 2400 build/asan/tests/core_tests --gtest_brief=1
QT_QPA_PLATFORM=offscreen timeout 900 build/asan/tests/gui_tests --gtest_brief=1
echo "Tutti i test superati."
