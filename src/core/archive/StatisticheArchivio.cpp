#include "core/archive/StatisticheArchivio.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <optional>

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

int Numeri(const Stato& s) { return std::clamp(s.gioco.NumeriGioco, 1, 90); }

bool Contiene(const Estrazione& e, int n) {
  return std::find(e.numeri.begin(), e.numeri.end(), n) != e.numeri.end();
}

std::string DueCifre(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// The value of a two-character field from its start: digits only, 0 when there are none.
int CampoNumerico(const std::string& riga, std::size_t da) {
  int v = 0;
  for (std::size_t i = da; i < da + 2 && i < riga.size(); ++i) {
    if (riga[i] == ' ' && v == 0) continue;
    if (riga[i] < '0' || riga[i] > '9') break;
    v = v * 10 + (riga[i] - '0');
  }
  return v;
}

// One item per draw (0: none of the numbers); the items outside 1..numeri count as none.
std::vector<MisureStatistiche> StatisticheUnElemento(const std::vector<int>& elementi, int numeri) {
  std::vector<ConteggioUscite> c(static_cast<std::size_t>(numeri) + 1);
  const auto D = static_cast<std::int32_t>(elementi.size());
  for (std::int32_t t = 1; t <= D; ++t) {
    const int x = elementi[static_cast<std::size_t>(t - 1)];
    if (x >= 1 && x <= numeri) c[static_cast<std::size_t>(x)].Uscita(t);
  }
  std::vector<MisureStatistiche> m(c.size());
  for (std::size_t n = 1; n < c.size(); ++n) m[n] = c[n].Misure(D);
  return m;
}

std::array<std::int32_t, 49> Ritardi(const std::vector<Estrazione>& e, std::size_t da,
                                     std::size_t fino) {
  std::array<std::int32_t, 49> r{};
  for (std::size_t i = da; i < fino; ++i) {
    for (int x = 1; x <= 48; ++x) ++r[static_cast<std::size_t>(x)];
    for (std::uint8_t x : e[i].numeri)
      if (x <= 48) r[x] = 0;
  }
  return r;
}

int Indovinati(const std::vector<Ritardatario>& lista, const Estrazione& e) {
  int v = 0;
  for (const Ritardatario& r : lista) v += Contiene(e, r.Numero) ? 1 : 0;
  return v;
}

}  // namespace

void ConteggioUscite::Uscita(std::int32_t t) {
  ++usciti_;
  massimo_ = std::max(massimo_, t - ultima_ - 1);
  ultima_ = t;
}

Valuta FrequenzaUscite(std::int64_t D, std::int64_t usciti) {
  return usciti <= 0 ? 0 : ValutaDaNumero(static_cast<double>(D) / static_cast<double>(usciti));
}

float CicloSingolaPrecisione(std::int64_t ritardo, Valuta frequenza) {
  if (frequenza == 0) return 0;
  return static_cast<float>(static_cast<double>(ritardo) * kUnitaValuta /
                            static_cast<double>(frequenza));
}

Valuta CicloUscite(std::int64_t ritardo, Valuta frequenza) {
  // The cycle goes through single precision before it is kept to four decimals.
  return ValutaDaNumero(static_cast<double>(CicloSingolaPrecisione(ritardo, frequenza)));
}

MisureStatistiche ConteggioUscite::Misure(std::int32_t D) const {
  MisureStatistiche m;
  m.Usciti = usciti_;
  m.RitardoMassimo = massimo_;
  if (usciti_ == 0) {
    m.Ritardo = D;
    return m;
  }
  m.Ritardo = D - ultima_;
  m.Frequenza = FrequenzaUscite(D, usciti_);
  m.Ciclo = CicloUscite(m.Ritardo, m.Frequenza);
  return m;
}

std::string TestoIntero(std::int64_t v) { return TestoNumeroSenzaCoda(v); }

std::string TestoDecimale(Valuta v) {
  // Hundredths, halves away from zero, from the exact four decimals.
  const Valuta c = v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100);
  const Valuta a = c < 0 ? -c : c;
  // Written in place: the statistics grids write thousands.
  char testo[32];
  char* p = testo;
  if (c < 0) *p++ = '-';
  p = std::to_chars(p, testo + sizeof testo - 3, a / 100).ptr;
  const int centesimi = static_cast<int>(a % 100);
  *p++ = ',';
  *p++ = static_cast<char>('0' + centesimi / 10);
  *p++ = static_cast<char>('0' + centesimi % 10);
  return std::string(testo, p);
}

int LivelloCiclo(const std::string& testo) {
  const double v = ValoreIniziale(testo);
  return v >= 2 ? 2 : v >= 1 ? 1 : 0;
}

std::shared_ptr<const EstrazioniLette> EstrazioniCondivise(const Stato& s, const std::string& rel) {
  return EstrazioniCondivise(s, rel, Numeri(s));
}

std::shared_ptr<const EstrazioniLette> EstrazioniCondivise(const Stato& s, const std::string& rel,
                                                           int numeri) {
  static const auto nessuna = std::make_shared<const EstrazioniLette>();
  const std::filesystem::path percorso = s.dati.Percorso(rel);
  int errore = 0;
  std::optional<std::string> byte =
      LeggiFileIntero(percorso, kMassimoFileArchivio, s.dati.Strato(), &errore);
  if (!byte) {
    if (!ErroreDiLettura(errore)) return nessuna;
    auto e = std::make_shared<EstrazioniLette>();
    e->Errore = errore;
    return e;
  }
  const int N = std::clamp(numeri, 1, 90);
  // The few files lately parsed: the archive in play, the whole archive, a test's.
  struct Letta {
    std::filesystem::path percorso;
    int numeri;
    std::string byte;
    std::shared_ptr<const EstrazioniLette> estrazioni;
  };
  static std::mutex guardia;
  static std::vector<Letta> lette;
  {
    const std::lock_guard<std::mutex> g(guardia);
    for (const Letta& l : lette)
      if (l.numeri == N && l.byte == *byte && l.percorso == percorso) return l.estrazioni;
  }
  auto e = std::make_shared<EstrazioniLette>();
  e->Letto = true;
  LettoreTesto t;
  t.DaTesto(TestoDaFile(*byte));
  constexpr std::size_t kMassimoRighe = 1'000'000;
  for (std::size_t n = 0; n < kMassimoRighe; ++n) {
    std::optional<std::string> r = t.LeggiRiga();
    if (!r) break;
    e->RigheFile = n + 1;
    auto x = LeggiRigaArchivio(*r, N);
    if (!x) {
      e->AltreRighe.push_back(std::move(*r));
      e->AltreLinee.push_back(static_cast<std::uint32_t>(n));
      continue;
    }
    e->Estrazioni.push_back(std::move(*x));
    e->Righe.push_back(std::move(*r));
    e->Linee.push_back(static_cast<std::uint32_t>(n));
  }
  const std::lock_guard<std::mutex> g(guardia);
  std::erase_if(lette, [&](const Letta& l) { return l.percorso == percorso; });
  constexpr std::size_t kFileTenuti = 4;
  if (lette.size() >= kFileTenuti) lette.erase(lette.begin());
  lette.push_back({percorso, N, std::move(*byte), e});
  return e;
}

bool LettoOAvviso(Stato& s, const std::string& rel, const EstrazioniLette& e) {
  return LettoOAvviso(s, rel, e.Letto, e.Errore);
}

bool LettoOAvviso(Stato& s, const std::string& rel, bool letto, int errore) {
  if (letto) return true;
  if (ErroreDiLettura(errore)) MostraAvviso(s, AvvisoFileNonLetto(rel, errore));
  return false;
}

bool AvvisoLettura::Letto(Stato& s, const std::string& rel, bool letto, int errore) {
  if (!mostrato_) LettoOAvviso(s, rel, letto, errore);
  // A missing file in between is no good read: the notice waits for one.
  if (letto)
    mostrato_ = false;
  else if (ErroreDiLettura(errore))
    mostrato_ = true;
  return letto;
}

std::span<const Estrazione> EstrazioniUltimeRighe(const EstrazioniLette& e, std::size_t righe) {
  const std::size_t da = e.RigheFile > righe ? e.RigheFile - righe : 0;
  return std::span<const Estrazione>(e.Estrazioni)
      .subspan(EstrazioniTraRighe(e, da, e.RigheFile).Primo);
}

IntervalloEstrazioni EstrazioniTraRighe(const EstrazioniLette& e, std::size_t da, std::size_t a) {
  const auto primo = std::lower_bound(e.Linee.begin(), e.Linee.end(), da);
  const auto fine = std::lower_bound(primo, e.Linee.end(), std::max(da, a));
  return {static_cast<std::size_t>(primo - e.Linee.begin()),
          static_cast<std::size_t>(fine - e.Linee.begin())};
}

RigaDelFile RigaLetta(const EstrazioniLette& e, std::size_t linea) {
  const auto trova = [&](const std::vector<std::uint32_t>& linee) {
    const auto i = std::lower_bound(linee.begin(), linee.end(), linea);
    return i != linee.end() && *i == linea ? static_cast<std::size_t>(i - linee.begin())
                                           : linee.size();
  };
  if (const std::size_t i = trova(e.Linee); i < e.Linee.size())
    return {e.Righe[i], &e.Estrazioni[i]};
  if (const std::size_t i = trova(e.AltreLinee); i < e.AltreLinee.size())
    return {e.AltreRighe[i], nullptr};
  return {};
}

std::vector<Estrazione> LeggiEstrazioni(const Stato& s, const std::string& rel,
                                        std::vector<std::string>* righe) {
  const std::shared_ptr<const EstrazioniLette> e = EstrazioniCondivise(s, rel);
  if (righe) *righe = e->Righe;
  return e->Estrazioni;
}

std::vector<MisureStatistiche> StatisticheNumeri(const Stato& s) {
  const int N = Numeri(s);
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  const std::vector<Estrazione>& e = letto->Estrazioni;
  std::vector<ConteggioUscite> c(static_cast<std::size_t>(N) + 1);
  for (std::size_t t = 0; t < e.size(); ++t)
    for (std::uint8_t x : e[t].numeri) c[x].Uscita(static_cast<std::int32_t>(t + 1));
  std::vector<MisureStatistiche> m(c.size());
  for (std::size_t n = 1; n < c.size(); ++n)
    m[n] = c[n].Misure(static_cast<std::int32_t>(e.size()));
  return m;
}

std::vector<MisureStatistiche> StatisticheAggiuntivo(const Stato& s, bool extra) {
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  const std::vector<Estrazione>& e = letto->Estrazioni;
  const std::vector<std::string>& righe = letto->Righe;
  std::vector<int> elementi;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (!extra) {
      elementi.push_back(e[i].bonus);
      continue;
    }
    const int x = CampoNumerico(righe[i], 29);
    // Draws from before the extra number was drawn are no draws of it.
    if (x == 0 && elementi.empty()) continue;
    elementi.push_back(x);
  }
  return StatisticheUnElemento(elementi, Numeri(s));
}

std::vector<RigaStatistica> StatisticheAmbi(const Stato& s, int scelto) {
  const int N = Numeri(s);
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  const std::vector<Estrazione>& e = letto->Estrazioni;
  std::vector<ConteggioUscite> c(static_cast<std::size_t>(91 * 91));
  for (std::size_t t = 0; t < e.size(); ++t) {
    const auto& n = e[t].numeri;
    for (std::size_t a = 0; a < 6; ++a)
      for (std::size_t b = a + 1; b < 6; ++b)
        c[static_cast<std::size_t>(n[a]) * 91 + n[b]].Uscita(static_cast<std::int32_t>(t + 1));
  }
  const auto D = static_cast<std::int32_t>(e.size());
  auto misura = [&](int a, int b) {
    return c[static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b))].Misure(D);
  };
  std::vector<RigaStatistica> r;
  if (scelto < 1 || scelto > N) {
    for (int a = 1; a < N; ++a)
      for (int b = a + 1; b <= N; ++b) r.push_back({DueCifre(a) + "," + DueCifre(b), misura(a, b)});
  } else {
    for (int b = 1; b <= N; ++b)
      if (b != scelto) r.push_back({DueCifre(scelto) + "," + DueCifre(b), misura(scelto, b)});
  }
  return r;
}

std::vector<RigaStatistica> StatisticheTerni(const Stato& s, int scelto) {
  const int N = Numeri(s);
  std::vector<RigaStatistica> r;
  if (scelto < 1 || scelto > N) return r;
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  const std::vector<Estrazione>& e = letto->Estrazioni;
  std::vector<ConteggioUscite> c(static_cast<std::size_t>(91 * 91));
  for (std::size_t t = 0; t < e.size(); ++t) {
    if (!Contiene(e[t], scelto)) continue;
    const auto& n = e[t].numeri;
    for (std::size_t a = 0; a < 6; ++a)
      for (std::size_t b = a + 1; b < 6; ++b)
        if (n[a] != scelto && n[b] != scelto)
          c[static_cast<std::size_t>(n[a]) * 91 + n[b]].Uscita(static_cast<std::int32_t>(t + 1));
  }
  const auto D = static_cast<std::int32_t>(e.size());
  for (int a = 1; a < N; ++a) {
    if (a == scelto) continue;
    for (int b = a + 1; b <= N; ++b) {
      if (b == scelto) continue;
      r.push_back({DueCifre(scelto) + "," + DueCifre(a) + "," + DueCifre(b),
                   c[static_cast<std::size_t>(a * 91 + b)].Misure(D)});
    }
  }
  return r;
}

std::vector<std::uint8_t> EsitoCicli(const std::vector<Estrazione>& recenti, int n, int lunghezza) {
  std::vector<std::uint8_t> esito;
  int j = 0;
  for (const Estrazione& e : recenti) {
    if (Contiene(e, n)) {
      esito.push_back(1);
      j = 0;
    }
    if (j == lunghezza) {
      esito.push_back(0);
      j = 0;
    }
    ++j;
  }
  return esito;
}

CicliNumero RiassumiCicli(const std::vector<std::uint8_t>& esito, bool freddi) {
  CicliNumero c;
  const std::uint8_t cercato = freddi ? 0 : 1;
  int corsa = 0;
  for (std::uint8_t x : esito) {
    (x ? c.Usciti : c.NonUsciti) += 1;
    corsa = x == cercato ? corsa + 1 : 0;
    c.ConsecutiviMax = std::max(c.ConsecutiviMax, corsa);
  }
  // The current run is counted from the second cycle on; the newest one only decides whether a
  // hot run exists at all, and adds itself to a cold run.
  int dopo = 0;
  while (dopo + 1 < static_cast<int>(esito.size()) &&
         esito[static_cast<std::size_t>(dopo + 1)] == cercato)
    ++dopo;
  const bool primoUscito = !esito.empty() && esito[0] == 1;
  c.Consecutivi = freddi ? (primoUscito ? 0 : 1) + dopo : (primoUscito ? dopo : 0);
  return c;
}

FrequenzaCicli CalcolaFrequenzaCicli(const Stato& s, int lunghezza, bool freddi) {
  std::vector<Estrazione> e = LeggiEstrazioni(s, kFileArchivioInGioco);
  constexpr std::size_t kMassimo = 11999;
  if (e.size() > kMassimo) e.erase(e.begin(), e.end() - kMassimo);
  std::reverse(e.begin(), e.end());
  FrequenzaCicli f;
  f.Lunghezza = std::clamp(lunghezza, 0, static_cast<int>(e.size()));
  for (int n = 1; n <= 48; ++n)
    f.Numeri[static_cast<std::size_t>(n)] = RiassumiCicli(EsitoCicli(e, n, f.Lunghezza), freddi);
  return f;
}

EstrazioniSpia CaricaEstrazioniSpia(const Stato& s) {
  EstrazioniSpia r;
  r.Estrazioni = LeggiEstrazioni(s, kFileArchivioInGioco);
  constexpr std::size_t kMassimo = 10000;
  if (r.Estrazioni.size() > kMassimo) r.Estrazioni.resize(kMassimo);
  if (!r.Estrazioni.empty()) {
    r.Dal = r.Estrazioni.front().data;
    r.Al = r.Estrazioni.back().data;
  }
  return r;
}

RisultatoSpia CalcolaNumeriSpia(const std::vector<Estrazione>& estrazioni, int numeri,
                                const std::array<bool, 7>& successive, bool piu) {
  numeri = std::clamp(numeri, 1, 90);
  int D = 0;
  for (int d = 1; d <= 6; ++d)
    if (successive[static_cast<std::size_t>(d)]) D = d;
  RisultatoSpia r;
  r.Esaminate = std::max(0, static_cast<int>(estrazioni.size()) - D);
  r.Spie.resize(static_cast<std::size_t>(numeri) + 1);
  for (int sp = 1; sp <= numeri; ++sp) {
    SpiaNumero& spia = r.Spie[static_cast<std::size_t>(sp)];
    std::array<int, 91> conta{};
    for (int b = 0; b < r.Esaminate; ++b) {
      if (!Contiene(estrazioni[static_cast<std::size_t>(b)], sp)) continue;
      ++spia.Uscite;
      for (int d = 1; d <= 6; ++d)
        if (successive[static_cast<std::size_t>(d)])
          for (std::uint8_t m : estrazioni[static_cast<std::size_t>(b + d)].numeri)
            if (m <= numeri) ++conta[m];
    }
    constexpr int kUsato = 10000;
    for (std::size_t k = 0; k < 10; ++k) {
      int scelto = 0, migliore = piu ? 0 : kUsato;
      for (int m = 1; m <= numeri; ++m) {
        const int c = conta[static_cast<std::size_t>(m)];
        if (piu ? c > migliore : c < migliore) {
          scelto = m;
          migliore = c;
        }
      }
      if (scelto == 0) continue;
      spia.Numeri[k] = scelto;
      spia.Conteggi[k] = migliore;
      conta[static_cast<std::size_t>(scelto)] = piu ? 0 : kUsato;
    }
  }
  return r;
}

std::vector<Estrazione> CaricaArchivioRitardi(const Stato& s) {
  std::vector<Estrazione> e = LeggiEstrazioni(s, kFileArchivio);
  if (e.size() > kMassimoConcorsiRitardi) e.erase(e.begin(), e.end() - kMassimoConcorsiRitardi);
  return e;
}

std::vector<Ritardatario> ListaRitardatari(const std::array<std::int32_t, 49>& ritardi,
                                           int quanti) {
  std::array<std::int32_t, 49> copia = ritardi;
  std::vector<Ritardatario> lista;
  for (int k = 0; k < quanti; ++k) {
    Ritardatario r;
    for (int x = 1; x <= 48; ++x)
      if (copia[static_cast<std::size_t>(x)] > r.Ritardo)
        r = {x, copia[static_cast<std::size_t>(x)]};
    if (r.Numero == 0) break;
    copia[static_cast<std::size_t>(r.Numero)] = 0;
    lista.push_back(r);
  }
  return lista;
}

RitardatariConcorso CalcolaRitardatari(const std::vector<Estrazione>& e, int scelto, int quanti) {
  RitardatariConcorso r;
  if (scelto < 1 || scelto > static_cast<int>(e.size())) return r;
  const auto S = static_cast<std::size_t>(scelto);
  r.DaGiocare = ListaRitardatari(Ritardi(e, 0, S), quanti);
  if (S >= 2) {
    r.Precedenti = ListaRitardatari(Ritardi(e, 0, S - 1), quanti);
    r.Classe = Indovinati(r.Precedenti, e[S - 1]);
  }
  return r;
}

std::array<std::int32_t, 7> VinciteIntervallo(const std::vector<Estrazione>& e, int da, int a,
                                              int quanti) {
  std::array<std::int32_t, 7> classi{};
  da = std::max(da, 1);
  a = std::min(a, static_cast<int>(e.size()));
  if (da > a) return classi;
  const int avvio = da - std::min(150, da - 1);
  std::array<std::int32_t, 49> ritardi{};
  std::vector<Ritardatario> prima;
  for (int j = avvio; j <= a; ++j) {
    const Estrazione& x = e[static_cast<std::size_t>(j - 1)];
    if (j >= da && j > avvio) ++classi[static_cast<std::size_t>(Indovinati(prima, x))];
    for (int n = 1; n <= 48; ++n) ++ritardi[static_cast<std::size_t>(n)];
    for (std::uint8_t n : x.numeri)
      if (n <= 48) ritardi[n] = 0;
    prima = ListaRitardatari(ritardi, quanti);
  }
  return classi;
}

}  // namespace zef
