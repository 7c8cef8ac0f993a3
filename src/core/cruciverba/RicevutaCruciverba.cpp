/*
 * Turns the Cruciverba state and the two window captions into the finished strings of the paper
 * receipt, leaving the state unchanged. The cells are scanned first to classify the numbers;
 * systems and columns then come from the counts that ContaSistemiCruciverba stored earlier. The
 * column and cost texts are cut out of the captions, so they follow what the window shows. The
 * share, the title and the retailer block are built last.
 */
#include "core/cruciverba/RicevutaCruciverba.h"

#include <algorithm>
#include <charconv>

#include "core/base/FileTesto.h"
#include "core/base/Numeri.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/printing/Cedolina.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// substr throws when the start lies past the end, so a caption shorter than the cut gives an empty
// text instead.
std::string Parte(const std::string& t, std::size_t da, std::size_t quanti) {
  return da < t.size() ? t.substr(da, quanti) : std::string{};
}
std::string Rifila(const std::string& t) {
  const auto a = t.find_first_not_of(' ');
  return a == std::string::npos ? std::string{} : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

}  // namespace

void TestoGaranziaCedola(const Stato& s, std::int32_t i, std::string& testo) {
  if (i < 0 || i > 6) return;
  const std::int32_t k = s.cruciverba.CodiciGaranziaCruciverba[static_cast<std::size_t>(i)];
  if (k >= 0 && k < kTipiGaranzia) testo = "   " + DidascaliaGaranzia(k);
}

TestiRicevutaCruciverba ComponiRicevutaCruciverba(const Stato& s, const DidascalieCruciverba& e) {
  TestiRicevutaCruciverba t;
  const StatoCruciverba& c = s.cruciverba;
  const std::int32_t numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  const std::int32_t giu = std::clamp<std::int32_t>(c.RigheCruciverba, 0, kLatoTabellaCruciverba);
  const std::int32_t lato =
      std::clamp<std::int32_t>(c.ColonneCruciverba, 0, kLatoTabellaCruciverba);
  for (std::int32_t a = 0; a < giu; ++a)
    for (std::int32_t b = 0; b < lato; ++b) {
      const std::int32_t v =
          c.CelleCruciverba[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      // A cell holds the plain number when it is in play and the number plus 100 when it is fixed:
      // 107 sets statoNumeri[7] to 2. If a number stands in several cells, the last one in reading
      // order decides.
      if (v >= 1 && v <= numeri) t.statoNumeri[static_cast<std::size_t>(v)] = 1;
      if (v >= 101 && v <= 198 && v - 100 <= numeri)
        t.statoNumeri[static_cast<std::size_t>(v - 100)] = 2;
    }
  const auto inGioco = std::count_if(t.statoNumeri.begin() + 1, t.statoNumeri.end(),
                                     [](std::int32_t v) { return v > 0; });

  t.dimensioni = TestoNumeroSenzaCoda(giu) + "  X " + TestoNumeroSenzaCoda(lato);
  t.numeriInGioco = "Numeri in Gioco" + TestoNumeroSenzaCoda(inGioco);
  t.sistemi = std::to_string(TotaleSistemi(c, 0));
  t.principali = c.DiagonalePrincipale == 1 ? "Sì" : "No";
  t.secondarie = c.DiagonaleSecondaria == 1 ? "Sì" : "No";
  std::string garanzia;
  TestoGaranziaCedola(s, 5, garanzia);
  switch (c.ModoImpostazioneCruciverba) {
    case 1:
      t.sviluppo = "Globale" + garanzia;
      break;
    case 2:
      t.sviluppo = "Normale";
      break;
    case 3:
      t.sviluppo = "Avanzato";
      break;
    default:
      break;
  }
  const ColonneCruciverba colonne = ContaColonneSchema(c);
  for (std::int32_t k = 1; k <= 4; ++k) {
    std::string& riga = t.perTipo[static_cast<std::size_t>(k)];
    riga = std::to_string(TotaleSistemi(c, k));
    // The guarantee of a kind of line counts in mode 2 only; the other modes print the bare number
    // of systems.
    if (c.ModoImpostazioneCruciverba != 2) continue;
    TestoGaranziaCedola(s, k, garanzia);
    riga += " - Colonne " + std::to_string(colonne.perTipo[static_cast<std::size_t>(k)]) + " -" +
            garanzia;
  }
  // In "Colonne = 123" position 9 is the blank after the equals sign. Trimming leaves "123", as
  // from_chars below does not skip leading blanks.
  t.colonne = Rifila(Parte(e.colonne, 9, 22));
  t.costo = Rifila(Parte(e.costo, 14, 22));

  const std::int32_t quote = s.stampa.QuoteSistema;
  if (quote <= 1) {
    t.importo = "€ " + Parte(e.costo, 14, 22);
  } else {
    std::int64_t n = 0;
    const auto [fine, errore] =
        std::from_chars(t.colonne.data(), t.colonne.data() + t.colonne.size(), n);
    // A caption without a usable count falls back on the columns held in the state. A product too
    // large for Valuta becomes 0, which leaves the amount as the bare euro sign.
    if (errore != std::errc{} || n < 1) n = s.colonne.ColonneCondizionate;
    Valuta totale = 0;
    if (__builtin_mul_overflow(n, s.opzioni.CostoColonna, &totale)) totale = 0;
    t.quote = std::to_string(quote);
    t.importo = "€ " + (totale > 0 ? " " + TestoQuota(totale, quote) : std::string{});
  }
  t.uguali = c.EliminazioneUguali == 1 ? TestoNumeroSenzaCoda(c.ColonneUgualiEliminate) : "0";
  t.titolo = "Nome Sistema: " + c.NomeSchema + "            CRUCIVERBA              " +
             TestiRivenditore(s.stampa)[0];
  const StatoStampa& st = s.stampa;
  if (!st.IntestazioneNome.empty()) {
    const std::string tipo =
        st.TipoIntestazione >= 1 && st.TipoIntestazione <= 5 ? TestiRivenditore(st)[1] : "";
    t.rivenditore = tipo + "\n" + st.IntestazioneNome + "\nVia: " + st.IntestazioneVia + "\n " +
                    st.IntestazioneCitta + "\nTel. " + st.IntestazioneTelefono;
  }
  return t;
}

}  // namespace zef
