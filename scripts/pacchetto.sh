#!/usr/bin/env bash
# Builds the Debian package zefiranto_<version>_<arch>.deb: with no argument from a Release build
# of the program alone in build/pacchetto, else from the build folder given (already configured).
# The package is left in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dipendenze.sh --pacchetto
costruzione=${1:-build/pacchetto}
if [ $# -eq 0 ]; then
  cmake -S . -B "$costruzione" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEF_TESTS=OFF -DZEF_BENCH=OFF \
    -DZEF_TOOLS=OFF
fi
cmake --build "$costruzione" -j "${JOBS:-$(nproc)}" --target zefiranto
rm -f "$costruzione"/zefiranto_*.deb
(cd "$costruzione" && cpack -G DEB >/dev/null)
ls "$costruzione"/zefiranto_*.deb
