/*
 * Writes the columns in memory out as lines of two-digit numbers, and reads such lines back in
 * behind the columns already there. The import first loads the lines and checks that they fit,
 * then turns each line into numbers, marks in the forecast and a sorted row of the store. The
 * column counts move only once the last line has been accepted, so a stop part way leaves the new
 * rows uncounted. Failures are shown as notices and also returned as an EsitoColonneTesto.
 */
#include "core/systems/ColonneTesto.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

void TroppeColonne(Stato& s) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Troppe Colonne:";
  a.righe = {"", "Max Colonne = " + TestoNumeroSenzaCoda(s.colonne.CapacitaColonne), "", ""};
  MostraAvviso(s, a);
}

void NonIdoneo(Stato& s, const char* motivo) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Sistema non Idoneo:";
  a.righe = {"", "Le colonne memorizzate non sono valide:", motivo,
             "Le colonne non possono essere caricate."};
  MostraAvviso(s, a);
}

}  // namespace

EsitoColonneTesto EsportaColonneTesto(Stato& s, const std::filesystem::path& file) {
  const DepositoColonne& d = s.colonne;
  if (d.ColonneInMemoria >= d.CapacitaColonne) {
    TroppeColonne(s);
    return EsitoColonneTesto::TroppeColonne;
  }
  std::string testo;
  // Rows are numbered from 1, and the smaller of the two figures keeps the loop within rows that
  // are both counted and allocated.
  const std::int32_t n = std::min(d.ColonneInMemoria, d.RigheAllocate());
  testo.reserve(static_cast<std::size_t>(n) * 20);
  for (std::int32_t r = 1; r <= n; ++r) {
    const std::uint8_t* c = d.Riga(r);
    for (int i = 0; i < 6; ++i) {
      // Two digits with a leading zero, then a blank: 7 gives "07 " and 48 gives "48 ". Six such
      // fields and the line end make the 20 bytes reserved per row.
      testo += static_cast<char>('0' + c[i] / 10 % 10);
      testo += static_cast<char>('0' + c[i] % 10);
      testo += ' ';
    }
    testo += "\r\n";
  }
  if (ScriviFileSicuro(s.dati.Strato(), file, testo)) return EsitoColonneTesto::Fatto;
  AvvisoErroreScrittura(s, 75);  // never a silent half-written export
  return EsitoColonneTesto::Errore;
}

// Runs of digits are cut in pairs from the left, so "1,2 49 5" gives 1, 2, 49 and stops there,
// while "123" gives 12 and 3.
std::vector<int> NumeriRigaTesto(std::string_view riga) {
  const auto a = riga.find_first_not_of(' ');
  riga = a == std::string_view::npos ? std::string_view() : riga.substr(a);
  while (!riga.empty() && riga.back() == ' ') riga.remove_suffix(1);
  std::vector<int> numeri;
  for (std::size_t i = 0; i < riga.size() && numeri.size() < 6; ++i) {
    if (!Cifra(riga[i])) continue;
    int v = riga[i] - '0';
    if (i + 1 < riga.size() && Cifra(riga[i + 1])) v = v * 10 + (riga[i + 1] - '0');
    ++i;  // the character after the first digit is taken either way
    numeri.push_back(v);
    // The bad value stays in the list so that the import can see it and refuse the file: "100"
    // gives 10 and then 0, which ends the line.
    if (v < 1 || v > 48) break;
  }
  return numeri;
}

EsitoColonneTesto ImportaColonneTesto(Stato& s, const std::filesystem::path& file) {
  DepositoColonne& d = s.colonne;
  LettoreTesto t;
  if (!t.Apri(file, kMassimoFileTesto, s.dati.Strato())) {
    // One there that the disk would not give is not one that does not exist.
    if (t.Illeggibile())
      MostraAvviso(s, AvvisoFileNonLetto(file.string(), t.Errore()));
    else
      AvvisoErroreScrittura(s, 53);
    return EsitoColonneTesto::Errore;
  }
  std::vector<std::string> righe;
  while (auto r = t.LeggiRiga()) {
    righe.push_back(std::move(*r));
    // One line more than the capacity is enough to fail the check below, so a longer file is not
    // read to its end.
    if (static_cast<std::int64_t>(righe.size()) > d.CapacitaColonne) break;
  }
  const std::int64_t inMemoria = d.ColonneInMemoria;
  // Short lines count here too, since they are not parsed yet. With a capacity of 100 and 90
  // columns in memory, 8 lines pass (98) and 9 are refused.
  if (inMemoria + static_cast<std::int64_t>(righe.size()) > std::int64_t{d.CapacitaColonne} - 2) {
    TroppeColonne(s);
    return EsitoColonneTesto::TroppeColonne;
  }
  if (!d.Amplia(static_cast<std::int32_t>(inMemoria + static_cast<std::int64_t>(righe.size())))) {
    TroppeColonne(s);
    return EsitoColonneTesto::TroppeColonne;
  }
  s.sistemi.OperazioneColonneInCorso = true;
  // The count expected if each line gives a column; lines with fewer than six numbers lower it.
  // With 10 columns in memory and 5 lines, one of them short, it ends at 14, the same as the last
  // row written.
  std::int64_t attese = inMemoria + static_cast<std::int64_t>(righe.size());
  std::int32_t riga = static_cast<std::int32_t>(inMemoria);
  EsitoColonneTesto esito = EsitoColonneTesto::Fatto;
  for (const std::string& testo : righe) {
    const std::vector<int> numeri = NumeriRigaTesto(testo);
    bool fuori = false;
    for (int v : numeri) {
      if (v < 1 || v > 48) {
        fuori = true;
        break;
      }
      s.pronostico.StatoNumeri[static_cast<std::size_t>(v)] = 1;
    }
    if (fuori) {
      NonIdoneo(s, "(qualche numero e superiore a 48)");
      esito = EsitoColonneTesto::NonIdoneo;
      break;
    }
    if (numeri.size() < 6) {
      --attese;
      continue;
    }
    std::array<int, 6> c{};
    std::copy_n(numeri.begin(), 6, c.begin());
    std::sort(c.begin(), c.end());
    // Sorting has put equal numbers side by side, so comparing neighbours finds them: 5 12 5
    // becomes 5 5 12.
    if (std::adjacent_find(c.begin(), c.end()) != c.end()) {
      NonIdoneo(s, "(qualche numero e uguale nel valore)");
      esito = EsitoColonneTesto::NonIdoneo;
      break;
    }
    // Incremented first, because riga holds the last row in use; the first new column goes just
    // after the existing ones.
    std::uint8_t* r = d.Riga(++riga);
    for (int i = 0; i < 6; ++i) r[i] = static_cast<std::uint8_t>(c[static_cast<std::size_t>(i)]);
  }
  // After a stop the counts keep their old values, and rows already written lie beyond
  // ColonneInMemoria, where the export does not reach.
  if (esito == EsitoColonneTesto::Fatto) {
    d.ColonneInMemoria = static_cast<std::int32_t>(attese);
    d.ColonneRidotte = d.ColonneTotali = d.ColonneCondizionate = attese;
    s.sistemi.ColonneDaRielaborare = attese;
    s.sviluppo.CodiceGaranzia = 6;
    s.sviluppo.ModoRielaborazione = 1;
    s.comandi.TitoloFrame1 = "Nella Rielaborazione non e possibile modificare il pronostico:";
    s.comandi.GrigliaAbilitata = false;
    s.comandi.SelezioneAbilitata = false;
    s.comandi.LabRicalcoloVisibile = true;
    s.esecuzione.ColonneCaricate = true;
  }
  s.sistemi.OperazioneColonneInCorso = false;
  s.esecuzione.SistemaSviluppato = true;
  // The forecast window's counts and cost, also for the numbers marked before a stop.
  MostraPronostico(s);
  s.notifiche.Segnala(CambioTutto);
  return esito;
}

}  // namespace zef
