// Every reader of per-condition facts against the condition catalogue, number by number: the
// engine's check lists, the development plan's shared values, the links' order of judging, the
// printed prospectus's labels and link members, the performance window's rows and the editors
// they open, the group windows' rows, the debug window's rows, the editor windows' conditions and
// the value-grid editors' reachable ranges, the delay windows' measures, the distribution tables
// and pages, the level counts and the levels cell of the conditions in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/conditions/analysis/NatiStanchi.h"
#include "core/conditions/analysis/diagnostics/debug/ColonnaDebug.h"
#include "core/conditions/analysis/diagnostics/distribution/PagineDistribuzione.h"
#include "core/conditions/analysis/performance/RendimentoArchivio.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/CondizioniInGioco.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/TabelleLink.h"
#include "core/conditions/editors/MisureArchivio.h"
#include "core/development/EditoriSequenze.h"
#include "core/development/RegoleEditori.h"
#include "core/printing/RegistratorePagine.h"
#include "core/printing/Tabulato.h"
#include "core/systems/FileSistema.h"

namespace zef::test {
namespace {

int Volte(std::span<const int> elenco, int n) {
  return static_cast<int>(std::count(elenco.begin(), elenco.end(), n));
}

// The first 20 characters of a caption, blank-filled: what the prospectus prints.
std::string Venti(const std::string& t) {
  std::string r;
  size_t k = 0, i = 0;
  for (; i < t.size() && k < 20; ++k) {
    size_t j = i + 1;
    while (j < t.size() && (static_cast<unsigned char>(t[j]) & 0xC0) == 0x80) ++j;
    r.append(t, i, j - i);
    i = j;
  }
  return r + std::string(20 - k, ' ');
}

// The member lines the prospectus prints for a link whose only member is n.
int MembriStampatiNelLink(int n, const std::array<std::string, 201>& etichette) {
  StatoInMemoria p;
  p.s.condizioni.LinkAttivo[1] = 1;
  p.s.condizioni.MembriLink[1][static_cast<size_t>(n)] = 1;
  RegistratorePagine r;
  r.StartDoc(210, 297);
  StatoTabulato t;
  t.DocumentoStampa = &r;
  t.OpzioniStampa[5] = 1;
  StampaLinkProspetto(p.s, t, etichette);
  r.EndDoc();
  std::vector<std::string> righe;
  for (int k = 1; k <= r.Pages(); ++k) {
    const std::optional<PaginaRegistrata> pagina = r.LeggiPagina(k);
    if (!pagina) continue;
    for (const Operazione& op : *pagina)
      if (op.tipo == TipoOperazione::Testo) righe.push_back(op.testo);
  }
  const auto testa = std::find_if(righe.begin(), righe.end(), [](const std::string& x) {
    return x.find("Link --> N°") != std::string::npos;
  });
  const auto limiti = std::find_if(testa, righe.end(), [](const std::string& x) {
    return x.find("Min.=") != std::string::npos;
  });
  if (testa == righe.end() || limiti == righe.end()) return -1;
  return static_cast<int>(limiti - testa) - 1;
}

// The row of the performance window that condition n in play alone gets: its label, or nullopt
// when it gets none, and -1 when it gets more than one.
std::optional<std::string> RigaRendimentoSola(int n) {
  StatoInMemoria p;
  p.s.condizioni.CondizioneAttiva[static_cast<size_t>(n)] = 1;
  const RendimentoArchivio r = CalcolaRendimentoArchivio(p.s);
  std::optional<std::string> e;
  for (const RigaRendimento& x : r.righe) {
    if (x.chiave != n) continue;
    if (e) return "-1";
    e = x.etichetta;
  }
  return e;
}

TEST(ConsumatoriCatalogo, OgniCondizioneComeLaDiceIlCatalogo) {
  using F = FamigliaCondizione;
  StatoInMemoria p;
  p.s.gioco.NumeriGioco = 90;
  std::set<int> righeDebug, postiPiano;
  int natiStanchi = 0;
  StatoTabulato tab;
  const auto etichette = EtichetteCondizioniProspetto(p.s, tab);
  const ContestoControlli ctx = ContestoMisure(p.s);
  const MisuraSequenze sequenze(p.s.pronostico.StatoNumeri, 90);
  const ColonnaInEsame colonne[] = {{0, 1, 2, 3, 4, 5, 6},
                                    {0, 2, 4, 10, 20, 30, 40},
                                    {0, 3, 8, 13, 20, 33, 48},
                                    {0, 5, 7, 9, 11, 12, 41}};
  // The conditions that code names by the measure it works out for them.
  const std::map<std::string, int> perMisura = {
      {"Consecutivi4", kCondizioneConsecutivi4},
      {"Consecutivi3", kCondizioneConsecutivi3},
      {"GapUguali(1)", kCondizioneConsecutivi2},
      {"GapUgualiSenzaSovrapposti(1)", kCondizioneConsecutivi2Passo},
      {"AnalizzaDistanze.Gemelli", kCondizioneGemelli},
      {"GapUguali(2)", kCondizionePonte},
      {"GapUgualiSenzaSovrapposti(2)", kCondizionePontePasso},
      {"AnalizzaDistanze.DistanzePari", kCondizioneDistanzePari},
      {"AnalizzaDistanze.DistanzeDispari", kCondizioneDistanzeDispari},
      {"AnalizzaCifre.DecineDiverse", kCondizioneDecineDiverse},
      {"UgualiVincenti", kCondizioneUgualiVincenti},
      {"VicinoVincenti", kCondizioneVicinoVincenti},
      {"AnalizzaCifre.UnitaDiverse", kCondizioneUnitaDiverse},
      {"ContaConsecutivi.Totali", kCondizioneConsecutiviTotali},
      {"ContaConsecutivi.Massimo", kCondizioneConsecutiviMax},
      {"CalcolaSimmetrie.DifferenzaMinSomme", kCondizioneDiffSommeMin},
      {"CalcolaSimmetrie.DifferenzaMaxSomme", kCondizioneDiffSommeMax},
      {"AnalizzaCifre.NumeroCifre", kCondizioneNumeroCifre},
      {"SommaColonna", kCondizioneSommaTotale},
      {"SommaPari", kCondizioneSommaPari},
      {"SommaDispari", kCondizioneSommaDispari},
      {"SommaRitardi", kCondizioneSommaRitardi},
      {"DistanzaEstrema", kCondizioneDistanzaEstrema},
      {"DistanzaMinima", kCondizioneDistanzaMinima},
      {"DistanzaMassima", kCondizioneDistanzaMassima},
      {"DistanzaMedia", kCondizioneDistanzaMedia},
      {"BaricentroTotale", kCondizioneBaricentroTotale},
      {"BaricentroPari", kCondizioneBaricentroPari},
      {"BaricentroDispari", kCondizioneBaricentroDispari},
      {"AnalizzaCifre.SommaDecine", kCondizioneSommaDecine},
      {"AnalizzaCifre.SommaUnita", kCondizioneSommaUnita},
      {"AnalizzaCifre.SommaDecine + SommaUnita", kCondizioneSommaDecineUnita},
  };
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(Condizione(CondizioneSequenze(k)).Misura,
              "SequenzeColonna[" + std::to_string(k) + "]");
  for (int k = 2; k <= 4; ++k)
    EXPECT_EQ(Condizione(CondizioneConsecPronostico(k)).Misura,
              "ConsecutiviPronostico(" + std::to_string(k) + ")");
  size_t nominate = 0;
  for (int n = 0; n < kCondizioniCatalogo; ++n) {
    SCOPED_TRACE(n);
    const DescrittoreCondizione& d = Condizione(n);

    // Code that names a condition by its measure, or by the position, digit or pair its measure
    // takes, names the one the catalogue gives that measure.
    if (const auto m = perMisura.find(d.Misura); m != perMisura.end()) {
      EXPECT_EQ(m->second, n) << d.Misura;
      ++nominate;
    }
    if (d.Famiglia == F::Casella) {
      EXPECT_EQ(CondizioneCasella(d.RigaMarche), n);
    } else if (d.Famiglia == F::PresenzaCifra) {
      EXPECT_EQ(CondizionePresenzaCifra(d.RigaMarche), n);
    } else if (d.Famiglia == F::DistanzaTraNumeri) {
      EXPECT_EQ(CondizioneDistanzaTraNumeri(d.RigaMarche), n);
    }

    // The plan and the checks take a shape condition by what its measure looks at: ValoreForma
    // gives the value of its conditions, one that only tells gaps of 1 and 2 from the others
    // keeps its value when every longer gap is 3, and AnalizzaDistanze gives the figures it names.
    const bool forma = n >= kCondizioniValoreForma.Da && n <= kCondizioniValoreForma.A;
    for (const ColonnaInEsame& c : colonne) {
      const int v = ValoreForma(n, c, p.s.condizioni);
      if (forma) {
        EXPECT_EQ(ValoreCondizione(n, c, ctx), v);
      } else {
        EXPECT_EQ(v, -1);
      }
      if (DalleDistanzeUnoDueDi(n)) {
        ColonnaInEsame corta{0, 1};
        for (size_t k = 2; k <= 6; ++k) corta[k] = corta[k - 1] + std::min(c[k] - c[k - 1], 3);
        EXPECT_EQ(ValoreCondizione(n, corta, ctx), ValoreCondizione(n, c, ctx));
      }
    }
    EXPECT_TRUE(!DalleDistanzeUnoDueDi(n) || d.Famiglia == F::Forma);
    EXPECT_EQ(DaAnalizzaDistanzeDi(n), d.Misura.starts_with("AnalizzaDistanze."));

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

    // Its editor runs under a window code that is a condition number for the families of one
    // window alone.
    EXPECT_EQ(d.CodiceFinestra, CodiceFinestraDi(n));
    EXPECT_EQ(d.CodiceFinestra != 0,
              d.Famiglia == F::RitardiVari || d.Famiglia == F::DecinePiuUnita ||
                  d.Famiglia == F::RitardoAmbata || d.Famiglia == F::RitardoAmbi ||
                  d.Famiglia == F::SommaPicchetto || d.Famiglia == F::DistanzaTraNumeri);
    if (d.CodiceFinestra != 0) {
      EXPECT_TRUE(FinestraDiCondizione(d.CodiceFinestra));
      EXPECT_FALSE(d.Editor.empty());
      // One code per editor window.
      for (const DescrittoreCondizione& e : CatalogoCondizioni()) {
        if (e.CodiceFinestra != 0) {
          EXPECT_EQ(e.CodiceFinestra == d.CodiceFinestra, e.Editor == d.Editor) << e.Numero;
        }
      }
    }

    // The link and points-box windows list the same conditions, each judged by one value.
    const std::string link = EtichettaGruppo(TipoGruppo::Link, n);
    EXPECT_EQ(link.empty(), EtichettaGruppo(TipoGruppo::Punti, n).empty());
    EXPECT_TRUE(link.empty() || (d.Esiste() && d.MarchePerValore()));

    // The printed prospectus labels a condition at its own number with the catalogue's caption
    // (the patterns' labels are their patterns), and a link lists the members of its span.
    if (d.Famiglia != F::Sequela && d.Famiglia != F::PariDispari) {
      EXPECT_EQ(etichette[static_cast<size_t>(n)] == std::string(20, ' '),
                !d.Esiste() || d.Famiglia == F::ColonneFiltro);
      EXPECT_EQ(etichette[static_cast<size_t>(n)], Venti(d.EtichettaProspetto));
    } else {
      EXPECT_TRUE(d.EtichettaProspetto.empty());
      EXPECT_GE(d.RigaSchema, 1);
    }
    EXPECT_EQ(MembriStampatiNelLink(n, etichette),
              n >= kMembriLinkProspetto.Da && n <= kMembriLinkProspetto.A ? 1 : 0);

    // The performance window gives a condition in play its own row with the catalogue's label,
    // and a right-click on it opens the editor the catalogue names, the condition's own.
    const std::optional<std::string> rendimento = RigaRendimentoSola(n);
    EXPECT_EQ(rendimento.has_value(), n != kCondizioneColonneFiltro);
    if (rendimento) {
      EXPECT_EQ(*rendimento, d.EtichettaRendimento);
    }
    EXPECT_EQ(d.EtichettaRendimento.empty(), !d.Esiste());
    EXPECT_EQ(ChiaveConEditore(n), !d.EditoreDalRendimento.empty());
    EXPECT_TRUE(d.EditoreDalRendimento.empty() || d.EditoreDalRendimento == d.Editor);
    EXPECT_EQ(d.EditoreDalRendimento.empty(),
              !d.Esiste() || d.Famiglia == F::ColonneFiltro || d.Famiglia == F::CifraPosizione);

    // The sequence editor lists every group that opens it, each whole: its rows are the
    // members from the first on, one number after another, each under a label of its own.
    if (d.Esiste() && d.Editor == "CondizSequenze") {
      const FamigliaSequenze* f = FamigliaDi(n);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->Gruppo, &GruppiCondizioni()[static_cast<size_t>(d.Gruppo)]);
      EXPECT_EQ(f->Gruppo->Editor, d.Editor);
      const int riga = n - f->Prima;
      ASSERT_GE(riga, 0);
      ASSERT_LT(riga, f->Membri);
      ASSERT_LE(f->Membri, static_cast<int>(f->Righe.size()));
      EXPECT_EQ(Condizione(f->Prima + riga).Gruppo, d.Gruppo);
      EXPECT_STRNE(f->Righe[static_cast<size_t>(riga)], "-----------------");
      EXPECT_STRNE(f->Didascalia, "");
    } else {
      EXPECT_EQ(FamigliaDi(n), nullptr);
    }

    // The counts read a parity condition from the table of the 64 patterns, at its row.
    EXPECT_EQ(d.DallaParita, DallaParitaDi(n));
    if (d.DallaParita) {
      EXPECT_EQ(d.Distribuzione, TabellaDistribuzione::DistribCondizioni);
    }

    // The sequence editors' statistics measure their conditions as the engine does, but where
    // the catalogue names their own measure.
    for (const ColonnaInEsame& c : colonne) {
      const int v = sequenze(n, c);
      if (!d.StatisticheSequenze) {
        EXPECT_EQ(v, -1);
      } else if (d.MisuraEditori == MisuraRitardi::Motore) {
        EXPECT_EQ(v, ValoreCondizione(n, c, ctx));
      }
    }

    // An editor's statistics over the draws in play measure what the catalogue names; a measure
    // of the column as the engine does.
    const MisuraEstrazione storica = MisuraArchivio(p.s, n);
    EXPECT_EQ(static_cast<bool>(storica), d.MisuraArchivio != MisuraSulleEstrazioni::Nessuna);
    if (d.MisuraArchivio == MisuraSulleEstrazioni::Colonna) {
      for (const ColonnaInEsame& c : colonne) {
        Estrazione e;
        for (size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(c[k + 1]);
        EXPECT_EQ(storica(e), ValoreCondizione(n, c, ctx));
      }
    }

    // "Nati stanchi" lists it once, under the catalogue's label, where the catalogue gives one,
    // and allows no value past its row.
    int voci = 0;
    for (int e = 1; e <= kVociNatiStanchi; ++e) {
      const VoceNatiStanchi& v = VociNatiStanchi()[static_cast<size_t>(e)];
      if (v.condizione != n) continue;
      ++voci;
      ++natiStanchi;
      EXPECT_EQ(v.etichetta, d.EtichettaNatiStanchi);
      EXPECT_EQ(v.massimo, d.MassimoNatiStanchi);
      EXPECT_LE(v.massimo, d.ValoreMax);
    }
    EXPECT_EQ(voci, d.EtichettaNatiStanchi.empty() ? 0 : 1);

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
    EXPECT_EQ(d.Divisore != 0, d.Famiglia == F::Resto);

    // Its editor window finds it once among the conditions it edits.
    if (d.Esiste() && !d.Editor.empty()) {
      const std::vector<int> c = CondizioniDellEditore(d.Editor);
      EXPECT_EQ(std::count(c.begin(), c.end(), n), 1) << d.Editor;
    }
    EXPECT_GE(d.UltimoMarcabile, d.ValoreMin - 1);
    EXPECT_LE(d.UltimoMarcabile, d.ValoreMax);
  }
  EXPECT_EQ(static_cast<int>(righeDebug.size()), kRigheDebug);
  EXPECT_EQ(natiStanchi, kVociNatiStanchi);
  EXPECT_EQ(nominate, perMisura.size());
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

// The delay windows' own counts of "Ponte Passo n": a column opening 2, 4 has one chain of bridges
// on the five gaps for the sequence editors and no bridge after another for "Nati stanchi"; every
// other entry of "Nati stanchi" reads the engine's value, and its system counts from the row the
// catalogue gives the condition.
TEST(ConsumatoriCatalogo, MisureDelleFinestreDeiRitardi) {
  StatoInMemoria p;
  const ContestoControlli ctx = ContestoMisure(p.s);
  const MisuraSequenze sequenze(p.s.pronostico.StatoNumeri, 48);
  const ColonnaInEsame apre24{0, 2, 4, 10, 20, 30, 40};
  int ponte = 0;
  for (int e = 1; e <= kVociNatiStanchi; ++e) {
    const int n = VociNatiStanchi()[static_cast<size_t>(e)].condizione;
    SCOPED_TRACE(n);
    const DescrittoreCondizione& d = Condizione(n);
    EXPECT_EQ(d.Distribuzione, TabellaDistribuzione::DistribCondizioni);
    if (d.MisuraNatiStanchi == MisuraRitardi::Motore) {
      EXPECT_EQ(MisuraNatiStanchi(e, apre24, ctx), ValoreCondizione(n, apre24, ctx));
    } else {
      ponte = e;
    }
  }
  ASSERT_GT(ponte, 0);
  const int n = VociNatiStanchi()[static_cast<size_t>(ponte)].condizione;
  EXPECT_EQ(Condizione(n).Didascalia, "Ponte Passo n");
  EXPECT_EQ(MisuraNatiStanchi(ponte, apre24, ctx), 0);
  EXPECT_EQ(sequenze(n, apre24), 1);
}

// A right click on a page of buttons opens the editor of the condition the page shows, at its
// row there; each page's family is what its editor edits.
TEST(ConsumatoriCatalogo, EditoreDellePagineDistribuzione) {
  for (int tipo = 1; tipo <= 5; ++tipo) {
    for (int pulsante = 1; SerieDelPulsante(tipo, pulsante); ++pulsante) {
      SCOPED_TRACE(testing::Message() << "pagina " << tipo << ", pulsante " << pulsante);
      const int serie = *SerieDelPulsante(tipo, pulsante);
      // The sums' page keeps its series fixed and shows the sum kind of the button.
      const auto e = tipo == 1 ? EditoreGrigliaDistribuzione(tipo, 0, serie, 0)
                               : EditoreGrigliaDistribuzione(tipo, serie, 0, 0);
      ASSERT_TRUE(e);
      const std::vector<int> c = CondizioniDellEditore(e->editor);
      ASSERT_GE(e->condizione, 1);
      ASSERT_LE(e->condizione, static_cast<int>(c.size()));
      const DescrittoreCondizione& d = Condizione(c[static_cast<size_t>(e->condizione - 1)]);
      EXPECT_EQ(d.RigaDistribuzione, serie);
      EXPECT_EQ(d.RigaMarche, e->condizione);
    }
  }
  // A count grid opens its condition's editor, at a member of the condition's group or where
  // CondizioneCorrente was.
  struct Pagina {
    int serie;
    std::span<const GrigliaConteggio> griglie;
  };
  for (const Pagina& p : {Pagina{1, GriglieCondizioniUno()}, Pagina{9, GriglieVorticeSequenze()}}) {
    for (const GrigliaConteggio& g : p.griglie) {
      SCOPED_TRACE(testing::Message() << "pagina " << p.serie << ", griglia " << g.griglia);
      const DescrittoreCondizione& d = Condizione(g.condizione);
      const auto e = EditoreGrigliaDistribuzione(0, p.serie, 0, g.griglia);
      ASSERT_TRUE(e);
      EXPECT_EQ(e->editor, d.Editor);
      const std::vector<int> gruppo =
          GruppiCondizioni()[static_cast<size_t>(d.Gruppo)].Condizioni();
      EXPECT_TRUE(e->condizione == kCondizioneMantenuta ||
                  std::count(gruppo.begin(), gruppo.end(), e->condizione) == 1);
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
  // The value is the sum's remainder by the catalogue's divisor, one counted cell per remainder.
  StatoInMemoria p;
  const ContestoControlli ctx = ContestoMisure(p.s);
  const ColonnaInEsame colonne[] = {{0, 1, 2, 3, 4, 5, 6}, {0, 3, 8, 13, 20, 33, 48}};
  std::vector<int> resti;
  for (int divisore = 2; divisore <= 9; ++divisore) {
    SCOPED_TRACE(divisore);
    const int n = CondizioneDelResto(divisore);
    resti.push_back(n);
    EXPECT_EQ(Condizione(n).Divisore, divisore);
    DistribuzioniSistema d;
    EXPECT_EQ(static_cast<int>(RigaDistribuzione(d, n).size()), divisore);
    for (const ColonnaInEsame& c : colonne)
      EXPECT_EQ(ValoreCondizione(n, c, ctx), SommaColonna(c) % divisore);
  }
  EXPECT_EQ(resti, CondizioniDellaFamiglia(FamigliaCondizione::Resto));
  EXPECT_EQ(CondizioneDelResto(1), 0);
  EXPECT_EQ(CondizioneDelResto(10), 0);
}

// Every named span of condition slots the readers walk lies in the setting's tables kept per
// slot, and those tables hold every slot.
TEST(ConsumatoriCatalogo, TrattiDentroLeTabelleDeiPosti) {
  const ImpostazioneCondizioni imp;
  const auto posti = static_cast<size_t>(kPostiCondizione.A) + 1;
  EXPECT_EQ(kPostiCondizione.Da, 0);
  EXPECT_EQ(imp.CondizioneAttiva.size(), posti);
  EXPECT_EQ(imp.LivelloCondizione.size(), posti);
  EXPECT_EQ(imp.LinkCondizione.size(), posti);
  EXPECT_EQ(imp.MembriLink[1].size(), posti);
  EXPECT_EQ(imp.MembriLinkPunti[1].size(), posti);
  EXPECT_GE(kPostiCondizione.A, kCondizioniCatalogo - 1);
  for (const TrattoCondizioni& t :
       {kPostiGruppi, kElencatiLink, kElencatiPunti, kCondizioniDiagnosi, kRigheRendimento,
        kAttivazioneScandita, kLivelloCondizioneContato, kLivelloCondizioneProspetto,
        kMembriLinkProspetto, kFileLivelloCondizione}) {
    SCOPED_TRACE(testing::Message() << t.Da << ".." << t.A);
    EXPECT_TRUE(kPostiCondizione.Contiene(t.Da));
    EXPECT_TRUE(kPostiCondizione.Contiene(t.A));
  }
  // The rows of ValoriCondizione and LivelliRecupero are tables of their own.
  EXPECT_LT(static_cast<size_t>(kFileValoriCondizione.A), imp.ValoriCondizione.size());
  EXPECT_LT(static_cast<size_t>(kFileLivelliRecupero.A), imp.LivelliRecupero.size());
  EXPECT_LT(static_cast<size_t>(kLivelliRecuperoContati.A), imp.LivelliRecupero.size());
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
    imp.NumeroColonneFiltro = 1;
    // The levels cell of the conditions in play warns of a level without bounds in play.
    const auto cella = [&] {
      StatoInMemoria p;
      p.s.condizioni = imp;
      const std::vector<StatoGruppo> marche = MarcheCondizioniAttive(p.s);
      const auto g =
          std::find_if(GruppiCondizioni().begin(), GruppiCondizioni().end(),
                       [](const GruppoCondizioni& x) { return x.Editor == "livellazione"; });
      return marche[static_cast<size_t>(g - GruppiCondizioni().begin())].marca;
    };
    ElenchiControllo el;
    ContaLivelliAttivi(imp, el);
    EXPECT_EQ(el.LivelliInUso[5], 0);
    EXPECT_EQ(cella(), MarcaGruppo::Standard);
    imp.CondizioneAttiva[static_cast<size_t>(d.Numero)] = 1;
    ContaLivelliAttivi(imp, el);
    EXPECT_EQ(el.LivelliInUso[5], 1);
    EXPECT_EQ(cella(), MarcaGruppo::Avviso);
  }
}

// A system file carries every condition's activation, its marks where they live in
// ValoriCondizione, and the levels the catalogue keeps for it in LivelliRecupero,
// LivelliCifrePosizione or LivelloCondizione, each in the span of its rows.
TEST(ConsumatoriCatalogo, LivelliNelFileDelSistema) {
  using TL = TabellaLivelli;
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    const int n = d.Numero;
    auto dentro = [n](TrattoCondizioni t) { return n >= t.Da && n <= t.A ? 1 : 0; };
    const bool marche = d.Marche == TabellaMarche::ValoriCondizione;
    EXPECT_TRUE(!marche || dentro(kFileValoriCondizione) == 1) << n;
    EXPECT_EQ(dentro(kFileLivelliRecupero) + dentro(kFileLivelliCifrePosizione) +
                  dentro(kFileLivelloCondizione),
              1)
        << n;
    EXPECT_EQ(dentro(kFileLivelliCifrePosizione) == 1, d.Livelli == TL::LivelliCifrePosizione) << n;
    const bool livello = d.Livelli == TL::LivelliRecupero || d.Livelli == TL::LivelloCondizione ||
                         d.Livelli == TL::LivelliCifrePosizione;
    ContenutoSistema c;
    c.imp.CondizioneAttiva[static_cast<size_t>(n)] = 1;
    if (livello) ImpostaLivello(c.imp, n, d.ValoreMax, 7);
    if (marche) ImpostaMarca(c.imp, n, d.ValoreMin, 2);
    LettoreTesto t;
    t.DaTesto(TestoFileSistema(c, 48, false));
    ContenutoSistema letto;
    ASSERT_TRUE(LeggiTestoSistema(t, letto, 48, 1 << 20, false, nullptr, nullptr)) << n;
    EXPECT_EQ(letto.imp.CondizioneAttiva[static_cast<size_t>(n)], 1) << n;
    if (livello) {
      EXPECT_EQ(LivelloValore(letto.imp, n, d.ValoreMax), 7) << n;
    }
    if (marche) {
      EXPECT_EQ(MarcaValore(letto.imp, n, d.ValoreMin), 2) << n;
    }
  }
}

}  // namespace
}  // namespace zef::test
