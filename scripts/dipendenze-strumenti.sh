#!/usr/bin/env bash
# Installs what the table search tools need beyond the build (never the program or the tests):
# coinor-cbc, the integer-programming solver that tools/ripararidotti calls.
set -euo pipefail
PACCHETTI=(coinor-cbc)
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
