#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
# --strumenti adds what only the table search tools use (coinor-cbc for tools/ripararidotti and
# tools/complementariridotti, cadical for tools/cercatrasversale and tools/orbiteridotti);
# --pacchetto what building and checking the Debian package and the menu entry use.
set -euo pipefail
PACCHETTI=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
           libgl-dev libgtest-dev libbenchmark-dev libxlsxwriter-dev zlib1g-dev libfluidsynth-dev timgm6mb-soundfont fonts-liberation2
           clang libclang-rt-14-dev clang-format clang-tidy)
for opzione in "$@"; do
  case "$opzione" in
    --strumenti) PACCHETTI+=(coinor-cbc cadical) ;;
    --pacchetto) PACCHETTI+=(dpkg-dev lintian desktop-file-utils appstream binutils) ;;
    *) echo "opzione sconosciuta: $opzione" >&2; exit 2 ;;
  esac
done
mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
  echo "Installo: ${mancanti[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${mancanti[@]}"
fi
