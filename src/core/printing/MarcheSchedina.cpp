/*
 * Turns the columns in memory into marks on betting slips, drawn through the page recorder.
 * ContaSchedine works out how many slips are needed, then StampaSchedineSistema fills a mark table
 * for each slip and has it drawn. Rows 1 and up of the table are the slip's columns and the second
 * index is the number played; row 0 carries the subscription code and row 6 the extra numbers.
 * DisegnaSchedinaInUso picks the drawing by the calibration option: boxes at stored coordinates,
 * or panels computed from the user's grid. ContaSchedine may cancel the run through
 * StampaAnnullata, which StampaSchedineSistema clears at its start, so the flag must be checked
 * between the two.
 */
#include "core/printing/MarcheSchedina.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/printing/RegistratorePagine.h"
#include "core/printing/SchedinaPredefinita.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// A mark whose corners do not fit the page recorder's 16-bit coordinates is left out, as the
// failing drawing call would leave it.
void Marca(RegistratorePagine& doc, std::int64_t x, std::int64_t y, const CalibrazioneSchedina& c,
           std::uint32_t colore) {
  // Summed in 64 bits so that the range test sees the true corner: x = 32700 with a width of 100
  // gives 32800, above 32767, and nothing is drawn.
  const std::int64_t x2 = x + c.LarghezzaMarca, y2 = y + c.AltezzaMarca;
  for (std::int64_t v : {x, y, x2, y2})
    if (v < INT16_MIN || v > INT16_MAX) return;
  doc.DrawRect(true, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
               static_cast<std::int32_t>(x2), static_cast<std::int32_t>(y2), std::nullopt, colore);
}

void TestoSchedina(RegistratorePagine& doc, const CalibrazioneSchedina& c,
                   const std::string& testo) {
  doc.DrawText(c.TestoX, c.TestoY, 20000, 28700, testo, kTestoNonTagliato, kNero, kBianco);
}

// Tests the bounds before the table is touched, since panel and number come from a grid the user
// can set. Only the value 1 is a mark.
bool Marcato(const TabellaMarcheSchedina& m, std::int64_t colonna, std::int64_t numero) {
  return colonna >= 0 && colonna <= kColonneTabellaMarche && numero >= 0 && numero <= 90 &&
         m[colonna][numero] == 1;
}

}  // namespace

std::uint32_t ColoreMarca(std::uint8_t codice) {
  switch (codice) {
    case 2:
      return 0x808080;
    case 3:
      return 0xC0C0C0;
    default:
      return kNero;
  }
}

// Visits the filled cells panel by panel, left to right and then block by block downwards, and
// hands each one's position to `casella`. A false from it ends the whole walk, not just the panel.
void PercorriCaselleTaratura(const Stato& s, const CalibrazioneSchedina& c,
                             const std::function<bool(const CasellaTaratura&)>& casella) {
  const auto& st = s.stampa;
  const auto& g = s.schedina;
  const std::int64_t righe = std::clamp<std::int64_t>(g.RigheGriglia, 0, 22);
  const std::int64_t caselle = std::clamp<std::int64_t>(g.CaselleMaxRiga, 0, 22);
  const std::int64_t blocchi = std::clamp<std::int64_t>(st.BlocchiPannello, 0, kMassimoPannelli);
  const std::int64_t pannelli = std::clamp<std::int64_t>(st.PannelliBlocco, 0, kMassimoPannelli);
  for (std::int64_t b = 1; b <= blocchi; ++b) {
    // A block is as high as its rows plus the gap: with a step of 500, 10 rows and a gap of 300,
    // the second block starts 5300 lower.
    const std::int64_t scostY = (b - 1) * (std::int64_t{c.PassoRiga} * righe + st.SpazioBlocchi);
    for (std::int64_t p = 1; p <= pannelli; ++p) {
      // Panels are numbered across the blocks: with 3 to a block, the first of block 2 is (2 - 1)
      // * 3 + 1 = 4. This number is also the table row of the column drawn there.
      const std::int64_t pannello = (b - 1) * pannelli + p;
      // Blocks and panels are each limited above, but their product can still pass the limit.
      if (pannello > kMassimoPannelli) return;
      const std::int64_t scostX =
          (p - 1) * (std::int64_t{c.PassoColonna} * caselle + st.SpazioPannelli);
      for (std::int64_t r = 1; r <= righe; ++r) {
        std::int64_t x = std::int64_t{c.MargineSinistro} + scostX;
        const std::int64_t y = std::int64_t{c.MargineAlto} + (r - 1) * c.PassoRiga + scostY;
        for (std::int64_t k = 1; k <= caselle; ++k) {
          const std::int32_t n = g.GrigliaSchedina[r][k];
          // A cell below 1 is a gap in the grid: it calls nothing, yet x still moves on by one
          // step.
          if (n >= 1 && !casella({pannello, n, x, y})) return;
          x += c.PassoColonna;
        }
      }
    }
  }
}

void DisegnaSchedina2(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                      const CalibrazioneSchedina& c, const TabellaMarcheSchedina& marche,
                      std::uint8_t coloreMarche, const std::string& testo) {
  const std::uint32_t colore = ColoreMarca(coloreMarche);
  doc.FillColor(colore);
  PercorriCaselleTaratura(s, c, [&](const CasellaTaratura& k) {
    // The walk may go on to more panels than the table has rows, so it ends here.
    if (k.pannello > kColonneTabellaMarche) return false;
    if (Marcato(marche, k.pannello, k.numero)) Marca(doc, k.x, k.y, c, colore);
    return true;
  });
  if (conTesto == 1) {
    doc.FontAngle(0);
    TestoSchedina(doc, c, testo);
  }
}

// The trial slip uses no table: every number of the game is marked in every panel, to show how the
// whole grid falls on the paper.
void DisegnaSchedinaProva(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                          const CalibrazioneSchedina& c, std::uint8_t coloreMarche,
                          const std::string& testo) {
  const std::uint32_t colore = ColoreMarca(coloreMarche);
  doc.FillColor(colore);
  PercorriCaselleTaratura(s, c, [&](const CasellaTaratura& k) {
    if (k.numero <= s.gioco.NumeriGioco) Marca(doc, k.x, k.y, c, colore);
    return true;
  });
  if (conTesto == 1) {
    doc.FontAngle(0);
    TestoSchedina(doc, c, testo);
  }
}

// Without calibration each box has its stored coordinates, and table rows are columns of the slip.
// Otherwise the marks fall on a computed grid, where table rows are lines of the grid and the
// second index is the cell in the line.
void DisegnaSchedina(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                     const CalibrazioneSchedina& c, const TabellaMarcheSchedina& marche,
                     std::uint8_t coloreMarche, const std::string& testo) {
  const std::uint32_t colore = ColoreMarca(coloreMarche);
  doc.FillColor(colore);
  const auto& cx = s.schedina.CoordXSchedina;
  const auto& cy = s.schedina.CoordYSchedina;
  const int numeri = std::clamp(s.gioco.NumeriGioco, 0, 90);
  const std::int64_t base = s.opzioni.SpostamentoStampa == 1 ? 5000 : 0;
  if (s.opzioni.TaraturaStampante == 0) {
    // The shift moves every box alike, the boxes picked by the draw-count code too, so that a
    // slip fed further right gets its marks on the same boxes. A y below the 16-bit range leaves
    // its mark out (Marca), as the overflow would.
    auto x = [&](int l, int i) {
      return std::int64_t{cx[l][i]} + base + ScostamentoXSchedina(l, i);
    };
    auto y = [&](int l, int i) { return std::int64_t{cy[l][i]} + kScostamentoYSchedina; };
    std::array<bool, 6> usato{};
    for (int p = 1; p <= 5; ++p)
      for (int n = 1; n <= numeri; ++n)
        if (marche[p][n] == 1) {
          Marca(doc, x(p, n), y(p, n), c, colore);
          usato[p] = true;
        }
    // Row 6 holds the extra numbers put there by MarcaNumeriAggiunti.
    if (s.esecuzione.GiocoExtra == 2) {
      for (int n = 1; n <= numeri; ++n)
        if (marche[6][n] == 1) Marca(doc, x(6, n), y(6, n), c, colore);
      // The loop ends at the first column without marks: with columns 1 to 3 in use, only their
      // three boxes are marked.
      for (int p = 1; p <= 5 && usato[p]; ++p)
        if (marche[0][0] == 1) Marca(doc, x(p, 0), y(p, 0), c, colore);
    }
    for (int j = 1; j <= 8; ++j)
      if (marche[0][j] == 1) Marca(doc, x(7, j), y(7, j), c, colore);
    // The subscription boxes share one line, so x comes from the box and y from the first one:
    // code 4 uses x(7, 3) and y(7, 1).
    for (int codice = 2; codice <= 9; ++codice)
      if (marche[0][0] == codice) Marca(doc, x(7, codice - 1), y(7, 1), c, colore);
    if (conTesto == 1) {
      TestoSchedina(doc, c, testo);
      doc.FontAngle(0);
    }
    return;
  }
  // Computed grid: 26 rows of 13 cells.
  const std::int64_t passoRiga = std::int64_t{c.PassoRiga} - 12,
                     passoCella = std::int64_t{c.PassoColonna} + 23;
  const std::int64_t sinistra = std::int64_t{c.MargineAlto} - 1000,
                     alto = std::int64_t{c.MargineSinistro} + 320;
  std::int64_t f = 1;
  for (int k = 1; k <= 26; ++k) {
    std::int64_t x = sinistra;
    // The correction grows down the slip, because f runs 1, 8, 15 and so on: with a correction of
    // 2 the first three lines start 2, 16 and 30 further right.
    if (s.stampa.CorrezionePasso != 0) {
      x += s.stampa.CorrezionePasso * f;
      f += 7;
    }
    const std::int64_t y = alto + passoRiga * k;
    for (int i = 1; i <= 13; ++i) {
      if (marche[k][i] == 1) Marca(doc, x, y, c, colore);
      x += passoCella;
    }
  }
  if (conTesto == 1) {
    doc.FontAngle(0);
    TestoSchedina(doc, c, testo);
  }
}

// Writes to row 3 of the table. With no number picked and none asked for, one is drawn at random;
// with fewer picked than asked for, nothing is marked.
void ScegliNumeriAggiunti(const Stato& s, Casuale& caso, TabellaMarcheSchedina& marche) {
  const int numeri = std::clamp(s.gioco.NumeriGioco, 1, 90);
  std::vector<int> scelti;
  for (int n = 1; n <= numeri; ++n)
    if (s.stampa.SceltaNumeriExtra[n] == 1) scelti.push_back(n);
  const int quanti = s.esecuzione.NumeriExtra;
  if (quanti == 0 && scelti.empty()) {
    marche[3][caso.Intero(1, numeri)] = 1;
    return;
  }
  if (quanti <= 0 || static_cast<int>(scelti.size()) < quanti) return;
  // Draws without repeats by swapping each pick to the front. From 4, 9, 20 with j = 2 first, 20
  // is marked and the list becomes 20, 9, 4; the next draw sees only 9 and 4.
  for (int i = 0; i < quanti; ++i) {
    const auto j =
        static_cast<size_t>(caso.Intero(i, static_cast<std::int64_t>(scelti.size()) - 1));
    std::swap(scelti[i], scelti[j]);
    marche[3][scelti[i]] = 1;
  }
}

// `tipo` picks the entry and the code there picks the wording: codici[2] = 4 gives "Garanzia 5 su
// 5 N°". Out of range, either one leaves `testo` as it was.
void TestoGaranzia(const std::array<std::uint8_t, 7>& codici, std::int32_t tipo,
                   std::string& testo) {
  static const char* const testi[] = {
      "Garanzia integrale", "Garanzia. 5 su 6 N°", "Garanzia 4 su 6 N°", "Garanzia 3 su 6 N°",
      "Garanzia 5 su 5 N°", "Garanzia 4 su 4 N°",  "Garanzia 3 su 3 N°"};
  if (tipo < 0 || tipo > 6) return;
  const std::uint8_t codice = codici[static_cast<size_t>(tipo)];
  if (codice <= 6) testo = testi[codice];
}

// Turns the subscription box into the number of draws it pays for, which multiplies the cost.
// Unknown boxes, 0 included, count as one draw.
std::int32_t ConcorsiAbbonamento(std::int32_t casella) {
  if (casella >= 1 && casella <= 6) return casella;
  switch (casella) {
    case 7:
      return 9;
    case 8:
      return 12;
    case 9:
      return 15;
    default:
      return 1;
  }
}

// On success sets the range to all slips. When there are no columns or too many slips it shows the
// notice, sets StampaAnnullata and leaves the range as it was.
void ContaSchedine(Stato& s, StampaSchedine& p) {
  const auto& col = s.colonne;
  auto& st = s.stampa;
  if (col.ColonneInMemoria <= 0) {
    Avviso a;
    a.titolo = "Colonne inesistenti:";
    a.righe = {"Il sistema  ''" + DaStampare(s, p.sistema).nome + ".cna''",
               "Non e stato sviluppato!", "bisogna andare allo sviluppo",
               "prima di potere stampare le schedine:"};
    MostraAvviso(s, a);
    st.corsa.StampaAnnullata = 1;
    return;
  }
  p.ColonneDaStampare = col.ColonneInMemoria;
  // The corrected values stay in the state, so the panel walk, which draws nothing with 0 blocks,
  // works from them too.
  if (st.BlocchiPannello == 0) st.BlocchiPannello = 1;
  if (st.PannelliBlocco == 0) st.PannelliBlocco = 1;
  p.ColonnePerSchedina =
      s.opzioni.TaraturaStampante == 0
          ? 5
          : std::clamp(st.BlocchiPannello * st.PannelliBlocco, 1, kColonneTabellaMarche);
  // Rounds up: 12 columns at 5 a slip give (12 + 4) / 5 = 3 slips. The sum is 64-bit so that a
  // huge column count can't overflow.
  const std::int64_t conta = std::max<std::int64_t>(
      1, (std::int64_t{p.ColonneDaStampare} + p.ColonnePerSchedina - 1) / p.ColonnePerSchedina);
  if (conta <= kMassimoSchedine) {
    p.NumeroSchedine = static_cast<std::int32_t>(conta);
    p.UltimaSchedina = p.NumeroSchedine;
    p.PrimaSchedina = 1;
    return;
  }
  Avviso a;
  a.titolo = "Troppe Schedine da stampare:";
  a.righe[1] = "Troppe schedine da stampare: " + TestoNumeroSenzaCoda(conta);
  a.righe[2] = "massimo schedine che";
  // The limit is spelled out in this text and not taken from kMassimoSchedine, so the two have to
  // change together.
  a.righe[3] = "si possono stampare: = 32750";
  MostraAvviso(s, a);
  st.corsa.StampaAnnullata = 1;
}

// A mark without height or width would be invisible, so both ways of drawing need a size. The
// calibrated one also needs a grid; for the stored coordinates a single non-zero value is enough.
bool TaraturaUtilizzabile(const Stato& s, const StampaSchedine& p) {
  if (!p.taraturaLetta) return false;
  if (p.taratura.AltezzaMarca <= 0 || p.taratura.LarghezzaMarca <= 0) return false;
  if (s.opzioni.TaraturaStampante == 1)
    return !TaraturaVuota(p.taratura) && s.schedina.RigheGriglia > 0 &&
           s.schedina.CaselleMaxRiga > 0;
  // Without the slip's coordinates ("garv/stampaver.txt") every mark would fall in one corner.
  for (int l = 1; l <= 5; ++l)
    for (int n = 1; n <= 90; ++n)
      if (s.schedina.CoordXSchedina[l][n] != 0 || s.schedina.CoordYSchedina[l][n] != 0) return true;
  return false;
}

// Sets the units of the page. Mark positions and the text rectangle of TestoSchedina are given in
// this 20000 by 28700 scale.
void PreparaDocumentoSchedine(RegistratorePagine& doc) {
  doc.ScaleMode(0, 0, 20000, 28700);
  doc.FontName("Courier New");
  doc.FontSize(14);
  doc.ForeColor(kNero);
  doc.BackColor(kBianco);
  doc.FontItalic(false);
  doc.FontStrikethru(false);
  doc.LineStyle(0);
}

void DisegnaSchedinaInUso(const Stato& s, std::int32_t conTesto, RegistratorePagine& doc,
                          const CalibrazioneSchedina& c, const TabellaMarcheSchedina& marche,
                          std::uint8_t coloreMarche, const std::string& testo) {
  if (s.opzioni.TaraturaStampante == 1)
    DisegnaSchedina2(s, conTesto, doc, c, marche, coloreMarche, testo);
  else
    DisegnaSchedina(s, conTesto, doc, c, marche, coloreMarche, testo);
}

// Gives the columns on a slip without touching the state: blocks or panels of 0 count as 1 here
// only. The limit keeps each column within a row of the table.
std::int32_t ColonneSchedinaInUso(const Stato& s) {
  if (s.opzioni.TaraturaStampante != 1) return 5;
  const std::int32_t b = std::max(s.stampa.BlocchiPannello, 1);
  const std::int32_t p = std::max(s.stampa.PannelliBlocco, 1);
  return std::clamp(b * p, 1, kColonneTabellaMarche);
}

// The draw fills row 3, which also belongs to the slip's third column, so the numbers move to row
// 6 and row 3 is cleared. It must therefore run before the columns are placed, or it would wipe
// the third one.
void MarcaNumeriAggiunti(const Stato& s, Casuale& caso, TabellaMarcheSchedina& marche) {
  ScegliNumeriAggiunti(s, caso, marche);
  for (std::size_t n = 1; n <= 90; ++n) {
    marche[6][n] = marche[3][n];
    marche[3][n] = 0;
  }
}

// Draws slips PrimaSchedina to UltimaSchedina, or fewer when the columns run out, and returns how
// many were drawn. `dopoSchedina` instead gets a count that includes the skipped slips.
std::int32_t StampaSchedineSistema(Stato& s, StampaSchedine& p, RegistratorePagine& doc,
                                   const std::function<void(std::int32_t)>& dopoSchedina) {
  auto& st = s.stampa;
  const auto& col = s.colonne;
  const int numeri = std::clamp(s.gioco.NumeriGioco, 1, 90);
  bool extraScelti = false;
  if (s.esecuzione.GiocoExtra == 2)
    for (int n = 1; n <= numeri; ++n) extraScelti |= st.SceltaNumeriExtra[n] == 1;
  st.corsa.StampaAnnullata = 0;
  const std::string nome = DaStampare(s, p.sistema).nome;
  st.corsa.SistemaInStampa = nome.empty() ? " " : nome;
  st.corsa.ArrestoStampa = 0;
  // The same extra numbers come out of every run with the same settings.
  Casuale caso(1);
  // The count in memory and the rows really allocated can differ; the smaller one keeps Riga
  // within the allocated rows.
  const std::int64_t colonne = std::min<std::int64_t>(col.ColonneInMemoria, col.RigheAllocate());
  const std::int32_t perSchedina = s.opzioni.TaraturaStampante == 1
                                       ? std::clamp(p.ColonnePerSchedina, 1, kColonneTabellaMarche)
                                       : 5;
  if (p.PrimaSchedina < 1) p.PrimaSchedina = 1;
  std::int64_t j = 0;
  std::int32_t contatore = 0, disegnate = 0;
  // Skipped slips still use up their columns: starting from slip 4 at 5 a slip leaves j at 15, so
  // the first slip drawn begins with column 16.
  for (std::int32_t k = 1; k < p.PrimaSchedina; ++k) {
    ++contatore;
    j += perSchedina;
    if (j > colonne) st.corsa.ArrestoStampa = 1;
  }
  auto marche = std::make_unique<TabellaMarcheSchedina>();
  for (std::int32_t sch = p.PrimaSchedina; st.corsa.ArrestoStampa == 0 && sch <= p.UltimaSchedina;
       ++sch) {
    // The table is reused, so marks of the previous slip would show on this one if it weren't
    // cleared.
    for (auto& r : *marche) r.fill(0);
    (*marche)[0][0] = p.CasellaAbbonamento;
    if (extraScelti) MarcaNumeriAggiunti(s, caso, *marche);
    ++contatore;
    std::int32_t piazzate = 0;
    for (std::int32_t c = 1; c <= perSchedina; ++c) {
      // With 12 columns at 5 a slip, the third slip takes columns 11 and 12, then stops the run
      // with piazzate at 2.
      if (++j > colonne) {
        st.corsa.ArrestoStampa = 1;
        break;
      }
      const std::uint8_t* riga = col.Riga(static_cast<std::int32_t>(j));
      for (int q = 0; q < 6; ++q)
        if (riga[q] >= 1 && riga[q] <= 90) (*marche)[c][riga[q]] = 1;
      piazzate = c;
    }
    if (piazzate == 0) break;  // nothing left for this slip: no empty page
    // A partly filled slip costs only what is on it: 2 columns with box 8, which stands for 12
    // draws, make 24 plays.
    std::int64_t giocate = piazzate;
    const std::int32_t concorsi = ConcorsiAbbonamento(p.CasellaAbbonamento);
    if (concorsi > 1) giocate *= concorsi;
    // Leaves its result in CostoSistema, which the next line prints. After the run the state holds
    // the cost of the last slip drawn, not that of the system.
    CalcolaCostoSistema(s, giocate);
    const std::string testo = nome + " =" + std::to_string(sch) + "= €" + s.esecuzione.CostoSistema;
    DisegnaSchedinaInUso(s, p.opzioni.StampaNumeroSchedina, doc, p.taratura, *marche,
                         p.opzioni.ColoreMarche, testo);
    ++disegnate;
    // Called before the page decision, so that a stop raised meanwhile leaves no blank page
    // behind.
    if (dopoSchedina) dopoSchedina(contatore);
    // A page follows only when another slip will be drawn on it (a stop ends the run here).
    const bool altra = st.corsa.ArrestoStampa == 0 && sch < p.UltimaSchedina && j < colonne;
    if (!altra) break;
    doc.NewPage();
  }
  st.corsa.SistemaInStampa.clear();
  st.corsa.ArrestoStampa = 0;
  return disegnate;
}

}  // namespace zef
