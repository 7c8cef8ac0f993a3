#include "gui/conditions/editors/positions/ConBuconero.h"

#include <array>

#include "core/state/Stato.h"

namespace zef {

namespace {

struct Coppia {
  int prima;
  const char* titolo;
  const char* riga0;
  const char* riga1;
};
constexpr std::array<Coppia, 8> kCoppie{{
    {1, "Numeri Pari:", "Pari", "Pari consecutivi"},
    {3, "Numeri Dispari:", "Dispari", "Dispari consecutivi"},
    {13, "Ponte:", "Ponte", "Ponte Passo n"},
    {19, "Distanze pari dispari:", "Distanze pari", "Distanze dispari"},
    {21, "Gruppi pari dispari:", "Gruppi pari", "Gruppi dispari"},
    {34, "Vortice:", "Vortice diretto", "Bracci diretto"},
    {36, "Vortice:", "Vortice inverso", "Bracci inverso"},
    {63, "Consecutivita Tot", "Consecutivita Tot", "Consecutivita Max"},
}};

const Coppia& CoppiaDi(int prima) {
  for (const Coppia& c : kCoppie)
    if (c.prima == prima) return c;
  return kCoppie[0];
}

}  // namespace

int ConBuconero::PrimaDellaCoppia(int n) {
  for (const Coppia& c : kCoppie)
    if (n == c.prima || n == c.prima + 1) return c.prima;
  return kCoppie[0].prima;
}

DescrittoreRighe ConBuconero::Descrittore(int prima) {
  const Coppia& c = CoppiaDi(prima);
  DescrittoreRighe d;
  d.finestra = QStringLiteral("ConBuconero");
  d.titolo = QString::fromLatin1(c.titolo);
  d.condizioni = {c.prima, c.prima + 1};
  d.etichette = {QString::fromLatin1(c.riga0), QString::fromLatin1(c.riga1)};
  d.valori = 7;
  d.codice = 2;
  d.posizione = 43;
  d.larghezza = 11640;
  d.larghezzaEtichetta = 1900;
  d.larghezzaCella = 680;
  d.regole = {.attivazioneSempre = false, .livelliSoloConRecupero = true};
  return d;
}

ConBuconero::ConBuconero(Stato& s, QWidget* parent)
    : EditoreRighe(s, Descrittore(PrimaDellaCoppia(s.esecuzione.CondizioneCorrente)), parent) {}

}  // namespace zef
