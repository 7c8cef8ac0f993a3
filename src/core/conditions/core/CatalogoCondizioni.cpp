#include "core/conditions/core/CatalogoCondizioni.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "core/base/FileTesto.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/ValutatoreRiferimento.h"

namespace zef {

namespace {

using F = FamigliaCondizione;
using TM = TabellaMarche;
using TL = TabellaLivelli;

// A number as the grid and the captions write it: a leading blank.
std::string N(int v) { return TestoNumeroSenzaCoda(v); }

// Grid cell indices of the groups (column 0 rows 0..20 are 0..20, column 1 rows 0..20 are 21..41).
enum Cella : int {
  kBaricentro = 0,
  kCasella,
  kColonneFiltro,
  kConfronta,
  kConsecutiviTotMax,
  kConsecutivi,
  kConsecPronostico,
  kRitardoAmbi,
  kDiffSomme,
  kDispari,
  kDistanza,
  kDistanzePariDispari,
  kGemelli,
  kGruppiPariDispari,
  kInterruzioni,
  kNumeroCifre,
  kPari,
  kPariDispari,
  kRitardoAmbata,
  kDebug,
  kRendimentoCondizione,
  kPonte,
  kPresenzaCifra,
  kPosizioneCifre,
  kResto,
  kQuadri,
  kSimmetrie,
  kSequenze,
  kSequele,
  kSomma,
  kDistTraNumeri,
  kSommaCifre,
  kDecineUnitaDiverse,
  kVorticeDiretto,
  kVorticeInverso,
  kPicchetto,
  kRitardiVari,
  kFaccioTuttoIo,
  kNatiStanchi,
  kLink,
  kPuntiLink,
  kLivelli,
};

const std::array<GruppoCondizioni, 42>& Gruppi() {
  static const std::array<GruppoCondizioni, 42> g = [] {
    const int M = kCondizioneMantenuta;
    auto G = [](int col, int riga, std::string didascalia, int voce, std::string menu,
                std::string editor, int griglia, int dalMenu, bool strumento = false) {
      GruppoCondizioni x;
      x.Colonna = col;
      x.Riga = riga;
      x.Didascalia = std::move(didascalia);
      x.VoceMenu = voce;
      x.DidascaliaMenu = std::move(menu);
      x.Editor = std::move(editor);
      x.CondizioneGriglia = griglia;
      x.CondizioneMenu = dalMenu;
      x.Strumento = strumento;
      return x;
    };
    std::array<GruppoCondizioni, 42> t{
        G(0, 0, "Baricentro", 1, "Baricentro", "CondBaricentro", 1, 1),
        G(0, 1, "Casella", 2, "Casella", "Condizioni3", 1, 1),
        G(0, 2, "Colonne filtro And", 3, "Colonne filtro AND", "ColonneFiltro", 1, 1),
        G(0, 3, "Confronta Col.Vin.", 4, "Confronta Colonne Vincenti", "CondizUguVerticale", 46,
          46),
        G(0, 4, "Consecutivi Tot+Max", 5, "Consecutivi Tot Max", "ConBuconero", 63, 63),
        G(0, 5, "Consecutivi", 6, "Consecutivi", "CondizSequenze", 5, 5),
        G(0, 6, "Cosecut.Pronostico", 7, "Consecutività Pronostico", "CondizSequenze", 48, 48),
        G(0, 7, "Ritardo Ambi", 8, "Ritardo Ambi", "CondizAmbo", M, M),
        G(0, 8, "Differenza tra Somme", 9, "Differenza tra Somme", "DiffTraSomme", 0, 0),
        G(0, 9, "Dispari", 10, "Dispari", "ConBuconero", 3, 3),
        G(0, 10, "Distanza", 11, "Distanza", "CondizioniTre", 1, 1),
        G(0, 11, "Distanze pari disp.", 12, "Distanze pari dispari", "ConBuconero", 19, 19),
        G(0, 12, "Gemelli", 13, "Gemelli", "CondizSola", 12, 12),
        G(0, 13, "Gruppi pari dispari", 14, "Gruppi pari dispari", "ConBuconero", 21, 21),
        G(0, 14, "Interruzioni", 15, "Interruzioni", "CondizSequenze", 15, 15),
        G(0, 15, "Numero di Cifre", 16, "Numero di Cifre", "CondizCifree", 110, 110),
        G(0, 16, "Pari", 17, "Pari", "ConBuconero", 1, 1),
        G(0, 17, "Pari dispari", 18, "Pari dispari", "CondizTre", 51, 51),
        G(0, 18, "Ritardo Somma Ambata", 19, "Ritardo Somma Ambate", "CondizAmbata", 0, M),
        G(0, 19, "Debug", 36, "Debug", "DebuGG", M, M, true),
        G(0, 20, "Rendimento Condiz.", 39, "Rendimento Condizione", "RendimentoCondizione", M, M,
          true),
        G(1, 0, "Ponte", 20, "Ponte", "ConBuconero", 13, 13),
        G(1, 1, "Presenza Cifra", 21, "Presenze Cifre", "CondizCifre", 1, 1),
        G(1, 2, "Posiz. Decina Unità", 22, "Posizione Unità Decine", "CondizCifrePerCasella", 88,
          88),
        G(1, 3, "Resto", 23, "Resto", "CondResti", 1, 1),
        G(1, 4, "Quadri And Or", 24, "Quadri AND OR", "ColAndOr", 1, 1),
        G(1, 5, "Simmetrie", 25, "Simmetrie", "CondizSequenze", 9, 9),
        G(1, 6, "Sequenze", 26, "Sequenze", "CondizSequenze", 38, 38),
        G(1, 7, "Sequele pari disp.", 27, "Sequele Pari Dispari", "SequeleDue", 23, 23),
        G(1, 8, "Somma", 28, "Somma", "CondizioneDue", 1, 1),
        G(1, 9, "Distanza tra Numeri", 29, "Distanza tra Numeri", "Condizioni4", 1, 1),
        G(1, 10, "Somma Decine Un.", 30, "Somma Decine Unità", "CondDecUnita", 0, 0),
        G(1, 11, "Somma Uni.Dec. Diff.", 31, "Somma Decine+Unità Differenti", "ConDecPiuUniDiff", M,
          M),
        G(1, 12, "Vortice Diretto", 32, "Vortice diretto", "ConBuconero", 34, 34),
        G(1, 13, "Vortice Inverso", 33, "Vortice inverso", "ConBuconero", 36, 36),
        G(1, 14, "Somme + Picchetto", 34, "Somma + Somma Picchetto", "PicchettoSomma", M, 1),
        G(1, 15, "Ritardi Vari", 35, "Ritardi Vari", "CondRitardiVari", M, M),
        G(1, 16, "Faccio Tutto io", 37, "Faccio Tutto Io", "RendimentoCondizioni", M, M, true),
        G(1, 17, "Nati Stanchi", 38, "Nati Stanchi", "InsCondizione", M, M, true),
        G(1, 18, "Link", 41, "Link", "Links", M, M),
        G(1, 19, "Punti tra Condiz.", 42, "Punti tra Condizioni", "LinksPunti", M, M),
        // The levels window leaves CondizioneCorrente at kCondizioneDopoLivelli once it closes.
        G(1, 20, "Livelli", 44, "Livello", "livellazione", M, M),
    };
    for (const Cella k : {kConfronta, kPosizioneCifre, kDistTraNumeri})
      t[static_cast<size_t>(k)].SoloEditore = true;
    return t;
  }();
  return g;
}

// The texts of one condition, for the tables below.
struct Voce {
  int n;
  int gruppo;
  const char* nome;
  const char* didascalia;
  const char* diagnosi;
  const char* misura;
};

struct Costruttore {
  std::array<DescrittoreCondizione, kCondizioniCatalogo> c;

  DescrittoreCondizione& Di(int n, F famiglia, int gruppo) {
    DescrittoreCondizione& d = c[static_cast<size_t>(n)];
    d.Famiglia = famiglia;
    d.Gruppo = gruppo;
    if (gruppo >= 0) d.Editor = Gruppi()[static_cast<size_t>(gruppo)].Editor;
    return d;
  }
  static void Testi(DescrittoreCondizione& d, std::string nome, std::string didascalia,
                    std::string diagnosi, std::string misura) {
    d.Nome = std::move(nome);
    d.Didascalia = std::move(didascalia);
    d.EtichettaDiagnosi = std::move(diagnosi);
    d.Misura = std::move(misura);
  }
  static void Valori(DescrittoreCondizione& d, int min, int max, TM marche, int riga, TL livelli,
                     int rigaLivelli, int scansioneDa, int scansioneA) {
    d.ValoreMin = min;
    d.ValoreMax = max;
    d.UltimoMarcabile = max;
    d.Marche = marche;
    d.RigaMarche = riga;
    d.Livelli = livelli;
    d.RigaLivelli = rigaLivelli;
    d.ScansioneDa = scansioneDa;
    d.ScansioneA = scansioneA;
  }
  // A count-type condition of ValoriCondizione with its per-value levels.
  static void Conta(DescrittoreCondizione& d) {
    Valori(d, 0, 6, TM::ValoriCondizione, d.Numero, TL::LivelliRecupero, d.Numero, 0, 6);
    d.VoceA = d.Numero;
  }

  void PostiPiano() {
    for (DescrittoreCondizione& d : c) {
      d.PostoPiano = PostoPianoDi(d.Numero);
      d.CodiceFinestra = CodiceFinestraDi(d.Numero);
    }
  }

  void Distribuzioni() {
    for (const TrattoDistribuzione& r : kRigheDistribuzione)
      for (int n = r.Da; n <= r.A; ++n) {
        c[static_cast<size_t>(n)].Distribuzione = r.Tabella;
        c[static_cast<size_t>(n)].RigaDistribuzione = r.Riga + n - r.Da;
      }
  }

  Costruttore() {
    const int NG = kFinoANumeriGioco;
    for (int n = 0; n < kCondizioniCatalogo; ++n) c[static_cast<size_t>(n)].Numero = n;

    {
      DescrittoreCondizione& d = Di(kCondizioneColonneFiltro, F::ColonneFiltro, kColonneFiltro);
      Testi(d, "", "Colonne filtro AND", "Colonne filtro", "PuntiEConsecutiviFiltro");
      Valori(d, 0, 6, TM::ColonneFiltro, 0, TL::ValoriColonneFiltro, 0, 0, -1);
      d.CodiceB = 2;
    }

    static constexpr Voce kForme[] = {
        {1, kPari, "CondSegniPari", "Segni Pari", "Numeri pari", "SegniPari"},
        {2, kPari, "CondPariConsecutivi", "Pari Consecutivi", "Pari consecutivi",
         "AnalizzaParita.PariConsecutiviMax"},
        {3, kDispari, "CondSegniDispari", "Segni Dispari", "Numeri dispari", "6 - SegniPari"},
        {4, kDispari, "CondDispariConsecutivi", "Dispari Consecutivi", "Dispari consecutivi",
         "AnalizzaParita.DispariConsecutiviMax"},
        {5, kConsecutivi, "CondConsecutivi4", "Consecutivi 4", "Consecutivi 4", "Consecutivi4"},
        {6, kConsecutivi, "CondConsecutivi3", "Consecutivi 3", "Consecutivi 3", "Consecutivi3"},
        {7, kConsecutivi, "CondConsecutivi2", "Consecutivi 2", "Consecutivi 2", "GapUguali(1)"},
        {8, kConsecutivi, "CondConsecutivi2Passo", "Consecutivi 2  P.n ", "Consecutivi Passo n",
         "GapUgualiSenzaSovrapposti(1)"},
        {9, kSimmetrie, "CondSimmetrieTotali", "Simmetrie Totali", "Simmetrie totale",
         "ContaSimmetrie.Diretta + Inversa"},
        {10, kSimmetrie, "CondSimmetrieDiretta", "Simmetrie Diretta", "Simmetrie dirette",
         "ContaSimmetrie.Diretta"},
        {11, kSimmetrie, "CondSimmetrieInversa", "Simmetrie Inversa", "Simmetrie inverse",
         "ContaSimmetrie.Inversa"},
        {12, kGemelli, "CondGemelli", "Gemelli", "Gemelli", "AnalizzaDistanze.Gemelli"},
        {13, kPonte, "CondPonte", "Ponte", "Ponte", "GapUguali(2)"},
        {14, kPonte, "CondPontePasso", "Ponte Passo n", "Ponte Passo n",
         "GapUgualiSenzaSovrapposti(2)"},
        {15, kInterruzioni, "CondInterruzioni", "Interruzioni", "Interruzioni",
         "AnalizzaParita.CambiParita"},
        {16, kInterruzioni, "CondInterruzioniPari", "Interruzioni Pari", "Interruzioni pari",
         "AnalizzaParita.CambiDispariPari"},
        {17, kInterruzioni, "CondInterruzioniDispari", "Interruz. Dispari", "Interruzioni dispari",
         "AnalizzaParita.CambiPariDispari"},
        {18, kInterruzioni, "CondInterruzioniConsecutive", "Interr. Consecutivi",
         "Interruzioni consecutivi", "AnalizzaParita.CambiConsecutiviMax"},
        {19, kDistanzePariDispari, "CondDistanzePari", "Distanze Pari", "Distanze pari",
         "AnalizzaDistanze.DistanzePari"},
        {20, kDistanzePariDispari, "CondDistanzeDispari", "Distanze Dispari", "Distanze dispari",
         "AnalizzaDistanze.DistanzeDispari"},
        {21, kGruppiPariDispari, "CondGruppiPari", "Gruppi Pari", "Gruppi pari",
         "AnalizzaParita.GruppiPari"},
        {22, kGruppiPariDispari, "CondGruppiDispari", "Gruppi Dispari", "Gruppi dispari",
         "AnalizzaParita.GruppiDispari"},
        {34, kVorticeDiretto, "CondVorticeDiretto", "Vortice diretto", "Vortice diretto",
         "VorticeDiretto.Posizione"},
        {35, kVorticeDiretto, "CondBracciDiretto", "Vortice Bracci diretto",
         "Vortice diretto bracci", "VorticeDiretto.Bracci"},
        {36, kVorticeInverso, "CondVorticeInverso", "Vortice inverso", "Vortice inverso",
         "VorticeInverso.Posizione"},
        {37, kVorticeInverso, "CondBracciInverso", "Vortice Bracci inverso",
         "Vortice inverso bracci", "VorticeInverso.Bracci"},
        {38, kSequenze, "CondSequenza", "Sequenze 1", "Sequenze uno", "SequenzeColonna[1]"},
        {39, kSequenze, "CondSequenza", "Sequenze 2", "Sequenze due", "SequenzeColonna[2]"},
        {40, kSequenze, "CondSequenza", "Sequenze 3", "Sequenze tre", "SequenzeColonna[3]"},
        {41, kSequenze, "CondSequenza", "Sequenze 4", "Sequenze quattro", "SequenzeColonna[4]"},
    };
    for (const Voce& f : kForme) {
      DescrittoreCondizione& d = Di(f.n, F::Forma, f.gruppo);
      Testi(d, f.nome, f.didascalia, f.diagnosi, f.misura);
      Conta(d);
    }
    // Six numbers hold at most three runs of two, two of three, one of four.
    for (int k = 2; k <= 4; ++k)
      c[static_cast<size_t>(CondizioneSequenze(k))].UltimoMarcabile = 6 / k;
    for (int k = 1; k <= 11; ++k) {
      DescrittoreCondizione& d = Di(22 + k, F::Sequela, kSequele);
      const std::string ordine =
          k < 10 ? " " + std::to_string(k) + " )" : " " + std::to_string(k) + ")";
      Testi(d, "CondSequelaPariDispari", ordine + " Sequele Pari Dispari",
            "Sequele pari dispari  =" + N(k), "OccorrenzeSequela");
      Conta(d);
      d.RigaSchema = k;
    }
    for (int n = 42; n <= 44; ++n) {
      DescrittoreCondizione& d = Di(n, F::Riservata, -1);
      Conta(d);
    }

    static constexpr Voce kConteggi[] = {
        {45, kDecineUnitaDiverse, "CondDecineDifferenti", "Decine Differenti", "Decine Differenti",
         "AnalizzaCifre.DecineDiverse"},
        {46, kConfronta, "CondUgualiVincenti", "Confr. col. Vin", "Confronta Colonne Vin.",
         "UgualiVincenti"},
        {47, kConfronta, "CondVicinoVincenti", "Confr. Con. Vin. -1 +1",
         "Confronta Colonne Vin. +1 -1", "VicinoVincenti"},
        {48, kConsecPronostico, "CondConsecPronostico", "Consec. pronostico 4",
         "Consecutivita Pronostico MMMM", "ConsecutiviPronostico(4)"},
        {49, kConsecPronostico, "CondConsecPronostico", "Consec. pronostico 3",
         "Consecutivita Pronostico MMM", "ConsecutiviPronostico(3)"},
        {50, kConsecPronostico, "CondConsecPronostico", "Consec. pronostico 2",
         "Consecutivita Pronostico MM", "ConsecutiviPronostico(2)"},
        {62, kDecineUnitaDiverse, "CondUnitaDifferenti", "unità Differenti", "Unita Differenti",
         "AnalizzaCifre.UnitaDiverse"},
        {63, kConsecutiviTotMax, "CondConsecutiviTotali", "Consecutivi Tot", "Consecutivita Tot.",
         "ContaConsecutivi.Totali"},
        {64, kConsecutiviTotMax, "CondConsecutiviMax", "Consecutivi Max", "Consecutivita Max.",
         "ContaConsecutivi.Massimo"},
    };
    for (const Voce& x : kConteggi) {
      DescrittoreCondizione& d = Di(x.n, F::Conteggio, x.gruppo);
      Testi(d, x.nome, x.didascalia, x.diagnosi, x.misura);
      Conta(d);
    }
    for (int k = 1; k <= 11; ++k) {
      DescrittoreCondizione& d = Di(50 + k, F::PariDispari, kPariDispari);
      const std::string etichetta = "Pari dispari  =" + N(k);
      Testi(d, "CondPariDispari", etichetta, etichetta, "CorrispondenzePariDispari");
      Conta(d);
      d.RigaSchema = k;
      d.VoceA = 0;
      d.CodiceB = 3;  // the eleven rows are one first-pass block
    }

    {
      DescrittoreCondizione& d = Di(kCondizioneRitardiVari, F::RitardiVari, kRitardiVari);
      Testi(d, "CondRitardiColonna", "Ritardi Vari", "Ritardi Vari", "SommaRitardiVari");
      Valori(d, 0, 5, TM::RitVariLimiti, 0, TL::RitVariLivelli, 0, 0, -1);
      d.VoceA = 78;
    }
    {
      DescrittoreCondizione& d =
          Di(kCondizioneDecinePiuUnita, F::DecinePiuUnita, kDecineUnitaDiverse);
      Testi(d, "CondDecinePiuUnita", "Totale Unità + Decine", "Somma Unita+Decine Diff.",
            "DecinePiuUnita");
      Valori(d, 0, 12, TM::ValoriDecinePiuUnita, 0, TL::LivelliDecinePiuUnita, 0, 0, 12);
      d.VoceA = 79;
    }
    for (int s = 0; s <= 11; ++s) {
      DescrittoreCondizione& d = Di(88 + s, F::CifraPosizione, kPosizioneCifre);
      const std::string k = std::to_string(s / 2 + 1);
      const bool decina = s % 2 == 0;
      Testi(d, "CondCifraPosizione", k + "° Numero " + (decina ? "Decina" : "Unita"),
            "Posizione " + k + "° " + (decina ? "Decina" : "Unita"),
            decina ? "AnalizzaCifre.DecinaPosizione" : "AnalizzaCifre.UnitaPosizione");
      Valori(d, 0, 9, TM::ValoriCifrePosizione, s, TL::LivelliCifrePosizione, s, 0, 9);
      d.VoceA = 88 + s;
    }
    for (int r = 0; r <= 7; ++r) {
      DescrittoreCondizione& d = Di(100 + r, F::Resto, kResto);
      Testi(d, "CondRestoDiviso", "Resto Diviso " + std::to_string(r + 2), "Resti" + N(r + 2),
            "RestoDiviso(" + std::to_string(r + 2) + ")");
      Valori(d, 0, 10, TM::ValoriResti, r, TL::LivelloCondizione, 100 + r, 0, 10);
      d.VoceA = 51 + r;
      d.Divisore = r + 2;
    }
    for (int k = 0; k <= 1; ++k) {
      DescrittoreCondizione& d = Di(108 + k, F::DifferenzaSomme, kDiffSomme);
      Testi(d, k == 0 ? "CondDiffSommeMin" : "CondDiffSommeMax",
            k == 0 ? "Diff.Tra Somma Min" : "Diff.Tra Somma Max",
            k == 0 ? "Differenza tra somme Min" : "Differenza tra somme Max",
            k == 0 ? "CalcolaSimmetrie.DifferenzaMinSomme" : "CalcolaSimmetrie.DifferenzaMaxSomme");
      // The values 44 and 45 never bring the condition into play.
      Valori(d, 0, 45, TM::ValoriDiffSomme, k, TL::LivelloCondizione, 108 + k, 0, 43);
      d.UltimoMarcabile = 43;
      d.CodiceB = 35 + k;
    }
    {
      DescrittoreCondizione& d = Di(110, F::NumeroCifre, kNumeroCifre);
      Testi(d, "CondNumeroCifre", "Numero di Cifre", "Numero di Cifre",
            "AnalizzaCifre.NumeroCifre");
      Valori(d, 0, 10, TM::ValoriNumeroCifre, 0, TL::LivelliNumeroCifre, 0, 0, 10);
      d.CodiceB = 24;
    }
    static constexpr Voce kSomme[] = {
        {111, kSomma, "CondSommaTotale", "Somma Totale", "Somma Totale", "SommaColonna"},
        {112, kSomma, "CondSommaPari", "Somma Pari", "Somma pari", "SommaPari"},
        {113, kSomma, "CondSommaDispari", "Somma Dispari", "Somma dispari", "SommaDispari"},
        {114, kSomma, "CondSommaRitardi", "Somma Ritardi", "Somma Ritardi", "SommaRitardi"},
    };
    for (const Voce& x : kSomme) {
      DescrittoreCondizione& d = Di(x.n, F::Somma, kSomma);
      Testi(d, x.nome, x.didascalia, x.diagnosi, x.misura);
      Valori(d, 0, 280, TM::ValoriSomme, x.n - 110, TL::LivelloCondizione, x.n, 0, 280);
      d.CodiceB = x.n - 107;
      // The engine's delays are today's; a past draw's are those it had then.
      d.MisuraArchivio =
          x.n == 114 ? MisuraSulleEstrazioni::RitardiInCorso : MisuraSulleEstrazioni::Colonna;
    }
    static constexpr Voce kDistanze[] = {
        {115, kDistanza, "CondDistanzaEstrema", "Distanza Estrema", "Distanza estrema",
         "DistanzaEstrema"},
        {116, kDistanza, "CondDistanzaMinima", "Distanza Minima", "Distanza minima",
         "DistanzaMinima"},
        {117, kDistanza, "CondDistanzaMassima", "Distanza Massima", "Distanza massima",
         "DistanzaMassima"},
        {118, kDistanza, "CondDistanzaMedia", "Distanza Media", "Distanza Media", "DistanzaMedia"},
    };
    for (const Voce& x : kDistanze) {
      DescrittoreCondizione& d = Di(x.n, F::Distanza, kDistanza);
      Testi(d, x.nome, x.didascalia, x.diagnosi, x.misura);
      // A distance of 0 never brings the condition into play.
      Valori(d, 0, 90, TM::ValoriDistanze, x.n - 114, TL::LivelloCondizione, x.n, 1, NG);
      d.CodiceB = x.n - 107;
    }
    for (int k = 1; k <= 6; ++k) {
      DescrittoreCondizione& d = Di(CondizioneCasella(k), F::Casella, kCasella);
      Testi(d, "CondCasella", std::to_string(k) + "° Casella",
            "Casella  " + std::to_string(k) + "°", "colonna[" + std::to_string(k) + "]");
      Valori(d, 0, 90, TM::ValoriCaselle, k, TL::LivelloCondizione, d.Numero, 0, NG);
      d.CodiceB = 11 + k;
    }
    static constexpr Voce kBaricentri[] = {
        {125, kBaricentro, "CondBaricentroTotale", "Baricentro Totale", "Baricentro totale",
         "BaricentroTotale"},
        {126, kBaricentro, "CondBaricentroPari", "Baricentro Pari", "Baricentro pari",
         "BaricentroPari"},
        {127, kBaricentro, "CondBaricentroDispari", "Baricentro Dispari", "Baricentro dispari",
         "BaricentroDispari"},
    };
    for (const Voce& x : kBaricentri) {
      DescrittoreCondizione& d = Di(x.n, F::Baricentro, kBaricentro);
      Testi(d, x.nome, x.didascalia, x.diagnosi, x.misura);
      Valori(d, 0, 90, TM::ValoriBaricentro, x.n - 124, TL::LivelloCondizione, x.n, 0, NG);
      d.CodiceB = x.n - 107;
    }
    static constexpr Voce kSommeCifre[] = {
        {128, kSommaCifre, "CondSommaDecine", "Somma Decina", "Somma Decine",
         "AnalizzaCifre.SommaDecine"},
        {129, kSommaCifre, "CondSommaUnita", "Somma Unita", "Somma Unità",
         "AnalizzaCifre.SommaUnita"},
        {130, kSommaCifre, "CondSommaDecineUnita", "Somma Tot. Dec.Uni.", "Somma Tot. Dec.+Uni.",
         "AnalizzaCifre.SommaDecine + SommaUnita"},
    };
    for (const Voce& x : kSommeCifre) {
      DescrittoreCondizione& d = Di(x.n, F::SommaCifre, kSommaCifre);
      Testi(d, x.nome, x.didascalia, x.diagnosi, x.misura);
      Valori(d, 0, 70, TM::ValoriSommeCifre, x.n - 128, TL::LivelloCondizione, x.n, 0, 70);
      d.UltimoMarcabile = 67;  // the board paints the cells above black
      d.CodiceB = x.n - 107;
    }
    for (int cifra = 0; cifra <= 9; ++cifra) {
      DescrittoreCondizione& d =
          Di(CondizionePresenzaCifra(cifra), F::PresenzaCifra, kPresenzaCifra);
      Testi(d, "CondPresenzaCifra", "Presenza Cifra N°" + std::to_string(cifra),
            "Presenza Cifra N°" + N(cifra), "AnalizzaCifre.PresenzeCifra");
      Valori(d, 0, 7, TM::ValoriPresenzaCifra, cifra, TL::LivelliPresenzaCifra, cifra, 0, 7);
      d.CodiceB = 25 + cifra;
    }
    {
      DescrittoreCondizione& d = Di(kCondizioneRitardoAmbata, F::RitardoAmbata, kRitardoAmbata);
      Testi(d, "CondRitardoAmbata", "Ritardo Somma Ambata", "Ritardo Somma Ambata",
            "SommaRitardoAmbata");
      Valori(d, 0, 300, TM::ValoriRitardoAmbata, 0, TL::LivelloCondizione, 141, 0, 300);
      d.VoceA = 141;
      d.MisuraArchivio = MisuraSulleEstrazioni::RitardiAmbata;
    }
    {
      DescrittoreCondizione& d = Di(kCondizioneRitardoAmbi, F::RitardoAmbi, kRitardoAmbi);
      Testi(d, "CondRitardoAmbi", "Ritardo Ambi", "Ritardo Ambi", "RitardiAmbiColonna");
      Valori(d, 0, 15, TM::LimitiRitardiAmbi, 0, TL::LivelliRitardiAmbi, 0, 0, -1);
      d.VoceA = 142;
    }
    {
      DescrittoreCondizione& d = Di(kCondizioneSommaPicchetto, F::SommaPicchetto, kPicchetto);
      Testi(d, "CondSommaPicchetto", "Somma+Somma Picchetto", "Somma + Somma Picchetto",
            "ValoreRigaPicchetto");
      Valori(d, 1, RighePicchettoMassime, TM::IntervalliPicchettoSomma, 0,
             TL::LivelliPicchettoSomma, 0, 0, -1);
      d.VoceA = 143;
    }
    for (int p = 1; p <= 15; ++p) {
      DescrittoreCondizione& d =
          Di(CondizioneDistanzaTraNumeri(p), F::DistanzaTraNumeri, kDistTraNumeri);
      const std::string coppia = std::to_string(kCoppiePosizioni[static_cast<size_t>(p)].i) +
                                 N(kCoppiePosizioni[static_cast<size_t>(p)].j);
      Testi(d, "CondDistanzaTraNumeri", "Dist. Tra Numeri " + coppia,
            "Distanza tra Numeri " + coppia, "DistanzaTraPosizioni");
      Valori(d, 0, 90, TM::ValoriDistTraNumeri, p, TL::LivelloCondizione, d.Numero, 0, NG);
      d.CodiceB = 36 + p;
    }
    PostiPiano();
    Distribuzioni();
    RigheDebug();
    RigheGruppi();
    RigheRendimento();
    RigheProspetto();
    MisureFinestre();
  }

  // The parity table of the counts, where the count grids open the editors, the sequence
  // editors' statistics and the two counts of "Ponte Passo n" that are not the engine's.
  void MisureFinestre() {
    for (DescrittoreCondizione& d : c) {
      d.DallaParita = DallaParitaDi(d.Numero);
      const int n = d.Numero;
      d.StatisticheSequenze = (n >= 1 && n <= 22) || (n >= 38 && n <= 41) || n == 45 ||
                              (n >= 48 && n <= 50) || n == 63 || n == 64;
    }
    for (DescrittoreCondizione& d : c) {
      if (d.Editor == "ConBuconero")
        d.CorrenteDaConteggi = Gruppi()[static_cast<size_t>(d.Gruppo)].CondizioneGriglia;
      else if (d.Editor == "CondizSequenze")
        d.CorrenteDaConteggi = d.Numero;
    }
    c[14].MisuraEditori = MisuraRitardi::CateneDiPonti;
    c[14].MisuraNatiStanchi = MisuraRitardi::PontiNonPreceduti;
    // "Nati stanchi" keeps labels of its own, and last values of its own for the sequences.
    static constexpr std::tuple<int, const char*, int> kNatiStanchi[] = {
        {1, "Pari", 6},
        {2, "Pari consecutivi", 6},
        {3, "Dispari", 6},
        {4, "Dispari consecutivi", 6},
        {5, "Consecutivi 4", 6},
        {6, "Consecutivi 3", 6},
        {7, "Consecutivi 2", 6},
        {8, "Consecutivi 2 Pn", 6},
        {9, "Simmetrie totali", 6},
        {10, "Simmetrie dirette", 6},
        {11, "Simmetrie inverse", 6},
        {12, "Gemelli", 6},
        {13, "Ponte", 6},
        {14, "Ponte Passo n", 6},
        {15, "Interruzioni", 6},
        {16, "Interruzioni pari", 6},
        {17, "Interruzioni dispari", 6},
        {18, "Interruzioni consec.", 6},
        {19, "Distanze pari", 6},
        {20, "Distanze dispari", 6},
        {21, "Gruppi pari", 6},
        {22, "Gruppi dispari", 6},
        {34, "Vortice diretto", 6},
        {35, "Bracci diretto", 6},
        {36, "Vortice inverso", 6},
        {37, "Bracci inverso", 6},
        {38, "Sequenze uno", 6},
        {39, "Sequenze due", 4},
        {40, "Sequenze tre", 2},
        {41, "Sequenze quatro", 2},
        {45, "Decine Differenti", 6},
        {46, "Confr. col. Vin", 6},
        {47, "Confr.Con.Vin.-1 +1", 6},
        {48, "Consec.Pron.MMMM", 6},
        {49, "Consec.Pron.MMM", 6},
        {50, "Consec.Pron.MM", 6},
        {62, "Unità Differenti", 6},
    };
    for (const auto& [n, etichetta, massimo] : kNatiStanchi) {
      c[static_cast<size_t>(n)].EtichettaNatiStanchi = etichetta;
      c[static_cast<size_t>(n)].MassimoNatiStanchi = massimo;
    }
  }

  // The rows of the condition-performance window: most take the engine's caption; a right-click
  // opens the condition's editor, but for the digits by position, and the filter columns' row
  // goes by its own key.
  void RigheRendimento() {
    static constexpr std::pair<int, const char*> kProprie[] = {
        {0, "Colonne Filtro"},        {79, "Somma Unità+Decine Diff."},
        {108, "Diff.Tra Somma Min"},  {109, "Diff.Tra Somma Max"},
        {128, "Somma Decina"},        {129, "Somma Unita"},
        {130, "Somma Tot. Dec.Uni."},
    };
    for (DescrittoreCondizione& d : c) {
      if (!d.Esiste()) continue;
      d.EtichettaRendimento = d.Didascalia;
      if (d.Famiglia == F::PariDispari) {
        const int k = d.RigaSchema;
        d.EtichettaRendimento = " " + std::to_string(k) + (k < 10 ? " )" : ")") + " Pari Dispari";
      } else if (d.Famiglia == F::PresenzaCifra) {
        d.EtichettaRendimento = "Presenza Cifra N° " + std::to_string(d.RigaMarche);
      } else if (d.Famiglia == F::Casella) {
        d.EtichettaRendimento = " " + d.Didascalia;
      }
      if (d.Famiglia != F::CifraPosizione && d.Famiglia != F::ColonneFiltro)
        d.EditoreDalRendimento = d.Editor;
    }
    for (const auto& [n, testo] : kProprie) c[static_cast<size_t>(n)].EtichettaRendimento = testo;
  }

  // The captions of the printed prospectus: most take the engine's caption; the patterns print
  // their pattern instead.
  void RigheProspetto() {
    static constexpr std::pair<int, const char*> kProprie[] = {
        {8, "Consecutivi 2  P.n"},        {17, "Interruzioni Dispari"},
        {35, "Bracci diretto"},           {37, "Bracci inverso"},
        {47, "Confr.Con.Vin.-1 +1"},      {62, "Unità Differenti"},
        {79, "Somma Unità+Decine Diff."}, {108, "Diff tra Somme Min"},
        {109, "Diff tra Somme Max"},      {128, "Somma Decine"},
    };
    for (DescrittoreCondizione& d : c) {
      if (!d.Esiste() || d.Famiglia == F::ColonneFiltro || d.Famiglia == F::Sequela ||
          d.Famiglia == F::PariDispari)
        continue;
      d.EtichettaProspetto = d.Didascalia;
    }
    for (const auto& [n, testo] : kProprie) c[static_cast<size_t>(n)].EtichettaProspetto = testo;
  }

  // The rows of the link and points-box windows: the conditions judged by one value, but for the
  // digits by position; most take the engine's caption.
  void RigheGruppi() {
    const int NG = kFinoANumeriGioco;
    static constexpr std::pair<int, const char*> kProprie[] = {{62, "Unità Differenti"},
                                                               {79, "Somma Unità+Decine Diff."},
                                                               {108, "Diff tra Somme Min"},
                                                               {109, "Diff tra Somme Max"},
                                                               {141, "Somma Ambata"}};
    for (DescrittoreCondizione& d : c) {
      if (!d.Esiste() || !d.MarchePerValore() || d.Famiglia == F::CifraPosizione) continue;
      std::string e = d.Didascalia;
      if (d.Famiglia == F::PariDispari) {
        const int k = d.RigaSchema;
        e = " " + std::to_string(k) + (k < 10 ? " )" : ")") + " Pari Dispari";
      } else if (d.Famiglia == F::PresenzaCifra) {
        e = "Presenza Cifra N° " + std::to_string(d.RigaMarche);
      } else if (d.Famiglia == F::Casella) {
        e = std::to_string(d.RigaMarche) + "° Casella";
      }
      for (const auto& [n, testo] : kProprie)
        if (n == d.Numero) e = testo;
      // The link window sets the ordinal of a position off by a blank; the box window does not.
      d.EtichettaLink = d.Famiglia == F::Casella ? " " + e : e;
      d.EtichettaPunti = e;
    }
    static constexpr std::pair<int, const char*> kPunti[] = {{8, "Consecutivi 2  P.n"},
                                                             {17, "Interruzioni Dispari"},
                                                             {35, "Bracci diretto"},
                                                             {37, "Bracci inverso"}};
    for (const auto& [n, testo] : kPunti) c[static_cast<size_t>(n)].EtichettaPunti = testo;

    for (int n : {kCondizioneRitardoAmbi, kCondizioneSommaPicchetto})
      c[static_cast<size_t>(n)].SaltataLink = true;
    for (int n : {kCondizioneRitardoAmbi, kCondizioneSommaPicchetto, 144})
      c[static_cast<size_t>(n)].SaltataPunti = true;
    // The box window's own value ranges: below 100 the row of ValoriCondizione, and for 79 its
    // own marks too.
    struct ValoriPunti {
      int da, a, valoriCondizione, marche;
    };
    static constexpr ValoriPunti kValoriPunti[] = {
        {1, 99, 6, -1},     {79, 79, 6, 12},     {100, 107, -1, 8},  {108, 109, -1, 43},
        {110, 110, -1, 10}, {111, 114, -1, 280}, {115, 127, -1, NG}, {128, 130, -1, 70},
        {131, 140, -1, 7},  {141, 141, -1, 300}, {145, 159, -1, NG},
    };
    for (const ValoriPunti& v : kValoriPunti)
      for (int n = v.da; n <= v.a; ++n) {
        c[static_cast<size_t>(n)].PuntiValoriCondizioneA = v.valoriCondizione;
        c[static_cast<size_t>(n)].PuntiMarcheA = v.marche;
      }
  }

  // The rows of the debug window, in its order: most take the engine's caption.
  void RigheDebug() {
    int riga = 0;
    auto R = [&](int n, std::string etichetta = {}) {
      DescrittoreCondizione& d = c[static_cast<size_t>(n)];
      d.EtichettaDebug = etichetta.empty() ? d.Didascalia : std::move(etichetta);
      d.RigaDebug = ++riga;
    };
    for (int n = 1; n <= 22; ++n) R(n);
    for (int n = 34; n <= 41; ++n) R(n);
    R(79, "Somma Unita+Decine Differenti");
    R(62, "Unità Differenti");
    R(45);
    R(130, "Somma Decina+Unità");
    R(128);
    R(129, "Somma Unità");
    R(110);
    for (int n = 131; n <= 140; ++n) R(n, c[static_cast<size_t>(n)].EtichettaDiagnosi);
    for (int n = 111; n <= 114; ++n) R(n);
    for (int n = 125; n <= 127; ++n) R(n);
    for (int n = 115; n <= 118; ++n) R(n);
    for (int n = 119; n <= 124; ++n) R(n, " " + c[static_cast<size_t>(n)].Didascalia);
    for (int n = 100; n <= 107; ++n) R(n);
    R(108, "Diff tra somme Min");
    R(109, "Diff tra somme Max");
    for (int n = 145; n <= 159; ++n) R(n, c[static_cast<size_t>(n)].EtichettaDiagnosi);
    R(141, "Ritardo somma Ambata");
  }
};

const std::array<DescrittoreCondizione, kCondizioniCatalogo>& Catalogo() {
  static const Costruttore k;
  return k.c;
}

// A row of table t as a span: the whole row, or empty for a row outside the table.
template <typename Tabella>
auto Riga(Tabella& t, int r) -> std::span<std::remove_reference_t<decltype(t[0][0])>> {
  if (r < 0 || static_cast<size_t>(r) >= t.size()) return {};
  return {t[static_cast<size_t>(r)].data(), t[static_cast<size_t>(r)].size()};
}

template <typename Imp>
auto RigaMarcheDi(Imp& imp, int n)
    -> std::span<std::remove_reference_t<decltype(imp.ValoriNumeroCifre[0])>> {
  const DescrittoreCondizione& d = Condizione(n);
  const int r = d.RigaMarche;
  switch (d.Marche) {
    case TM::ValoriCondizione:
      return Riga(imp.ValoriCondizione, r);
    case TM::ValoriDecinePiuUnita:
      return imp.ValoriDecinePiuUnita;
    case TM::ValoriCifrePosizione:
      return Riga(imp.ValoriCifrePosizione, r);
    case TM::ValoriResti:
      return Riga(imp.ValoriResti, r);
    case TM::ValoriDiffSomme:
      return Riga(imp.ValoriDiffSomme, r);
    case TM::ValoriNumeroCifre:
      return imp.ValoriNumeroCifre;
    case TM::ValoriSomme:
      return Riga(imp.ValoriSomme, r);
    case TM::ValoriDistanze:
      return Riga(imp.ValoriDistanze, r);
    case TM::ValoriCaselle:
      return Riga(imp.ValoriCaselle, r);
    case TM::ValoriBaricentro:
      return Riga(imp.ValoriBaricentro, r);
    case TM::ValoriSommeCifre:
      return Riga(imp.ValoriSommeCifre, r);
    case TM::ValoriPresenzaCifra:
      return Riga(imp.ValoriPresenzaCifra, r);
    case TM::ValoriDistTraNumeri:
      return Riga(imp.ValoriDistTraNumeri, r);
    default:
      return {};
  }
}

// Cell v of a per-value level row, or nullptr.
template <typename Imp, typename Fn>
void ConCellaLivello(Imp& imp, int n, int64_t v, Fn&& fn) {
  const DescrittoreCondizione& d = Condizione(n);
  auto cella = [&](auto& riga) {
    if (v >= 0 && v < static_cast<int64_t>(riga.size())) fn(riga[static_cast<size_t>(v)]);
  };
  const auto r = static_cast<size_t>(d.RigaLivelli);
  switch (d.Livelli) {
    case TL::LivelliRecupero:
      if (r < imp.LivelliRecupero.size()) cella(imp.LivelliRecupero[r]);
      break;
    case TL::LivelloCondizione:
      if (r < imp.LivelloCondizione.size()) fn(imp.LivelloCondizione[r]);
      break;
    case TL::LivelliDecinePiuUnita:
      cella(imp.LivelliDecinePiuUnita);
      break;
    case TL::LivelliCifrePosizione:
      if (r < imp.LivelliCifrePosizione.size()) cella(imp.LivelliCifrePosizione[r]);
      break;
    case TL::LivelliNumeroCifre:
      cella(imp.LivelliNumeroCifre);
      break;
    case TL::LivelliPresenzaCifra:
      if (r < imp.LivelliPresenzaCifra.size()) cella(imp.LivelliPresenzaCifra[r]);
      break;
    default:
      break;
  }
}

// Some range of a row of four min/max pairs is set: the recovery and the second range by their
// maximum, the first and third by a bound that is not 0.
template <typename Riga, typename Intero>
bool RigaIntervalliImpostata(const Riga& l, Intero intero) {
  return l[8] > 0 || l[4] > 0 || intero(l[6]) != 0 || intero(l[2]) != 0;
}

}  // namespace

const std::vector<int>& GruppoCondizioni::Condizioni() const {
  // Gathered once: the conditions grid asks every group at each notice of a run, and a walk of
  // the catalogue per group was a tenth of the forecast window's refresh during one.
  static const auto perGruppo = [] {
    std::vector<std::vector<int>> v(Gruppi().size());
    for (const DescrittoreCondizione& d : Catalogo())
      if (d.Gruppo >= 0 && static_cast<size_t>(d.Gruppo) < v.size())
        v[static_cast<size_t>(d.Gruppo)].push_back(d.Numero);
    return v;
  }();
  static const std::vector<int> nessuna;
  const std::ptrdiff_t indice = this - Gruppi().data();
  if (indice < 0 || static_cast<size_t>(indice) >= perGruppo.size()) return nessuna;
  return perGruppo[static_cast<size_t>(indice)];
}

const DescrittoreCondizione& Condizione(int n) {
  static const DescrittoreCondizione nessuna{};
  if (n < 0 || n >= kCondizioniCatalogo) return nessuna;
  return Catalogo()[static_cast<size_t>(n)];
}

std::span<const DescrittoreCondizione> CatalogoCondizioni() { return Catalogo(); }

std::span<const GruppoCondizioni> GruppiCondizioni() { return Gruppi(); }

namespace {

// The items' captions are the program's own, blanks, capitals and slips included.
const std::vector<MenuGruppo>& Menu() {
  // clang-format off
  static const std::vector<MenuGruppo> menu = {
  {0, 0, "BaCentroi", -1, SchemaVoce::Nessuno,
   {
      {125, "Baricentro totale attivata", "Baricentro totale disattivata", 0, kFinoANumeriGioco},
      {126, "Baricentro pari attivata", "Baricentro pari disattivata", 0, kFinoANumeriGioco},
      {127, "Baricentro dispari attivata", "Baricentro dispari disattivata", 0, kFinoANumeriGioco},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {0, 1, "Attivacc", -1, SchemaVoce::Nessuno,
   {
      {119, " 1° Casella attivata", " 1° Casella disattivata", 1, kFinoANumeriGioco},
      {120, " 2° Casella attivata", " 2° Casella disattivata", 1, kFinoANumeriGioco},
      {121, " 3° Casella attivata", " 3° Casella disattivata", 1, kFinoANumeriGioco},
      {122, " 4° Casella attivata", " 4° Casella disattivata", 1, kFinoANumeriGioco},
      {123, " 5° Casella attivata", " 5° Casella disattivata", 1, kFinoANumeriGioco},
      {124, " 6° Casella attivata", " 6° Casella disattivata", 1, kFinoANumeriGioco},
   },
   "Tutto attivato", "Tutto Disattivato", -1},
  {0, 4, "CMTT", 62, SchemaVoce::Nessuno,
   {
      {63, "Consecutivi Max attivata", "Consecutivi Max disattivata", 0, 5},
      {64, "Consecutivi Totali attivata", "Consecutivi Totali disattivata", 0, 5},
   },
   nullptr, nullptr, -1},
  {0, 5, "Seq33", 4, SchemaVoce::Nessuno,
   {
      {5, "Consecutivi 4         attivato", "Consecutivi 4         disattivata", 0, 6},
      {6, "Consecutivi 3         attivato", "Consecutivi 3         disattivata", 0, 6},
      {7, "Consecutivi 2         attivato", "Consecutivi 2         disattivata", 0, 6},
      {8, "Consecutivi 2   P.n attivato", "Consecutivi 2   P.n disattivata", 0, 6},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {0, 6, "ConsPronostico", 47, SchemaVoce::Nessuno,
   {
      {48, "Consecutivita 4 Attivata", "consecutivita 4 disattivata", 0, 6},
      {49, "Consecutivita 3 Attivata", "consecutivita 3 disattivata", 0, 6},
      {50, "Consecutivita 2 Attivata", "consecutivita 2 disattivata", 0, 6},
   },
   "Tuto Attivato", "Tutto Disattivato", -1},
  {0, 8, "DiFTaSomma11", -1, SchemaVoce::Nessuno,
   {
      {108, "Somma Minima attivata", "Somma Minima disattivata", 0, 43},
      {109, "Somma Massima attivata", "Somma Massima disattivata", 0, 43},
   },
   nullptr, nullptr, -1},
  {0, 9, "BNVDD", 2, SchemaVoce::Nessuno,
   {
      {3, "Dispari                     attivata", "Dispari                     disattivata", 0, 6},
      {4, "Dispari consecutivi  attivata", "Dispari consecutivi  disattivata", 0, 6},
   },
   nullptr, nullptr, -1},
  {0, 10, "Distanzai", -1, SchemaVoce::Nessuno,
   {
      {115, "Distanza estrema attivata", "Distanza estrema disattivata", 1, kFinoANumeriGioco},
      {116, "Distanza minima attivata", "Distanza minima disattivata", 1, kFinoANumeriGioco},
      {117, "Distanza massima attivata", "Distanza massima disattivata", 1, kFinoANumeriGioco},
      {118, "Distanza media", "Distanza media", 1, kFinoANumeriGioco},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {0, 11, "BNVDD", 18, SchemaVoce::Nessuno,
   {
      {19, "Distanze pari       attivata", "Distanze pari       disattivata", 0, 6},
      {20, "distanze dispari  attivata", "Distanze dispari  disattivata", 0, 6},
   },
   nullptr, nullptr, -1},
  {0, 13, "BNVDD", 20, SchemaVoce::Nessuno,
   {
      {21, "Gruppi pari       attivata", "Gruppi pari       disattivata", 0, 6},
      {22, "Gruppi dispari  attivata", "Gruppi dispari  disattivata", 0, 6},
   },
   nullptr, nullptr, -1},
  {0, 14, "Seq33", 14, SchemaVoce::Nessuno,
   {
      {15, "Interruzioni                    attivato", "Interruzioni                    disattivato", 0, 6},
      {16, "Interruzioni pari              attivato", "Interruzioni pari              disattivato", 0, 6},
      {17, "Interruzioni dispari         attivato", "Interruzioni dispari         disattivato", 0, 6},
      {18, "Interr. consecutivi P.n   attivato", "Interr. consecutivi P.n  disattivato", 0, 6},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {0, 16, "BNVDD", 0, SchemaVoce::Nessuno,
   {
      {1, "Pari                     attivata", "Pari                     disattivata", 0, 6},
      {2, "Pari consecutivi  attivata", "pari consecutivi  disattivata", 0, 6},
   },
   nullptr, nullptr, -1},
  {0, 17, "SeqMiee", 50, SchemaVoce::PariDispari,
   {
      {51, "  Attivata", "  Disattivata", 0, 6},
      {52, "  Attivata", "  Disattivata", 0, 6},
      {53, "  Attivata", "  Disattivata", 0, 6},
      {54, "  Attivata", "  Disattivata", 0, 6},
      {55, "  Attivata", "  Disattivata", 0, 6},
      {56, "  Attivata", "  Disattivata", 0, 6},
      {57, "  Attivata", "  Disattivata", 0, 6},
      {58, "  Attivata", "  Disattivata", 0, 6},
      {59, "  Attivata", "  Disattivata", 0, 6},
      {60, "  Attivata", "  Disattivata", 0, 6},
      {61, "  Attivata", "  Disattivata", 0, 6},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {1, 0, "BNVDD", 12, SchemaVoce::Nessuno,
   {
      {13, "Ponte                attivata", "Ponte                disattivata", 0, 6},
      {14, "Ponte Passo n  attivata", "Ponte Passo n  disattivata", 0, 6},
   },
   nullptr, nullptr, -1},
  {1, 1, "ContaCifre11", -1, SchemaVoce::Nessuno,
   {
      {131, "Presenza Cifra N° 0Attivato", "Presenza Cifra N° 0Disattivato", 0, 7},
      {132, "Presenza Cifra N° 1Attivato", "Presenza Cifra N° 1Disattivato", 0, 7},
      {133, "Presenza Cifra N° 2Attivato", "Presenza Cifra N° 2Disattivato", 0, 7},
      {134, "Presenza Cifra N° 3Attivato", "Presenza Cifra N° 3Disattivato", 0, 7},
      {135, "Presenza Cifra N° 4Attivato", "Presenza Cifra N° 4Disattivato", 0, 7},
      {136, "Presenza Cifra N° 5Attivato", "Presenza Cifra N° 5Disattivato", 0, 7},
      {137, "Presenza Cifra N° 6Attivato", "Presenza Cifra N° 6Disattivato", 0, 7},
      {138, "Presenza Cifra N° 7Attivato", "Presenza Cifra N° 7Disattivato", 0, 7},
      {139, "Presenza Cifra N° 8Attivato", "Presenza Cifra N° 8Disattivato", 0, 7},
      {140, "Presenza Cifra N° 9Attivato", "Presenza Cifra N° 9Disattivato", 0, 7},
   },
   "Tutto attivato", "Tutto Disattivato", -1},
  {1, 3, "Restiaa", -1, SchemaVoce::Nessuno,
   {
      {100, " 2 Diviso attivata", " 2 Diviso disattivata", 0, 8},
      {101, " 3 Diviso attivata", " 3 Diviso disattivata", 0, 8},
      {102, " 4 Diviso attivata", " 4 Diviso disattivata", 0, 8},
      {103, " 5 Diviso attivata", " 5 Diviso disattivata", 0, 8},
      {104, " 6 Diviso attivata", " 6 Diviso disattivata", 0, 8},
      {105, " 7 Diviso attivata", " 7 Diviso disattivata", 0, 8},
      {106, " 8 Diviso attivata", " 8 Diviso disattivata", 0, 8},
      {107, " 9 Diviso attivata", " 9 Diviso disattivata", 0, 8},
   },
   "Tutto attivato", "Tutto disattivato", 10},
  {1, 5, "Simm33", 8, SchemaVoce::Nessuno,
   {
      {9, "Simmetrie totali      attivato", "Simmetrie totali      disattivata", 0, 6},
      {10, "Simmetrie dirette    attivato", "Simmetrie dirette    disattivata", 0, 6},
      {11, "Simmetrie inverse  attivato", "Simmetrie inverse  disattivata", 0, 6},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {1, 6, "Seq33", 37, SchemaVoce::Nessuno,
   {
      {38, "Sequenze 1 attivato", "Sequenze 1 disattivata", 0, 6},
      {39, "Sequenze 2 attivato", "Sequenze 2 disattivata", 0, 6},
      {40, "Sequenze 3 attivato", "Sequenze 3 disattivata", 0, 6},
      {41, "Sequenze 4 attivato", "Sequenze 4 disattivata", 0, 6},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {1, 7, "SeqMiee", 22, SchemaVoce::Sequele,
   {
      {23, "  Attivata", "  Disattivata", 0, 6},
      {24, "  Attivata", "  Disattivata", 0, 6},
      {25, "  Attivata", "  Disattivata", 0, 6},
      {26, "  Attivata", "  Disattivata", 0, 6},
      {27, "  Attivata", "  Disattivata", 0, 6},
      {28, "  Attivata", "  Disattivata", 0, 6},
      {29, "  Attivata", "  Disattivata", 0, 6},
      {30, "  Attivata", "  Disattivata", 0, 6},
      {31, "  Attivata", "  Disattivata", 0, 6},
      {32, "  Attivata", "  Disattivata", 0, 6},
      {33, "  Attivata", "  Disattivata", 0, 6},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {1, 8, "Sommai", -1, SchemaVoce::Nessuno,
   {
      {111, "Somma totale attivata", "Somma totale disattivata", 0, 280},
      {112, "Somma pari attivata", "Somma pari disattivata", 0, 280},
      {113, "Somma dispari attivata", "Somma dispari disattivata", 0, 280},
      {114, "Somma ritardi", "Somma ritardi", 0, 280},
   },
   "Tutto attivato", "Tutto disattivato", -1},
  {1, 10, "Sommduu", -1, SchemaVoce::Nessuno,
   {
      {128, "Somma Decine attivata", "Somma Decine disattivata", 0, 70},
      {129, "Somma Unita attivata", "Somma Unita disattivata", 0, 70},
      {130, "Somma Tot Dec.+Uni. attivato", "Somma Tot Dec.+Uni. disattivato", 0, 70},
   },
   "Tutto Attivato", "Tutto Disattivato", -1},
  {1, 11, "SDUD2", -1, SchemaVoce::Nessuno,
   {
      {45, "Decine differenti attivata", "Decine differenti disattivata", 0, 6},
      {62, "Unità Differenti attivata", "Unità Differenti disattivata", 0, 6},
      {79, "Somma Decine Unità attivata", "Somma Decine Unità disattivata", 0, 12},
   },
   "Tutto Attivato", "Tutto Disattivato", -1},
  {1, 12, "BNVDD", 33, SchemaVoce::Nessuno,
   {
      {34, "Vortice diretto attivata", "Vortice diretto disattivata", 0, 6},
      {35, "Bracci diretto attivata", "Bracci diretto disattivata", 0, 6},
   },
   nullptr, nullptr, -1},
  {1, 13, "BNVDD", 35, SchemaVoce::Nessuno,
   {
      {36, "Vortice inverso attivata", "Vortice inverso disattivata", 0, 6},
      {37, "Bracci inverso attivata", "Bracci inverso disattivata", 0, 6},
   },
   nullptr, nullptr, -1},
  };
  // clang-format on
  return menu;
}

}  // namespace

std::span<const MenuGruppo> MenuGruppi() { return Menu(); }

const MenuGruppo* MenuDelGruppo(const GruppoCondizioni& g) {
  for (const MenuGruppo& m : Menu())
    if (m.Colonna == g.Colonna && m.Riga == g.Riga) return &m;
  return nullptr;
}

const GruppoCondizioni* GruppoDellaCella(int colonna, int riga) {
  if (colonna < 0 || colonna > 1 || riga < 0 || riga > 20) return nullptr;
  return &Gruppi()[static_cast<size_t>(21 * colonna + riga)];
}

int CondizioneDelCodiceB(int codice) {
  static const std::array<int, 52> k = [] {
    std::array<int, 52> t{};
    for (const DescrittoreCondizione& d : Catalogo())
      if (d.CodiceB >= 4) t[static_cast<size_t>(d.CodiceB)] = d.Numero;
    return t;
  }();
  return codice >= 0 && codice < static_cast<int>(k.size()) ? k[static_cast<size_t>(codice)] : 0;
}

int CondizioneDellaVoceA(int voce) {
  static const std::array<int, 201> k = [] {
    std::array<int, 201> t{};
    for (const DescrittoreCondizione& d : Catalogo())
      if (d.VoceA > 0) t[static_cast<size_t>(d.VoceA)] = d.Numero;
    return t;
  }();
  return voce >= 0 && voce < static_cast<int>(k.size()) ? k[static_cast<size_t>(voce)] : 0;
}

namespace {

template <size_t N>
std::vector<int> Ordine(const std::pair<int, int> (&tratti)[N]) {
  std::vector<int> o;
  for (const auto& [da, a] : tratti)
    for (int c = da; c <= a; ++c) o.push_back(c);
  return o;
}

}  // namespace

std::span<const int> OrdineControlliA() {
  static constexpr std::pair<int, int> kOrdine[] = {{1, 50},    {62, 64},   {78, 78},
                                                    {100, 107}, {88, 99},   {79, 79},
                                                    {143, 143}, {141, 141}, {142, 142}};
  static const std::vector<int> o = Ordine(kOrdine);
  return o;
}

std::span<const int> OrdineControlliB() {
  static constexpr std::pair<int, int> kOrdine[] = {{111, 114}, {115, 118}, {119, 124},
                                                    {145, 159}, {125, 127}, {128, 130},
                                                    {110, 110}, {131, 140}, {108, 109}};
  static const std::vector<int> o = Ordine(kOrdine);
  return o;
}

std::vector<int> OrdineGiudizioLink(int schemiPariDispari, int sequele) {
  std::vector<int> o{108, 109, 34, 35, 36, 37, 38, 39, 40, 41};
  auto da = [&](int a, int b) {
    for (int c = a; c <= b; ++c) o.push_back(c);
  };
  da(115, 127);
  da(100, 107);
  da(111, 114);
  da(1, 22);
  o.push_back(141);
  da(145, 159);
  o.push_back(46);
  o.push_back(47);
  da(51, 50 + schemiPariDispari);
  da(23, 22 + sequele);
  da(128, 140);
  for (int c : {45, 62, 79, 63, 64, 110}) o.push_back(c);
  return o;
}

std::vector<int> CondizioniDellaFamiglia(FamigliaCondizione f) {
  std::vector<int> c;
  for (const DescrittoreCondizione& d : Catalogo())
    if (d.Famiglia == f) c.push_back(d.Numero);
  return c;
}

int CondizioneDelResto(int divisore) {
  for (const DescrittoreCondizione& d : Catalogo())
    if (d.Famiglia == F::Resto && d.Divisore == divisore) return d.Numero;
  return 0;
}

std::vector<int> CondizioniDellEditore(const std::string& editor) {
  std::vector<int> c;
  for (const DescrittoreCondizione& d : Catalogo())
    if (d.Esiste() && d.Editor == editor) c.push_back(d.Numero);
  return c;
}

std::span<const uint8_t> RigaMarche(const ImpostazioneCondizioni& imp, int n) {
  return RigaMarcheDi(imp, n);
}

std::span<uint8_t> RigaMarche(ImpostazioneCondizioni& imp, int n) { return RigaMarcheDi(imp, n); }

std::span<const int64_t> RigaDistribuzione(const DistribuzioniSistema& t, int n) {
  using TD = TabellaDistribuzione;
  const DescrittoreCondizione& d = Condizione(n);
  const int r = d.RigaDistribuzione;
  switch (d.Distribuzione) {
    case TD::DistribCondizioni:
      return Riga(t.DistribCondizioni, r);
    case TD::DistribSequele:
      return Riga(t.DistribSequele, r);
    case TD::DistribPariDispari:
      return Riga(t.DistribPariDispari, r);
    case TD::DistribDistanze:
      return Riga(t.DistribDistanze, r);
    case TD::DistribSomme:
      return Riga(t.DistribSomme, r);
    case TD::DistribSommeCifre:
      return Riga(t.DistribSommeCifre, r);
    case TD::DistribCifre:
      return Riga(t.DistribCifre, r);
    case TD::DistribDiffSomme:
      return Riga(t.DistribDiffSomme, r);
    case TD::DistribResti: {
      const std::span<const int64_t> riga = Riga(t.DistribResti, r);
      return riga.first(std::min(riga.size(), static_cast<size_t>(d.Divisore)));
    }
    case TD::DistribRitardoAmbata:
      return t.DistribRitardoAmbata;
    case TD::Nessuna:
      break;
  }
  return {};
}

int MarcaValore(const ImpostazioneCondizioni& imp, int n, int64_t v) {
  if (Condizione(n).Marche == TM::ValoriRitardoAmbata) return MarcaDi(imp.ValoriRitardoAmbata, v);
  return MarcaDi(RigaMarche(imp, n), v);
}

void ImpostaMarca(ImpostazioneCondizioni& imp, int n, int64_t v, int marca) {
  if (Condizione(n).Marche == TM::ValoriRitardoAmbata) {
    if (v >= 0 && v < static_cast<int64_t>(imp.ValoriRitardoAmbata.size()))
      imp.ValoriRitardoAmbata[static_cast<size_t>(v)] = marca;
    return;
  }
  const std::span<uint8_t> riga = RigaMarche(imp, n);
  if (v >= 0 && v < static_cast<int64_t>(riga.size()))
    riga[static_cast<size_t>(v)] = static_cast<uint8_t>(marca);
}

int64_t LivelloValore(const ImpostazioneCondizioni& imp, int n, int64_t v) {
  int64_t L = 0;
  ConCellaLivello(imp, n, v, [&](const auto& cella) { L = static_cast<int64_t>(cella); });
  return L;
}

void ImpostaLivello(ImpostazioneCondizioni& imp, int n, int64_t v, int32_t livello) {
  ConCellaLivello(imp, n, v, [&](auto& cella) {
    cella = static_cast<std::remove_reference_t<decltype(cella)>>(livello);
  });
}

std::vector<int32_t> LivelliValori(const ImpostazioneCondizioni& imp, int n) {
  const DescrittoreCondizione& d = Condizione(n);
  std::vector<int32_t> L;
  for (int v = d.ValoreMin; v <= d.ValoreMax; ++v)
    L.push_back(static_cast<int32_t>(LivelloValore(imp, n, v)));
  return L;
}

bool CondizioneImpostata(const ImpostazioneCondizioni& imp, int n, int NumeriGioco) {
  const DescrittoreCondizione& d = Condizione(n);
  const int a = d.ScansioneA == kFinoANumeriGioco ? std::clamp(NumeriGioco, 0, 90) : d.ScansioneA;
  switch (d.Marche) {
    case TM::ColonneFiltro:
      return true;
    case TM::ValoriRitardoAmbata:
      for (int v = d.ScansioneDa; v <= a; ++v)
        if (imp.ValoriRitardoAmbata[static_cast<size_t>(v)] > 0) return true;
      return false;
    case TM::RitVariLimiti:
      // Amounts as whole numbers, halves to even.
      for (const auto& l : imp.RitVariLimiti)
        if (RigaIntervalliImpostata(l, [](Valuta x) {
              return InteroPari(static_cast<double>(x) / static_cast<double>(kUnitaValuta));
            }))
          return true;
      return false;
    case TM::LimitiRitardiAmbi:
      for (const auto& l : imp.LimitiRitardiAmbi)
        if (RigaIntervalliImpostata(l, [](int32_t x) { return x; })) return true;
      return false;
    case TM::IntervalliPicchettoSomma:
      return imp.RighePicchettoSomma > 0;
    default:
      return RigaConMarche(RigaMarche(imp, n), d.ScansioneDa, a);
  }
}

std::optional<int64_t> ValoreCondizione(int n, const ColonnaInEsame& c,
                                        const ContestoControlli& ctx) {
  const DescrittoreCondizione& d = Condizione(n);
  if (d.CodiceB >= 4) return ValoreCodiceB(d.CodiceB, c, ctx.archivio->RitardoCorrente);
  switch (d.Famiglia) {
    case F::Forma:
    case F::Sequela:
      if (n <= 37) return ValoreForma(n, c, *ctx.imp);
      return SequenzeColonna(c)[static_cast<size_t>(n - 37)];
    case F::PariDispari:
      return CorrispondenzePariDispari(
          ctx.imp->SchemiPariDispari[static_cast<size_t>(d.RigaSchema)], c);
    case F::Conteggio:
      switch (n) {
        case 45:
          return AnalizzaCifre(c).DecineDiverse;
        case 46:
        case 47:
          return ValoreConfronto(n, c, ctx.imp->NumeriUguVerticale, ctx.NumeriGioco);
        case 62:
          return AnalizzaCifre(c).UnitaDiverse;
        case 63:
          return ContaConsecutivi(c).Totali;
        case 64:
          return ContaConsecutivi(c).Massimo;
        default:  // 48..50: windows of 4, 3, 2
          return ConsecutiviPronostico(c, ctx.PostoPronostico, 52 - n);
      }
    case F::DecinePiuUnita:
      return DecinePiuUnita(AnalizzaCifre(c));
    case F::CifraPosizione: {
      const AnalisiCifre a = AnalizzaCifre(c);
      const auto k = static_cast<size_t>(d.RigaMarche / 2 + 1);
      return d.RigaMarche % 2 == 0 ? a.DecinaPosizione[k] : a.UnitaPosizione[k];
    }
    case F::Resto:
      return RestoDiviso(c, d.Divisore);
    case F::RitardoAmbata:
      return SommaRitardoAmbata(c, ctx.archivio->RitardoAmbata);
    default:
      return std::nullopt;
  }
}

std::optional<int64_t> ValoreConfronto(int n, const ColonnaInEsame& c,
                                       const std::array<int32_t, 92>& insieme, int NumeriGioco) {
  if (n == 46) return UgualiVincenti(c, insieme, NumeriGioco);
  if (n == 47) return VicinoVincenti(c, insieme, NumeriGioco);
  return std::nullopt;
}

std::optional<int64_t> ValoreRitardi(MisuraRitardi m, int n, const ColonnaInEsame& c,
                                     const ContestoControlli& ctx) {
  switch (m) {
    case MisuraRitardi::CateneDiPonti:
      return CateneDiPonti(Distanze(c));
    case MisuraRitardi::PontiNonPreceduti:
      return PontiNonPreceduti(c);
    case MisuraRitardi::Motore:
      break;
  }
  return ValoreCondizione(n, c, ctx);
}

}  // namespace zef
