/*
 * Fills rows of the filter list from draws, system columns or free text, and sets the accepted
 * values of many rows at once. The first two sources pass through a reader that returns the whole
 * range or nothing, then through a shared append that writes numbers and values together. Text
 * import takes two steps: it appends numbers only and answers the old row count, the starting
 * point that ValoriRigheDiTesto expects. Room in the list is checked before a row is written, and
 * a read failure already shown is not followed by a second notice.
 */
#include "core/conditions/editors/ImportaColonneFiltro.h"

#include <algorithm>
#include <array>

#include "core/archive/Archivio.h"
#include "core/base/FileTesto.h"
#include "core/conditions/editors/FileColonneFiltro.h"
#include "core/state/Stato.h"
#include "core/systems/LettoreValori.h"

namespace zef {

namespace {

// The lines of a file, nullopt when it cannot be read; one there that the disk would not give
// has the read notice, named `nome`, and `avvisato` set.
std::optional<std::vector<std::string>> LeggiRighe(Stato& s, const std::filesystem::path& p,
                                                   const std::string& nome, bool& avvisato) {
  LettoreTesto t;
  avvisato = false;
  if (!t.Apri(p, 64u << 20, s.dati.Strato())) {
    if (t.Illeggibile()) {
      MostraAvviso(s, AvvisoFileNonLetto(nome, t.Errore()));
      avvisato = true;
    }
    return std::nullopt;
  }
  // A line for which LeggiRiga gives nothing is kept as empty text, so index k - 1 stays line k of
  // the file.
  std::vector<std::string> righe;
  while (!t.FineFile()) righe.push_back(t.LeggiRiga().value_or(""));
  return righe;
}

Avviso AvvisoTroppeColonneImportate(int conta) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Colonne filtro And:";
  a.righe = {" ", "Troppe colonne  N°=" + TestoNumeroSenzaCoda(conta), "Max 10000 colonne", " "};
  return a;
}

// Lists the values 0..6 that carry the given mark: marks 0,1,1,2,0,0,0 give "12" for mark 1 and
// "3" for mark 2. A value has one mark, so it cannot be in both lists.
std::string Cifre(const std::array<uint8_t, 7>& marche, uint8_t marca) {
  std::string s;
  for (int v = 0; v <= 6; ++v)
    if (marche[static_cast<size_t>(v)] == marca) s += static_cast<char>('0' + v);
  return s;
}

// New rows of numbers after the rows in use, each with the values, or the notice of too many.
int AggiungiRighe(Stato& s, ElencoColonneFiltro& e, const std::vector<std::vector<int>>& colonne,
                  const ColonnaEvidenziata& valori) {
  const int r = RigheOccupate(e);
  const int n = static_cast<int>(colonne.size());
  if (n < 1) return 0;
  if (r + n > RigheElencoFiltro) {
    MostraAvviso(s, AvvisoTroppeColonneImportate(r + n));
    return 0;
  }
  for (int k = 1; k <= n; ++k) {
    std::vector<int> numeri = colonne[static_cast<size_t>(k - 1)];
    // The source may not be in ascending order, and unique drops only neighbours, so equal numbers
    // must first be brought together.
    std::sort(numeri.begin(), numeri.end());
    numeri.erase(std::unique(numeri.begin(), numeri.end()), numeri.end());
    RigaColonnaFiltro& riga = e.Riga(r + k);
    riga = {};
    riga.Numeri = numeri.empty() ? std::string() : TestoNumeriFiltro(numeri);
    ScriviValoriRiga(riga, valori);
  }
  e.UltimaRigaUsata = e.RigaEvidenziata = r + n;
  // The last filled row, not the count: 3 columns added after row 10 give 13.
  return r + n;
}

}  // namespace

std::vector<int> NumeriRigaTesto(std::string_view riga, int numeriGioco) {
  std::vector<int> numeri;
  std::array<bool, 100> visto{};
  for (size_t i = 0; i < riga.size();) {
    const char c = riga[i];
    if (c < '0' || c > '9') {
      ++i;
      continue;
    }
    // The end of the line stands for a blank, so a single digit there is taken as a whole number.
    const char d = i + 1 < riga.size() ? riga[i + 1] : ' ';
    const int v = d >= '0' && d <= '9' ? (c - '0') * 10 + (d - '0') : c - '0';
    // The character after the number is consumed with it.
    i += 2;
    // A number out of range is dropped whole: in a game of 90, "95" does not become 9 and 5. Two
    // digits reach 99 at most, which fits visto.
    if (v >= 1 && v <= numeriGioco && !visto[static_cast<size_t>(v)]) {
      visto[static_cast<size_t>(v)] = true;
      numeri.push_back(v);
    }
  }
  return numeri;
}

// Numeri is not touched, so this works on a new row as well as on one already filled.
void ScriviValoriRiga(RigaColonnaFiltro& r, const ColonnaEvidenziata& valori) {
  r.Punti = Cifre(valori.StatoPunti, 1);
  r.RecPunti = " " + Cifre(valori.StatoPunti, 2);
  r.LivPunti = TestoLivelli(valori.LivelloValore[0]);
  r.Consec = " " + Cifre(valori.StatoConsecutivi, 1);
  r.RecConsec = " " + Cifre(valori.StatoConsecutivi, 2);
  r.LivConsec = TestoLivelli(valori.LivelloValore[1]);
}

// Stops at the first gap: with rows 1, 2 and 4 filled the answer is 2. CaricaFileColonneFiltro
// looks for the last filled row instead.
int RigheOccupate(const ElencoColonneFiltro& e) {
  for (int r = 1; r <= RigheElencoFiltro; ++r)
    if (e.Riga(r).Numeri.empty()) return r - 1;
  return RigheElencoFiltro;
}

int ContaRigheFile(Stato& s, const std::string& rel) {
  bool avvisato = false;
  const auto righe = LeggiRighe(s, s.dati.Percorso(rel), rel, avvisato);
  return righe ? static_cast<int>(righe->size()) : 0;
}

std::optional<ColonneImportate> LeggiColonneVincenti(Stato& s, IntervalloImportazione i) {
  const int n = i.Conta();
  // An empty range is no failure: it gives an empty result without a notice, and the append then
  // answers 0.
  if (n < 1) return ColonneImportate{};
  bool avvisato = false;
  const auto righe =
      LeggiRighe(s, s.dati.Percorso(kFileArchivioInGioco), kFileArchivioInGioco, avvisato);
  // Only a failure already told leaves here. A missing file goes on to the loop, where its first
  // line fails and brings the notice.
  if (avvisato) return std::nullopt;
  const int primo = i.Primo();
  ColonneImportate colonne;
  for (int k = primo; k < primo + n; ++k) {
    std::optional<Estrazione> x;
    if (righe && k <= static_cast<int>(righe->size()))
      x = LeggiRigaArchivio((*righe)[static_cast<size_t>(k - 1)], s.gioco.NumeriGioco);
    if (!x) {
      MostraAvviso(s, AvvisoMatriceManomessa("garv/archivio2.cna"));
      return std::nullopt;
    }
    colonne.emplace_back(x->numeri.begin(), x->numeri.end());
  }
  return colonne;
}

std::optional<ColonneImportate> LeggiColonneSistema(Stato& s, const std::string& file,
                                                    IntervalloImportazione i) {
  const int n = i.Conta();
  if (n < 1) return ColonneImportate{};
  bool avvisato = false;
  // An unsuitable name is never opened; it leaves righe empty and ends in the same notice as a
  // missing file.
  const auto righe = NomeSicuro(file)
                         ? LeggiRighe(s, s.dati.Percorso("kvz/" + file), "kvz/" + file, avvisato)
                         : std::nullopt;
  if (avvisato) return std::nullopt;
  const int primo = i.Primo();
  ColonneImportate colonne;
  for (int k = primo; k < primo + n; ++k) {
    std::vector<int> numeri;
    bool buona = righe && k <= static_cast<int>(righe->size());
    if (buona) {
      LettoreTesto t;
      t.DaTesto((*righe)[static_cast<size_t>(k - 1)]);
      for (int j = 0; j < 6 && buona; ++j) {
        const auto x = t.LeggiIntero();
        // Strictly ascending order also rules out duplicates. Just six numbers are read, so
        // whatever follows them on the line is not looked at.
        buona = x && *x >= 1 && *x <= s.gioco.NumeriGioco && (numeri.empty() || *x > numeri.back());
        if (buona) numeri.push_back(static_cast<int>(*x));
      }
    }
    if (!buona) {
      MostraAvviso(s, AvvisoMatriceManomessa(file));
      return std::nullopt;
    }
    colonne.push_back(std::move(numeri));
  }
  return colonne;
}

int ImportaColonneVincenti(Stato& s, ElencoColonneFiltro& e, IntervalloImportazione i,
                           const ColonnaEvidenziata& valori) {
  const auto colonne = LeggiColonneVincenti(s, i);
  return colonne ? AggiungiRighe(s, e, *colonne, valori) : 0;
}

int ImportaColonneSistema(Stato& s, ElencoColonneFiltro& e, const std::string& file,
                          IntervalloImportazione i, const ColonnaEvidenziata& valori) {
  const auto colonne = LeggiColonneSistema(s, file, i);
  return colonne ? AggiungiRighe(s, e, *colonne, valori) : 0;
}

void CambiaPunteggiColonne(ElencoColonneFiltro& e, IntervalloImportazione i,
                           const ColonnaEvidenziata& valori) {
  // Only the upper end needs a limit, since Primo() is at least 1; a first row beyond the last
  // changes nothing.
  const int ultimo = std::min(i.ultimo, RigheElencoFiltro);
  for (int r = i.Primo(); r <= ultimo; ++r) ScriviValoriRiga(e.Riga(r), valori);
}

void ValoriRigheDiTesto(ElencoColonneFiltro& e, int dopo, const ColonnaEvidenziata& valori) {
  const int r = RigheOccupate(e);
  // With 4 rows before an import of 3, dopo is 4 and rows 5 to 7 get the values.
  for (int k = std::max(dopo, 0) + 1; k <= r; ++k) ScriviValoriRiga(e.Riga(k), valori);
}

std::optional<int> ImportaColonneDaTesto(Stato& s, ElencoColonneFiltro& e,
                                         const std::string& percorso) {
  if (percorso.empty()) return std::nullopt;
  bool avvisato = false;
  const auto righe = LeggiRighe(s, percorso, percorso, avvisato);
  if (!righe) {
    if (!avvisato) MostraAvviso(s, AvvisoMatriceManomessa(percorso));
    return std::nullopt;
  }
  const int f = RigheOccupate(e);
  const int l = static_cast<int>(righe->size());
  if (l == 0) return std::nullopt;
  // Lines without numbers count here too, although they take no row later, so this is an upper
  // bound on the rows needed.
  if (f + l > RigheElencoFiltro) {
    MostraAvviso(s, AvvisoTroppeColonneFiltro(f + l));
    return std::nullopt;
  }
  int j = 0;
  for (const std::string& riga : *righe) {
    // The numbers keep the order of the line.
    const std::vector<int> numeri = NumeriRigaTesto(riga, s.gioco.NumeriGioco);
    if (numeri.empty()) continue;
    // Counts rows, not lines, so a skipped line leaves no gap in the list.
    ++j;
    std::string testo = " ";
    // A one-digit number takes five characters and a two-digit one four: 7 and 12 give " 7    12
    // ".
    for (int x : numeri) testo += std::to_string(x) + (x < 10 ? "    " : "  ");
    e.Riga(f + j) = {};
    e.Riga(f + j).Numeri = testo;
  }
  e.UltimaRigaUsata = e.RigaEvidenziata = f + j;
  // Into an empty list this is 0 and still a success, so callers must test the optional and not
  // its value.
  return f;
}

}  // namespace zef
