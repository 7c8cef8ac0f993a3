/*
 * Translates the filter-column list between its row texts and the numeric tables of the condition
 * setting, in both directions. CaricaElencoColonne turns the tables into texts;
 * AggiornaColonneFiltro and ConvalidaColonneFiltro turn the texts back, the second after checking
 * them. Both commits run CommittaRighe before CommittaLivelli, because the first clears and
 * resizes the tables that the second indexes. Between load and commit, a ColonnaEvidenziata reads
 * one row, and ScriviEvidenziata puts it back through Scrivi. Everything depends on fixed text
 * positions: numbers sit in fields of five or four characters, and the level of value v at
 * character 2*v.
 */
#include "core/conditions/editors/ElencoColonneFiltro.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/conditions/core/SigleLivelli.h"
#include "core/conditions/editors/RigheDallaAlla.h"
#include "core/conditions/editors/andor/QuadroInModifica.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::string_view Spoglia(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The value of a two-character field: blanks ignored, then digits; anything else ends it.
int ValoreCampo(std::string_view campo) {
  // " 7" and "7 " both give 7, "1x" gives 1 and a blank field gives 0, so callers take 0 as "no
  // number here".
  int v = 0;
  for (char ch : campo) {
    if (ch == ' ') continue;
    if (ch < '0' || ch > '9') break;
    v = v * 10 + (ch - '0');
  }
  return v;
}

// Digits come out ascending whatever order they were entered in: marks {0,0,1,2,1,0,0} give "24"
// for mark 1 and "3" for mark 2.
std::string Cifre(const std::array<uint8_t, 7>& marche, uint8_t marca) {
  std::string s;
  for (int v = 0; v <= 6; ++v)
    if (marche[static_cast<size_t>(v)] == marca) s += static_cast<char>('0' + v);
  return s;
}

// The marks of a digit cell: each digit 0..6 gets the mark; other characters are skipped.
void LeggiCifre(std::string_view testo, uint8_t marca, std::array<uint8_t, 7>& marche) {
  for (char ch : Spoglia(testo))
    if (ch >= '0' && ch <= '6') marche[static_cast<size_t>(ch - '0')] = marca;
}

// An empty cell stays empty instead of becoming a lone blank; LeggiCifre strips the blank again
// when it reads the cell.
std::string ConBianco(const std::string& cifre) { return cifre.empty() ? cifre : " " + cifre; }

// Rows 1..n of the list into the filter-column tables, cleared first (steps 3 and 4 of a commit).
void CommittaRighe(const ElencoColonneFiltro& e, ImpostazioneCondizioni& imp, int n,
                   int numeriGioco) {
  // The loop below only sets marks and never resets one, so the tables must not carry anything
  // over from an earlier commit.
  imp.NumeriColonneFiltro.clear();
  imp.LivelliPuntiFiltro.clear();
  imp.LivelliConsecutiviFiltro.clear();
  imp.ValoriColonneFiltro[0].clear();
  imp.ValoriColonneFiltro[1].clear();
  imp.DimensionaColonneFiltro(n);
  for (int c = 1; c <= n; ++c) {
    const RigaColonnaFiltro& r = e.Riga(c);
    auto& numeri = imp.NumeriColonneFiltro[static_cast<size_t>(c)];
    // Reading with false goes on past a field without a number, and the range check then drops
    // numbers that are not in play.
    for (int x : LeggiNumeriFiltro(r.Numeri, false))
      if (x >= 1 && x <= numeriGioco) numeri[static_cast<size_t>(x)] = 1;
    auto& punti = imp.LivelliPuntiFiltro[static_cast<size_t>(c)];
    auto& consec = imp.LivelliConsecutiviFiltro[static_cast<size_t>(c)];
    LeggiCifre(r.Punti, 1, punti);
    // Recovery is read after the allowed digits, so a digit present in both cells ends with mark
    // 2.
    LeggiCifre(r.RecPunti, 2, punti);
    LeggiCifre(r.Consec, 1, consec);
    LeggiCifre(r.RecConsec, 2, consec);
  }
}

void CommittaLivelli(const ElencoColonneFiltro& e, ImpostazioneCondizioni& imp, int n) {
  for (int c = 1; c <= n; ++c)
    for (int tipo = 0; tipo <= 1; ++tipo) {
      // CodiceLivello yields 0..40 only, so the narrowing to uint8_t below loses nothing.
      const auto lv = LeggiLivelli(tipo == 0 ? e.Riga(c).LivPunti : e.Riga(c).LivConsec);
      for (int v = 0; v <= 6; ++v)
        imp.ValoriColonneFiltro[static_cast<size_t>(tipo)][static_cast<size_t>(c)]
                               [static_cast<size_t>(v)] =
            static_cast<uint8_t>(lv[static_cast<size_t>(v)]);
    }
}

bool HaRecupero(const RigaValori7& marche) {
  return std::find(marche.begin(), marche.end(), 2) != marche.end();
}

}  // namespace

// A number takes five characters with one digit and four with two, which are the steps
// LeggiNumeriFiltro advances by. An empty list gives a single blank, which Piena does not count as
// filled.
std::string TestoNumeriFiltro(const std::vector<int>& numeri) {
  std::string s = " ";
  for (int n : numeri) s += std::to_string(n) + (n < 10 ? "    " : "  ");
  return s;
}

std::vector<int> LeggiNumeriFiltro(std::string_view testo, bool finoAZero) {
  std::vector<int> numeri;
  // In " 3    17  " the field at 1 gives 3 and moves to 6, the field there gives 17 and moves to
  // 10, the end. A field without a number counts as 0 and also moves on by five.
  for (size_t pos = 1; pos < testo.size();) {
    const int v = ValoreCampo(testo.substr(pos, 2));
    if (v == 0 && finoAZero) break;
    if (v != 0) numeri.push_back(v);
    pos += v > 9 ? 4 : 5;
  }
  return numeri;
}

int AltezzaRigaFiltro(int numeri) {
  // Each further group of 16 numbers needs a taller row: 16 numbers give 230, 17 give 420 and 90
  // give 1250.
  if (numeri >= 81) return 1250;
  if (numeri >= 65) return 1050;
  if (numeri >= 49) return 840;
  if (numeri >= 33) return 630;
  if (numeri >= 17) return 420;
  return 230;
}

int CodiceLivello(std::string_view campo) {
  static constexpr std::string_view kLettere = "ABCDEFGHILMNOPQRSTUV";
  campo = Spoglia(campo);
  if (campo.empty() || campo.size() > 2) return 0;
  // The position in kLettere is zero-based, hence +1 for a single letter and +21 for a doubled
  // one: "B" is 2, "BB" is 22. Two different letters, "--" and lower case give 0.
  const size_t i = kLettere.find(campo[0]);
  if (i == std::string_view::npos) return 0;
  if (campo.size() == 1) return static_cast<int>(i) + 1;
  return campo[1] == campo[0] ? static_cast<int>(i) + 21 : 0;
}

std::string TestoLivelli(const std::array<int32_t, 7>& livelli) {
  std::string s;
  for (int32_t lv : livelli) {
    const std::string sigla = SiglaLivello(lv);
    // A level without a code still fills its field, and CodiceLivello reads "--" back as 0.
    s += sigla.empty() ? "--" : sigla;
  }
  return s;
}

std::array<int32_t, 7> LeggiLivelli(std::string_view testo) {
  std::array<int32_t, 7> lv{};
  // A short text leaves the remaining levels at 0: "--A --" gives 0, 1, 0 and then four zeros. A
  // last field cut to one character is still read.
  for (size_t v = 0; v < 7 && 2 * v < testo.size(); ++v)
    lv[v] = CodiceLivello(testo.substr(2 * v, 2));
  return lv;
}

std::string& RigaColonnaFiltro::Cella(int colonna) {
  switch (colonna) {
    case 2:
      return Punti;
    case 3:
      return RecPunti;
    case 4:
      return LivPunti;
    case 5:
      return Consec;
    case 6:
      return RecConsec;
    case 7:
      return LivConsec;
    // Column 1 and any number outside 2..7 reach the numbers cell.
    default:
      return Numeri;
  }
}

const std::string& RigaColonnaFiltro::Cella(int colonna) const {
  // The cast is sound because the other overload only picks a member and changes nothing; the
  // result is const again for the caller.
  return const_cast<RigaColonnaFiltro*>(this)->Cella(colonna);
}

bool RigaColonnaFiltro::Piena() const {
  // The length test comes first because substr(1, 2) would throw on an empty text.
  return Numeri.size() > 1 && ValoreCampo(std::string_view(Numeri).substr(1, 2)) > 0;
}

int ColonnaEvidenziata::ContaNumeri() const {
  return static_cast<int>(std::count(NumeriColonna.begin(), NumeriColonna.end(), 1));
}

std::vector<int> ColonnaEvidenziata::Numeri(int numeriGioco) const {
  std::vector<int> v;
  // The cap at 90 keeps the index inside NumeriColonna even if numeriGioco is larger.
  for (int n = 1; n <= std::min(numeriGioco, 90); ++n)
    if (NumeriColonna[static_cast<size_t>(n)] == 1) v.push_back(n);
  return v;
}

// Starts from a blank copy, since the reads below only add marks and would otherwise mix in those
// of the row shown before.
void ColonnaEvidenziata::Leggi(const RigaColonnaFiltro& r, int numeriGioco) {
  *this = ColonnaEvidenziata{};
  for (int x : LeggiNumeriFiltro(r.Numeri, true))
    if (x >= 1 && x <= std::min(numeriGioco, 90)) NumeriColonna[static_cast<size_t>(x)] = 1;
  LeggiCifre(r.Punti, 1, StatoPunti);
  LeggiCifre(r.RecPunti, 2, StatoPunti);
  LeggiCifre(r.Consec, 1, StatoConsecutivi);
  LeggiCifre(r.RecConsec, 2, StatoConsecutivi);
  LivelloValore[0] = LeggiLivelli(r.LivPunti);
  LivelloValore[1] = LeggiLivelli(r.LivConsec);
}

void ColonnaEvidenziata::Scrivi(RigaColonnaFiltro& r, int numeriGioco) const {
  const std::vector<int> numeri = Numeri(numeriGioco);
  // No numbers gives an empty text, not the single blank of TestoNumeriFiltro: ScriviEvidenziata
  // tests for an empty text to see whether the last row in use can be filled.
  r.Numeri = numeri.empty() ? std::string() : TestoNumeriFiltro(numeri);
  r.Punti = Cifre(StatoPunti, 1);
  r.RecPunti = Cifre(StatoPunti, 2);
  r.Consec = Cifre(StatoConsecutivi, 1);
  r.RecConsec = Cifre(StatoConsecutivi, 2);
  // With no value under recovery the old level text stays in the row; the commits drop it later.
  if (!r.RecPunti.empty()) r.LivPunti = TestoLivelli(LivelloValore[0]);
  if (!r.RecConsec.empty()) r.LivConsec = TestoLivelli(LivelloValore[1]);
}

ElencoColonneFiltro::ElencoColonneFiltro() : righe_(RigheElencoFiltro + 1) {}

int ElencoColonneFiltro::RighePiene() const {
  // With every row filled the result is the full size, so PrimoVuoto starts past the end and
  // reports no gap.
  for (int r = 1; r <= RigheElencoFiltro; ++r)
    if (!Riga(r).Piena()) return r - 1;
  return RigheElencoFiltro;
}

int ElencoColonneFiltro::PrimoVuoto() const {
  // With rows 1, 2 and 4 filled, RighePiene gives 2, the candidate is row 3, and row 4 after it
  // makes 3 the answer.
  const int e = RighePiene() + 1;
  for (int r = e + 1; r <= RigheElencoFiltro; ++r)
    if (Riga(r).Piena()) return e;
  return 0;
}

int ElencoColonneFiltro::Elimina(int primo, int ultimo) {
  primo = std::clamp(primo, 1, RigheElencoFiltro);
  ultimo = std::clamp(ultimo, 1, RigheElencoFiltro);
  if (primo > ultimo) std::swap(primo, ultimo);
  int piene = 0;
  // Going from the last row to the first keeps the indices of the rows still to be removed valid
  // after each erase.
  for (int r = ultimo; r >= primo; --r) {
    // The list keeps at least one filter-column row.
    if (righe_.size() < 3) break;
    if (static_cast<size_t>(r) >= righe_.size()) continue;
    if (righe_[static_cast<size_t>(r)].Piena()) ++piene;
    righe_.erase(righe_.begin() + r);
  }
  // Restores the fixed size with empty rows at the end, so that Riga accepts every row number
  // again.
  righe_.resize(RigheElencoFiltro + 1);
  UltimaRigaUsata = std::max(0, UltimaRigaUsata - piene);
  return piene;
}

int ElencoColonneFiltro::EliminaDallaAlla(int n, int m) {
  const RigheDallaAlla r = RigheDaEliminare(n, m, RigheElencoFiltro);
  if (r.Vuote()) return 0;
  if (r.da == 1 && r.a == RigheElencoFiltro) {
    // The whole list: the first row is emptied, not kept.
    const int piene = (righe_[1].Piena() ? 1 : 0) + Elimina(2, RigheElencoFiltro);
    righe_[1] = {};
    UltimaRigaUsata = 0;
    return piene;
  }
  return Elimina(r.da, r.a);
}

int ElencoColonneFiltro::Sostituisci(int n, int m, int cerca, int metti, int numeriGioco) {
  n = std::clamp(n, 1, RigheElencoFiltro);
  m = std::clamp(std::max(m, n), n, RigheElencoFiltro);
  int rifiutate = 0;
  for (int r = n; r <= m; ++r) {
    std::string& testo = righe_[static_cast<size_t>(r)].Numeri;
    // Two-character fields from the first character not blank, up to a run of seven blanks.
    RigaNumeri numeri{};
    // Unlike LeggiNumeriFiltro, this finds numbers at any position. In " 3    17  " the field "3 "
    // takes one blank with it, three more are skipped, then 17 is read. The blank count restarts
    // after each field.
    for (size_t p = 0, vuoti = 0; p < testo.size() && vuoti < 7;) {
      if (testo[p] == ' ') {
        ++vuoti;
        ++p;
        continue;
      }
      vuoti = 0;
      const int v = ValoreCampo(std::string_view(testo).substr(p, 2));
      if (v >= 1 && v <= 90) numeri[static_cast<size_t>(v)] = 1;
      p += 2;
    }
    // A refused row keeps its text exactly, without being put into standard form.
    if (!SostituisciNumero(numeri, cerca, metti, numeriGioco)) {
      ++rifiutate;
      continue;
    }
    std::vector<int> elenco;
    // Collecting from the marks puts the numbers in ascending order and drops duplicates.
    for (int x = 1; x <= 90; ++x)
      if (numeri[static_cast<size_t>(x)] == 1) elenco.push_back(x);
    // A row whose text was empty stays empty, so it does not turn into a lone blank.
    if (!elenco.empty() || !testo.empty()) testo = TestoNumeriFiltro(elenco);
  }
  return rifiutate;
}

int ElencoColonneFiltro::ScriviEvidenziata(const ColonnaEvidenziata& c, int numeriGioco) {
  // The first write into an unused list counts row 1 as in use, so that the test below looks at a
  // real row and not at row 0.
  if (UltimaRigaUsata == 0) UltimaRigaUsata = 1;
  RigaEvidenziata = std::clamp(RigaEvidenziata, 1, RigheElencoFiltro);
  // With row 3 the last in use and row 8 highlighted, the copy goes to row 4, or to row 3 itself
  // if that one has no numbers text yet.
  if (RigaEvidenziata > UltimaRigaUsata && UltimaRigaUsata < RigheElencoFiltro)
    RigaEvidenziata = Riga(UltimaRigaUsata).Numeri.empty() ? UltimaRigaUsata : UltimaRigaUsata + 1;
  c.Scrivi(Riga(RigaEvidenziata), numeriGioco);
  UltimaRigaUsata = std::max(UltimaRigaUsata, RigaEvidenziata);
  return RigaEvidenziata;
}

void CaricaElencoColonne(ElencoColonneFiltro& e, const ImpostazioneCondizioni& imp,
                         int numeriGioco) {
  e = ElencoColonneFiltro();
  // Row 0 of the table is unused, so it holds size - 1 columns; an empty table gives -1, which the
  // outer max turns into 0.
  const int n = std::max(
      0, std::min(imp.NumeroColonneFiltro, static_cast<int>(imp.NumeriColonneFiltro.size()) - 1));
  for (int c = 1; c <= n; ++c) {
    const size_t k = static_cast<size_t>(c);
    RigaColonnaFiltro& r = e.Riga(c);
    std::vector<int> numeri;
    for (int x = 1; x <= std::min(numeriGioco, 90); ++x)
      if (imp.NumeriColonneFiltro[k][static_cast<size_t>(x)] == 1) numeri.push_back(x);
    if (!numeri.empty()) r.Numeri = TestoNumeriFiltro(numeri);
    // A marks table shorter than the numbers table reads as all zeros for the rows it lacks; the
    // level tables below are guarded in the same way.
    const RigaValori7 vuota{};
    const RigaValori7& punti =
        k < imp.LivelliPuntiFiltro.size() ? imp.LivelliPuntiFiltro[k] : vuota;
    const RigaValori7& consec =
        k < imp.LivelliConsecutiviFiltro.size() ? imp.LivelliConsecutiviFiltro[k] : vuota;
    std::array<uint8_t, 7> p{}, q{};
    std::copy(punti.begin(), punti.end(), p.begin());
    std::copy(consec.begin(), consec.end(), q.begin());
    r.Punti = ConBianco(Cifre(p, 1));
    r.RecPunti = ConBianco(Cifre(p, 2));
    r.Consec = ConBianco(Cifre(q, 1));
    r.RecConsec = ConBianco(Cifre(q, 2));
    for (int tipo = 0; tipo <= 1; ++tipo) {
      const auto& tab = imp.ValoriColonneFiltro[static_cast<size_t>(tipo)];
      std::array<int32_t, 7> lv{};
      if (k < tab.size())
        for (size_t v = 0; v < 7; ++v) lv[v] = tab[k][v];
      (tipo == 0 ? r.LivPunti : r.LivConsec) = TestoLivelli(lv);
    }
  }
  // A setting committed by ConvalidaColonneFiltro usually counts one trailing empty column, so the
  // last row in use can be one without numbers. ScriviEvidenziata allows for that.
  e.UltimaRigaUsata = e.RigaEvidenziata = n;
}

Avviso AvvisoColonnaMancante(int riga) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Colonna filtro mancante:";
  a.righe = {"Nella colonna N°" + TestoNumeroSenzaCoda(riga),
             "Non e inserito nessuna colonna filtro.", "Non si devono lasciare spazi vuoti",
             "tra una colonna filtro e l'altra:"};
  return a;
}

void PuntiUgualiColonneFiltro(Stato& s, ImpostazioneCondizioni& lavoro,
                              const std::function<void()>& apri) {
  // The dialog must run before the copy, because its bounds are picked up from s.condizioni.
  // Without a callback the present bounds are copied all the same.
  if (apri) apri();
  const ImpostazioneCondizioni& c = s.condizioni;
  lavoro.PuntiUgualiMin = c.PuntiUgualiMin;
  lavoro.PuntiUgualiMax = c.PuntiUgualiMax;
  lavoro.PuntiUgualiMin2 = c.PuntiUgualiMin2;
  lavoro.PuntiUgualiMax2 = c.PuntiUgualiMax2;
}

int AggiornaColonneFiltro(ElencoColonneFiltro& e, ImpostazioneCondizioni& imp, int numeriGioco) {
  // The gap is looked for before anything is written, which is why a refusal leaves imp untouched.
  if (const int vuoto = e.PrimoVuoto()) return vuoto;
  const int n = e.RighePiene();
  CommittaRighe(e, imp, n, numeriGioco);
  for (int c = 1; c <= n; ++c) {
    // This relies on the marks CommittaRighe has just stored. Clearing the cell before
    // CommittaLivelli makes the levels of a kind without recovery go in as 0.
    if (!HaRecupero(imp.LivelliPuntiFiltro[static_cast<size_t>(c)])) e.Riga(c).LivPunti.clear();
    if (!HaRecupero(imp.LivelliConsecutiviFiltro[static_cast<size_t>(c)]))
      e.Riga(c).LivConsec.clear();
  }
  CommittaLivelli(e, imp, n);
  return 0;
}

EsitoConvalida ConvalidaColonneFiltro(ElencoColonneFiltro& e, ImpostazioneCondizioni& imp,
                                      Stato& s) {
  const int numeriGioco = s.gioco.NumeriGioco;
  EsitoConvalida esito;
  // Stays at the full size only when every row is filled; otherwise the loop lowers it to the
  // first row without numbers.
  int fine = RigheElencoFiltro;
  for (int a = 1; a <= RigheElencoFiltro; ++a) {
    RigaColonnaFiltro& r = e.Riga(a);
    if (!r.Piena()) {
      for (int col = 2; col <= 7; ++col) r.Cella(col).clear();
      for (int b = a + 1; b <= RigheElencoFiltro; ++b)
        if (e.Riga(b).Piena()) {
          MostraAvviso(s, AvvisoColonnaMancante(a));
          esito.riga = a;
          return esito;
        }
      // The empty row itself is counted: three filled rows give 4, and an empty list gives 1 and
      // still passes.
      fine = a;
      break;
    }
    // The recovery question comes at most once per row: the first value without a level ends the
    // search over both kinds, whatever the answer.
    bool chiesto = false;
    for (int tipo = 0; tipo <= 1 && !chiesto; ++tipo) {
      const std::string_view rec = Spoglia(tipo == 0 ? r.RecPunti : r.RecConsec);
      const std::string& liv = tipo == 0 ? r.LivPunti : r.LivConsec;
      for (char ch : rec) {
        if (ch < '0' || ch > '6') continue;
        // Value 3 under recovery has its level at characters 6 and 7; "--" there means none was
        // chosen.
        const size_t pos = static_cast<size_t>(2 * (ch - '0'));
        if (pos + 2 > liv.size() || liv.compare(pos, 2, "--") != 0) continue;
        chiesto = true;
        // Answer 1 goes back to the window with the row, kind and value; any other answer accepts
        // the missing level and goes on.
        if (AvvisoRecuperoSenzaLivello(s) == 1) {
          esito.riga = a;
          esito.tipo = tipo;
          esito.valore = ch - '0';
          return esito;
        }
        break;
      }
    }
    // Cells holding only blanks count as empty, so a row with numbers needs at least one entry,
    // allowed or under recovery, points or consecutives.
    if (Spoglia(r.Punti).empty() && Spoglia(r.RecPunti).empty() && Spoglia(r.Consec).empty() &&
        Spoglia(r.RecConsec).empty()) {
      Avviso m;
      m.codice = 113;
      m.titolo = "Punti o consecutivi mancanti:";
      m.righe = {"Nella colonna N°" + TestoNumeroSenzaCoda(a), "Non e inserito alcun valore.",
                 "Bisogna inserire i punti da voler",
                 "conseguire nella colonna filtro N°" + TestoNumeroSenzaCoda(a)};
      MostraAvviso(s, m);
      esito.riga = a;
      return esito;
    }
  }
  // Reached only when every filled row has passed; imp is not written before this point.
  CommittaRighe(e, imp, fine, numeriGioco);
  for (int c = 1; c <= fine; ++c)
    for (int tipo = 0; tipo <= 1; ++tipo) {
      const auto& marche = (tipo == 0 ? imp.LivelliPuntiFiltro
                                      : imp.LivelliConsecutiviFiltro)[static_cast<size_t>(c)];
      std::string& liv = tipo == 0 ? e.Riga(c).LivPunti : e.Riga(c).LivConsec;
      std::string nuovo;
      for (size_t v = 0; v < 7; ++v) {
        // Levels are kept value by value: with only value 2 under recovery, "AABBCC--------"
        // becomes "----CC--------". AggiornaColonneFiltro instead clears a cell only when its
        // whole kind has no recovery.
        std::string campo = marche[v] == 2 && 2 * v < liv.size() ? liv.substr(2 * v, 2) : "--";
        // Pads a field cut short at the end of the text, so that later fields keep their
        // positions.
        campo.resize(2, ' ');
        nuovo += campo;
      }
      liv = nuovo;
    }
  // Must follow the rewriting above, since it reads the levels from the cells just cleaned.
  CommittaLivelli(e, imp, fine);
  imp.NumeroColonneFiltro = fine;
  esito.ok = true;
  return esito;
}

void CopiaColonneFiltro(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) {
  // The count travels together with all the tables it describes, so that the target never pairs a
  // count with tables of another size.
  a.NumeroColonneFiltro = da.NumeroColonneFiltro;
  a.NumeriColonneFiltro = da.NumeriColonneFiltro;
  a.LivelliPuntiFiltro = da.LivelliPuntiFiltro;
  a.LivelliConsecutiviFiltro = da.LivelliConsecutiviFiltro;
  a.ValoriColonneFiltro = da.ValoriColonneFiltro;
  a.CondizioneAttiva[kCondizioneColonneFiltro] = da.CondizioneAttiva[kCondizioneColonneFiltro];
}

}  // namespace zef
