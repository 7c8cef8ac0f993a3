#include "core/conditions/analysis/diagnostics/distribution/PagineDistribuzione.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/base/FileTesto.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/state/DepositoColonne.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::string SegnoBianco(int64_t v) { return TestoNumeroSenzaCoda(v); }

int64_t Conteggio(const DistribuzioniSistema& d, int serie, int v) {
  if (serie < 0 || serie >= static_cast<int>(d.DistribDistanze.size())) return 0;
  const auto& riga = d.DistribDistanze[static_cast<size_t>(serie)];
  return v >= 0 && static_cast<size_t>(v) < riga.size() ? riga[static_cast<size_t>(v)] : 0;
}

const GrigliaConteggio kCondizioniUno[] = {
    {1, "Pari", 1},
    {2, "Pari Consecut.", 2},
    {3, "Dispari", 3},
    {4, "Dispari Consec.", 4},
    {5, "Consecutivi 4", 5},
    {6, "Consecutivi 3", 6},
    {7, "Consecutivi 2", 7},
    {8, "Consec. 2 P.n", 8},
    {9, "Simm. totale", 9},
    {10, "Simm. diretta", 10},
    {11, "Simm. inversa", 11},
    {12, "Gemelli", 12},
    {13, "Ponte", 13},
    {14, "Ponte. Pn", 14},
    {15, "Interruzioni", 15},
    {16, nullptr, 16},  // keeps the title the window gave it when it opened
    {17, "Interr. dispari", 17},
    {18, "Interr. consecut.", 18},
    {19, "Distanze pari", 19},
    {20, "Distanze dispari", 20},
    {21, "Gruppi Pari", 21},
    {22, nullptr, 22},
    {34, "Decine Differenti", 45},
    {35, "Unità Differenti", 62},
};

const GrigliaConteggio kVorticeSequenze[] = {
    {1, "Vortice diretto", 34}, {2, "Bracci diretto", 35}, {3, "Vortice inverso", 36},
    {4, "Bracci inverso", 37},  {9, "Sequenze 1", 38},     {10, "Sequenze 2", 39},
    {11, "Sequenze 3", 40},     {12, "Sequenze 4", 41},    {17, "Consec. Tot", 63},
    {18, "Consec. max", 64},    {19, "Consec pron 4", 48}, {20, "Consec pron 3", 49},
    {21, "Consec pron 2", 50},
};

const char* const kTitoliIniziali[36] = {
    "",
    "Pari",
    "Pari Consecut.",
    "Dispari",
    "Dispari Consec.",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2  P.n",
    "Simm. totale",
    "Simm. diretta",
    "Simm. inversa",
    "Gemelli",
    "Ponte",
    "Ponte. Pn",
    "Interruzioni",
    "Interruz. pari",
    "Interr. dispari",
    "Interr. consecut.",
    "Distanze pari",
    "Distanze dispari",
    "Gruppi Pari",
    "Gruppi dispari",
    "Diviso 2",
    "Diviso 3",
    "Diviso 4",
    "Diviso 5",
    "Diviso 6",
    "Diviso 7",
    "Diviso 8",
    "Diviso 9",
    "Diviso 10",
    "Diviso 11",
    "",
    "Decine Differenti",
    "Unità Differenti",
};

// The families of the pages of TipoPagina 1..5, whose buttons show their conditions in order.
constexpr FamigliaCondizione kFamigliePagine[] = {
    FamigliaCondizione::Somma, FamigliaCondizione::Casella, FamigliaCondizione::Baricentro,
    FamigliaCondizione::Distanza, FamigliaCondizione::DistanzaTraNumeri};

// The condition counted at row serie of DistribDistanze, of family f; nullptr for none.
const DescrittoreCondizione* CondizioneDellaSerie(int serie, FamigliaCondizione f) {
  for (const int n : CondizioniDellaFamiglia(f)) {
    const DescrittoreCondizione& d = Condizione(n);
    if (d.Distribuzione == TabellaDistribuzione::DistribDistanze && d.RigaDistribuzione == serie)
      return &d;
  }
  return nullptr;
}

// The pages of TipoPagina 0 by their page index.
constexpr int kPaginaSequele = 1, kPaginaResti = 2, kPaginaPariDispari = 7,
              kPaginaSequelePariDispari = 8, kPaginaVortice = 9;

}  // namespace

std::string TestoColonneElaborate(const DepositoColonne& c) {
  return "Col.Elaborate =" +
         SegnoBianco(c.ColonneRidotte < 1 ? c.ColonneCondizionate : c.ColonneRidotte);
}

Istogramma CalcolaIstogramma(const DistribuzioniSistema& d, int serie) {
  Istogramma g;
  for (int v = 0; v <= 48; ++v) g.massimo = std::max(g.massimo, Conteggio(d, serie, v));
  if (g.massimo > 0) {
    for (int v = 0; v <= kBarreIstogramma; ++v) {
      const int64_t c = Conteggio(d, serie, v);
      if (c == 0) continue;
      g.suggerimento[static_cast<size_t>(v)] = SegnoBianco(c) + " ";
      g.altezzaMm[static_cast<size_t>(v)] =
          static_cast<double>(c) * 0.42 / static_cast<double>(g.massimo) * 100.0;
    }
  }
  g.zero = " 0 = " + SegnoBianco(Conteggio(d, serie, 0));
  int r = 0, k = 0;
  for (int v = 1; v <= 50; ++v) {
    const int64_t c = Conteggio(d, serie, v);
    g.griglia[static_cast<size_t>(r)][static_cast<size_t>(k)] =
        std::to_string(v) + (c >= 1 ? " =" + SegnoBianco(c) : std::string(" =  -"));
    ++r;
    if (v == 10 || v == 20 || v == 30 || v == 40 || v == 48) {
      r = 0;
      ++k;
    }
  }
  return g;
}

uint32_t ColoreBarra(int v) {
  static constexpr uint32_t kColori[15] = {0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000,
                                           0xFF00FF, 0xFFFF00, 0x808080, 0x0000FF, 0x00FF00,
                                           0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  return kColori[static_cast<size_t>(((v % 15) + 15) % 15)];
}

std::string LetturaBarra(const DistribuzioniSistema& d, int serie, int v) {
  return "N° = " + SegnoBianco(v) + " Quantita = " + SegnoBianco(Conteggio(d, serie, v));
}

std::optional<std::string> TitoloSerie(int serie) {
  switch (serie) {
    case 0:
      return "  Picchetto  ";
    case 1:
      return "  Distanza massima  ";
    case 2:
      return "  Distanze estreme  ";
    case 3:
      return "  Distanza minima  ";
    case 10:
      return "  Distanza media  ";
    case 12:
      return "  Baricentro totale  ";
    case 13:
      return "  Baricentro pari  ";
    case 14:
      return "  Baricentro dispari  ";
    default:
      break;
  }
  if (const DescrittoreCondizione* d = CondizioneDellaSerie(serie, FamigliaCondizione::Casella))
    return "  " + std::to_string(d->RigaMarche) + "° casella  ";
  return TitoloDistanzaNumeri(serie);
}

std::string RigheloTacche() {
  std::string t = "   ";
  for (int n = 1; n <= 48; ++n) t += (n == 1 || n % 5 == 0 ? "|" : "'") + std::string("   ");
  return t + " ";
}

std::string RigheloNumeri() {
  std::string t(163, ' ');
  static constexpr std::pair<size_t, const char*> kSegni[] = {
      {2, "1"},   {17, "5"},   {33, "10"},  {50, "15"},  {66, "20"}, {82, "25"},
      {98, "30"}, {115, "35"}, {131, "40"}, {147, "45"}, {157, "48"}};
  for (const auto& [posto, testo] : kSegni)
    t.replace(posto, std::char_traits<char>::length(testo), testo);
  return t;
}

CelleSomme CalcolaCelleSomme(const DistribuzioniSistema& d, int tipo, int b) {
  if (tipo < 0 || tipo > 3) tipo = 0;
  b = std::clamp(b, 0, 106);
  const auto& riga = d.DistribSomme[static_cast<size_t>(tipo)];
  CelleSomme celle;
  for (int i = 0; i <= 25; ++i)
    for (int k = 0; k <= 6; ++k) {
      const int v = b + i + 25 * k;
      const int64_t c = riga[static_cast<size_t>(v)];
      celle[static_cast<size_t>(i)][static_cast<size_t>(k)] =
          SegnoBianco(v) + (c > 0 ? " =" + SegnoBianco(c) : std::string(" =  -"));
    }
  return celle;
}

std::string TitoloSomma(int tipo) {
  switch (tipo) {
    case 1:
      return "  Somma pari  ";
    case 2:
      return "  Somma dispari  ";
    case 3:
      return "  Somma ritardi  ";
    default:
      return "  Somma totale  ";
  }
}

std::string CellaConteggio(int v, int64_t conteggio) {
  return std::to_string(v) + " =" + SegnoBianco(conteggio);
}

std::span<const GrigliaConteggio> GriglieCondizioniUno() { return kCondizioniUno; }
std::span<const GrigliaConteggio> GriglieVorticeSequenze() { return kVorticeSequenze; }

const char* TitoloInizialeGriglia(int griglia) {
  return griglia >= 0 && griglia <= 35 ? kTitoliIniziali[griglia] : "";
}

std::array<std::string, 7> CelleConteggio(const DistribuzioniSistema& d, int n) {
  std::array<std::string, 7> celle;
  for (int v = 0; v <= 6; ++v)
    celle[static_cast<size_t>(v)] = CellaConteggio(v, ColonneConValore(d, n, v));
  return celle;
}

std::array<std::string, 9> CelleResti(const DistribuzioniSistema& d, int divisore) {
  std::array<std::string, 9> celle;
  if (divisore < 2 || divisore > 9) return celle;
  for (int v = 0; v < divisore; ++v)
    celle[static_cast<size_t>(v)] =
        CellaConteggio(v, ColonneConValore(d, CondizioneDelResto(divisore), v));
  return celle;
}

std::optional<int> SerieDelPulsante(int tipoPagina, int pulsante) {
  if (tipoPagina < 1 || tipoPagina > static_cast<int>(std::size(kFamigliePagine)))
    return std::nullopt;
  const std::vector<int> c = CondizioniDellaFamiglia(kFamigliePagine[tipoPagina - 1]);
  if (pulsante < 1 || pulsante > static_cast<int>(c.size())) return std::nullopt;
  return Condizione(c[static_cast<size_t>(pulsante - 1)]).RigaDistribuzione;
}

namespace {
std::string Schema(std::span<const uint8_t, 7> schema, const char* const simboli[4]) {
  std::string t;
  for (size_t p = 1; p <= 6; ++p)
    if (schema[p] < 4) t += simboli[schema[p]];
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}
}  // namespace

std::string TestoSchemaPariDispari(std::span<const uint8_t, 7> schema) {
  static const char* const kSimboli[4] = {"D", "P", " - ", ""};
  return Schema(schema, kSimboli);
}

std::string TestoSchemaSequela(std::span<const uint8_t, 7> schema) {
  static const char* const kSimboli[4] = {"D", "P", " * ", " - "};
  return Schema(schema, kSimboli);
}

std::optional<std::string> TitoloDistanzaNumeri(int serie) {
  const DescrittoreCondizione* d =
      CondizioneDellaSerie(serie, FamigliaCondizione::DistanzaTraNumeri);
  if (!d) return std::nullopt;
  const CoppiaPosizioni& q = kCoppiePosizioni[static_cast<size_t>(d->RigaMarche)];
  return "   Distanza tra il N°" + std::to_string(q.i) + " e il N°" + std::to_string(q.j) + " ";
}

int32_t ModoDopoOpzione(int32_t modo, bool spuntata) {
  if (spuntata) return modo == 0 ? 1 : modo == 2 ? 3 : modo;
  return modo == 3 ? 2 : modo == 1 ? 0 : modo;
}

void OpzioneCondizioniSistema(Stato& s, bool spuntata) {
  s.opzioni.ModoCondizioniSistema = ModoDopoOpzione(s.opzioni.ModoCondizioniSistema, spuntata);
  s.comandi.CondizioniSistemaAbilitato = spuntata;
  s.notifiche.Segnala(CambioComandi);
}

std::optional<EditoreDellaGriglia> EditoreGrigliaDistribuzione(int tipoPagina, int serie,
                                                               int tipoSomma, int g) {
  using E = EditoreDellaGriglia;
  if (tipoPagina < 0 || tipoPagina > static_cast<int>(std::size(kFamigliePagine)))
    return std::nullopt;
  if (tipoPagina >= 1) {
    // The editor of the page's family, at the row of the condition shown: its editor counts
    // CondizioneCorrente as the rows of its marks table.
    const FamigliaCondizione f = kFamigliePagine[tipoPagina - 1];
    const std::vector<int> c = CondizioniDellaFamiglia(f);
    const DescrittoreCondizione* d = nullptr;
    if (f == FamigliaCondizione::Somma) {
      if (tipoSomma >= 0 && tipoSomma < static_cast<int>(c.size()))
        d = &Condizione(c[static_cast<size_t>(tipoSomma)]);
    } else {
      d = CondizioneDellaSerie(serie, f);
    }
    if (!d) return E{Condizione(c.front()).Editor};
    return E{d->Editor, d->RigaMarche};
  }
  // The pages of one family open its editor; the count grids open the editor of their condition.
  const auto famiglia = [](FamigliaCondizione f) {
    return E{Condizione(CondizioniDellaFamiglia(f).front()).Editor};
  };
  std::span<const GrigliaConteggio> griglie;
  switch (serie) {
    case kPaginaSequele:
      griglie = kCondizioniUno;
      break;
    case kPaginaVortice:
      griglie = kVorticeSequenze;
      break;
    case kPaginaResti:
      return famiglia(FamigliaCondizione::Resto);
    case kPaginaPariDispari:
      return famiglia(FamigliaCondizione::PariDispari);
    case kPaginaSequelePariDispari:
      return famiglia(FamigliaCondizione::Sequela);
    default:
      return std::nullopt;
  }
  for (const GrigliaConteggio& x : griglie) {
    if (x.griglia != g) continue;
    const DescrittoreCondizione& d = Condizione(x.condizione);
    return E{d.Editor, d.CorrenteDaConteggi};
  }
  return std::nullopt;
}

}  // namespace zef
