// Four-number rows, 1 out of 4, for 8 to 49 numbers: the table of m rows holds the blocks of four
// consecutive indices 1..4m and serves 4m to 4m+3 numbers (48 and 49 for m = 12). At most three
// indices lie in no row, so any four indices meet a row.
#include <string>
#include <vector>

#include "../Registro.h"

namespace {

// Two characters per index; the blank after a one-digit last index is kept (8 characters a row).
std::string RigaBlocco(int blocco) {
  std::string riga;
  for (int i = 4 * blocco - 3; i <= 4 * blocco; ++i) {
    std::string campo = std::to_string(i);
    if (campo.size() < 2) campo += ' ';
    riga += campo;
  }
  return riga;
}

// Blocks 1..m-1 in order, with block m inserted so that it becomes row max(2, m-2).
std::vector<std::string> RigheUnoSuQuattro(int m) {
  std::vector<std::string> righe;
  for (int b = 1; b < m; ++b) righe.push_back(RigaBlocco(b));
  const int posizione = m - 2 > 2 ? m - 2 : 2;
  righe.insert(righe.begin() + (posizione - 1), RigaBlocco(m));
  return righe;
}

void Genera(std::vector<TabellaGenerata>& uscita) {
  for (int m = 2; m <= 12; ++m) {
    const int numeri = 4 * m;
    std::string codice = "R4N" + std::to_string(numeri) + "F0G14V01";
    if (numeri < 10) codice.insert(3, "0");
    uscita.push_back(TabellaGenerata{codice, RigheUnoSuQuattro(m)});
  }
}

const bool registrata = RegistraFamiglia("tabB-quattro-1su4", &Genera);

}  // namespace
