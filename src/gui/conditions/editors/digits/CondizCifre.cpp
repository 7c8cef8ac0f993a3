#include "gui/conditions/editors/digits/CondizCifre.h"

namespace zef {

CondizCifre::CondizCifre(Stato& s, QWidget* parent) : EditoreRighe(s, Descrittore(), parent) {}

DescrittoreRighe CondizCifre::Descrittore() {
  DescrittoreRighe d;
  d.finestra = QStringLiteral("CondizCifre");
  d.titolo = QStringLiteral("Presenza Cifra:");
  CondizioniDalCatalogo(d);
  for (int c = 0; c <= 9; ++c) {
    d.etichette << QStringLiteral("Segno %1").arg(c);
  }
  d.attivazione = DescrittoreRighe::Attivazione::Cella;
  d.azzeramento = DescrittoreRighe::Azzeramento::Colonna;
  d.noFermaTutto = false;
  d.prefissoPulsanti = QStringLiteral("Comm");
  d.indiceAnnulla = 0;
  d.codice = 4;
  d.posizione = 51;
  d.larghezza = 13350;
  d.larghezzaEtichetta = 1000;
  d.larghezzaCella = 600;
  d.larghezzaAttiva = 910;
  d.altezzaRiga = 360;
  d.regole = {.attivazioneSempre = true, .livelliSoloConRecupero = false};
  d.previsioni = true;
  d.statisticheDaAttivazione = true;
  return d;
}

}  // namespace zef
