#include "gui/conditions/editors/positions/ConBuconero.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// The window's own texts of each pair, by the grid cell of the group that opens it; which two
// conditions a pair holds is the catalogue's.
struct Coppia {
  int colonna, riga;
  const char* titolo;
  const char* riga0;
  const char* riga1;
};
constexpr std::array<Coppia, 8> kCoppie{{
    {0, 16, "Numeri Pari:", "Pari", "Pari consecutivi"},
    {0, 9, "Numeri Dispari:", "Dispari", "Dispari consecutivi"},
    {1, 0, "Ponte:", "Ponte", "Ponte Passo n"},
    {0, 11, "Distanze pari dispari:", "Distanze pari", "Distanze dispari"},
    {0, 13, "Gruppi pari dispari:", "Gruppi pari", "Gruppi dispari"},
    {1, 12, "Vortice:", "Vortice diretto", "Bracci diretto"},
    {1, 13, "Vortice:", "Vortice inverso", "Bracci inverso"},
    {0, 4, "Consecutivita Tot", "Consecutivita Tot", "Consecutivita Max"},
}};

std::vector<int> Membri(const Coppia& c) {
  const GruppoCondizioni* g = GruppoDellaCella(c.colonna, c.riga);
  return g ? g->Condizioni() : std::vector<int>{};
}

// The pair that holds n; the first pair for a number of none.
const Coppia& CoppiaDi(int n) {
  for (const Coppia& c : kCoppie) {
    const std::vector<int> m = Membri(c);
    if (std::find(m.begin(), m.end(), n) != m.end()) return c;
  }
  return kCoppie[0];
}

}  // namespace

int ConBuconero::PrimaDellaCoppia(int n) {
  const std::vector<int> m = Membri(CoppiaDi(n));
  return m.empty() ? 0 : m.front();
}

DescrittoreRighe ConBuconero::Descrittore(int prima) {
  const Coppia& c = CoppiaDi(prima);
  DescrittoreRighe d;
  d.finestra = QStringLiteral("ConBuconero");
  d.titolo = QString::fromLatin1(c.titolo);
  d.condizioni = Membri(c);
  d.etichette = {QString::fromLatin1(c.riga0), QString::fromLatin1(c.riga1)};
  ValoriDalCatalogo(d);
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
