#!/usr/bin/env bash
# Checks the installed program, not the build folder: the menu entry and metainfo validate; the
# program installed into a temporary prefix (then moved) and the Debian package installed with
# apt-get each start, with the source and build folders hidden, on a fresh data folder that must
# get every shipped file, and develop and save a system (zefiranto --verifica).
# Usage: scripts/verificainstallazione.sh [build folder, default build/test]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dipendenze.sh --pacchetto
sorgente=$(pwd -P)
costruzione=$(realpath "${1:-build/test}")
temp=$(mktemp -d)
# Whatever ends the check, the folders moved aside come back.
ripristina() {
  [ ! -e "$costruzione.nascosta" ] || mv "$costruzione.nascosta" "$costruzione"
  [ ! -e "$sorgente/.data-nascosta" ] || mv "$sorgente/.data-nascosta" "$sorgente/data"
  rm -rf "$temp"
}
trap ripristina EXIT
trap 'exit 1' INT TERM
(cd data/utente && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$temp/attesi"

desktop-file-validate installazione/*.desktop
appstreamcli validate --no-net "$costruzione"/*.metainfo.xml >/dev/null

# Runs the program $1 offscreen on a fresh data folder with the source and build folders out of
# sight (a private mount over each where the system allows one, else moved aside meanwhile).
prova() {
  local programma=$1 dati="$temp/dati-$2"
  if strings "$programma" | grep -F -e "$sorgente" -e "$costruzione"; then
    echo "$programma contiene un percorso della macchina di compilazione" >&2
    return 1
  fi
  local esegui=(env QT_QPA_PLATFORM=offscreen ZEFIRANTO_HOME="$dati" XDG_DATA_DIRS="${3:-/usr/share}"
                timeout 300 "$programma" --verifica)
  local esito=0
  local nascondi=("$sorgente")
  case "$costruzione/" in "$sorgente"/*) ;; *) nascondi+=("$costruzione") ;; esac
  if unshare --map-root-user --mount true 2>/dev/null; then
    unshare --map-root-user --mount sh -c \
      'while [ "$1" != -- ]; do mount -t tmpfs nascosto "$1" || exit 1; shift; done; shift; exec "$@"' \
      sh "${nascondi[@]}" -- "${esegui[@]}" || esito=$?
  else
    mv "$sorgente/data" "$sorgente/.data-nascosta"
    mv "$costruzione" "$costruzione.nascosta"
    "${esegui[@]}" || esito=$?
    mv "$costruzione.nascosta" "$costruzione"
    mv "$sorgente/.data-nascosta" "$sorgente/data"
  fi
  [ "$esito" = 0 ] || { echo "zefiranto --verifica: uscita $esito" >&2; return 1; }
  (cd "$dati" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$temp/trovati-$2"
  if LC_ALL=C comm -23 "$temp/attesi" "$temp/trovati-$2" | grep .; then
    echo "file forniti mancanti nella cartella dei dati ($2)" >&2
    return 1
  fi
  local immagini
  immagini=$(find "$dati/immagini" -name '*.bmp' | wc -l)
  for f in garv/stampaver.txt garv/generic.txt media/Notify.wav media/Ding.wav media/Recycle.wav \
           midi/carillon.mid; do
    [ -s "$dati/$f" ] || { echo "manca $f ($2)" >&2; return 1; }
  done
  [ "$immagini" = 46 ] || { echo "$immagini immagini invece di 46 ($2)" >&2; return 1; }
  [ "$(grep -c . "$dati/kvz/verifica.cna")" = 28 ] || { echo "sistema non salvato ($2)" >&2; return 1; }
  echo "installazione $2: $(wc -l <"$temp/attesi") file forniti, sistema sviluppato e salvato"
}

# Installed into a prefix, then moved: the data is found beside the program, not where it was put.
cmake --install "$costruzione" --prefix "$temp/prefisso" --strip >/dev/null
mv "$temp/prefisso" "$temp/spostato"
prova "$temp/spostato/bin/zefiranto" prefisso "$temp/nessuna"

# The Debian package, installed as a user would, then taken away again unless it was there before.
./scripts/pacchetto.sh "$costruzione" >/dev/null
pacchetto=$(ls "$costruzione"/zefiranto_*.deb)
lintian --fail-on error "$pacchetto"
sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
cera=0; dpkg-query -W -f='${Status}' zefiranto 2>/dev/null | grep -q "install ok installed" && cera=1
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$pacchetto" >/dev/null
esito=0
prova /usr/bin/zefiranto pacchetto || esito=$?
for f in /usr/share/applications/org.zefiranto.Zefiranto.desktop \
         /usr/share/icons/hicolor/48x48/apps/zefiranto.png \
         /usr/share/metainfo/org.zefiranto.Zefiranto.metainfo.xml; do
  [ -s "$f" ] || { echo "il pacchetto non ha $f" >&2; esito=1; }
done
[ "$cera" = 1 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq zefiranto >/dev/null
exit "$esito"
