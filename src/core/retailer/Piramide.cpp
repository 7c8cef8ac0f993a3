/*
 * Handles a pyramid of cells and a 7 by 7 board of numbers, which together choose a reduced
 * system. Cells are switched on, numbers are marked on the board up to the count of active cells,
 * and the marks are then dealt into the cells in order. The cell counts select matching catalogue
 * entries, whose display text carries the code that is later cut out again to load the columns
 * into the shared state; closing puts the earlier forecast back. A pyramid is stored as a text of
 * fixed line numbers, so writer and reader must change together. The last part fits pictures to a
 * size and keeps the picture folder's settings.
 */
#include "core/retailer/Piramide.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/development/RidottiImmediati.h"
#include "core/engines/ControlliRidotto.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

// A twip is 1/1440 inch and an inch 25.4 mm.
constexpr double kMmPerTwip = 25.4 / 1440.0;
constexpr int kRighe = 319;

std::string Minuscolo(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

std::string Rifila(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Value of the digits of t from position da (0-based), at most n characters, VB Val style:
// leading blanks skipped, reading stops at the first non-digit.
int ValoreCifre(const std::string& t, size_t da, size_t n) {
  if (da >= t.size()) return 0;
  const std::string parte = t.substr(da, n);
  // For an all-blank part i is npos, the loop does not start and the value is 0.
  size_t i = parte.find_first_not_of(' ');
  int v = 0;
  for (; i < parte.size() && parte[i] >= '0' && parte[i] <= '9'; ++i) {
    v = v * 10 + (parte[i] - '0');
    // Leaving above 100,000,000 bounds v at 1,000,000,009, which still fits an int.
    if (v > 100'000'000) break;
  }
  return v;
}

// A position as the file writes it: " 8.4667", " .5", "-1.97".
std::string TestoDecimale(double v) {
  // Works in whole ten-thousandths, so the text has at most four decimals.
  const std::int64_t d = InteroPari(v * 10000);
  const std::int64_t a = d < 0 ? -d : d;
  std::string t = a / 10000 ? std::to_string(a / 10000) : "";
  if (a % 10000) {
    std::string f = std::to_string(a % 10000);
    // The zeros in front hold the place value: 0.05 is 500 ten-thousandths, becomes "0500" and,
    // with its end zeros cut, ".05".
    f.insert(0, 4 - f.size(), '0');
    while (f.back() == '0') f.pop_back();
    t += "." + f;
  } else if (t.empty()) {
    t = "0";
  }
  return (d < 0 ? "-" : " ") + t;
}

// A text value of the file: bare, or quoted when it holds a comma; a value no form carries loses
// its quotes.
std::string TestoCampoFile(const std::string& t) {
  if (auto c = TestoCampo(t)) return *c;
  std::string r;
  for (char ch : t)
    if (ch != '"') r += ch;
  return TestoCampo(r).value_or(std::string());
}

// The first value of a line as a text field.
std::string CampoRiga(const std::string& riga) {
  LettoreTesto r;
  r.DaTesto(riga);
  return r.LeggiCampo().value_or(std::string());
}

// A blank line gives nullopt rather than 0, so the pyramid reader refuses it.
std::optional<std::int64_t> InteroRiga(const std::string& riga) {
  const std::string t = Rifila(riga);
  if (t.empty()) return std::nullopt;
  LettoreTesto r;
  r.DaTesto(t);
  return r.LeggiIntero();
}

std::optional<double> NumeroRiga(const std::string& riga) {
  const std::string t = Rifila(riga);
  if (t.empty()) return std::nullopt;
  LettoreTesto r;
  r.DaTesto(t);
  auto v = r.LeggiNumero();
  // Infinity and NaN are refused here; NaN would otherwise pass the callers' range tests, as its
  // comparisons are all false.
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<std::uint32_t> ColoreRiga(const std::string& riga) {
  auto v = NumeroRiga(riga);
  if (!v || *v < 0 || *v > 0xFFFFFF) return std::nullopt;
  return static_cast<std::uint32_t>(InteroPari(*v));
}

}  // namespace

// Left edge in millimetres: column 1 is 480 twips or about 8.47 mm, column 2 is 1180 twips or
// about 20.81 mm.
double SinistraProgetto(int colonna) { return (480 + 700.0 * (colonna - 1)) * kMmPerTwip; }

Piramide::Piramide() { AzzeraPiramide(*this); }

// Clears cells, captions, board and index and puts the rows back in place. Colours, shares and the
// free texts keep their values.
void AzzeraPiramide(Piramide& p) {
  for (int k = 1; k <= kCellePiramide; ++k) {
    p.StatoCelle[k] = 0;
    p.Didascalie[k] = "0";
    p.Sinistra[k] = SinistraProgetto((k - 1) % 9 + 1);
  }
  for (auto& riga : p.SegniTabellone) riga.fill(0);
  p.IndiceRidotto = 0;
}

// Cells are numbered from 1, so element 0 is passed over here and in the count of fixed cells.
// States 1 and 2 both count as active.
int ContaCelle(const Piramide& p) {
  return static_cast<int>(
      std::count_if(p.StatoCelle.begin() + 1, p.StatoCelle.end(), [](int v) { return v > 0; }));
}

int ContaFisseCelle(const Piramide& p) {
  return static_cast<int>(std::count(p.StatoCelle.begin() + 1, p.StatoCelle.end(), 2));
}

ConteggioTabellone ContaTabellone(const Piramide& p) {
  ConteggioTabellone c;
  for (const auto& riga : p.SegniTabellone)
    for (std::uint8_t m : riga) {
      if (m == 1) ++c.giocati;
      if (m == 2) ++c.fisse;
    }
  return c;
}

void CambiaCella(Piramide& p, int k) {
  if (k < 1 || k > kCellePiramide) return;
  // Switches between 0 and 1 only: a cell in state 2 goes to 0, and comes back as 1. The fixed
  // state is set by DisponiNumeriPiramide.
  p.StatoCelle[k] = p.StatoCelle[k] == 0 ? 1 : 0;
  p.Didascalie[k] = "0";
}

void SpostaRiga(Piramide& p, int riga) {
  if (riga < 1 || riga > 9) return;
  const int s = 9 * (riga - 1) + 1;
  // The row's first cell tells which way to go. From its design place, about 8.47, it is not below
  // 6 and the row moves by -kSpostamentoRiga; a row whose first cell stands below 6 moves by the
  // positive step.
  const double passo = p.Sinistra[s] < 6 ? kSpostamentoRiga : -kSpostamentoRiga;
  for (int k = s; k < s + 9; ++k) p.Sinistra[k] += passo;
}

// Deals the marked numbers, in rising order, into the active cells, also in rising order. With 5
// and 12 marked and cells 1 and 4 active, cell 1 shows 5 and cell 4 shows 12. Each used cell takes
// over the mark, 1 or 2, of its number; active cells left over keep their state and show "0".
void DisponiNumeriPiramide(Piramide& p) {
  for (int k = 1; k <= kCellePiramide; ++k) p.Didascalie[k] = "0";
  int n = 0, k = 0;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      ++n;
      const std::uint8_t m = p.SegniTabellone[r][c];
      if (m != 1 && m != 2) continue;
      // k steps on before the test, so a cell already filled is not used twice.
      do ++k;
      while (k <= kCellePiramide && p.StatoCelle[k] == 0);
      // When the active cells run out, the remaining marked numbers are not placed.
      if (k > kCellePiramide) return;
      p.StatoCelle[k] = m;
      p.Didascalie[k] = std::to_string(n);
    }
}

// Applies one click to the board. Mode 1 marks the number, 0 toggles it, 2 makes it fixed or
// clears it once three are fixed, 4 makes it fixed or leaves it as it is, and the other values
// clear it. False means a place outside the board or no active cell; the board is then unchanged.
bool SegnaNumeroTabellone(Piramide& p, int riga, int colonna, int modo) {
  if (riga < 0 || riga > 6 || colonna < 0 || colonna > 6) return false;
  const int celle = ContaCelle(p);
  if (celle == 0) return false;
  const ConteggioTabellone t = ContaTabellone(p);
  // Once there are as many marks as active cells, a click in any mode clears: with 6 cells and 6
  // marks no seventh number can be added.
  if (t.giocati + t.fisse >= celle) modo = 3;
  std::uint8_t& m = p.SegniTabellone[riga][colonna];
  switch (modo) {
    case 1:
      m = 1;
      break;
    case 0:
      m = m == 0 ? 1 : 0;
      break;
    case 2:
      m = t.fisse < 3 ? 2 : 0;
      break;
    case 4:
      if (t.fisse < 3) m = 2;
      break;
    default:
      m = 0;
      break;
  }
  return true;
}

std::string VoceRidotto(const std::string& l) {
  // The fields are read by their fixed place in the entry, and a place beyond its end reads as 0.
  const int w = ValoreCifre(l, 11, 2);
  // The count right-aligned in its seven places, so that the codes of a list shown in a fixed
  // font stand in one column whatever the counts' lengths.
  std::string colonne = std::to_string(ValoreCifre(l, 14, 7));
  if (colonne.size() < 7) colonne.insert(0, 7 - colonne.size(), ' ');
  std::string v = "Gar.di " + std::to_string(w) + (w < 10 ? "  " : "") + " '" +
                  std::to_string(ValoreCifre(l, 8, 1)) + "' con " +
                  std::to_string(ValoreCifre(l, 9, 1)) + " N°   Col. " + colonne;
  // The complete entry follows the visible text after 15 blanks; CodiceDaVoce gets the code back
  // from there.
  return v + std::string(15, ' ') + l;
}

std::vector<std::string> VociRidottiCompatibili(const std::vector<std::string>& nomi, int np,
                                                int nf) {
  std::vector<std::string> voci;
  // Element 0 is passed over, and entries after number 5500 are not looked at.
  const size_t fine = std::min<size_t>(nomi.size(), 5501);
  for (size_t i = 1; i < fine; ++i) {
    const std::string& l = nomi[i];
    if (l.size() < 13) continue;
    // The character at 6 is checked to be a digit because ValoreCifre would read a letter as 0 and
    // let it match nf = 0. For np = 12 and nf = 2 the entry needs "06" at 1, "12" at 3 and "2" at
    // 6.
    if (ValoreCifre(l, 3, 2) == np && ValoreCifre(l, 1, 2) == 6 && l[6] >= '0' && l[6] <= '9' &&
        l[6] - '0' == nf)
      voci.push_back(VoceRidotto(l));
  }
  return voci;
}

std::int32_t ColonneDaVoce(const std::string& voce) {
  const size_t p = voce.find("Col.");
  // The ten characters after "Col." cover a blank, the seven places of the count and two of the
  // blanks behind it, so no digit of the code is read.
  return p == std::string::npos ? 0 : ValoreCifre(voce, p + 4, 10);
}

// Finds the code again in a text made by VoceRidotto by passing "Col.", the blanks and the count.
// Any break in that layout gives an empty string, which CaricaSistemaPiramide answers with 0.
std::string CodiceDaVoce(const std::string& voce) {
  size_t p = voce.find("Col.");
  if (p == std::string::npos) return {};
  p = voce.find_first_not_of(' ', p + 4);
  p = p == std::string::npos ? p : voce.find_first_not_of("0123456789", p);
  if (p == std::string::npos) return {};
  // Trimmed a second time because the cut at 30 characters can leave blanks at the end.
  return Rifila(Rifila(voce.substr(p)).substr(0, 30));
}

// Copies the board into the forecast, looks up the columns of the chosen entry and loads them. The
// answer is the number of columns, or 0 on failure. From the seventh character on, a failure still
// leaves the forecast, the fixed count and the code changed; ChiudiPiramide restores the forecast
// from the caller's copy.
std::int32_t CaricaSistemaPiramide(Stato& s, const Piramide& p, const std::string& voce) {
  const std::string codice = CodiceDaVoce(voce);
  // The character at index 6 is read below, so a shorter code stops here, before anything is
  // changed.
  if (codice.size() < 7) return 0;
  auto& stato = s.pronostico.StatoNumeri;
  stato.fill(0);
  int f = 0;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      // Row and column from 0 give the number: row 2, column 3 is 7 * 2 + 3 + 1 = 18.
      const int n = 7 * r + c + 1;
      stato[n] = p.SegniTabellone[r][c];
      if (stato[n] == 2 && n <= s.gioco.NumeriGioco) ++f;
    }
  s.pronostico.NumeroFisse = f;
  // The lookup works from these two fields, so they must be set before CercaColonneRidotto.
  s.comandi.FisseRidotto = codice[6] >= '0' && codice[6] <= '9' ? codice[6] - '0' : 0;
  s.sistemi.SorgenteColonne = codice;
  std::vector<Colonna6> colonne;
  // The lookup comes before AzzeraSistema, so a code without columns does not cost the user the
  // system now loaded.
  if (!CercaColonneRidotto(s, codice.substr(0, 13), colonne) || colonne.empty()) return 0;
  if (!AzzeraSistema(s) || !CaricaColonneRidotto(s, colonne)) return 0;
  CalcolaCostoSistema(s, static_cast<std::int64_t>(colonne.size()));
  s.notifiche.Segnala(CambioColonne | CambioTesti);
  return static_cast<std::int32_t>(colonne.size());
}

void StampaSistemaPiramide(const Stato& s, const std::string& nome, std::int32_t quote,
                           const std::string& descrizione,
                           const std::function<void(const SistemaDaStampare&)>& stampa) {
  if (stampa)
    stampa({s.pronostico.StatoNumeri, nome, descrizione, std::max(1, quote),
            s.sviluppo.DifferenzaColonne});
}

void TabulaSistemaPiramide(Stato& s, const std::string& nome, std::int32_t colonne,
                           const std::string& descrizione,
                           const std::function<void(const SistemaDaStampare&)>& mostra) {
  // Both counts are set before the callback runs, and also when there is none.
  s.colonne.ColonneCondizionate = s.colonne.ColonneRidotte = colonne;
  if (mostra)
    mostra({s.pronostico.StatoNumeri, nome, descrizione, s.stampa.QuoteSistema,
            s.sviluppo.DifferenzaColonne});
}

bool SistemaComeSalvato(const Stato& s) {
  const std::string& nome = s.esecuzione.NomeSistema;
  std::error_code ec;
  // The name is checked before a path is built from it; the file must still exist, so a system
  // deleted from the folder does not count as saved.
  return s.colonne.ColonneInMemoria > 0 && s.esecuzione.ModificheNonSalvate == 0 &&
         !s.esecuzione.ColonneNonSalvate && NomeSicuro(nome) &&
         std::filesystem::is_regular_file(s.dati.Percorso("kvz/" + nome + ".sse"), ec);
}

// Puts back the forecast the caller kept from before the pyramid was opened. If a pyramid system
// was loaded, it is cleared, and with riapri the earlier system is read from its file again.
void ChiudiPiramide(Stato& s, const std::array<std::uint8_t, 91>& pronostico, std::int32_t fisse,
                    bool caricato, bool riapri, Avanzamento& av) {
  Raccolta raccolta(s.notifiche);
  // The second bound keeps the index inside the 91 elements of pronostico.
  for (int n = 1; n <= s.gioco.NumeriGioco && n <= 90; ++n)
    s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = pronostico[static_cast<std::size_t>(n)];
  s.pronostico.NumeroFisse = fisse;
  // The order of the conditions matters: nothing is cleared unless a system was loaded, nothing is
  // read back unless the clearing succeeded, and the unsaved mark is reset only after a successful
  // read.
  if (caricato && AzzeraSistema(s) && riapri && s.sviluppo.ModoRielaborazione == 0 &&
      LeggiSistema(s, av))
    s.esecuzione.ModificheNonSalvate = 0;
  s.notifiche.Segnala(CambioTutto);
}

std::string TestoPiramide(const Piramide& p) {
  ScrittoreTesto w;
  w.Riga(TestoNumero(ContaCelle(p)) + TestoNumero(ContaFisseCelle(p)));
  auto colore = [&](std::uint32_t c) { w.Riga(TestoNumeroSenzaCoda(c)); };
  colore(p.ColoreNumeri);
  for (int k = 1; k <= kCellePiramide; ++k) w.Riga(TestoNumero(p.StatoCelle[k]));
  for (int k = 1; k <= kCellePiramide; ++k) w.Riga(TestoCampoFile(p.Didascalie[k]));
  for (int k = 1; k <= kCellePiramide; ++k) w.Riga(TestoDecimale(p.Sinistra[k]));
  for (int i = 0; i < 5; ++i) w.Riga(TestoDecimale(p.Sinistra[kCellePiramide]));
  colore(p.Colori[ElConvalida]);
  for (int i = 0; i < 4; ++i) colore(p.Colori[ElDati]);
  colore(p.Colori[ElCosto]);
  colore(p.Colori[ElQuotaNumeri]);
  colore(p.Colori[ElQuotaNumeri]);
  w.Riga(TestoCampoFile(p.Quote));
  colore(p.Colori[ElQuotaLinea]);
  colore(p.Colori[ElQuotaScritta]);
  colore(p.Colori[ElQuotaTotale]);
  for (const auto& riga : p.SegniTabellone)
    for (std::uint8_t m : riga) w.Riga(TestoNumero(m));
  w.Riga(TestoNumeroSenzaCoda(p.IndiceRidotto));
  colore(p.Colori[ElMarbeca]);
  colore(p.Colori[ElScritta]);
  w.Riga(TestoCampoFile(p.Scritta));
  colore(p.Colori[ElPubblicita]);
  for (const std::string& t : p.Pubblicita) w.Riga(TestoCampoFile(t));
  return w.Contenuto();
}

// Fills a fresh pyramid and gives nullopt at the first line that is missing or out of range, so a
// caller never receives a half-read one. The free texts are taken as they are, and a share count
// out of range is replaced instead of refused.
std::optional<Piramide> PiramideDaTesto(const std::string& testo) {
  LettoreTesto f;
  f.DaTesto(testo);
  std::vector<std::string> r(1);  // r[1] is line 1
  while (auto l = f.LeggiRiga()) {
    r.push_back(std::move(*l));
    if (r.size() > kRighe + 1) break;
  }
  // r has the unused element 0 in front, so 319 lines make a size of 320. Lines beyond 319 are
  // ignored.
  if (r.size() < kRighe + 1) return std::nullopt;
  Piramide p;
  {
    LettoreTesto l1;
    l1.DaTesto(Rifila(r[1]));
    // The two counts must be present but are not kept, since ContaCelle and ContaFisseCelle work
    // them out from the cells.
    if (!l1.LeggiIntero() || !l1.LeggiIntero()) return std::nullopt;
  }
  auto c = ColoreRiga(r[2]);
  if (!c) return std::nullopt;
  p.ColoreNumeri = *c;
  for (int k = 1; k <= kCellePiramide; ++k) {
    auto v = InteroRiga(r[2 + k]);
    if (!v || *v < 0 || *v > 2) return std::nullopt;
    p.StatoCelle[k] = static_cast<std::int32_t>(*v);
    const std::string d = Rifila(CampoRiga(r[83 + k]));
    auto n = InteroRiga(d);
    if (!n || *n < 0 || *n > 90) return std::nullopt;
    // Written anew from the number, so a stored " 07 " becomes "7".
    p.Didascalie[k] = std::to_string(*n);
    auto x = NumeroRiga(r[164 + k]);
    if (!x || *x < -100 || *x > 300) return std::nullopt;
    p.Sinistra[k] = *x;
  }
  struct Colore {
    int riga, elemento;
  };
  for (Colore e : {Colore{251, ElConvalida},
                   {252, ElDati},
                   {256, ElCosto},
                   {257, ElQuotaNumeri},
                   {260, ElQuotaLinea},
                   {261, ElQuotaScritta},
                   {262, ElQuotaTotale},
                   {313, ElMarbeca},
                   {314, ElScritta},
                   {316, ElPubblicita}}) {
    auto v = ColoreRiga(r[e.riga]);
    if (!v) return std::nullopt;
    p.Colori[e.elemento] = *v;
  }
  // Shares outside 1..1000 count as one share.
  const double q = ValoreIniziale(CampoRiga(r[259]));
  // The fraction is cut off, so 1000.5 still gives "1000", while 1001 gives "1".
  p.Quote = q >= 1 && q < 1001 ? std::to_string(static_cast<int>(q)) : "1";
  for (int i = 0; i < 49; ++i) {
    auto v = InteroRiga(r[263 + i]);
    if (!v || *v < 0 || *v > 2) return std::nullopt;
    // The 49 lines run row by row: i = 17 is row 2, column 3, the place of number 18.
    p.SegniTabellone[i / 7][i % 7] = static_cast<std::uint8_t>(*v);
  }
  auto indice = InteroRiga(r[312]);
  if (!indice || *indice < -1 || *indice > 100000) return std::nullopt;
  p.IndiceRidotto = static_cast<std::int32_t>(*indice);
  p.Scritta = CampoRiga(r[315]);
  for (int i = 0; i < 3; ++i) p.Pubblicita[i] = CampoRiga(r[317 + i]);
  return p;
}

bool SalvaPiramide(Stato& s, const std::string& nome, const Piramide& p) {
  if (!NomeSicuro(nome) || !SalvabileOAvviso(s, "piramide/" + nome + ".psc")) return false;
  ScrittoreTesto w;
  w.Testo(TestoPiramide(p));
  return w.Salva(s.dati.Strato(), s.dati.Percorso("piramide/" + nome + ".psc"));
}

bool LeggiPiramide(Stato& s, const std::string& nome, Piramide& p) {
  if (!NomeSicuro(nome)) return false;
  LettoreTesto f;
  if (!ApriFileDati(s, f, "piramide/" + nome + ".psc", 1u << 20, Riscrittura::Si)) return false;
  std::string testo;
  while (auto l = f.LeggiRiga()) testo += *l + "\n";
  auto letta = PiramideDaTesto(testo);
  if (!letta) return false;
  // p is replaced only after the whole text has been accepted; every failure leaves the caller's
  // pyramid as it was.
  p = std::move(*letta);
  return true;
}

bool EsistePiramide(const Stato& s, const std::string& nome) {
  std::error_code ec;
  return std::filesystem::exists(s.dati.Percorso("piramide/" + nome + ".psc"), ec);
}

std::string PrimoNomeLibero(const Stato& s) {
  for (int n = 0;; ++n) {
    std::string nome = "kvz" + std::to_string(n);
    // The bound ends the search: kvz1000000 is returned even when it is taken.
    if (!EsistePiramide(s, nome) || n == 1'000'000) return nome;
  }
}

std::vector<SchemaPiramide> ElencaSchemiPiramide(Stato& s) {
  std::vector<SchemaPiramide> r;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(s.dati.Percorso("piramide"), ec), end;
       !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string nome = Minuscolo(it->path().filename().string());
    // A name of four characters or fewer has nothing in front of ".psc".
    if (nome.size() <= 4 || nome.compare(nome.size() - 4, 4, ".psc") != 0) continue;
    SchemaPiramide sc{nome.substr(0, nome.size() - 4)};
    if (!NomeSicuro(sc.nome)) continue;
    LettoreTesto f;
    // Opened under the name as it stands on the disk, because the lower-cased one need not exist
    // where the file system tells cases apart.
    if (!ApriFileDati(s, f, "piramide/" + it->path().filename().string(), 1u << 20,
                      Riscrittura::No))
      continue;
    // Only the counts on the first line are read. An empty file is still listed with the default
    // counts, while a first line without two counts in range drops the entry.
    if (auto riga = f.LeggiRiga()) {
      LettoreTesto l;
      l.DaTesto(Rifila(*riga));
      auto a = l.LeggiIntero();
      auto b = l.LeggiIntero();
      if (!a || !b || *a < 0 || *a > kCellePiramide || *b < 0 || *b > kCellePiramide) continue;
      sc.celle = static_cast<std::int32_t>(*a);
      sc.fisse = static_cast<std::int32_t>(*b);
    }
    r.push_back(sc);
  }
  std::sort(r.begin(), r.end(),
            [](const SchemaPiramide& a, const SchemaPiramide& b) { return a.nome < b.nome; });
  return r;
}

void EliminaSchemaPiramide(const Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return;
  std::error_code ec;
  // The error code form does not throw, so a file already gone or one that cannot be removed
  // passes silently.
  std::filesystem::remove(s.dati.Percorso("piramide/" + nome + ".psc"), ec);
}

const std::array<std::array<std::uint32_t, 5>, 8> kTavolozzaPiramide = {
    {{0xE0E0E0, 0xC0C0C0, 0x808080, 0x404040, 0x000001},
     kTavolozzaColori[1],
     kTavolozzaColori[2],
     kTavolozzaColori[3],
     kTavolozzaColori[4],
     kTavolozzaColori[5],
     kTavolozzaColori[6],
     kTavolozzaColori[7]}};

// Grows or shrinks a picture by rounded fifths until its height is between 55 and 65, then shrinks
// it further while the width is above 65. 30 x 40 goes to 36 x 48 and 43 x 58; 100 x 100 goes to
// 80 x 80 and 64 x 64. The loops run once in this order, so the height can end below 55: 200 x 60
// ends as 53 x 15.
std::pair<double, double> DimensioniImmagine(double w, double h) {
  // Written as a negation so that NaN is caught too; such sizes are returned unchanged.
  if (!(w > 0) || !(h > 0)) return {w, h};
  auto quinto = [](double v) { return ArrotondaPari(ArrotondaPari(v) / 5); };
  // A picture at most 2.5 high has no rounded fifth: it grows by one at least.
  while (h < 55) {
    // Both steps are worked out before either side changes, which keeps the proportions close to
    // the original ones.
    const double dh = std::max(1.0, quinto(h)), dw = quinto(w);
    h += dh;
    w += dw;
  }
  while (h > 65) {
    const double dh = quinto(h), dw = quinto(w);
    h -= dh;
    w -= dw;
  }
  while (w > 65) {
    const double dw = quinto(w), dh = quinto(h);
    w -= dw;
    h -= dh;
  }
  return {w, h};
}

namespace {

std::string CartellaRel(const ImpostaCartella& c) {
  return c.cartella.empty() ? "immagini/" : "immagini/" + c.cartella + "/";
}

}  // namespace

std::string LeggiCartellaImmagini(Stato& s) { return LeggiFileCartella(s); }

void LeggiImpostaCartella(Stato& s, ImpostaCartella& c) {
  // The values are copied in as well as out, so what the shared reader does not set keeps the
  // caller's value.
  ImpostaCartellaCedolina d;
  d.ImmagineScelta = c.ImmagineScelta;
  d.NomiImmagini = c.NomiImmagini;
  LeggiImpostaCartella(s, c.cartella, d);
  c.ImmagineScelta = d.ImmagineScelta;
  c.NomiImmagini = d.NomiImmagini;
}

int ElencaImmagini(const Stato& s, ImpostaCartella& c) {
  const std::vector<std::string> nomi = ElencaImmagini(s, c.cartella);
  // Names beyond the size of the array are dropped, and slots after the last name keep their old
  // text; callers should go by the returned count.
  for (size_t k = 0; k < nomi.size() && k < c.NomiImmagini.size(); ++k) c.NomiImmagini[k] = nomi[k];
  return static_cast<int>(std::min(nomi.size(), c.NomiImmagini.size()));
}

bool SalvaImpostaCartella(const Stato& s, const ImpostaCartella& c) {
  // What could not be read is not written back as blanks.
  if (!SalvabileSopra(s, FileImpostaCartella(c.cartella)) || !SalvabileSopra(s, kFileCartella))
    return false;
  ScrittoreTesto w;
  w.Riga(TestoNumero(c.ImmagineScelta) + TestoNumeroSenzaCoda(0));
  for (int i = 0; i < 3; ++i) w.Riga(" 0  0  0  0");
  for (const std::string& nome : c.NomiImmagini) w.Riga(nome);
  // The result is held back so that the folder file is written even when this write fails; the
  // answer is true only when both succeed.
  const bool impostazioni =
      w.Salva(s.dati.Strato(), s.dati.Percorso(CartellaRel(c) + "cartpir.txt"));
  ScrittoreTesto cartella;
  // The folder is stored with a backslash at its end, and an empty line stands for the picture
  // folder itself.
  cartella.Riga(c.cartella.empty() ? std::string() : c.cartella + "\\");
  return cartella.Salva(s.dati.Strato(), s.dati.Percorso("immagini/Cartella.txt")) && impostazioni;
}

}  // namespace zef
