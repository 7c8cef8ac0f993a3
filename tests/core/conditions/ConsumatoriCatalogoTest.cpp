// Every reader of per-condition facts against the condition catalogue, number by number: the
// engine's check lists, the development plan's shared values, the links' order of judging, the
// printed prospectus's labels, the debug window's rows, the editor windows' conditions and the
// value-grid editors' reachable ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/TestStato.h"
#include "core/conditions/analysis/diagnostics/debug/ColonnaDebug.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/development/RegoleEditori.h"
#include "core/printing/Tabulato.h"

namespace zef::test {
namespace {

int Volte(std::span<const int> elenco, int n) {
  return static_cast<int>(std::count(elenco.begin(), elenco.end(), n));
}

TEST(ConsumatoriCatalogo, OgniCondizioneComeLaDiceIlCatalogo) {
  using F = FamigliaCondizione;
  StatoInMemoria p;
  p.s.gioco.NumeriGioco = 90;
  std::set<int> righeDebug, postiPiano;
  StatoTabulato tab;
  const auto etichette = EtichetteCondizioniProspetto(p.s, tab);
  for (int n = 0; n < kCondizioniCatalogo; ++n) {
    SCOPED_TRACE(n);
    const DescrittoreCondizione& d = Condizione(n);

    // The check order lists each condition of a list once, and nothing else.
    EXPECT_EQ(Volte(OrdineControlliA(), n), d.VoceA > 0 ? 1 : 0);
    EXPECT_EQ(Volte(OrdineControlliB(), n), d.CodiceB >= 4 ? 1 : 0);
    // A link judges a member at most once, and only by its value.
    const std::vector<int> giudizio = OrdineGiudizioLink(11, 11);
    EXPECT_LE(Volte(giudizio, n), 1);
    EXPECT_TRUE(Volte(giudizio, n) == 0 || d.MarchePerValore());

    // Alone in play, it brings its own entry into the lists.
    ImpostazioneCondizioni imp;
    imp.CondizioneAttiva[static_cast<size_t>(n)] = 1;
    if (d.MarchePerValore() && d.ScansioneDa <= d.ScansioneA)
      ImpostaMarca(imp, n, d.ScansioneDa, 1);
    if (d.Esiste() && d.Famiglia != F::ColonneFiltro && CondizioneImpostata(imp, n, 90)) {
      ElenchiControllo el;
      ElencaCondizioniAttive(imp, 0, 90, el);
      std::vector<int32_t> A, B;
      if (d.VoceA > 0) A.push_back(d.VoceA);
      if (d.Famiglia == F::PariDispari) B.push_back(ControlloPariDispari);
      if (d.CodiceB >= 4) B.push_back(d.CodiceB);
      EXPECT_EQ(el.ElencoControlliA, A);
      EXPECT_EQ(el.ElencoControlliB, B);
    }

    // The development plan keeps a value per condition, and a first-pass value at its code.
    if (d.PostoPiano >= 0) {
      EXPECT_TRUE(postiPiano.insert(d.PostoPiano).second) << "posto " << d.PostoPiano;
      EXPECT_TRUE(d.MarchePerValore());
      EXPECT_TRUE(d.CodiceB < 4 || d.PostoPiano == d.CodiceB);
    }

    // The printed prospectus labels a condition at its own number (the patterns' labels are
    // their patterns).
    if (d.Famiglia != F::Sequela && d.Famiglia != F::PariDispari) {
      EXPECT_EQ(etichette[static_cast<size_t>(n)] == std::string(20, ' '),
                !d.Esiste() || d.Famiglia == F::ColonneFiltro);
    }

    // The debug window shows the catalogue's label on the catalogue's row.
    if (d.RigaDebug > 0) {
      EXPECT_TRUE(righeDebug.insert(d.RigaDebug).second) << "riga " << d.RigaDebug;
      EXPECT_EQ(CondizioneDebug(d.RigaDebug), n);
      EXPECT_EQ(EtichettaDebug(d.RigaDebug), d.EtichettaDebug);
      EXPECT_FALSE(d.EtichettaDebug.empty());
    }

    // The ranges that do not follow the forecast stop at the last markable value.
    const IntervalloValori i = IntervalloPossibile(p.s, n);
    switch (d.Famiglia) {
      case F::SommaCifre:
      case F::DifferenzaSomme:
      case F::RitardoAmbata:
        EXPECT_EQ(i.primo, 0);
        EXPECT_EQ(i.ultimo, d.UltimoMarcabile);
        break;
      case F::DistanzaTraNumeri:
        EXPECT_EQ(i.ultimo, 90);
        break;
      default:
        break;
    }
    const std::vector<int> famiglia = CondizioniDellaFamiglia(d.Famiglia);
    EXPECT_EQ(Volte(famiglia, n), 1);

    // Its editor window finds it once among the conditions it edits.
    if (d.Esiste() && !d.Editor.empty()) {
      const std::vector<int> c = CondizioniDellEditore(d.Editor);
      EXPECT_EQ(std::count(c.begin(), c.end(), n), 1) << d.Editor;
    }
    EXPECT_GE(d.UltimoMarcabile, d.ValoreMin - 1);
    EXPECT_LE(d.UltimoMarcabile, d.ValoreMax);
  }
  EXPECT_EQ(static_cast<int>(righeDebug.size()), kRigheDebug);
}

}  // namespace
}  // namespace zef::test
