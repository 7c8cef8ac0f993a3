// Every reader of per-condition facts against the condition catalogue, number by number: the
// engine's check lists, the development plan's shared values, the links' order of judging, the
// printed prospectus's labels, the group windows' rows, the debug window's rows, the editor
// windows' conditions and the value-grid editors' reachable ranges, the distribution tables and the
// level counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/TestStato.h"
#include "core/base/Casuale.h"
#include "core/conditions/analysis/diagnostics/debug/ColonnaDebug.h"
#include "core/conditions/analysis/diagnostics/distribution/PagineDistribuzione.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/conditions/core/TabelleLink.h"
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
    EXPECT_EQ(d.PostoPiano, PostoPianoDi(n));
    if (d.PostoPiano >= 0) {
      EXPECT_TRUE(postiPiano.insert(d.PostoPiano).second) << "posto " << d.PostoPiano;
      EXPECT_TRUE(d.MarchePerValore());
      EXPECT_TRUE(d.CodiceB < 4 || d.PostoPiano == d.CodiceB);
    }

    // The link and points-box windows list the same conditions, each judged by one value.
    const std::string link = EtichettaGruppo(TipoGruppo::Link, n);
    EXPECT_EQ(link.empty(), EtichettaGruppo(TipoGruppo::Punti, n).empty());
    EXPECT_TRUE(link.empty() || (d.Esiste() && d.MarchePerValore()));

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

// A counted column lands in one cell of each condition's distribution row: the cell of the value
// the catalogue's measure gives.
TEST(ConsumatoriCatalogo, OgniDistribuzioneAlValoreDellaMisura) {
  StatoInMemoria p;
  for (int k = 1; k <= 11; ++k) p.s.condizioni.SchemiSequele[k][0] = 1;
  for (int x = 1; x <= 48; ++x) p.s.archivio.RitardoCorrente[x] = (x * 7) % 23;
  const ContestoControlli ctx = ContestoMisure(p.s);
  const ContatoreCondizioni conta(p.s.condizioni, p.s.archivio, ctx.PostoPronostico,
                                  ctx.NumeriGioco, 11, 11, true);
  Casuale r(5);
  for (int i = 0; i < 50; ++i) {
    ColonnaInEsame c{};
    for (;;) {
      for (int k = 1; k <= 6; ++k) c[k] = static_cast<int32_t>(r.Intero(1, 48));
      std::sort(c.begin() + 1, c.begin() + 7);
      if (std::adjacent_find(c.begin() + 1, c.begin() + 7) == c.begin() + 7) break;
    }
    DistribuzioniSistema t;
    conta.Conta(t, c);
    for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
      SCOPED_TRACE(d.Numero);
      const std::span<const int64_t> riga = RigaDistribuzione(t, d.Numero);
      EXPECT_EQ(riga.empty(), d.Distribuzione == TabellaDistribuzione::Nessuna);
      if (riga.empty()) continue;
      const std::optional<int64_t> v = ValoreCondizione(d.Numero, c, ctx);
      ASSERT_TRUE(v.has_value());
      int64_t colonne = 0;
      for (int64_t x : riga) colonne += x;
      EXPECT_EQ(colonne, 1);
      EXPECT_EQ(ColonneConValore(t, d.Numero, static_cast<int>(*v)), 1) << "valore " << *v;
    }
  }
}

// The sections about one condition read it by a name that is its family's only member.
TEST(ConsumatoriCatalogo, CondizioniConNomeSonoLaLoroFamiglia) {
  using F = FamigliaCondizione;
  const std::pair<int, F> casi[] = {
      {kCondizioneColonneFiltro, F::ColonneFiltro},
      {kCondizioneRitardiVari, F::RitardiVari},
      {kCondizioneDecinePiuUnita, F::DecinePiuUnita},
      {kCondizioneRitardoAmbata, F::RitardoAmbata},
      {kCondizioneRitardoAmbi, F::RitardoAmbi},
      {kCondizioneSommaPicchetto, F::SommaPicchetto},
  };
  for (const auto& [n, famiglia] : casi) {
    SCOPED_TRACE(n);
    EXPECT_EQ(CondizioniDellaFamiglia(famiglia), std::vector<int>{n});
  }
}

// The distribution window's buttons show the rows of their family's conditions, in the catalogue's
// order, and each remainder grid the condition of its divisor.
TEST(ConsumatoriCatalogo, PulsantiDistribuzioneERestiDalCatalogo) {
  struct Caso {
    const char* nome;
    int tipoPagina;
    std::vector<int> serie;  // of buttons 1..
  };
  const Caso casi[] = {
      {"somme", 1, {0, 1, 2, 3}},
      {"caselle", 2, {4, 5, 6, 7, 8, 9}},
      {"baricentri", 3, {12, 13, 14}},
      {"distanze", 4, {2, 3, 1, 10}},
      {"distanze tra numeri", 5, {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
      {"senza pulsanti", 0, {}},
      {"fuori", 6, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<int> serie;
    for (int p = 1; SerieDelPulsante(c.tipoPagina, p); ++p)
      serie.push_back(*SerieDelPulsante(c.tipoPagina, p));
    EXPECT_EQ(serie, c.serie);
    EXPECT_FALSE(SerieDelPulsante(c.tipoPagina, 0));
  }
  std::vector<int> resti;
  for (int divisore = 2; divisore <= 9; ++divisore) {
    const int n = CondizioneDelResto(divisore);
    resti.push_back(n);
    DistribuzioniSistema d;
    EXPECT_EQ(static_cast<int>(RigaDistribuzione(d, n).size()), divisore) << divisore;
  }
  EXPECT_EQ(resti, CondizioniDellaFamiglia(FamigliaCondizione::Resto));
  EXPECT_EQ(CondizioneDelResto(1), 0);
  EXPECT_EQ(CondizioneDelResto(10), 0);
}

// The group windows walk the catalogue's slots and range values: a member in play is listed unless
// the window passes it over, and a box member's range reaches the last value the catalogue names.
TEST(ConsumatoriCatalogo, GruppiComeLiDiceIlCatalogo) {
  for (const TipoGruppo t : {TipoGruppo::Link, TipoGruppo::Punti}) {
    const TrattoCondizioni& elencati = t == TipoGruppo::Link ? kElencatiLink : kElencatiPunti;
    for (int n = kPostiGruppi.Da; n <= kPostiGruppi.A; ++n) {
      SCOPED_TRACE(testing::Message() << (t == TipoGruppo::Link ? "link " : "punti ") << n);
      const DescrittoreCondizione& d = Condizione(n);
      const bool saltata = t == TipoGruppo::Link ? d.SaltataLink : d.SaltataPunti;
      ImpostazioneCondizioni imp;
      imp.CondizioneAttiva[static_cast<size_t>(n)] = 1;
      imp.MembriLink[1][static_cast<size_t>(n)] = static_cast<int16_t>(n);
      imp.MembriLinkPunti[1][static_cast<size_t>(n)] = static_cast<int16_t>(n);
      const ElencoGruppo e = ElencaGruppo(imp, t, 1);
      EXPECT_EQ(e.membri == std::vector<int>{n}, n <= elencati.A && !saltata);

      if (t != TipoGruppo::Punti) continue;
      const int ng = 40;
      const int marche = d.PuntiMarcheA == kFinoANumeriGioco ? ng : d.PuntiMarcheA;
      int alto = 0;
      if (d.PuntiValoriCondizioneA >= 0) {
        imp.ValoriCondizione[static_cast<size_t>(n)]
                            [static_cast<size_t>(d.PuntiValoriCondizioneA)] = 1;
        alto = d.PuntiValoriCondizioneA;
      }
      if (marche >= 0 && d.MarchePerValore()) {
        ImpostaMarca(imp, n, marche, 1);
        ImpostaMarca(imp, n, marche + 1, 1);  // past the box's last value: not read
        if (MarcaValore(imp, n, marche) == 1) alto = std::max(alto, marche);
      }
      EXPECT_EQ(ValoriAmmessi(imp, n, ng).alto, alto);
      EXPECT_EQ(IntervalloGruppo(imp, t, 1, ng).alto, saltata || n > elencati.A ? 0 : alto);
    }
  }
}

// The level counts find a level where the catalogue keeps it, for an active condition only.
TEST(ConsumatoriCatalogo, LivelliContatiDoveLiTieneIlCatalogo) {
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    if (!d.Esiste() || (!d.MarchePerValore() && d.Famiglia != FamigliaCondizione::ColonneFiltro))
      continue;
    SCOPED_TRACE(d.Numero);
    ImpostazioneCondizioni imp;
    imp.DimensionaColonneFiltro(1);
    if (d.Famiglia == FamigliaCondizione::ColonneFiltro) {
      imp.ValoriColonneFiltro[0][1][static_cast<size_t>(d.ValoreMax)] = 5;
    } else {
      ImpostaLivello(imp, d.Numero, d.ValoreMax, 5);
    }
    ElenchiControllo el;
    ContaLivelliAttivi(imp, el);
    EXPECT_EQ(el.LivelliInUso[5], 0);
    imp.CondizioneAttiva[static_cast<size_t>(d.Numero)] = 1;
    ContaLivelliAttivi(imp, el);
    EXPECT_EQ(el.LivelliInUso[5], 1);
  }
}

}  // namespace
}  // namespace zef::test
