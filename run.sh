#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/dipendenze.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEF_TESTS=OFF -DZEF_BENCH=OFF -DZEF_TOOLS=OFF
cmake --build build/run -j "$(nproc)"
exec build/run/zefiranto "$@"
