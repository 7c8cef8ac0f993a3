/*
 * Fills a scheme's empty cells with random numbers taken from the chooser's marks or from
 * frequency groups, and keeps the chooser in a text file. Marks are 0 for out, 1 for chosen and 2
 * for fixed, in a table where row and column give 10 r + c + 1. SelezionaPerFrequenza counts the
 * archive draws and hands the counts to GruppiFrequenza, whose table RiempiSchema can take in
 * place of the chosen marks. TestoCasuali and CaricaCasuali must agree on the order of the 95
 * values they write and read.
 */
#include "core/cruciverba/RiempimentoSchema.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/archive/Archivio.h"
#include "core/archive/StatisticheArchivio.h"
#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/cruciverba/EditorSchema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::size_t I(int v) { return static_cast<std::size_t>(v); }

// The last accepted cell is row 4, column 7: 10 * 4 + 7 + 1 = 48.
bool Numerabile(int riga, int colonna) { return 10 * riga + colonna + 1 <= 48; }

}  // namespace

void MarcaCasuale(MarcheScelta& m, int riga, int colonna, int modo) {
  if (riga < 0 || riga > 4 || colonna < 0 || colonna > 9 || !Numerabile(riga, colonna)) return;
  std::uint8_t& x = m[I(riga)][I(colonna)];
  // Counted before the change and with this cell included: in mode 2 a cell that is itself one of
  // three fixed ones is cleared, while with fewer than three it stays fixed.
  const int fisse = FisseCasuali(m);
  switch (modo) {
    case 0:
      x = x != 0 ? 0 : 1;
      break;
    case 1:
      x = 1;
      break;
    case 2:
      x = fisse >= 3 ? 0 : 2;
      break;
    case 3:
      x = 0;
      break;
    case 4:
      if (fisse < 3) x = 2;
      break;
    default:
      break;
  }
}

int FisseCasuali(const MarcheScelta& m) {
  int f = 0;
  for (const auto& riga : m)
    for (std::uint8_t x : riga) f += x == 2 ? 1 : 0;
  return f;
}

bool CursoriAccettabili(const StatoCruciverba& c, int numeriGioco) {
  int fisse = 0;
  for (int n = 1; n <= numeriGioco && n <= 110; ++n)
    if (c.SelezioneCasuali[I((n - 1) / 10)][I((n - 1) % 10)] == 2) ++fisse;
  return c.CursoriFrequenza[1] + c.CursoriFrequenza[2] + c.CursoriFrequenza[3] + fisse <=
         numeriGioco;
}

MarcheScelta GruppiFrequenza(const std::array<std::int64_t, 91>& conteggi, std::int64_t concorsi,
                             const StatoCruciverba& c, int numeriGioco) {
  numeriGioco = std::min(numeriGioco, 90);
  std::array<int, 91> lista{};
  for (int n = 1; n <= numeriGioco; ++n)
    if (n <= 110 && c.SelezioneCasuali[I((n - 1) / 10)][I((n - 1) % 10)] == 2) lista[I(n)] = 2;
  // Finds the least drawn number that no group holds yet, the lowest one on equal counts, or 0
  // when none is left. Setting its count to concorsi takes it out of the next search, so a number
  // present in all the draws is not found either.
  auto minimo = [&](std::array<std::int64_t, 91>& k) {
    int scelto = 0;
    for (int n = 1; n <= numeriGioco; ++n)
      if (lista[I(n)] == 0 && k[I(n)] < concorsi && (scelto == 0 || k[I(n)] < k[I(scelto)]))
        scelto = n;
    return scelto;
  };
  // Medium group: skip the least frequent 25 - N/2, then take N.
  {
    auto k = conteggi;
    const int n = c.CursoriFrequenza[2];
    // Centres the group around rank 25: for N = 10 it skips 20 and takes ranks 21 to 30. With 48
    // numbers and N = 48 it would skip 1 and need 49, so it skips none.
    int salta = 25 - static_cast<int>(InteroPari(n / 2.0));
    if (n + salta > numeriGioco) salta = 0;
    for (int p = 0; p < n + salta; ++p) {
      const int x = minimo(k);
      if (x == 0) break;
      k[I(x)] = concorsi;
      if (p >= salta) lista[I(x)] = 1;
    }
  }
  {
    // Each group starts from fresh counts, while lista is shared and keeps out what an earlier
    // group took. The order of the three blocks therefore changes the result.
    auto k = conteggi;
    for (int p = 0; p < c.CursoriFrequenza[1]; ++p) {
      int scelto = 0;
      for (int n = 1; n <= numeriGioco; ++n)
        if (lista[I(n)] == 0 && k[I(n)] > 0 && (scelto == 0 || k[I(n)] > k[I(scelto)])) scelto = n;
      if (scelto == 0) break;
      k[I(scelto)] = 0;
      lista[I(scelto)] = 1;
    }
  }
  {
    auto k = conteggi;
    for (int p = 0; p < c.CursoriFrequenza[3]; ++p) {
      const int x = minimo(k);
      if (x == 0) break;
      k[I(x)] = concorsi;
      lista[I(x)] = 1;
    }
  }
  MarcheScelta m{};
  for (int n = 1; n <= numeriGioco && n <= 110; ++n)
    m[I((n - 1) / 10)][I((n - 1) % 10)] = static_cast<std::uint8_t>(lista[I(n)]);
  return m;
}

std::optional<MarcheScelta> SelezionaPerFrequenza(Stato& s) {
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  if (!LettoOAvviso(s, kFileArchivioInGioco, *letto)) return std::nullopt;
  const auto C = static_cast<std::size_t>(std::max(s.ConcorsiInGioco, 0));
  const std::size_t contate = std::min(C, letto->Estrazioni.size());
  // A line that is no draw among the lines walked to the last draw counted (all of them, when
  // the draws are fewer) spoils the archive.
  const std::size_t camminate =
      contate == C ? (C == 0 ? 0 : letto->Linee[C - 1] + 1) : letto->RigheFile;
  // With C = 100 the last counted draw must sit on line index 99. One bad line before it moves it
  // to 100, so 101 lines were walked for 100 draws and the selection is refused.
  if (camminate != contate) return std::nullopt;
  std::array<std::int64_t, 91> conteggi{};
  for (std::size_t i = 0; i < contate; ++i)
    for (std::uint8_t n : letto->Estrazioni[i].numeri) ++conteggi[n];
  return GruppiFrequenza(conteggi, s.ConcorsiInGioco, s.cruciverba, s.gioco.NumeriGioco);
}

bool SvuotaCelleSchema(StatoCruciverba& c) {
  bool qualcuna = false;
  for (int r = 0; r < c.RigheCruciverba; ++r)
    for (int k = 0; k < c.ColonneCruciverba; ++k) {
      std::int16_t& v = c.CelleCruciverba[I(r)][I(k)];
      if (CellaBlocco(v)) continue;
      v = 0;
      // A cell that was already empty counts too, so the result is false only when the grid holds
      // nothing but blocking cells.
      qualcuna = true;
    }
  if (qualcuna) c.CruciverbaModificato = 1;
  return qualcuna;
}

bool RiempiSchema(StatoCruciverba& c, const MarcheScelta* frequenze, Casuale& caso,
                  int numeriGioco) {
  // The fixed numbers of the chooser in reading order, at most three.
  std::vector<std::pair<int, int>> fisse;
  for (int r = 0; r <= 8 && fisse.size() < 3; ++r)
    for (int k = 0; k <= 9 && fisse.size() < 3; ++k)
      if (c.SelezioneCasuali[I(r)][I(k)] == 2) fisse.push_back({r, k});
  const int F = static_cast<int>(fisse.size());
  std::array<std::int32_t, 91> usi{};
  // quota is how often a number may be drawn before it has to wait. turno counts the candidates
  // refused for the current cell: values below F try the fixed numbers, the rest up to 3 use the
  // random draw, then it starts again.
  int quota = 1, turno = 0;
  std::int64_t tentativi = 0;
  // A bound the rules never reach: the attempts run out long before.
  for (std::int64_t giro = 0; giro < 50'000'000; ++giro) {
    int k = static_cast<int>(10 * caso.Uniforme());
    int r = static_cast<int>(5 * caso.Uniforme());
    if (turno > 3) turno = 0;
    if (turno < F) std::tie(r, k) = fisse[I(turno)];
    ++tentativi;
    const int n = 10 * r + k + 1;
    if (usi[I(n)] == quota) {
      bool avanti = false;
      // After more than 1250 attempts, a candidate that has used up its quota raises the quota and
      // restarts the count. Past 25 the quota no longer holds a candidate back.
      if (tentativi > 1250) {
        tentativi = 0;
        ++quota;
        avanti = quota > 25;
      }
      if (!avanti) {
        ++turno;
        continue;
      }
    }
    // Reached when some 50 further attempts met no number at its quota, so raising the quota would
    // not help: the source has nothing that fits the cell.
    if (tentativi > 1300) return false;
    const std::uint8_t marca = c.SelezioneCasuali[I(r)][I(k)];
    const bool passa = frequenze ? marca == 2 || (*frequenze)[I(r)][I(k)] != 0 : marca != 0;
    if (!passa) continue;
    int tr = -1, tk = -1;
    for (int rr = 0; rr < c.RigheCruciverba && tr < 0; ++rr)
      for (int kk = 0; kk < c.ColonneCruciverba; ++kk)
        if (c.CelleCruciverba[I(rr)][I(kk)] == 0) {
          tr = rr;
          tk = kk;
          break;
        }
    // A full grid is noticed only here, once a candidate has passed the source check.
    if (tr < 0) return true;
    if (NumeriLineeCella(c, tr, tk)[I(n)] != 0) {
      ++turno;
      continue;
    }
    InserisciNumeroCella(c, tr, tk, n, marca == 2, numeriGioco);
    // Placements made in a fixed number's turn are not counted, so fixed numbers can recur without
    // using up their quota.
    if (turno >= F) ++usi[I(n)];
    turno = 0;
  }
  return false;
}

std::string TestoCasuali(const StatoCruciverba& c, std::int32_t quoteSistema) {
  std::string t;
  for (int r = 0; r <= 8; ++r)
    for (int k = 0; k <= 9; ++k) t += TestoNumero(c.SelezioneCasuali[I(r)][I(k)]) + "\r\n";
  std::string riga = TestoNumero(c.CursoriFrequenza[1]) + TestoNumero(c.CursoriFrequenza[2]) +
                     TestoNumero(c.CursoriFrequenza[3]);
  // Pads to the next multiple of 14, with at least one blank: 9 characters become 14, and 14
  // become 28.
  riga.resize((riga.size() / 14 + 1) * 14, ' ');
  t += riga + TestoNumero(quoteSistema) + "\r\n";
  t += TestoNumero(c.PosizioneQuote) + "\r\n";
  return t;
}

bool SalvaCasuali(const Stato& s, std::int32_t quoteSistema) {
  // The close saves it: a file the opening could not read keeps what it holds.
  if (!SalvabileSopra(s, kFileCasualiCruciverba)) return false;
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(kFileCasualiCruciverba),
                          TestoCasuali(s.cruciverba, quoteSistema));
}

bool CaricaCasuali(Stato& s) {
  StatoCruciverba& c = s.cruciverba;
  LettoreTesto f;
  const bool testo = ApriFileDati(s, f, kFileCasualiCruciverba, 1u << 20, Riscrittura::Si);
  // One there that the disk would not give leaves the marks as they are.
  if (!testo && f.Illeggibile()) return false;
  std::vector<std::int64_t> v;
  while (testo && v.size() < 95 && !f.FineFile()) {
    auto x = f.LeggiIntero();
    if (!x) break;
    v.push_back(*x);
  }
  // The 95 values are 90 marks, three sliders at 90 to 92, the shares at 93 and the bar position
  // at 94. They are all checked before the first is stored, so a damaged file is not half applied.
  bool buono = v.size() >= 95;
  for (std::size_t i = 0; buono && i < 90; ++i) buono = v[i] >= 0 && v[i] <= 255;
  for (std::size_t i = 90; buono && i < 95; ++i) buono = v[i] >= INT32_MIN && v[i] <= INT32_MAX;
  if (!buono) {
    c.SelezioneCasuali = {};
    return false;
  }
  for (int r = 0; r <= 8; ++r)
    for (int k = 0; k <= 9; ++k)
      c.SelezioneCasuali[I(r)][I(k)] = static_cast<std::uint8_t>(v[I(10 * r + k)]);
  for (int k = 1; k <= 3; ++k)
    if (v[I(89 + k)] >= 0 && v[I(89 + k)] <= s.gioco.NumeriGioco)
      c.CursoriFrequenza[I(k)] = static_cast<std::int32_t>(v[I(89 + k)]);
  const std::int64_t q = v[94];
  c.PosizioneQuote = q < 1 || q > 1000 ? 1 : static_cast<std::int32_t>(q);
  // The shares are set from the bar position; the value at 93 is only checked for range.
  s.stampa.QuoteSistema = c.PosizioneQuote;
  return true;
}

}  // namespace zef
