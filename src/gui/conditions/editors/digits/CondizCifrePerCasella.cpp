#include "gui/conditions/editors/digits/CondizCifrePerCasella.h"

namespace zef {

CondizCifrePerCasella::CondizCifrePerCasella(Stato& s, QWidget* parent)
    : EditoreRighe(s, Descrittore(), parent) {}

DescrittoreRighe CondizCifrePerCasella::Descrittore() {
  DescrittoreRighe d;
  d.finestra = QStringLiteral("CondizCifrePerCasella");
  d.titolo = QStringLiteral("Posizione Unita e Decina:");
  CondizioniDalCatalogo(d);
  for (int slot = 0; slot < 12; ++slot) {
    d.etichette << QStringLiteral("%1\u00b0  Numero - %2")
                       .arg(slot / 2 + 1)
                       .arg(slot % 2 == 0 ? QStringLiteral("Decina") : QStringLiteral("Unita"));
  }
  d.codice = 25;
  d.posizione = 99;
  d.larghezza = 15360;
  d.altezzaMin = 8850;
  d.altezzaStatistiche = 8850;
  d.larghezzaCella = 660;
  d.altezzaRiga = 240;
  d.righePerCornice = 2;
  d.titoliCornici = {QStringLiteral("Primo Numero:"),  QStringLiteral("Secondo Numero:"),
                     QStringLiteral("Terzo Numero:"),  QStringLiteral("Quarto Numero:"),
                     QStringLiteral("Quinto Numero:"), QStringLiteral("Sesto Numero:")};
  d.noFermaTutto = false;  // "No" skips to the next condition
  d.regole = {.attivazioneSempre = false, .livelliSoloConRecupero = true};
  d.altezzaRigaStatistiche = 270;
  d.larghezzaAnno = 450;
  return d;
}

}  // namespace zef
