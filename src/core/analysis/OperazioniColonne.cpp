#include "core/analysis/OperazioniColonne.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/analysis/PunteggiSottoinsiemi.h"
#include "core/base/Avanzamento.h"
#include "core/base/Avvisi.h"
#include "core/base/CartellaDati.h"
#include "core/base/Casuale.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/engines/IndiceSottoinsiemi.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/ElencoSistemi.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"

namespace zef {
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kPasso = 1 << 16;

const std::array<std::string_view, 14> kTesti{"Confronta Colonne",
                                              "OR",
                                              "XOR",
                                              "AND",
                                              "Sottrazione",
                                              "Copertura N.1",
                                              "Copertura N.2",
                                              "Copertura N.3",
                                              "Copertura N.4",
                                              "Mescola Colonne",
                                              "Somma Colonne",
                                              "Spezza Colonne",
                                              "Sostituzione di Segni",
                                              "Elimina colonne uguali"};

// The shuffle ends after this much work of draws in a row that hit taken columns.
constexpr std::int64_t kFineMescola = 5'000'000;
// Below this many reference columns the points are counted pair by pair.
constexpr std::size_t kMinimoTallie = 64;

// The codes of a list, sorted, for the membership test.
std::vector<CodiceColonna> Ordinati(const std::vector<Colonna6>& colonne) {
  std::vector<CodiceColonna> k;
  k.reserve(colonne.size());
  for (const Colonna6& c : colonne) k.push_back(CodiceDi(c));
  std::sort(k.begin(), k.end());
  return k;
}

bool Contiene(const std::vector<CodiceColonna>& ordinati, const Colonna6& c) {
  return std::binary_search(ordinati.begin(), ordinati.end(), CodiceDi(c));
}

// Substitutes the pairs in one column. False when a replacement number already stands in it (or
// two pairs would give one number twice): the column then stays as read.
bool Sostituisci(Colonna6& c, const ParametriOperazione& p) {
  Colonna6 nuova = c;
  bool cambiata = false;
  for (std::uint8_t& n : nuova) {
    for (std::size_t i = 0; i < p.daSostituire.size(); ++i) {
      if (p.daSostituire[i] <= 0 || n != p.daSostituire[i]) continue;
      for (int sost : p.sostituti)
        if (sost > 0 && std::find(c.begin(), c.end(), sost) != c.end()) return false;
      n = static_cast<std::uint8_t>(p.sostituti[i]);
      cambiata = true;
      break;
    }
  }
  if (!cambiata) return true;
  std::sort(nuova.begin(), nuova.end());
  if (std::adjacent_find(nuova.begin(), nuova.end()) != nuova.end()) return false;
  c = nuova;
  return true;
}

// "Confronta Colonne": the columns of the first system whose count of reference columns making
// each point value lies within its bounds.
template <typename Avanti>
bool ConfrontaPunti(const std::vector<Colonna6>& primo, const std::vector<Colonna6>& secondo,
                    const ParametriOperazione& p, std::vector<Colonna6>& out,
                    ConteggiOperazione& conta, Avanti&& avanti) {
  const auto tot = static_cast<std::int64_t>(secondo.size());
  const std::int64_t da = std::max<std::int64_t>(p.da, 1), a = std::min(p.a, tot);
  std::vector<Colonna6> rif;
  if (da <= a) rif.assign(secondo.begin() + (da - 1), secondo.begin() + a);
  std::array<std::array<bool, 7>, 7> ammessi{};
  for (std::size_t q = 0; q < 6; ++q)
    for (char d : p.consecutivi[q])
      if (d >= '0' && d <= '6') ammessi[q][static_cast<std::size_t>(d - '0')] = true;
  const bool corse = ConsecutivitaDifferenziata(p.consecutivi);
  auto tiene = [&](const std::array<std::int64_t, 7>& conteggi) {
    for (std::size_t q = 0; q < 7; ++q) {
      const std::int64_t lo = q < 6 ? p.minimoPunti[q] : 0, hi = q < 6 ? p.massimoPunti[q] : 0;
      if (conteggi[q] < lo || conteggi[q] > hi) return false;
    }
    return true;
  };
  // Without runs the counts by points are the subset tallies of the reference columns.
  std::optional<PunteggiSottoinsiemi> tallie;
  if (!corse && rif.size() >= kMinimoTallie) {
    int massimo = 6;
    for (const Colonna6& c : primo) massimo = std::max<int>(massimo, c[5]);
    for (const Colonna6& c : rif) massimo = std::max<int>(massimo, c[5]);
    std::vector<int> numeri(static_cast<std::size_t>(massimo));
    for (int i = 0; i < massimo; ++i) numeri[static_cast<std::size_t>(i)] = i + 1;
    tallie.emplace(std::move(numeri), 6, rif.front().data(), static_cast<std::int64_t>(rif.size()));
    if (!tallie->Tabelle()) tallie.reset();
  }
  std::vector<int> richiesti(6);
  for (const Colonna6& x : primo) {
    std::array<std::int64_t, 7> conteggi{};
    if (tallie) {
      for (std::size_t i = 0; i < 6; ++i) richiesti[i] = x[i];
      tallie->Visita(richiesti, [&](const int*, const PunteggiSottoinsiemi::Conteggi& c) {
        for (std::size_t q = 0; q < 6; ++q)
          if (ammessi[q][0]) conteggi[q] = c[q];
      });
    } else {
      for (const Colonna6& y : rif) {
        int punti = 0, corsa = 0;
        PuntiECorsa(x, y, corse, punti, corsa);
        if (ammessi[static_cast<std::size_t>(punti)][static_cast<std::size_t>(corsa)])
          ++conteggi[static_cast<std::size_t>(punti)];
      }
    }
    if (tiene(conteggi))
      out.push_back(x);
    else
      ++conta.eliminate;
    if (!avanti()) return false;
  }
  return true;
}

}  // namespace

const std::array<std::string_view, 14>& TestiOperazioni() { return kTesti; }

std::optional<OperazioneColonne> OperazioneDaTesto(std::string_view testo) {
  for (std::size_t i = 0; i < kTesti.size(); ++i)
    if (kTesti[i] == testo) return static_cast<OperazioneColonne>(i);
  return std::nullopt;
}

bool SoloPrimoSistema(OperazioneColonne op) {
  return op == OperazioneColonne::Spezza || op == OperazioneColonne::SostituzioneSegni ||
         op == OperazioneColonne::EliminaUguali || op == OperazioneColonne::Mescola;
}

void PuntiECorsa(const Colonna6& x, const Colonna6& y, bool corse, int& punti, int& corsa) {
  punti = corsa = 0;
  if (!corse) {
    for (std::uint8_t n : y) punti += std::find(x.begin(), x.end(), n) != x.end();
    return;
  }
  // Walks both columns together: a match moves on in both, a mismatch breaks the run.
  int run = 0;
  for (std::size_t m = 0; m < 6; ++m) {
    for (std::size_t k = 0; k < 6; ++k) {
      if (x[k] == y[m]) {
        ++run;
        ++punti;
        corsa = std::max(corsa, run);
        if (m == 5) return;
        ++m;
      } else {
        run = 0;
      }
    }
  }
}

bool ConsecutivitaDifferenziata(const std::array<std::string, 6>& consecutivi) {
  static constexpr std::string_view kCifre = "0123456";
  for (std::size_t p = 0; p < 6; ++p)
    if (consecutivi[p].size() < p + 1 ||
        consecutivi[p].compare(0, p + 1, kCifre.substr(0, p + 1)) != 0)
      return true;
  return false;
}

std::optional<std::vector<Colonna6>> CalcolaOperazione(
    OperazioneColonne op, const std::vector<Colonna6>& primo, const std::vector<Colonna6>& secondo,
    const ParametriOperazione& p, ConteggiOperazione& conta,
    const std::function<bool(std::int64_t)>& continua) {
  std::vector<Colonna6> out;
  std::int64_t fatte = 0;
  auto avanti = [&]() { return ++fatte % kPasso != 0 || !continua || continua(fatte); };
  // The columns of `da` kept (or left out) by their presence in `altro`.
  auto filtra = [&](const std::vector<Colonna6>& da, const std::vector<Colonna6>& altro,
                    bool presenti) {
    const std::vector<CodiceColonna> k = Ordinati(altro);
    for (const Colonna6& c : da) {
      if (Contiene(k, c) == presenti)
        out.push_back(c);
      else
        ++conta.eliminate;
      if (!avanti()) return false;
    }
    return true;
  };
  switch (op) {
    case OperazioneColonne::Confronta:
      if (!ConfrontaPunti(primo, secondo, p, out, conta, avanti)) return std::nullopt;
      break;
    case OperazioneColonne::Copertura1:
    case OperazioneColonne::Copertura2:
    case OperazioneColonne::Copertura3:
    case OperazioneColonne::Copertura4: {
      // Covered: sharing more than T = 5, 4, 3, 2 numbers with the first system or with a
      // column of the second kept before it.
      IndiceSottoinsiemi indice(
          7 - (static_cast<int>(op) - static_cast<int>(OperazioneColonne::Copertura1) + 1));
      for (const Colonna6& c : primo) indice.Aggiungi(c.data());
      for (const Colonna6& c : secondo) {
        if (indice.Contiene(c.data())) {
          ++conta.eliminate;
        } else {
          indice.Aggiungi(c.data());
          out.push_back(c);
        }
        if (!avanti()) return std::nullopt;
      }
      break;
    }
    case OperazioneColonne::Mescola: {
      Casuale proprio;
      Casuale& caso = p.caso ? *p.caso : proprio;
      const auto n = static_cast<std::int64_t>(primo.size());
      std::vector<bool> preso(primo.size(), false);
      out.reserve(primo.size());
      for (std::int64_t lavoro = 0; n > 0 && lavoro <= kFineMescola;) {
        const auto m = static_cast<std::size_t>(caso.Intero(0, n - 1));
        if (preso[m]) {
          lavoro += n;
          continue;
        }
        lavoro = 0;
        preso[m] = true;
        out.push_back(primo[m]);
        if (!avanti()) return std::nullopt;
      }
      for (std::size_t i = 0; i < primo.size(); ++i)
        if (!preso[i]) out.push_back(primo[i]);
      break;
    }
    case OperazioneColonne::Or:
      if (!filtra(primo, secondo, false)) return std::nullopt;
      out.insert(out.end(), secondo.begin(), secondo.end());
      break;
    case OperazioneColonne::And:
      if (!filtra(primo, secondo, true)) return std::nullopt;
      break;
    case OperazioneColonne::Sottrazione:
      if (!filtra(primo, secondo, false)) return std::nullopt;
      break;
    case OperazioneColonne::Xor:
      if (!filtra(primo, secondo, false) || !filtra(secondo, primo, false)) return std::nullopt;
      break;
    case OperazioneColonne::Somma:
      out.reserve(primo.size() + secondo.size());
      out.insert(out.end(), primo.begin(), primo.end());
      out.insert(out.end(), secondo.begin(), secondo.end());
      break;
    case OperazioneColonne::Spezza:
      for (std::int64_t l = std::max<std::int64_t>(p.da, 1);
           l <= std::min<std::int64_t>(p.a, static_cast<std::int64_t>(primo.size())); ++l)
        out.push_back(primo[static_cast<std::size_t>(l - 1)]);
      break;
    case OperazioneColonne::SostituzioneSegni:
      out.reserve(primo.size());
      for (std::size_t i = 0; i < primo.size(); ++i) {
        Colonna6 c = primo[i];
        const auto l = static_cast<std::int64_t>(i) + 1;
        if (l >= p.da && l <= p.a && !Sostituisci(c, p)) ++conta.nonModificate;
        out.push_back(c);
        if (!avanti()) return std::nullopt;
      }
      break;
    case OperazioneColonne::EliminaUguali: {
      // Each column kept at its first occurrence: sort the positions by code, keep the first.
      std::vector<std::pair<CodiceColonna, std::uint32_t>> k;
      k.reserve(primo.size());
      for (std::size_t i = 0; i < primo.size(); ++i)
        k.emplace_back(CodiceDi(primo[i]), static_cast<std::uint32_t>(i));
      std::sort(k.begin(), k.end());
      std::vector<bool> tieni(primo.size(), false);
      for (std::size_t i = 0; i < k.size(); ++i) {
        if (i == 0 || k[i].first != k[i - 1].first)
          tieni[k[i].second] = true;
        else
          ++conta.eliminate;
        if (!avanti()) return std::nullopt;
      }
      for (std::size_t i = 0; i < primo.size(); ++i)
        if (tieni[i]) out.push_back(primo[i]);
      break;
    }
  }
  return out;
}

LetturaSistema LeggiColonneSistema(Stato& s, const std::string& nome, bool completo,
                                   std::vector<Colonna6>& colonne, Avanzamento& av) {
  using Lettura = LetturaSistema;
  VoceSistema v;
  std::error_code ec;
  const fs::path sse = s.dati.Percorso("kvz/" + nome + ".sse");
  // A file the disk would not give: its read notice, not a tampered system.
  auto nonLetto = [&](const std::string& estensione, int numero) {
    if (!ErroreDiLettura(numero)) return Lettura::Guasto;
    MostraAvviso(s, AvvisoFileNonLetto("kvz/" + nome + estensione, numero));
    return Lettura::Illeggibile;
  };
  int numero = 0;
  if (nome.empty() || !fs::is_regular_file(sse, ec)) return Lettura::Guasto;
  if (CoppiaInDubbio(s, nome)) return Lettura::InDubbio;
  if (!LeggiTestaSistema(sse, v, s.dati.Strato(), &numero)) return nonLetto(".sse", numero);
  if (v.colonne <= 0) return Lettura::Vuoto;
  LettoreFileColonne f;
  if (!f.Apri(s.dati.Percorso("kvz/" + nome + ".cna"), s.gioco.NumeriGioco, s.dati.Strato()))
    return nonLetto(".cna", f.Errore());
  colonne.clear();
  colonne.reserve(static_cast<std::size_t>(std::min<std::int64_t>(v.colonne, 1 << 24)));
  Colonna6 c;
  while (static_cast<std::int64_t>(colonne.size()) < v.colonne) {
    const auto e = f.Prossima(c);
    if (e == LettoreFileColonne::Esito::Danneggiato) return nonLetto(".cna", f.Errore());
    if (e == LettoreFileColonne::Esito::Fine) return completo ? Lettura::Guasto : Lettura::Letto;
    colonne.push_back(c);
    if (colonne.size() % kPasso == 0) {
      av.Cedi();
      if (s.esecuzione.CalcoloAnnullato) return Lettura::Letto;
    }
  }
  return Lettura::Letto;
}

std::optional<std::int64_t> ColonneDichiarate(Stato& s, const std::string& nome) {
  VoceSistema v;
  int numero = 0;
  if (LeggiTestaSistema(s.dati.Percorso("kvz/" + nome + ".sse"), v, s.dati.Strato(), &numero))
    return v.colonne;
  if (!ErroreDiLettura(numero)) return 0;
  MostraAvviso(s, AvvisoFileNonLetto("kvz/" + nome + ".sse", numero));
  return std::nullopt;
}

namespace {

void Avvisa(Stato& s, const std::string& titolo, std::vector<std::string> righe) {
  Avviso a;
  a.codice = 113;
  a.titolo = titolo;
  for (std::size_t i = 0; i < righe.size() && i + 1 < a.righe.size(); ++i)
    a.righe[i + 1] = std::move(righe[i]);
  MostraAvviso(s, a);
}

void AvvisoManomesso(Stato& s) {
  Avvisa(s, "Sistema non....?", {"Sistema non elaborato,", "inesistente o manomesso."});
}

// A system's settings file as the result's forecast takes it: the states, 0 where its values
// cannot be read, and the forecast line as it stands, for a copy of it (nullopt when the file does
// not read as a system).
struct PronosticoSistema {
  std::array<std::uint8_t, 91> stati{};
  std::optional<std::string> riga;
};

// Nullopt when the file itself cannot be read, after the read notice where the disk would not give
// it (`avvisato`): a result with no forecast would be saved as if it had none.
std::optional<PronosticoSistema> LeggiPronostico(Stato& s, const std::string& nome,
                                                 bool& avvisato) {
  const std::string file = "kvz/" + nome + ".sse";
  LettoreTesto t;
  if (!t.Apri(s.dati.Percorso(file), kMassimoFileTesto, s.dati.Strato())) {
    if (t.Illeggibile()) {
      MostraAvviso(s, AvvisoFileNonLetto(file, t.Errore()));
      avvisato = true;
    }
    return std::nullopt;
  }
  PronosticoSistema p;
  LettoreTesto verifica = t;
  ContenutoSistema c;
  if (!LeggiTestoSistema(verifica, c, s.gioco.NumeriGioco, s.colonne.CapacitaColonne, true, nullptr,
                         nullptr))
    return p;
  p.stati = c.StatoNumeri;
  for (int k = 0; k < 20; ++k)
    if (!t.LeggiIntero()) return p;
  p.riga = t.LeggiRiga();
  return p;
}

// Header, forecast and description; the header as a print statement with a comma after its
// 10th value. riga2, when given, stands for the forecast line unchanged.
std::string TestoTreRighe(const Stato& s, ContenutoSistema& c, std::int64_t colonne,
                          const std::string& descrizione,
                          const std::optional<std::string>& riga2 = std::nullopt) {
  c.DifferenzaColonne = 0;
  c.ColonneCondizionate = c.ColonneInMemoria = c.ColonneTotali = colonne;
  c.DescrizioneSistema = descrizione;
  std::string testo = TestoFileSistema(c, s.gioco.NumeriGioco, true);
  std::vector<std::string> righe;
  for (std::size_t da = 0; righe.size() < 3 && da < testo.size();) {
    const std::size_t a = testo.find('\n', da);
    if (a == std::string::npos) break;
    righe.push_back(testo.substr(da, a + 1 - da));
    da = a + 1;
  }
  if (righe.empty()) return testo;
  std::string& prima = righe[0];
  std::size_t i = 0;
  for (int valori = 0; valori < 10 && i < prima.size(); ++valori) {
    while (i < prima.size() && prima[i] == ' ') ++i;
    while (i < prima.size() && prima[i] != ' ' && prima[i] != '\r' && prima[i] != '\n') ++i;
  }
  if (i < prima.size() && prima[i] == ' ') {
    std::string inizio = prima.substr(0, i + 1);
    AllaZonaSeguente(inizio);
    prima = inizio + prima.substr(i + 1);
  }
  if (riga2 && righe.size() > 1) righe[1] = *riga2 + "\r\n";
  std::string out;
  for (const std::string& r : righe) out += r;
  return out;
}

// The three lines of the result's settings file: header with the count, the forecast by the
// family of the operation, "Sistema Colonnare".
std::optional<std::string> TestoImpostazioniRisultato(Stato& s, const RichiestaOperazione& r,
                                                      std::int64_t colonne, bool& avvisato) {
  const int n = s.gioco.NumeriGioco;
  ContenutoSistema c;
  const auto letto = LeggiPronostico(s, r.primo, avvisato);
  if (!letto) return std::nullopt;
  const auto& primo = letto->stati;
  switch (r.op) {
    case OperazioneColonne::Or:
    case OperazioneColonne::Xor:
    case OperazioneColonne::And:
    case OperazioneColonne::Copertura1:
    case OperazioneColonne::Copertura2:
    case OperazioneColonne::Copertura3:
    case OperazioneColonne::Copertura4:
    case OperazioneColonne::Somma:
      return TestoImpostazioniUnite(s, r.primo, r.secondo, colonne, "Sistema Colonnare", &avvisato);
    case OperazioneColonne::SostituzioneSegni: {
      for (int k = 1; k <= n; ++k) c.StatoNumeri[k] = primo[k] == 1 ? 1 : 0;
      const auto& p = r.parametri;
      for (std::size_t i = 0; i < p.daSostituire.size(); ++i) {
        const int da = p.daSostituire[i], con = p.sostituti[i];
        if (da > 0 && da <= n && con > 0 && con <= n && c.StatoNumeri[da] > 0) {
          c.StatoNumeri[con] = 1;
          c.StatoNumeri[da] = 0;
        }
      }
      break;
    }
    default:
      c.StatoNumeri = primo;
      return TestoTreRighe(s, c, colonne, "Sistema Colonnare", letto->riga);
  }
  return TestoTreRighe(s, c, colonne, "Sistema Colonnare");
}

}  // namespace

std::optional<std::string> TestoImpostazioniUnite(Stato& s, const std::string& primo,
                                                  const std::string& secondo, std::int64_t colonne,
                                                  const std::string& descrizione, bool* avvisato) {
  ContenutoSistema c;
  bool scarto = false;
  if (!avvisato) avvisato = &scarto;
  const auto sa = LeggiPronostico(s, primo, *avvisato);
  const auto sb = sa ? LeggiPronostico(s, secondo, *avvisato) : std::nullopt;
  if (!sa || !sb) return std::nullopt;
  const auto &a = sa->stati, &b = sb->stati;
  for (std::size_t k = 1; k < a.size(); ++k)
    c.StatoNumeri[k] = (a[k] == 2 || b[k] == 2) ? 2 : (a[k] == 1 || b[k] == 1) ? 1 : 0;
  return TestoTreRighe(s, c, colonne, descrizione);
}

RisultatoOperazione EseguiOperazioneColonne(Stato& s, const RichiestaOperazione& r,
                                            Avanzamento& av) {
  RisultatoOperazione out;
  s.esecuzione.CalcoloAnnullato = 0;
  const int n = s.gioco.NumeriGioco;
  const ParametriOperazione& p = r.parametri;
  if (r.op == OperazioneColonne::SostituzioneSegni) {
    for (std::size_t i = 0; i < p.daSostituire.size(); ++i) {
      const int a = p.daSostituire[i], b = p.sostituti[i];
      if ((a > 0) != (b > 0) || a < 0 || b < 0 || a > n || b > n) {
        Avvisa(s, "Segno Mancante o Uguale",
               {"Controllare la sostituzione dei segni.", "inserire nella casella accanto il segno",
                "che si vuole cambiare"});
        return out;
      }
    }
  }
  if (!NomeRisultatoAccettato(s, r)) return out;
  // The result must not leave the systems folder nor replace a system being read.
  const bool solo = SoloPrimoSistema(r.op);
  if (r.risultato.find_first_of("/\\:") != std::string::npos ||
      r.primo.find_first_of("/\\:") != std::string::npos ||
      r.secondo.find_first_of("/\\:") != std::string::npos) {
    AvvisoManomesso(s);
    return out;
  }
  const bool copertura =
      r.op >= OperazioneColonne::Copertura1 && r.op <= OperazioneColonne::Copertura4;
  if (r.op == OperazioneColonne::Confronta)
    for (const std::string& cifre : p.consecutivi)
      if (cifre.find_first_not_of("0123456") != std::string::npos) {
        AvvisoManomesso(s);
        return out;
      }
  // The reference system of coverage and of the points comparison is bounded by the capacity.
  if (copertura || r.op == OperazioneColonne::Confronta) {
    const std::string& nome = copertura ? r.primo : r.secondo;
    VoceSistema v;
    if (LeggiTestaSistema(s.dati.Percorso("kvz/" + nome + ".sse"), v, s.dati.Strato()) &&
        v.colonne > s.colonne.CapacitaColonne) {
      Avvisa(s, "Colonne N° = " + TestoNumeroSenzaCoda(v.colonne),
             {copertura ? "Il primo sistema nella riduzione"
                        : "Il secondo sistema nel confronta colonne",
              "non deve superare le" + TestoNumeroSenzaCoda(s.colonne.CapacitaColonne)});
      return out;
    }
  }
  // A short first system is no failure where the operation only walks it once; coverage takes
  // what either file holds.
  const bool primoCompleto =
      !(r.op == OperazioneColonne::Or || r.op == OperazioneColonne::And ||
        r.op == OperazioneColonne::Sottrazione || r.op == OperazioneColonne::EliminaUguali ||
        r.op == OperazioneColonne::Confronta || r.op == OperazioneColonne::Mescola || copertura);
  using Lettura = LetturaSistema;
  std::vector<Colonna6> primo, secondo;
  Lettura l1 = LeggiColonneSistema(s, r.primo, primoCompleto, primo, av);
  Lettura l2 = Lettura::Letto;
  if (l1 == Lettura::Letto && !s.esecuzione.CalcoloAnnullato && !solo)
    l2 = LeggiColonneSistema(s, r.secondo, !copertura, secondo, av);
  if (s.esecuzione.CalcoloAnnullato) {
    out.esito = EsitoOperazione::Fermata;
    return out;
  }
  // Its notice given.
  for (const Lettura l : {l1, l2})
    if (l == Lettura::Illeggibile || l == Lettura::InDubbio) return out;
  if (l1 == Lettura::Vuoto || l2 == Lettura::Vuoto) {
    Avvisa(s, "Un sistema non e stato elaborato:",
           {"Uno dei due sistemi non contiene", "nessuna colonna, operazione annullata."});
    return out;
  }
  if (l1 != Lettura::Letto || l2 != Lettura::Letto) {
    AvvisoManomesso(s);
    return out;
  }
  const std::int64_t totale = static_cast<std::int64_t>(primo.size() + secondo.size());
  auto risultato = CalcolaOperazione(r.op, primo, secondo, p, out.conta, [&](std::int64_t fatte) {
    av.Progresso(fatte, totale);
    av.Cedi();
    return !s.esecuzione.CalcoloAnnullato;
  });
  if (!risultato) {
    out.esito = EsitoOperazione::Fermata;
    return out;
  }
  out.colonne = static_cast<std::int64_t>(risultato->size());
  // Columns first, then the settings; a failure of the second puts the old columns file back.
  const fs::path cna = s.dati.Percorso("kvz/" + r.risultato + ".cna");
  const fs::path sse = s.dati.Percorso("kvz/" + r.risultato + ".sse");
  bool avvisato = false;
  const auto impostazioni = TestoImpostazioniRisultato(s, r, out.colonne, avvisato);
  if (!impostazioni) {
    if (!avvisato) AvvisoManomesso(s);
    return out;
  }
  VersionePrecedente prima(s.dati.Strato(), {cna, sse});
  std::string errore;
  if (prima.Errore() || !ScriviFileColonne(s.dati.Strato(), cna, *risultato, &errore) ||
      !ScriviFileSicuro(s.dati.Strato(), sse, Cp1252DaUtf8(*impostazioni), &errore)) {
    prima.Rimetti();
    if (!AvvisoInsiemeNonLetto(s, prima)) AvvisoManomesso(s);
    return out;
  }
  if (!prima.Conferma()) {
    if (!AvvisoInsiemeNonLetto(s, prima)) AvvisoManomesso(s);
    return out;
  }
  if (out.conta.nonModificate > 0) {
    Avviso a;
    a.titolo = "Avviso:";
    a.righe = {"non e stato possibile Modificare",
               "il numero in = [ " + std::to_string(out.conta.nonModificate) + "]  Colonne",
               "Per il semplice motivo che il numero ",
               "che si vuole inserire e presente nella colonna."};
    MostraAvviso(s, a);
  }
  out.esito = EsitoOperazione::Fatta;
  return out;
}

bool NomeRisultatoAccettato(Stato& s, const RichiestaOperazione& r) {
  const std::string nome = MinuscoloAscii(r.risultato);
  if (nome.empty()) return false;
  if (nome == "archivio") {
    Avvisa(s, "Avviso:",
           {"Non e possibile salvare un sistema col nome ''archivio''",
            "Cambiare nome a questo sistema.. grazie!!"});
    return false;
  }
  if (nome == MinuscoloAscii(r.primo) ||
      (!SoloPrimoSistema(r.op) && nome == MinuscoloAscii(r.secondo))) {
    Avviso a;
    a.titolo = "Unisci sistemi:";
    a.righe = {"Non e possibile cambiare con", "lo stesso nome di uno dei due sistemi,",
               "Immettere un nome diverso dai", "due sistemi da voler confrontare!"};
    MostraAvviso(s, a);
    return false;
  }
  // Writing over the loaded system's files would leave memory and files apart.
  if (nome == MinuscoloAscii(s.esecuzione.NomeSistema)) {
    Avvisa(s, "Avviso:",
           {"Non e possibile salvare un sistema col nome", "del sistema in corso.",
            "Cambiare nome a questo sistema.. grazie!!"});
    return false;
  }
  return true;
}

std::vector<SistemaConfrontabile> ElencaSistemiConfrontabili(Stato& s) {
  std::vector<SistemaConfrontabile> out;
  TesteIlleggibili illeggibili(s);
  for (const std::string& nome : ElencaFileCartella(s, "kvz", ".cna")) {
    VoceSistema v;
    std::error_code ec;
    const fs::path sse = s.dati.Percorso("kvz/" + nome + ".sse");
    if (fs::is_regular_file(sse, ec) && illeggibili.Leggi(sse, v) && v.colonne > 0)
      out.push_back({nome, v.colonne});
  }
  illeggibili.Avvisa();
  return out;
}

std::optional<std::array<std::int64_t, 91>> ContaSegniSistema(
    Stato& s, const std::string& nome, const std::function<bool(std::int64_t)>& continua) {
  VoceSistema v;
  std::error_code ec;
  const fs::path sse = s.dati.Percorso("kvz/" + nome + ".sse");
  // A file the disk would not give: its read notice, not counts of nothing.
  auto nonLetto = [&](const std::string& estensione, int numero) {
    if (ErroreDiLettura(numero))
      MostraAvviso(s, AvvisoFileNonLetto("kvz/" + nome + estensione, numero));
    return std::nullopt;
  };
  int numero = 0;
  if (nome.empty() || nome.find_first_of("/\\:") != std::string::npos ||
      !fs::is_regular_file(sse, ec))
    return std::nullopt;
  if (!LeggiTestaSistema(sse, v, s.dati.Strato(), &numero)) return nonLetto(".sse", numero);
  LettoreFileColonne f;
  if (!f.Apri(s.dati.Percorso("kvz/" + nome + ".cna"), 90, s.dati.Strato()))
    return nonLetto(".cna", f.Errore());
  std::array<std::int64_t, 91> conta{};
  Colonna6 c;
  for (std::int64_t j = 1; j <= v.colonne; ++j) {
    const auto e = f.Prossima(c);
    if (e == LettoreFileColonne::Esito::Danneggiato) return nonLetto(".cna", f.Errore());
    if (e == LettoreFileColonne::Esito::Fine) break;
    for (std::uint8_t x : c) ++conta[x];
    if (j % 101 == 0 && continua && !continua(j)) return std::nullopt;
  }
  return conta;
}

}  // namespace zef
