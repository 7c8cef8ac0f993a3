#include "core/systems/FileSistema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "core/systems/LettoreValori.h"
#include "core/systems/QuadriAndOr.h"

namespace zef {

namespace {

constexpr int kValoriIntestazione = 20;
constexpr int kRigheCoda = 2500;

// A count of the header, written as 32 bits.
int64_t Conteggio32(int64_t v) { return std::clamp<int64_t>(v, 0, INT32_MAX); }

template <typename Riga>
void ScriviRiga(ScrittoreValori& w, const Riga& riga, int da, int a) {
  for (int i = da; i <= a; ++i) w.Valore(riga[static_cast<size_t>(i)]);
  w.FineRiga();
}

template <typename Riga>
bool LeggiRiga(LettoreValori& r, Riga& riga, int da, int a) {
  for (int i = da; i <= a; ++i)
    if (!r.Valore(riga[static_cast<size_t>(i)])) return false;
  return true;
}

template <typename Riga>
bool LeggiRiga(LettoreValori& r, Riga& riga, int da, int a, int64_t min, int64_t max) {
  for (int i = da; i <= a; ++i)
    if (!r.Valore(riga[static_cast<size_t>(i)], min, max)) return false;
  return true;
}

bool Salta(LettoreValori& r, int quanti) {
  int32_t x = 0;
  for (int i = 0; i < quanti; ++i)
    if (!r.Valore(x)) return false;
  return true;
}

// The rows of a filter-column table, or a blank row where the table is shorter.
template <typename Vettore>
const typename Vettore::value_type& RigaOVuota(const Vettore& v, int f) {
  static const typename Vettore::value_type vuota{};
  return f >= 0 && static_cast<size_t>(f) < v.size() ? v[static_cast<size_t>(f)] : vuota;
}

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
  c.QuoteSistema = s.esecuzione.NumeroQuote;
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

std::string TestoFileSistema(const ContenutoSistema& c, int n, bool salvaColonne) {
  n = std::clamp(n, 1, 90);
  const ImpostazioneCondizioni& imp = c.imp;
  const int F = std::clamp(imp.NumeroColonneFiltro, 0, MassimoColonneFiltro);
  ScrittoreValori w;
  w.Contenuto().reserve(160'000);

  // 1: header.
  w.Valore(c.CodiceGaranzia);
  w.Valore(F);
  w.Valore(c.DifferenzaColonne);
  w.Valore(c.QuoteSistema);
  w.Valore(salvaColonne ? Conteggio32(c.ColonneRidotte) : 0);
  w.Valore(Conteggio32(c.ColonneCondizionate));
  w.Valore(0);
  w.Valore(salvaColonne ? Conteggio32(c.ColonneInMemoria) : 0);
  w.Valore(salvaColonne ? Conteggio32(c.ColonneTotali) : 0);
  w.Valore(c.TipoSviluppo);
  w.Valore(Conteggio32(c.ColonneRappresentate));
  for (int i = 12; i <= kValoriIntestazione; ++i) w.Valore(0);
  w.FineRiga();
  // 2-4: forecast, type line, modified mark.
  ScriviRiga(w, c.StatoNumeri, 1, n);
  // A comma would end the type line early and shift every later value.
  std::string tipo = c.DescrizioneSistema;
  std::replace(tipo.begin(), tipo.end(), ',', ' ');
  std::replace(tipo.begin(), tipo.end(), '\r', ' ');
  std::replace(tipo.begin(), tipo.end(), '\n', ' ');
  w.RigaTesto(tipo);
  w.Riga(c.CondizioniModificate);
  // 5-6.
  for (int k = 1; k <= 100; ++k) ScriviRiga(w, imp.ValoriCondizione[k], 0, 6);
  w.RigaTesto(TestoCopertura(c.CoperturaSistema));
  // 7-8: links and point links.
  auto link = [&](const Tab2<int16_t, 16, 201>& membri, const Tab1<uint8_t, 16>& attivo,
                  const Tab2<int16_t, 2, 16>& limiti, const Tab1<uint8_t, 201>& condizione) {
    for (int k = 1; k <= 200; ++k) {
      for (int l = 1; l <= 15; ++l) w.Valore(membri[l][k]);
      w.FineRiga();
    }
    ScriviRiga(w, attivo, 1, 15);
    ScriviRiga(w, limiti[0], 1, 15);
    ScriviRiga(w, limiti[1], 1, 15);
    ScriviRiga(w, condizione, 1, 200);
  };
  link(imp.MembriLink, imp.LinkAttivo, imp.LimitiLink, imp.LinkCondizione);
  link(imp.MembriLinkPunti, imp.LinkPuntiAttivo, imp.LimitiLinkPunti, imp.LinkPuntiCondizione);
  // 9-17.
  for (int d = 0; d <= 9; ++d) ScriviRiga(w, imp.ValoriPresenzaCifra[d], 0, 7);
  ScriviRiga(w, imp.ValoriNumeroCifre, 0, 10);
  for (int r = 0; r <= 9; ++r) ScriviRiga(w, imp.ValoriResti[r], 0, 10);
  for (int k = 1; k <= 4; ++k) ScriviRiga(w, imp.ValoriSomme[k], 0, 280);
  for (int k = 1; k <= 3; ++k) ScriviRiga(w, imp.ValoriBaricentro[k], 0, n);
  for (int k = 1; k <= 4; ++k) ScriviRiga(w, imp.ValoriDistanze[k], 0, n);
  for (int p = 1; p <= 6; ++p) ScriviRiga(w, imp.ValoriCaselle[p], 0, n);
  for (int k = 1; k <= 11; ++k) ScriviRiga(w, imp.SchemiSequele[k], 0, 6);
  for (int k = 1; k <= 11; ++k) ScriviRiga(w, imp.SchemiPariDispari[k], 1, 6);
  // 18-20: filter columns, with their fillers.
  for (int f = 0; f <= F; ++f) {
    const RigaNumeri& numeri = RigaOVuota(imp.NumeriColonneFiltro, f);
    for (int x = 1; x <= n; ++x) w.Valore(numeri[x]);
    for (int i = 0; i < 4; ++i) w.Valore(n + 1);
    w.FineRiga();
  }
  for (int i = 0; i < 4; ++i) w.Valore(n + 1);
  w.FineRiga();
  for (int f = 1; f <= F; ++f) {
    const RigaValori7& punti = RigaOVuota(imp.LivelliPuntiFiltro, f);
    const RigaValori7& consecutivi = RigaOVuota(imp.LivelliConsecutiviFiltro, f);
    for (int v = 0; v <= 6; ++v) {
      w.Valore(punti[v]);
      w.Valore(consecutivi[v]);
      w.FineRiga();
    }
    for (int i = 0; i < 4; ++i) w.Valore(7);
    w.FineRiga();
  }
  for (int f = 1; f <= F; ++f) {
    ScriviRiga(w, RigaOVuota(imp.ValoriColonneFiltro[0], f), 0, 6);
    ScriviRiga(w, RigaOVuota(imp.ValoriColonneFiltro[1], f), 0, 6);
  }
  // 21: the AND/OR boxes.
  ScriviQuadriAndOr(w, imp, n);
  // 22-27.
  for (int k = 0; k <= 87; ++k) {
    for (int v = 0; v <= 6; ++v) w.Valore(imp.LivelliRecupero[k][v]);
    w.Valore(imp.CondizioneAttiva[k]);
    w.FineRiga();
  }
  for (int k = 0; k <= 11; ++k) {
    for (int d = 0; d <= 9; ++d) w.Valore(imp.LivelliCifrePosizione[k][d]);
    w.Valore(imp.CondizioneAttiva[88 + k]);
    w.FineRiga();
  }
  for (int k = 100; k <= 200; ++k) {
    w.Valore(imp.CondizioneAttiva[k]);
    w.Valore(imp.LivelloCondizione[k]);
  }
  w.FineRiga();
  for (int l = 1; l <= 40; ++l) {
    w.Valore(imp.LivelloMin[l]);
    w.Valore(imp.LivelloMax[l]);
    w.Valore(imp.MescolatiMin[l]);
    w.Valore(imp.MescolatiMax[l]);
  }
  w.FineRiga();
  for (int g = 1; g <= 40; ++g) ScriviRiga(w, imp.LivelliMescolati[g], 1, 40);
  w.Riga(c.GiocoExtra);
  // 28-36.
  for (int k = 0; k <= 2; ++k)
    for (int v = 0; v <= 70; ++v) w.Riga(imp.ValoriSommeCifre[k][v]);
  for (int x = 1; x <= n; ++x) w.Riga(imp.NumeriUguVerticale[x]);
  w.Riga(c.UltimeUsciteConfronto);
  w.Valore(imp.ErroriLinkMin);
  w.Valore(imp.ErroriLinkMax);
  w.Valore(imp.LinkSbagliatiMin);
  w.Valore(imp.LinkSbagliatiMax);
  w.Valore(imp.QuadriSbagliatiMin);
  w.Valore(imp.QuadriSbagliatiMax);
  w.FineRiga();
  for (int v = 0; v <= 6; ++v) {
    w.Valore(imp.PuntiUgualiMin[v]);
    w.Valore(imp.PuntiUgualiMax[v]);
    w.Valore(imp.PuntiUgualiMin2[v]);
    w.Valore(imp.PuntiUgualiMax2[v]);
    w.FineRiga();
  }
  for (int v = 0; v <= 43; ++v) {
    w.Valore(imp.ValoriDiffSomme[0][v]);
    w.Valore(imp.ValoriDiffSomme[1][v]);
    w.FineRiga();
  }
  for (int k = 0; k <= 11; ++k) ScriviRiga(w, imp.ValoriCifrePosizione[k], 0, 9);
  ScriviRiga(w, imp.LivelliNumeroCifre, 0, 10);
  for (int d = 0; d <= 9; ++d) ScriviRiga(w, imp.LivelliPresenzaCifra[d], 0, 7);
  // 37-38: picchetto.
  for (int p = 1; p <= 10; ++p)
    for (int x = 1; x <= n; ++x) w.Riga(imp.ValoriPicchetti[p][x]);
  const int R = std::clamp(imp.RighePicchettoSomma, 0, RighePicchettoMassime);
  w.Riga(R);
  for (int r = 1; r <= R; ++r) {
    w.Riga(imp.PicchettoDellaRiga[r]);
    for (int o = 1; o <= 5; ++o) {
      ScriviRiga(w, imp.IntervalliPicchettoSomma[r][o], 1, 4);
      w.Riga(imp.LivelliPicchettoSomma[r][o]);
    }
    for (int x = 1; x <= n; ++x) w.Riga(imp.MarchePicchettoSomma[r][x]);
  }
  // 39-44.
  ScriviRiga(w, imp.ValoriRitardoAmbata, 0, 300);
  ScriviRiga(w, c.RitardoAmbata, 0, n);
  for (int v = 0; v <= 12; ++v) {
    w.Riga(imp.LivelliDecinePiuUnita[v]);
    w.Riga(imp.ValoriDecinePiuUnita[v]);
  }
  for (int r = 0; r <= 15; ++r) {
    for (int k = 1; k <= 8; ++k) w.Riga(imp.LimitiRitardiAmbi[r][k]);
    w.Riga(imp.LivelliRitardiAmbi[r]);
  }
  // Amounts with two decimals, written in hundredths.
  for (int r = 0; r <= 5; ++r) {
    for (int k = 1; k <= 8; ++k)
      w.Riga(InteroPari(static_cast<double>(imp.RitVariLimiti[r][k]) / 100.0));
    w.Riga(imp.RitVariLivelli[r]);
  }
  for (int p = 1; p <= 15; ++p) ScriviRiga(w, imp.ValoriDistTraNumeri[p], 0, n);
  // 45: reserved tail.
  for (int i = 0; i < kRigheCoda; ++i) w.RigaTesto(" 0  0 ");
  return std::move(w.Contenuto());
}

bool LeggiTestoSistema(LettoreTesto& t, ContenutoSistema& c, int n, std::int64_t capacita,
                       bool soloIntestazione, FineSistema* fine, std::string* errore) {
  n = std::clamp(n, 1, 90);
  LettoreValori r(t);
  ImpostazioneCondizioni& imp = c.imp;
  auto esito = [&](FineSistema f) {
    // An extra-number flag other than 0 or 1 means the game is played.
    if (c.GiocoExtra != 0 && c.GiocoExtra != 1) c.GiocoExtra = 2;
    if (fine) *fine = f;
    return true;
  };
  auto fallito = [&]() {
    if (errore) *errore = r.Errore().empty() ? "file danneggiato" : r.Errore();
    return false;
  };

  // 1: header. Counts are bounded before anything is sized by them.
  int32_t F = 0, zero = 0;
  if (!r.Valore(c.CodiceGaranzia) || !r.Valore(F, 0, MassimoColonneFiltro) ||
      !r.Valore(c.DifferenzaColonne) || !r.Valore(c.QuoteSistema) ||
      !r.Valore(c.ColonneRidotte, 0, INT32_MAX) || !r.Valore(c.ColonneCondizionate, 0, INT32_MAX) ||
      !r.Valore(zero) || !r.Valore(c.ColonneInMemoria, 0, INT32_MAX) ||
      !r.Valore(c.ColonneTotali, 0, INT32_MAX) || !r.Valore(c.TipoSviluppo) ||
      !r.Valore(c.ColonneRappresentate, 0, INT32_MAX) || !Salta(r, kValoriIntestazione - 11))
    return fallito();
  if (c.ColonneInMemoria > c.ColonneTotali)
    return r.Fallisci("colonne in memoria oltre il totale"), fallito();
  c.ColonneInMemoriaSalvate = c.ColonneInMemoria;
  imp.NumeroColonneFiltro = F;
  // 2: forecast.
  if (!LeggiRiga(r, c.StatoNumeri, 1, n, 0, 2)) return fallito();
  // The matrix cannot hold more than its capacity.
  c.ColonneInMemoria = std::min(c.ColonneInMemoria, std::max<int64_t>(capacita, 0));
  if (r.Fine()) return esito(FineSistema::DopoPronostico);
  if (!r.Testo(c.DescrizioneSistema)) return fallito();
  if (r.Fine()) {
    SenzaColonneFiltro(imp);
    return esito(FineSistema::DopoTipo);
  }
  if (!r.Valore(c.CondizioniModificate)) return fallito();
  if (soloIntestazione || r.Fine()) {
    if (!soloIntestazione) SenzaColonneFiltro(imp);
    return esito(FineSistema::DopoModifica);
  }
  // 5: count-type marks; a file that ends among them holds a bare forecast.
  for (int k = 1; k <= 100; ++k) {
    if (r.Fine()) {
      for (auto& riga : imp.LivelliRecupero) riga.fill(0);
      for (auto& riga : imp.ValoriCondizione) riga.fill(0);
      AzzeraIntestazione(c);
      return esito(FineSistema::DentroCondizioni);
    }
    if (!LeggiRiga(r, imp.ValoriCondizione[k], 0, 6)) return fallito();
  }
  // From here on every section must be there.
  std::string copertura;
  if (!r.Testo(copertura)) return fallito();
  c.CoperturaSistema = CoperturaDaTesto(copertura);
  auto link = [&](Tab2<int16_t, 16, 201>& membri, Tab1<uint8_t, 16>& attivo,
                  Tab2<int16_t, 2, 16>& limiti, Tab1<uint8_t, 201>& condizione) {
    for (int k = 1; k <= 200; ++k)
      for (int l = 1; l <= 15; ++l)
        if (!r.Valore(membri[l][k])) return false;
    return LeggiRiga(r, attivo, 1, 15) && LeggiRiga(r, limiti[0], 1, 15) &&
           LeggiRiga(r, limiti[1], 1, 15) && LeggiRiga(r, condizione, 1, 200, 0, NumeroLinkMassimo);
  };
  if (!link(imp.MembriLink, imp.LinkAttivo, imp.LimitiLink, imp.LinkCondizione)) return fallito();
  if (!link(imp.MembriLinkPunti, imp.LinkPuntiAttivo, imp.LimitiLinkPunti, imp.LinkPuntiCondizione))
    return fallito();
  for (int d = 0; d <= 9; ++d)
    if (!LeggiRiga(r, imp.ValoriPresenzaCifra[d], 0, 7)) return fallito();
  if (!LeggiRiga(r, imp.ValoriNumeroCifre, 0, 10)) return fallito();
  for (int k = 0; k <= 9; ++k)
    if (!LeggiRiga(r, imp.ValoriResti[k], 0, 10)) return fallito();
  for (int k = 1; k <= 4; ++k)
    if (!LeggiRiga(r, imp.ValoriSomme[k], 0, 280)) return fallito();
  for (int k = 1; k <= 3; ++k)
    if (!LeggiRiga(r, imp.ValoriBaricentro[k], 0, n)) return fallito();
  for (int k = 1; k <= 4; ++k)
    if (!LeggiRiga(r, imp.ValoriDistanze[k], 0, n)) return fallito();
  for (int p = 1; p <= 6; ++p)
    if (!LeggiRiga(r, imp.ValoriCaselle[p], 0, n)) return fallito();
  for (int k = 1; k <= 11; ++k)
    if (!LeggiRiga(r, imp.SchemiSequele[k], 0, 6)) return fallito();
  for (int k = 1; k <= 11; ++k)
    if (!LeggiRiga(r, imp.SchemiPariDispari[k], 1, 6)) return fallito();
  // 18-20: filter columns, sized by the bounded count of the header.
  for (int k = 0; k < 2; ++k) imp.ValoriColonneFiltro[k].clear();
  imp.NumeriColonneFiltro.clear();
  imp.LivelliPuntiFiltro.clear();
  imp.LivelliConsecutiviFiltro.clear();
  imp.DimensionaColonneFiltro(F);
  for (int f = 0; f <= F; ++f)
    if (!LeggiRiga(r, imp.NumeriColonneFiltro[f], 1, n) || !Salta(r, 4)) return fallito();
  if (!Salta(r, 4)) return fallito();
  // No filter columns and nothing in the unused row 0: the tables stay empty, as in a fresh
  // setting.
  if (F == 0 && imp.NumeriColonneFiltro[0] == RigaNumeri{}) {
    imp.NumeriColonneFiltro.clear();
    imp.LivelliPuntiFiltro.clear();
    imp.LivelliConsecutiviFiltro.clear();
    for (int k = 0; k < 2; ++k) imp.ValoriColonneFiltro[k].clear();
  }
  for (int f = 1; f <= F; ++f) {
    for (int v = 0; v <= 6; ++v)
      if (!r.Valore(imp.LivelliPuntiFiltro[f][v]) || !r.Valore(imp.LivelliConsecutiviFiltro[f][v]))
        return fallito();
    if (!Salta(r, 4)) return fallito();
  }
  for (int f = 1; f <= F; ++f)
    if (!LeggiRiga(r, imp.ValoriColonneFiltro[0][f], 0, 6) ||
        !LeggiRiga(r, imp.ValoriColonneFiltro[1][f], 0, 6))
      return fallito();
  // 21.
  if (!LeggiQuadriAndOr(r, imp, n)) return fallito();
  // 22-27.
  for (int k = 0; k <= 87; ++k)
    if (!LeggiRiga(r, imp.LivelliRecupero[k], 0, 6) || !r.Valore(imp.CondizioneAttiva[k]))
      return fallito();
  for (int k = 0; k <= 11; ++k)
    if (!LeggiRiga(r, imp.LivelliCifrePosizione[k], 0, 9) ||
        !r.Valore(imp.CondizioneAttiva[88 + k]))
      return fallito();
  for (int k = 100; k <= 200; ++k)
    if (!r.Valore(imp.CondizioneAttiva[k]) || !r.Valore(imp.LivelloCondizione[k])) return fallito();
  for (int l = 1; l <= 40; ++l)
    if (!r.Valore(imp.LivelloMin[l]) || !r.Valore(imp.LivelloMax[l]) ||
        !r.Valore(imp.MescolatiMin[l]) || !r.Valore(imp.MescolatiMax[l]))
      return fallito();
  for (int g = 1; g <= 40; ++g)
    if (!LeggiRiga(r, imp.LivelliMescolati[g], 1, 40)) return fallito();
  if (!r.Valore(c.GiocoExtra)) return fallito();
  // 28-36.
  for (int k = 0; k <= 2; ++k)
    if (!LeggiRiga(r, imp.ValoriSommeCifre[k], 0, 70)) return fallito();
  if (!LeggiRiga(r, imp.NumeriUguVerticale, 1, n)) return fallito();
  if (!r.Valore(c.UltimeUsciteConfronto)) return fallito();
  if (!r.Valore(imp.ErroriLinkMin) || !r.Valore(imp.ErroriLinkMax) ||
      !r.Valore(imp.LinkSbagliatiMin) || !r.Valore(imp.LinkSbagliatiMax) ||
      !r.Valore(imp.QuadriSbagliatiMin) || !r.Valore(imp.QuadriSbagliatiMax))
    return fallito();
  for (int v = 0; v <= 6; ++v)
    if (!r.Valore(imp.PuntiUgualiMin[v]) || !r.Valore(imp.PuntiUgualiMax[v]) ||
        !r.Valore(imp.PuntiUgualiMin2[v]) || !r.Valore(imp.PuntiUgualiMax2[v]))
      return fallito();
  for (int v = 0; v <= 6; ++v) {
    if (imp.PuntiUgualiMax[v] == 0) imp.PuntiUgualiMax[v] = PuntiUgualiSenzaLimite;
    if (imp.PuntiUgualiMax2[v] == 0) imp.PuntiUgualiMax2[v] = PuntiUgualiSenzaLimite;
  }
  for (int v = 0; v <= 43; ++v)
    if (!r.Valore(imp.ValoriDiffSomme[0][v]) || !r.Valore(imp.ValoriDiffSomme[1][v]))
      return fallito();
  for (int k = 0; k <= 11; ++k)
    if (!LeggiRiga(r, imp.ValoriCifrePosizione[k], 0, 9)) return fallito();
  if (!LeggiRiga(r, imp.LivelliNumeroCifre, 0, 10)) return fallito();
  for (int d = 0; d <= 9; ++d)
    if (!LeggiRiga(r, imp.LivelliPresenzaCifra[d], 0, 7)) return fallito();
  // 37-38: picchetto; the row count is bounded before its rows are read.
  for (int p = 1; p <= 10; ++p)
    if (!LeggiRiga(r, imp.ValoriPicchetti[p], 1, n)) return fallito();
  if (!r.Valore(imp.RighePicchettoSomma, 0, RighePicchettoMassime)) return fallito();
  for (int k = 1; k <= imp.RighePicchettoSomma; ++k) {
    if (!r.Valore(imp.PicchettoDellaRiga[k], 0, 10)) return fallito();
    for (int o = 1; o <= 5; ++o)
      if (!LeggiRiga(r, imp.IntervalliPicchettoSomma[k][o], 1, 4) ||
          !r.Valore(imp.LivelliPicchettoSomma[k][o]))
        return fallito();
    if (!LeggiRiga(r, imp.MarchePicchettoSomma[k], 1, n)) return fallito();
  }
  // 39-44.
  if (!LeggiRiga(r, imp.ValoriRitardoAmbata, 0, 300)) return fallito();
  if (!LeggiRiga(r, c.RitardoAmbata, 0, n)) return fallito();
  for (int v = 0; v <= 12; ++v)
    if (!r.Valore(imp.LivelliDecinePiuUnita[v]) || !r.Valore(imp.ValoriDecinePiuUnita[v]))
      return fallito();
  for (int k = 0; k <= 15; ++k)
    if (!LeggiRiga(r, imp.LimitiRitardiAmbi[k], 1, 8) || !r.Valore(imp.LivelliRitardiAmbi[k]))
      return fallito();
  for (int k = 0; k <= 5; ++k) {
    for (int j = 1; j <= 8; ++j) {
      int32_t centesimi = 0;
      if (!r.Valore(centesimi)) return fallito();
      imp.RitVariLimiti[k][j] = static_cast<Valuta>(centesimi) * 100;
    }
    if (!r.Valore(imp.RitVariLivelli[k])) return fallito();
  }
  for (int p = 1; p <= 15; ++p)
    if (!LeggiRiga(r, imp.ValoriDistTraNumeri[p], 0, n)) return fallito();
  return esito(FineSistema::Completa);
}

}  // namespace zef
