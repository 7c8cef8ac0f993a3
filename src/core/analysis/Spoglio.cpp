#include "core/analysis/Spoglio.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>

#include "core/archive/Archivio.h"
#include "core/base/CartellaDati.h"
#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/state/DepositoColonne.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

constexpr int kRigheMassime = 10'001;

int NumeriTabellone(const Stato& s) { return std::clamp(s.gioco.NumeriGioco, 0, 48); }

std::string Conteggio(std::int64_t v) { return TestoNumeroSenzaCoda(v); }

}  // namespace

int ContaEstratti(const Stato& s) {
  int k = 0;
  for (int n = 1; n <= 90; ++n) k += s.spoglio.NumeriEstratti[n] == 1;
  return k;
}

void SegnaNumeroEstratto(Stato& s, int n, int modo) {
  if (n < 1 || n > 48) return;
  auto& m = s.spoglio.NumeriEstratti;
  const std::int32_t prima = m[n];
  switch (modo) {
    case 0:
      if (prima == 2) {
        m[0] = 0;
        m[n] = 0;
      }
      if (m[n] == 0) {
        if (ContaEstratti(s) < 6) m[n] = 1;
      } else if (prima == 1) {
        m[n] = 0;
      }
      break;
    case 1:
      if (ContaEstratti(s) < 6) {
        m[n] = 1;
        if (prima == 2) m[0] = 0;
      }
      break;
    case 2:
      m[n] = 0;
      if (prima == 2) m[0] = 0;
      break;
    default:
      break;
  }
}

void CancellaColonnaEstratta(Stato& s) {
  auto& m = s.spoglio.NumeriEstratti;
  for (int n = 1; n <= NumeriTabellone(s); ++n) m[n] = 0;
  m[0] = 0;
}

bool ColonnaCasuale(Stato& s, const std::array<std::uint8_t, 91>& pronostico, bool conFisse,
                    Casuale& caso, bool* debug) {
  auto inPronostico = [&pronostico](int n) { return pronostico[static_cast<std::size_t>(n)] > 0; };
  auto& m = s.spoglio.NumeriEstratti;
  const int numeri = NumeriTabellone(s);
  for (int n = 1; n <= numeri; ++n) m[n] = 0;
  int p = 0;
  for (int n = 1; n <= numeri; ++n) p += inPronostico(n);
  int q = std::min({p, 6, static_cast<int>(s.spoglio.NumeriSpoglio)});
  int f = 0;
  if (conFisse)
    for (int n = 1; n <= numeri; ++n)
      if (pronostico[static_cast<std::size_t>(n)] == 2) {
        m[n] = 1;
        --q;
        ++f;
      }
  if (debug) *debug = q + f >= 6;
  auto liberi = [&] {
    for (int n = 1; n <= numeri; ++n)
      if (inPronostico(n) && m[n] == 0) return true;
    return false;
  };
  auto estrai = [&] {
    while (true) {
      int n = static_cast<int>(caso.Intero(1, numeri));
      if (inPronostico(n) && m[n] == 0) return n;
    }
  };
  for (int i = 0; i < q; ++i) {
    if (!liberi()) return false;
    m[estrai()] = 1;
  }
  m[0] = 0;
  if (s.spoglio.NumeriSpoglio >= 5 && p > 6 && liberi()) {
    int n = estrai();
    m[n] = 2;
    m[0] = n;
  }
  return true;
}

bool SalvaColonnaVincente(const Stato& s) {
  // The close saves it: a file the opening could not read keeps what it holds.
  if (!SalvabileSopra(s, kFileColonnaVincente)) return false;
  ScrittoreTesto w;
  for (int n = 1; n <= NumeriTabellone(s); ++n) w.Numero(s.spoglio.NumeriEstratti[n]);
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileColonnaVincente));
}

void CaricaColonnaVincente(Stato& s) {
  auto& m = s.spoglio.NumeriEstratti;
  LettoreTesto f;
  if (ApriFileDati(s, f, kFileColonnaVincente, 1u << 20, Riscrittura::Si)) {
    for (int n = 1; n <= NumeriTabellone(s) && !f.FineFile(); ++n) {
      auto v = f.LeggiIntero();
      if (v && *v >= INT32_MIN && *v <= INT32_MAX) m[n] = static_cast<std::int32_t>(*v);
    }
  }
  // Marks read as they stand: only values that name a number survive (as the old reader did).
  for (int n = 1; n <= NumeriTabellone(s); ++n)
    if (m[n] < 1 || m[n] > NumeriTabellone(s)) m[n] = 0;
}

bool UscitaRinviata(StatoCorsa& stato) {
  if (stato != StatoCorsa::Avvio) return false;
  stato = StatoCorsa::Esci;
  return true;
}

bool UscitaDopoLaCorsa(StatoCorsa& stato) {
  if (stato != StatoCorsa::Esci) return false;
  stato = StatoCorsa::Inattivo;
  return true;
}

RigaGriglia TestaGrigliaVincite() {
  const std::vector<std::string> testa = TestaGriglia(kTabellaVincite);
  RigaGriglia r;
  std::copy(testa.begin(), testa.end(), r.begin());
  return r;
}

void ImpostaGrigliaVincite(CorsaSpoglio& c) {
  c.righe.assign(1, TestaGrigliaVincite());
  c.RigheGriglia = kRigheGrigliaVincite;
}

namespace {

// The grid grows as rows are written.
RigaGriglia& Riga(CorsaSpoglio& c, int r) {
  if (static_cast<int>(c.righe.size()) <= r) c.righe.resize(r + 1);
  return c.righe[r];
}

void BarraProporzionale(CorsaSpoglio& c, int classe, std::int64_t totale) {
  if (totale <= 0) return;
  int h = static_cast<int>(ArrotondaPari(static_cast<double>(c.ConteggioPunti[classe]) * 3490.0 /
                                         static_cast<double>(totale)));
  c.altezzaBarra[classe] = h;
  c.topBarra[classe] = 4305 - h;
  c.SpogRis[classe] = Conteggio(c.ConteggioPunti[classe]);
}

void AvvisoSistemaInesistente(Stato& s, const std::string& sistema, bool sviluppo) {
  const std::string nome = sistema + ".cna";
  Avviso a;
  a.codice = 113;
  a.titolo = "Sistema inesistente  = " + nome;
  if (sviluppo) {
    a.righe[1] = "Il sistema = " + nome;
    a.righe[2] = "non e sviluppato,";
    a.righe[3] = "sviluppare il sistema prima!";
  } else {
    a.righe = {" ", " ", "Mancante o manomesso!", " "};
  }
  MostraAvviso(s, a);
}

int Punti(const Stato& s, const Colonna6& col) {
  int h = 0;
  for (int i = 0; i < 6; ++i) h += s.spoglio.NumeriEstratti[col[i]] == 1;
  return h;
}

bool Ferma(const CorsaSpoglio& c) {
  return c.stato == StatoCorsa::Stop || c.stato == StatoCorsa::Esci;
}

}  // namespace

void EseguiSpoglio(Stato& s, CorsaSpoglio& c, const std::string& nome,
                   const ProgressoSpoglio& progresso) {
  ImpostaGrigliaVincite(c);
  c.primaRigaVisibile = 1;
  c.stato = StatoCorsa::Avvio;
  for (int k = 0; k <= 6; ++k) {
    c.barraVisibile[k] = true;
    c.altezzaBarra[k] = 15;
    c.topBarra[k] = 4305 - 15;
    c.SpogRis[k] = "0";
    c.ConteggioPunti[k] = 0;
  }
  const std::int64_t totale = std::max<std::int64_t>(0, s.colonne.ColonneTotali);
  std::int64_t intervallo =
      totale > 2000 ? static_cast<std::int64_t>(ArrotondaPari(static_cast<double>(totale) / 1000.0))
                    : 0;
  int usate = 0;  // data rows of the grid in use
  int schedina = 0, inSchedina = 0;
  bool troppe = false;
  // The columns of each class in the slip so far, four bits a class (a slip has five columns).
  std::uint32_t perSchedina = 0;
  auto vincente = [&] { return (perSchedina >> 8) != 0; };
  auto scriviSchedina = [&](bool conLimite) {
    if (usate >= kRigheMassime) {
      // Written once: every later winning slip would write the same texts again.
      if (!conLimite || troppe) return;
      troppe = true;
      RigaGriglia& r = Riga(c, kRigheMassime);
      r[1] = "Troppe";
      r[2] = "vincite";
      r[3] = "fine...!";
      r[4] = "avanzamento";
      r[5] = "";
      return;
    }
    RigaGriglia& r = Riga(c, ++usate);
    for (int k = 2; k <= 6; ++k)
      if (const std::uint32_t v = (perSchedina >> (4 * k)) & 15u; v > 0) r[k] = Conteggio(v);
    r[kColonnaSchedine] = Conteggio(schedina);
    r[0] = nome;
  };
  auto fineSchedina = [&] {
    ++schedina;
    inSchedina = 0;
    if (!troppe && vincente()) scriviSchedina(true);
    perSchedina = 0;
  };
  // A column of the slip has been counted.
  auto finoSchedina = [&] {
    if (++inSchedina == 5) fineSchedina();
  };

  // The bars follow every column, but they are seen only when the window is told (it repaints
  // and yields) and at the end: a class of 3 or more brings its bar up to date then, as each of
  // its columns would. The window is told only at the progress steps: a drawn column that scores
  // 3 in one column of 50 would otherwise yield hundreds of thousands of times in a large system.
  std::array<std::int64_t, 7> conta{}, contatoriBassi{};
  unsigned visti = 0;     // classes of 3 or more since the bars were last brought up to date
  unsigned maiVisti = 0;  // and since the start
  auto aggiornaBarre = [&] {
    c.ConteggioPunti = conta;
    for (int h = 3; h <= 4; ++h)
      if (visti & (1u << h)) BarraProporzionale(c, h, totale);
    // The rare classes jump to a fixed height at once, so that a win shows immediately.
    for (int h = 5; h <= 6; ++h)
      if (visti & (1u << h)) {
        c.topBarra[h] = h == 5 ? 2220 : 1520;
        c.altezzaBarra[h] = h == 5 ? 2090 : 2790;
        c.SpogRis[h] = Conteggio(conta[h]);
      }
    maiVisti |= visti;
    visti = 0;
  };

  if (totale > 0) {
    SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti), s.dati.Strato());
    // The points of each number drawn; a number past 90 scores enough to tell a damaged system
    // from a sum of six.
    constexpr unsigned kFuori = 16;
    std::array<std::uint8_t, 256> punti{};
    for (unsigned v = 0; v < punti.size(); ++v)
      punti[v] = static_cast<std::uint8_t>(v > 90 ? kFuori : s.spoglio.NumeriEstratti[v] == 1);
    // By two numbers at once, as the two bytes of a row stand in memory: three lookups a column.
    std::vector<std::uint8_t> coppie(1u << 16);
    for (unsigned v = 0; v < coppie.size(); ++v) {
      const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
      std::uint16_t k;
      std::memcpy(&k, b, 2);
      coppie[k] = static_cast<std::uint8_t>(punti[b[0]] + punti[b[1]]);
    }
    const std::uint8_t* const perCoppia = coppie.data();
    auto classe = [perCoppia](const std::uint8_t* r) {
      std::uint32_t a;
      std::uint16_t b;
      std::memcpy(&a, r, 4);
      std::memcpy(&b, r + 4, 2);
      const bool piccolo = std::endian::native == std::endian::little;
      const auto p0 = static_cast<std::uint16_t>(piccolo ? a : a >> 16);
      const auto p1 = static_cast<std::uint16_t>(piccolo ? a >> 16 : a);
      return unsigned{perCoppia[p0]} + perCoppia[p1] + perCoppia[b];
    };
    // One column more of each class: in nine-bit fields for a run, in four-bit ones for a slip.
    std::array<std::uint64_t, 7> piuUna{};
    std::array<std::uint32_t, 7> piuUnaSchedina{};
    for (unsigned h = 0; h <= 6; ++h) {
      piuUna[h] = std::uint64_t{1} << (9 * h);
      piuUnaSchedina[h] = 1u << (4 * h);
    }
    std::int64_t dalPasso = 0;  // columns since the last progress step
    bool ferma = false, finita = false;
    std::array<std::uint8_t, 511> classi;
    Colonna6 col{};
    for (std::int64_t n = 0; n < totale && !finita;) {
      // The matrix a run of rows at a time, then the overflow file a column at a time.
      std::int64_t quante = 0;
      const std::uint8_t* righe = seq.RigheInMemoria(totale - n, quante);
      if (!righe && seq.Prossima(col)) {
        righe = col.data();
        quante = 1;
      }
      bool danneggiata = !righe;
      for (std::int64_t j = 0; j < quante && !danneggiata && !finita;) {
        // Columns that no step can fall in: no low class reaches the interval, nor do the
        // columns since the last step; once they have, up to the next column of 3 or more, which
        // steps (such columns come in long runs of the enumeration order, and long runs
        // without). Counted in registers, at most 511 at a time.
        const bool inAttesa = dalPasso >= intervallo;
        std::int64_t libere =
            std::min({intervallo - contatoriBassi[0], intervallo - contatoriBassi[1],
                      intervallo - contatoriBassi[2], quante - j, std::int64_t{511}});
        if (!inAttesa) libere = std::min(libere, intervallo - dalPasso);
        if (ferma) libere = 0;
        const unsigned tetto = inAttesa ? 3 : kFuori;
        if (libere > 0) {
          // The classes first, then the slips: each loop keeps what it adds up in registers.
          std::uint64_t campi = 0;
          std::int64_t fatte = 0;
          for (const std::uint8_t* r = righe + 6 * j; fatte < libere; ++fatte, r += 6) {
            const unsigned h = classe(r);
            if (h >= tetto) break;
            campi += piuUna[h];
            classi[static_cast<std::size_t>(fatte)] = static_cast<std::uint8_t>(h);
          }
          // A slip's columns at once: the slip in hand to its end, then whole slips.
          std::int64_t k = 0;
          for (; k < fatte && inSchedina > 0; ++k) {
            perSchedina += piuUnaSchedina[classi[static_cast<std::size_t>(k)]];
            if (++inSchedina == 5) fineSchedina();
          }
          for (; k + 5 <= fatte; k += 5) {
            const std::uint8_t* q = classi.data() + k;
            const std::uint32_t cinque = piuUnaSchedina[q[0]] + piuUnaSchedina[q[1]] +
                                         piuUnaSchedina[q[2]] + piuUnaSchedina[q[3]] +
                                         piuUnaSchedina[q[4]];
            if (!troppe && (cinque >> 8) != 0) {
              perSchedina = cinque;
              fineSchedina();
            } else {
              ++schedina;
            }
          }
          for (; k < fatte; ++k) {
            perSchedina += piuUnaSchedina[classi[static_cast<std::size_t>(k)]];
            ++inSchedina;
          }
          for (unsigned h = 0; h <= 6; ++h) {
            const auto v = static_cast<std::int64_t>((campi >> (9 * h)) & 511u);
            conta[h] += v;
            if (h <= 2)
              contatoriBassi[h] += v;
            else if (v > 0)
              visti |= 1u << h;
          }
          dalPasso += fatte;
          j += fatte;
          if (fatte == libere) continue;
        }
        // One column as it comes, a step perhaps.
        const std::uint8_t* r = righe + 6 * j;
        const unsigned h = classe(r);
        if (h >= kFuori) {
          danneggiata = true;
          break;
        }
        ++j;
        ++conta[h];
        perSchedina += piuUnaSchedina[h];
        visti |= (1u << h) & 0x78u;
        finoSchedina();
        // The column counted when a stop is seen stays counted.
        if (ferma) {
          finita = true;
          quante = j;
          break;
        }
        ++dalPasso;
        // The low classes step when their own count passes the interval, the others when the
        // columns since the last step do.
        const std::int64_t contati = h <= 2 ? ++contatoriBassi[h] : dalPasso;
        if (contati > intervallo) {
          aggiornaBarre();
          if (h <= 2) {
            BarraProporzionale(c, static_cast<int>(h), totale);
            contatoriBassi[h] = 0;
          }
          dalPasso = 0;
          if (progresso) progresso(static_cast<int>(h));
          ferma = Ferma(c);
        }
      }
      if (danneggiata) {
        aggiornaBarre();
        AvvisoSistemaInesistente(s, nome, true);
        c.stato = StatoCorsa::Esci;
        return;
      }
      n += quante;
    }
  }
  aggiornaBarre();
  const int limite = maiVisti & (1u << 5) ? 4 : maiVisti & (1u << 6) ? 5 : 6;
  if (inSchedina >= 1 && inSchedina <= 4) {
    ++schedina;
    if (vincente() && usate < kRigheMassime) scriviSchedina(false);
  }
  c.rigaTotali = usate + 1;
  RigaGriglia& tot = Riga(c, c.rigaTotali);
  tot[0] = "Vincite";
  for (int k = 1; k <= 6; ++k) tot[k] = Conteggio(c.ConteggioPunti[k]);
  tot[kColonnaSchedine] = "0";
  for (int k = 0; k <= limite; ++k)
    if (c.ConteggioPunti[k] != 0) BarraProporzionale(c, k, totale);
  if (c.rigaTotali > 14) c.primaRigaVisibile = c.rigaTotali - 13;
  if (c.stato != StatoCorsa::Esci) c.stato = StatoCorsa::Inattivo;
  if (c.rigaTotali + 1 < 10'000) c.RigheGriglia = c.rigaTotali + 1;
  for (int k = 0; k <= 6; ++k)
    if (c.altezzaBarra[k] < 30) c.barraVisibile[k] = false;
}

namespace {

std::string Minuscolo(std::string t) { return MinuscoloAscii(std::move(t)); }

void ScriviRigaSistema(CorsaSpoglio& c, int& contatore, const std::string& etichetta,
                       const std::array<std::int64_t, 7>& punti, const std::string& colonne,
                       bool salvato) {
  RigaGriglia& r = Riga(c, contatore);
  r[0] = "   Vincite   " + etichetta;
  for (int k = 1; k <= 6; ++k) r[k] = Conteggio(punti[k]);
  r[kColonnaSchedine] = colonne;
  if (salvato) c.righe[0][kColonnaSchedine] = "Colonne";
  if (salvato || contatore >= c.RigheGriglia) c.RigheGriglia = contatore + 2;
  ++contatore;  // the empty spacer row after the line
  Riga(c, contatore);
}

// One saved system from its files; false when it gives no line.
void SpogliaSistemaSalvato(Stato& s, CorsaSpoglio& c, const std::filesystem::path& cna,
                           const std::string& nome, const std::string& radice, int& contatore,
                           const std::function<void()>& cedi) {
  // A file the disk would not give has its read notice, and no line.
  LettoreTesto sse;
  if (!ApriFileDati(s, sse, "kvz/" + radice + ".sse", kMassimoFileTesto, Riscrittura::No)) return;
  std::int64_t colonne = 0;
  for (int i = 1; i <= 9; ++i) {
    if (sse.FineFile()) return;
    auto v = sse.LeggiIntero();
    if (!v) return;
    colonne = *v;
  }
  LettoreTesto f;
  if (!ApriFileDati(s, f, "kvz/" + cna.filename().string(), kMassimoFileTesto, Riscrittura::No))
    return;
  std::array<std::int64_t, 7> punti{};
  int cedimenti = 0;
  for (std::int64_t k = 1; k <= colonne; ++k) {
    if (f.FineFile()) break;
    int h = 0;
    for (int i = 0; i < 6; ++i) {
      auto v = f.LeggiIntero();
      // A number that is not a number 0..90 makes the file unusable: no line.
      if (!v || *v < 0 || *v > 90) return;
      h += s.spoglio.NumeriEstratti[*v] == 1;
    }
    ++punti[h];
    if (++cedimenti > 1000) {
      cedimenti = 0;
      if (cedi) cedi();
      if (Ferma(c)) break;
    }
  }
  if (contatore >= kRigheMassime) {
    RigaGriglia& r = Riga(c, contatore);
    r[1] = "Troppi";
    r[2] = "sistemi...";
    c.stato = StatoCorsa::Stop;
    return;
  }
  ++contatore;
  ScriviRigaSistema(c, contatore, nome, punti, Conteggio(colonne), true);
}

void SpogliaSistemaCorrente(Stato& s, CorsaSpoglio& c, const std::string& nomeCorrente,
                            int& contatore, const std::function<void()>& cedi) {
  const std::int64_t totale = std::max<std::int64_t>(0, s.colonne.ColonneTotali);
  std::array<std::int64_t, 7> punti{};
  SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti), s.dati.Strato());
  Colonna6 col{};
  int cedimenti = 0;
  for (std::int64_t n = 1; n <= totale; ++n) {
    bool ok = seq.Prossima(col);
    for (int i = 0; ok && i < 6; ++i) ok = col[i] <= 90;
    if (!ok) {
      AvvisoSistemaInesistente(s, nomeCorrente, false);
      c.stato = StatoCorsa::Esci;
      for (auto& r : c.righe) r = RigaGriglia{};
      return;
    }
    ++punti[Punti(s, col)];
    if (++cedimenti > 1000) {
      cedimenti = 0;
      if (cedi) cedi();
      if (Ferma(c)) break;
    }
  }
  if (contatore >= kRigheMassime) return;
  contatore += 2;
  ScriviRigaSistema(c, contatore, nomeCorrente + ".cna", punti, "0", false);
}

}  // namespace

void SpogliaTuttiISistemi(Stato& s, CorsaSpoglio& c, const std::string& nomeInMemoria,
                          const std::function<void()>& cedi) {
  for (auto& r : c.righe) r = RigaGriglia{};
  Riga(c, 0) = TestaGrigliaVincite();
  c.primaRigaVisibile = 1;
  // The files as they are on disk, in name order; the names are compared in lower case.
  std::vector<std::filesystem::path> file;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(s.dati.Percorso("kvz"), ec), fine; !ec && it != fine;
       it.increment(ec))
    if (it->is_regular_file(ec)) file.push_back(it->path());
  std::sort(file.begin(), file.end(), [](const auto& a, const auto& b) {
    return Minuscolo(a.filename().string()) < Minuscolo(b.filename().string());
  });
  int contatore = 0;
  for (const auto& p : file) {
    std::string nome = Minuscolo(p.filename().string());
    if (nome.size() < 4 || nome.substr(nome.size() - 3) != "cna") continue;
    std::string radice = nome.substr(0, nome.size() - 4);
    if (radice == nomeInMemoria)
      SpogliaSistemaCorrente(s, c, nomeInMemoria, contatore, cedi);
    else
      SpogliaSistemaSalvato(s, c, p, nome, p.filename().string().substr(0, nome.size() - 4),
                            contatore, cedi);
    if (Ferma(c)) break;
  }
  c.stato = StatoCorsa::Inattivo;
}

void OrdinaGrigliaVincite(CorsaSpoglio& c, int col) {
  if (c.RigheGriglia > 10'000 || col < 0 || col >= kColonneGrigliaVincite || c.righe.size() < 2)
    return;
  const int ultima = std::min<int>(c.RigheGriglia, static_cast<int>(c.righe.size())) - 1;
  if (ultima < 1) return;
  auto valore = [col](const RigaGriglia& r) {
    // Text that is not a number sorts as 0.
    return ValoreIniziale(r[col]);
  };
  auto inizio = c.righe.begin() + 1, fine = c.righe.begin() + ultima + 1;
  if (c.OrdineColonna[col] == 0) {
    std::stable_sort(inizio, fine,
                     [&](const auto& a, const auto& b) { return valore(a) > valore(b); });
    c.OrdineColonna[col] = 1;
  } else {
    std::stable_sort(inizio, fine,
                     [&](const auto& a, const auto& b) { return valore(a) < valore(b); });
    c.OrdineColonna[col] = 0;
  }
  if (c.righe[1][0] == "Vincite") {
    RigaGriglia tot = c.righe[1];
    c.righe.erase(c.righe.begin() + 1);
    for (auto& t : tot) {
      size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
      t = a == std::string::npos ? "" : t.substr(a, b - a + 1);
    }
    c.righe.insert(c.righe.begin() + ultima, tot);
  }
}

void CaricaUltimeEstrazioni(Stato& s, ArchivioSpoglio& a) {
  a.UltimeEstrazioni.clear();
  a.PosizioneArchivio = 0;
  LettoreTesto f;
  if (!ApriFileDati(s, f, kFileArchivio, kMassimoFileArchivio, Riscrittura::No)) return;
  // The last 5,000 lines of the archive, however long it is: only those are kept.
  std::deque<std::string> righe;
  while (auto r = f.LeggiRiga()) {
    std::string t = r->substr(0, 29);
    t.resize(29, ' ');
    if (righe.size() == 5000) righe.pop_front();
    righe.push_back(std::move(t));
  }
  a.UltimeEstrazioni.assign(righe.begin(), righe.end());
  a.PosizioneArchivio = a.Totale();
}

bool MuoviArchivio(ArchivioSpoglio& a, int indice) {
  if (a.Totale() == 0) return false;
  switch (indice) {
    case 0:
      if (a.PosizioneArchivio >= 2) --a.PosizioneArchivio;
      break;
    case 1:
      if (a.PosizioneArchivio < a.Totale()) ++a.PosizioneArchivio;
      break;
    case 2:
      a.PosizioneArchivio = 1;
      break;
    case 3:
      a.PosizioneArchivio = a.Totale();
      break;
    default:
      break;
  }
  return true;
}

std::string DataEstrazione(const ArchivioSpoglio& a) {
  if (a.PosizioneArchivio < 1 || a.PosizioneArchivio > a.Totale()) return {};
  return a.UltimeEstrazioni[a.PosizioneArchivio - 1].substr(19, 10);
}

namespace {

// The marks of the shown draw: its six numbers 1, its bonus number 2; none when a field is out
// of range.
std::optional<std::array<std::uint8_t, 91>> MarcheEstrazione(const ArchivioSpoglio& a) {
  std::string riga(29, ' ');
  if (a.PosizioneArchivio >= 1 && a.PosizioneArchivio <= a.Totale())
    riga = a.UltimeEstrazioni[a.PosizioneArchivio - 1];
  std::array<int, 7> campi{};
  for (int i = 0; i < 7; ++i) {
    // Numbers at characters 1, 4, 7, 10, 13, 16; the bonus number right after, at 18.
    std::string t = riga.substr(i < 6 ? static_cast<size_t>(i) * 3 : 17, 2);
    int v = 0;
    bool numero = !t.empty();
    for (char ch : t) {
      if (ch == ' ') continue;
      if (ch < '0' || ch > '9') numero = false;
      v = v * 10 + (ch - '0');
    }
    campi[i] = numero ? v : 0;  // a field that is not a number counts as 0
    if (campi[i] < 0 || campi[i] > 90) return std::nullopt;
  }
  std::array<std::uint8_t, 91> m{};
  for (int i = 0; i < 6; ++i)
    if (campi[i] > 0) m[static_cast<std::size_t>(campi[i])] = 1;
  if (campi[6] > 0) m[static_cast<std::size_t>(campi[6])] = 2;
  return m;
}

}  // namespace

bool SegnaEstrazioneArchivio(Stato& s, const ArchivioSpoglio& a) {
  // Fields are checked before any mark changes.
  const auto m = MarcheEstrazione(a);
  if (!m) return false;
  std::copy(m->begin(), m->end(), s.spoglio.NumeriEstratti.begin());
  return true;
}

bool EstrattiDellEstrazione(const Stato& s, const ArchivioSpoglio& a) {
  const auto m = MarcheEstrazione(a);
  if (!m || a.Totale() == 0) return false;
  for (std::size_t n = 1; n < m->size() && n < s.spoglio.NumeriEstratti.size(); ++n)
    if (((*m)[n] == 1) != (s.spoglio.NumeriEstratti[n] == 1)) return false;
  return true;
}

}  // namespace zef
