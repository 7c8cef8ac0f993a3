#include "core/systems/FileSistema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/base/FileTesto.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/state/Stato.h"
#include "core/systems/LettoreValori.h"
#include "core/systems/QuadriAndOr.h"

namespace zef {

namespace {

constexpr int kValoriIntestazione = 20;
constexpr int kRigheCoda = 2500;

// No filter columns, no rows: the shape of a fresh setting.
void SenzaColonneFiltro(ImpostazioneCondizioni& imp) {
  imp.NumeroColonneFiltro = 0;
  imp.NumeriColonneFiltro.clear();
  imp.LivelliPuntiFiltro.clear();
  imp.LivelliConsecutiviFiltro.clear();
  for (int k = 0; k < 2; ++k) imp.ValoriColonneFiltro[k].clear();
}

void AzzeraIntestazione(ContenutoSistema& c) {
  c.CodiceGaranzia = 0;
  SenzaColonneFiltro(c.imp);
  c.DifferenzaColonne = 0;
  c.QuoteSistema = 0;
  c.ColonneRidotte = 0;
  c.ColonneCondizionate = 0;
  c.ColonneInMemoria = 0;
  c.ColonneInMemoriaSalvate = 0;
  c.ColonneTotali = 0;
  c.TipoSviluppo = 0;
  c.ColonneRappresentate = 0;
}

}  // namespace

std::string TestoCopertura(double copertura) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(static_cast<float>(copertura)));
  std::string t = buf;
  if (t.find_first_of("eEn") != std::string::npos) return "100";
  if (t[0] != '-') t = " " + t;
  const double v = ValoreIniziale(t);
  if (v < 1 || v > 100) return "100";
  return t;
}

double CoperturaDaTesto(const std::string& testo) {
  const double v = ValoreIniziale(testo);
  if (v < 1 || v > 100) return 100;
  return static_cast<double>(static_cast<float>(v));
}

ContenutoSistema ContenutoDaStato(const Stato& s) {
  ContenutoSistema c;
  c.CodiceGaranzia = s.sviluppo.CodiceGaranzia;
  c.DifferenzaColonne = s.sviluppo.DifferenzaColonne;
  c.QuoteSistema = s.stampa.QuoteSistema;
  c.TipoSviluppo = s.sviluppo.TipoSviluppo;
  c.ColonneRidotte = s.colonne.ColonneRidotte;
  c.ColonneCondizionate = s.colonne.ColonneCondizionate;
  c.ColonneInMemoria = s.colonne.ColonneInMemoria;
  c.ColonneInMemoriaSalvate = s.colonne.ColonneInMemoria;
  c.ColonneTotali = s.colonne.ColonneTotali;
  c.ColonneRappresentate = s.colonne.ColonneRappresentate;
  c.StatoNumeri = s.pronostico.StatoNumeri;
  c.DescrizioneSistema = s.calcolo.DescrizioneSistema;
  c.CondizioniModificate = s.esecuzione.CondizioniModificate;
  c.CoperturaSistema = s.sviluppo.CoperturaSistema;
  c.imp = s.condizioni;
  c.GiocoExtra = s.esecuzione.GiocoExtra;
  c.UltimeUsciteConfronto = s.sistemi.UltimeUsciteConfronto;
  c.RitardoAmbata = s.archivio.RitardoAmbata;
  return c;
}

namespace {

// The file layout, described once. V is the direction: VersoFile writes the values of a const
// content, DaFile reads them into a content. Both take the same calls in the same order; the few
// steps that belong to one direction only (bounds checks and normalisations of the reader, the
// clamps of the writer) are marked with V::kLettura. A reader stops at a Termina point when the
// file ends there (older, shorter files) and reports every damage through its LettoreValori.
template <typename V, typename C>
void Disposizione(V& v, C& c, int n) {
  constexpr bool leggi = V::kLettura;
  auto& imp = c.imp;

  // 1: header. Counts are bounded before anything is sized by them.
  int32_t F = std::clamp<int32_t>(imp.NumeroColonneFiltro, 0, MassimoColonneFiltro);
  v.Valore(c.CodiceGaranzia);
  v.Valore(F, 0, MassimoColonneFiltro);
  v.Valore(c.DifferenzaColonne);
  v.Valore(c.QuoteSistema);
  v.Conteggio(c.ColonneRidotte, true);
  v.Conteggio(c.ColonneCondizionate, false);
  v.Riempitivo(0);
  v.Conteggio(c.ColonneInMemoria, true);
  v.Conteggio(c.ColonneTotali, true);
  v.Valore(c.TipoSviluppo);
  v.Conteggio(c.ColonneRappresentate, false);
  for (int i = 12; i <= kValoriIntestazione; ++i) v.Riempitivo(0);
  v.FineRiga();
  if constexpr (leggi) {
    if (c.ColonneInMemoria > c.ColonneTotali) v.Fallisci("colonne in memoria oltre il totale");
    c.ColonneInMemoriaSalvate = c.ColonneInMemoria;
    imp.NumeroColonneFiltro = F;
  }
  // 2-4: forecast, type line, modified mark.
  v.Riga(c.StatoNumeri, 1, n, 0, 2);
  if constexpr (leggi) c.ColonneInMemoria = std::min(c.ColonneInMemoria, v.Capacita());
  if (v.Termina(FineSistema::DopoPronostico)) return;
  v.TestoRiga(c.DescrizioneSistema);
  if (v.Termina(FineSistema::DopoTipo)) return;
  v.Valore(c.CondizioniModificate);
  v.FineRiga();
  if (v.Termina(FineSistema::DopoModifica)) return;
  // 5-6: count-type marks; a file that ends among them holds a bare forecast.
  for (int k = kFileValoriCondizione.Da; k <= kFileValoriCondizione.A; ++k) {
    if (v.Termina(FineSistema::DentroCondizioni)) return;
    v.Riga(imp.ValoriCondizione[k], 0, 6);
  }
  // From here on every section must be there.
  v.Copertura(c.CoperturaSistema);
  // 7-8: links and point links.
  auto link = [&](auto& membri, auto& attivo, auto& limiti, auto& condizione) {
    for (int k = kPostiGruppi.Da; k <= kPostiGruppi.A; ++k) {
      for (int l = 1; l <= 15; ++l) v.Valore(membri[l][k]);
      v.FineRiga();
    }
    v.Riga(attivo, 1, 15);
    v.Riga(limiti[0], 1, 15);
    v.Riga(limiti[1], 1, 15);
    v.Riga(condizione, kPostiGruppi.Da, kPostiGruppi.A, 0, NumeroLinkMassimo);
  };
  link(imp.MembriLink, imp.LinkAttivo, imp.LimitiLink, imp.LinkCondizione);
  link(imp.MembriLinkPunti, imp.LinkPuntiAttivo, imp.LimitiLinkPunti, imp.LinkPuntiCondizione);
  // 9-17.
  for (int d = 0; d <= 9; ++d) v.Riga(imp.ValoriPresenzaCifra[d], 0, 7);
  v.Riga(imp.ValoriNumeroCifre, 0, 10);
  for (int r = 0; r <= 9; ++r) v.Riga(imp.ValoriResti[r], 0, 10);
  for (int k = 1; k <= 4; ++k) v.Riga(imp.ValoriSomme[k], 0, 280);
  for (int k = 1; k <= 3; ++k) v.Riga(imp.ValoriBaricentro[k], 0, n);
  for (int k = 1; k <= 4; ++k) v.Riga(imp.ValoriDistanze[k], 0, n);
  for (int p = 1; p <= 6; ++p) v.Riga(imp.ValoriCaselle[p], 0, n);
  for (int k = 1; k <= 11; ++k) v.Riga(imp.SchemiSequele[k], 0, 6);
  for (int k = 1; k <= 11; ++k) v.Riga(imp.SchemiPariDispari[k], 1, 6);
  // 18-20: filter columns, sized by the bounded count of the header, with their fillers.
  if constexpr (leggi) {
    SenzaColonneFiltro(imp);
    imp.DimensionaColonneFiltro(F);
  }
  for (int f = 0; f <= F; ++f) {
    auto& numeri = v.RigaDi(imp.NumeriColonneFiltro, f);
    for (int x = 1; x <= n; ++x) v.Valore(numeri[x]);
    for (int i = 0; i < 4; ++i) v.Riempitivo(n + 1);
    v.FineRiga();
  }
  for (int i = 0; i < 4; ++i) v.Riempitivo(n + 1);
  v.FineRiga();
  // No filter columns and nothing in the unused row 0: the tables stay empty, as in a fresh
  // setting.
  if constexpr (leggi)
    if (F == 0 && imp.NumeriColonneFiltro[0] == RigaNumeri{}) SenzaColonneFiltro(imp);
  for (int f = 1; f <= F; ++f) {
    auto& punti = v.RigaDi(imp.LivelliPuntiFiltro, f);
    auto& consecutivi = v.RigaDi(imp.LivelliConsecutiviFiltro, f);
    for (int x = 0; x <= 6; ++x) {
      v.Valore(punti[x]);
      v.Valore(consecutivi[x]);
      v.FineRiga();
    }
    for (int i = 0; i < 4; ++i) v.Riempitivo(7);
    v.FineRiga();
  }
  for (int f = 1; f <= F; ++f) {
    v.Riga(v.RigaDi(imp.ValoriColonneFiltro[0], f), 0, 6);
    v.Riga(v.RigaDi(imp.ValoriColonneFiltro[1], f), 0, 6);
  }
  // 21: the AND/OR boxes.
  v.Quadri(imp, n);
  // 22-27: per condition its recovery levels and its activation, then levels and groups.
  for (int k = kFileLivelliRecupero.Da; k <= kFileLivelliRecupero.A; ++k) {
    for (int x = 0; x <= 6; ++x) v.Valore(imp.LivelliRecupero[k][x]);
    v.Valore(imp.CondizioneAttiva[k]);
    v.FineRiga();
  }
  for (int k = kFileLivelliCifrePosizione.Da; k <= kFileLivelliCifrePosizione.A; ++k) {
    for (int d = 0; d <= 9; ++d) v.Valore(imp.LivelliCifrePosizione[Condizione(k).RigaLivelli][d]);
    v.Valore(imp.CondizioneAttiva[k]);
    v.FineRiga();
  }
  for (int k = kFileLivelloCondizione.Da; k <= kFileLivelloCondizione.A; ++k) {
    v.Valore(imp.CondizioneAttiva[k]);
    v.Valore(imp.LivelloCondizione[k]);
  }
  v.FineRiga();
  for (int l = 1; l <= 40; ++l) {
    v.Valore(imp.LivelloMin[l]);
    v.Valore(imp.LivelloMax[l]);
    v.Valore(imp.MescolatiMin[l]);
    v.Valore(imp.MescolatiMax[l]);
  }
  v.FineRiga();
  for (int g = 1; g <= 40; ++g) v.Riga(imp.LivelliMescolati[g], 1, 40);
  v.Linea(c.GiocoExtra);
  // 28-36.
  for (int k = 0; k <= 2; ++k)
    for (int x = 0; x <= 70; ++x) v.Linea(imp.ValoriSommeCifre[k][x]);
  for (int x = 1; x <= n; ++x) v.Linea(imp.NumeriUguVerticale[x]);
  v.Linea(c.UltimeUsciteConfronto);
  v.Valore(imp.ErroriLinkMin);
  v.Valore(imp.ErroriLinkMax);
  v.Valore(imp.LinkSbagliatiMin);
  v.Valore(imp.LinkSbagliatiMax);
  v.Valore(imp.QuadriSbagliatiMin);
  v.Valore(imp.QuadriSbagliatiMax);
  v.FineRiga();
  for (int x = 0; x <= 6; ++x) {
    v.Valore(imp.PuntiUgualiMin[x]);
    v.Valore(imp.PuntiUgualiMax[x]);
    v.Valore(imp.PuntiUgualiMin2[x]);
    v.Valore(imp.PuntiUgualiMax2[x]);
    v.FineRiga();
  }
  if constexpr (leggi)
    for (int x = 0; x <= 6; ++x) {
      if (imp.PuntiUgualiMax[x] == 0) imp.PuntiUgualiMax[x] = PuntiUgualiSenzaLimite;
      if (imp.PuntiUgualiMax2[x] == 0) imp.PuntiUgualiMax2[x] = PuntiUgualiSenzaLimite;
    }
  for (int x = 0; x <= 43; ++x) {
    v.Valore(imp.ValoriDiffSomme[0][x]);
    v.Valore(imp.ValoriDiffSomme[1][x]);
    v.FineRiga();
  }
  for (int k = 0; k <= 11; ++k) v.Riga(imp.ValoriCifrePosizione[k], 0, 9);
  v.Riga(imp.LivelliNumeroCifre, 0, 10);
  for (int d = 0; d <= 9; ++d) v.Riga(imp.LivelliPresenzaCifra[d], 0, 7);
  // 37-38: picchetto; the row count is bounded before its rows are read.
  for (int p = 1; p <= 10; ++p)
    for (int x = 1; x <= n; ++x) v.Linea(imp.ValoriPicchetti[p][x]);
  int32_t R = std::clamp<int32_t>(imp.RighePicchettoSomma, 0, RighePicchettoMassime);
  v.Valore(R, 0, RighePicchettoMassime);
  v.FineRiga();
  if constexpr (leggi) imp.RighePicchettoSomma = R;
  for (int r = 1; r <= R; ++r) {
    v.Valore(imp.PicchettoDellaRiga[r], 0, 10);
    v.FineRiga();
    for (int o = 1; o <= 5; ++o) {
      v.Riga(imp.IntervalliPicchettoSomma[r][o], 1, 4);
      v.Linea(imp.LivelliPicchettoSomma[r][o]);
    }
    for (int x = 1; x <= n; ++x) v.Linea(imp.MarchePicchettoSomma[r][x]);
  }
  // 39-44.
  v.Riga(imp.ValoriRitardoAmbata, 0, 300);
  v.Riga(c.RitardoAmbata, 0, n);
  for (int x = 0; x <= 12; ++x) {
    v.Linea(imp.LivelliDecinePiuUnita[x]);
    v.Linea(imp.ValoriDecinePiuUnita[x]);
  }
  for (int r = 0; r <= 15; ++r) {
    for (int k = 1; k <= 8; ++k) v.Linea(imp.LimitiRitardiAmbi[r][k]);
    v.Linea(imp.LivelliRitardiAmbi[r]);
  }
  for (int r = 0; r <= 5; ++r) {
    for (int k = 1; k <= 8; ++k) v.Centesimi(imp.RitVariLimiti[r][k]);
    v.Linea(imp.RitVariLivelli[r]);
  }
  for (int p = 1; p <= 15; ++p) v.Riga(imp.ValoriDistTraNumeri[p], 0, n);
  // 45: reserved tail, never read.
  v.Coda();
  v.Termina(FineSistema::Completa);
}

// The writing direction.
class VersoFile {
 public:
  static constexpr bool kLettura = false;
  explicit VersoFile(bool salvaColonne) : salvaColonne_(salvaColonne) {
    w_.Contenuto().reserve(160'000);
  }
  std::string& Contenuto() { return w_.Contenuto(); }

  template <typename T>
  void Valore(const T& x, int64_t = 0, int64_t = 0) {
    w_.Valore(static_cast<int64_t>(x));
  }
  template <typename T>
  void Linea(const T& x) {
    w_.Riga(static_cast<int64_t>(x));
  }
  void FineRiga() { w_.FineRiga(); }
  void Riempitivo(int64_t x) { w_.Valore(x); }
  template <typename R>
  void Riga(const R& riga, int da, int a, int64_t = 0, int64_t = 0) {
    for (int i = da; i <= a; ++i) w_.Valore(static_cast<int64_t>(riga[static_cast<size_t>(i)]));
    w_.FineRiga();
  }
  // A count of the header, written as 32 bits; the column counts as 0 when the columns are not
  // saved, so that the system loads without them.
  void Conteggio(int64_t x, bool colonne) {
    w_.Valore(colonne && !salvaColonne_ ? 0 : std::clamp<int64_t>(x, 0, INT32_MAX));
  }
  void TestoRiga(const std::string& testo) {
    // A comma would end the line early and shift every later value.
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', ' ');
    std::replace(t.begin(), t.end(), '\r', ' ');
    std::replace(t.begin(), t.end(), '\n', ' ');
    w_.RigaTesto(t);
  }
  void Copertura(double x) { w_.RigaTesto(TestoCopertura(x)); }
  // Amounts with two decimals, written in hundredths.
  void Centesimi(Valuta x) { w_.Riga(InteroPari(static_cast<double>(x) / 100.0)); }
  template <typename Vettore>
  const typename Vettore::value_type& RigaDi(const Vettore& righe, int f) {
    // The rows of a filter-column table, or a blank row where the table is shorter.
    static const typename Vettore::value_type vuota{};
    return f >= 0 && static_cast<size_t>(f) < righe.size() ? righe[static_cast<size_t>(f)] : vuota;
  }
  void Quadri(const ImpostazioneCondizioni& imp, int n) { ScriviQuadriAndOr(w_, imp, n); }
  void Coda() {
    for (int i = 0; i < kRigheCoda; ++i) w_.RigaTesto(" 0  0 ");
  }
  bool Termina(FineSistema) { return false; }
  void Fallisci(const char*) {}

 private:
  ScrittoreValori w_;
  bool salvaColonne_;
};

// The reading direction: every value bounded by its variable (and by the layout's own bounds).
// After the first failure the reads do nothing, so the layout runs on to its end.
class DaFile {
 public:
  static constexpr bool kLettura = true;
  DaFile(LettoreTesto& t, int64_t capacita, bool soloIntestazione)
      : r_(t), capacita_(std::max<int64_t>(capacita, 0)), soloIntestazione_(soloIntestazione) {}

  LettoreValori& Lettore() { return r_; }
  bool Finita() const { return fine_.has_value(); }
  FineSistema Fine() const { return *fine_; }
  int64_t Capacita() const { return capacita_; }

  template <typename T>
  void Valore(T& x) {
    r_.Valore(x);
  }
  template <typename T>
  void Valore(T& x, int64_t min, int64_t max) {
    r_.Valore(x, min, max);
  }
  template <typename T>
  void Linea(T& x) {
    r_.Valore(x);
  }
  void FineRiga() {}
  void Riempitivo(int64_t) {
    int32_t x = 0;
    r_.Valore(x);
  }
  template <typename R>
  void Riga(R& riga, int da, int a) {
    for (int i = da; i <= a; ++i) r_.Valore(riga[static_cast<size_t>(i)]);
  }
  template <typename R>
  void Riga(R& riga, int da, int a, int64_t min, int64_t max) {
    for (int i = da; i <= a; ++i) r_.Valore(riga[static_cast<size_t>(i)], min, max);
  }
  void Conteggio(int64_t& x, bool) { r_.Valore(x, 0, INT32_MAX); }
  void TestoRiga(std::string& testo) { r_.Testo(testo); }
  void Copertura(double& x) {
    std::string t;
    if (r_.Testo(t)) x = CoperturaDaTesto(t);
  }
  void Centesimi(Valuta& x) {
    int32_t centesimi = 0;
    if (r_.Valore(centesimi)) x = static_cast<Valuta>(centesimi) * 100;
  }
  template <typename Vettore>
  typename Vettore::value_type& RigaDi(Vettore& righe, int f) {
    return righe[static_cast<size_t>(f)];  // sized by the layout before
  }
  void Quadri(ImpostazioneCondizioni& imp, int n) {
    if (r_.Errore().empty()) LeggiQuadriAndOr(r_, imp, n);
  }
  void Coda() {}
  // The file may end here (or the caller stops after the header).
  bool Termina(FineSistema f) {
    if (!r_.Errore().empty() || fine_) return false;
    const bool qui = f == FineSistema::Completa || r_.Fine() ||
                     (soloIntestazione_ && f == FineSistema::DopoModifica);
    if (qui) fine_ = f;
    return qui;
  }
  void Fallisci(const char* motivo) { r_.Fallisci(motivo); }

 private:
  LettoreValori r_;
  int64_t capacita_;
  bool soloIntestazione_;
  std::optional<FineSistema> fine_;
};

}  // namespace

std::string TestoFileSistema(const ContenutoSistema& c, int n, bool salvaColonne) {
  VersoFile v(salvaColonne);
  Disposizione(v, c, std::clamp(n, 1, 90));
  return std::move(v.Contenuto());
}

bool LeggiTestoSistema(LettoreTesto& t, ContenutoSistema& c, int n, std::int64_t capacita,
                       bool soloIntestazione, FineSistema* fine, std::string* errore) {
  DaFile v(t, capacita, soloIntestazione);
  Disposizione(v, c, std::clamp(n, 1, 90));
  if (!v.Finita()) {
    const std::string& e = v.Lettore().Errore();
    if (errore) *errore = e.empty() ? "file danneggiato" : e;
    return false;
  }
  ImpostazioneCondizioni& imp = c.imp;
  switch (v.Fine()) {
    case FineSistema::DopoTipo:
      SenzaColonneFiltro(imp);
      break;
    case FineSistema::DopoModifica:
      if (!soloIntestazione) SenzaColonneFiltro(imp);
      break;
    case FineSistema::DentroCondizioni:
      for (auto& riga : imp.LivelliRecupero) riga.fill(0);
      for (auto& riga : imp.ValoriCondizione) riga.fill(0);
      AzzeraIntestazione(c);
      break;
    default:
      break;
  }
  // An extra-number flag other than 0 or 1 means the game is played.
  if (c.GiocoExtra != 0 && c.GiocoExtra != 1) c.GiocoExtra = 2;
  if (fine) *fine = v.Fine();
  return true;
}

}  // namespace zef
