#include "core/conditions/analysis/performance/RendimentoArchivio.h"

#include <algorithm>
#include <map>

#include "core/archive/Archivio.h"
#include "core/conditions/analysis/StatisticheValori.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::array<std::string, 201> TabellaEtichette() {
  std::array<std::string, 201> t;
  auto metti = [&](int c, std::string e) { t[static_cast<size_t>(c)] = std::move(e); };
  const char* base[] = {"Colonne Filtro",
                        "Segni Pari",
                        "Pari Consecutivi",
                        "Segni Dispari",
                        "Dispari Consecutivi",
                        "Consecutivi 4",
                        "Consecutivi 3",
                        "Consecutivi 2",
                        "Consecutivi 2  P.n ",
                        "Simmetrie Totali",
                        "Simmetrie Diretta",
                        "Simmetrie Inversa",
                        "Gemelli",
                        "Ponte",
                        "Ponte Passo n",
                        "Interruzioni",
                        "Interruzioni Pari",
                        "Interruz. Dispari",
                        "Interr. Consecutivi",
                        "Distanze Pari",
                        "Distanze Dispari",
                        "Gruppi Pari",
                        "Gruppi Dispari"};
  for (int c = 0; c <= 22; ++c) metti(c, base[c]);
  auto numerata = [](int k) {
    return k < 10 ? " " + std::to_string(k) + " )" : " " + std::to_string(k) + ")";
  };
  for (int k = 1; k <= 11; ++k) {
    metti(22 + k, numerata(k) + " Sequele Pari Dispari");
    metti(50 + k, numerata(k) + " Pari Dispari");
  }
  const char* vortici[] = {"Vortice diretto", "Vortice Bracci diretto",
                           "Vortice inverso", "Vortice Bracci inverso",
                           "Sequenze 1",      "Sequenze 2",
                           "Sequenze 3",      "Sequenze 4"};
  for (int c = 34; c <= 41; ++c) metti(c, vortici[c - 34]);
  const char* dal45[] = {"Decine Differenti",    "Confr. col. Vin",      "Confr. Con. Vin. -1 +1",
                         "Consec. pronostico 4", "Consec. pronostico 3", "Consec. pronostico 2"};
  for (int c = 45; c <= 50; ++c) metti(c, dal45[c - 45]);
  metti(62, "unità Differenti");
  metti(63, "Consecutivi Tot");
  metti(64, "Consecutivi Max");
  metti(78, "Ritardi Vari");
  metti(79, "Somma Unità+Decine Diff.");
  for (int p = 1; p <= 6; ++p) {
    metti(86 + 2 * p, std::to_string(p) + "° Numero Decina");
    metti(87 + 2 * p, std::to_string(p) + "° Numero Unita");
  }
  for (int r = 2; r <= 9; ++r) metti(98 + r, "Resto Diviso " + std::to_string(r));
  const char* dal108[] = {"Diff.Tra Somma Min", "Diff.Tra Somma Max", "Numero di Cifre",
                          "Somma Totale",       "Somma Pari",         "Somma Dispari",
                          "Somma Ritardi",      "Distanza Estrema",   "Distanza Minima",
                          "Distanza Massima",   "Distanza Media"};
  for (int c = 108; c <= 118; ++c) metti(c, dal108[c - 108]);
  for (int p = 1; p <= 6; ++p) metti(118 + p, " " + std::to_string(p) + "° Casella");
  const char* dal125[] = {"Baricentro Totale", "Baricentro Pari", "Baricentro Dispari",
                          "Somma Decina",      "Somma Unita",     "Somma Tot. Dec.Uni."};
  for (int c = 125; c <= 130; ++c) metti(c, dal125[c - 125]);
  for (int d = 0; d <= 9; ++d) metti(131 + d, "Presenza Cifra N° " + std::to_string(d));
  metti(141, "Ritardo Somma Ambata");
  metti(142, "Ritardo Ambi");
  metti(143, "Somma+Somma Picchetto");
  int c = 145;
  for (int a = 1; a <= 5; ++a)
    for (int b = a + 1; b <= 6; ++b)
      metti(c++, "Dist. Tra Numeri " + std::to_string(a) + " " + std::to_string(b));
  return t;
}

bool IniziaCon(const std::string& t, const std::string& p) { return t.rfind(p, 0) == 0; }

// Draws refused by each after-check, in the order the diagnosis writes its rows.
struct EsitiFinali {
  int64_t filtri = 0, filtriConsecutivi = 0, quadri = 0, fisse = 0;
  int64_t link = 0, erroriLink = 0, linkSbagliati = 0, linkPunti = 0, linkPuntiSbagliati = 0;
  std::vector<std::pair<std::string, int64_t>> livelli, mescolati;  // by diagnosis label

  static void Conta(std::vector<std::pair<std::string, int64_t>>& v, const std::string& e,
                    bool fallita) {
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.first == e; });
    if (it == v.end()) it = v.insert(v.end(), {e, 0});
    it->second += fallita;
  }

  void Leggi(const std::vector<RigaDiagnosi>& righe, size_t da) {
    bool f = false, fc = false, l = false, lp = false;
    for (size_t i = da; i < righe.size(); ++i) {
      const RigaDiagnosi& r = righe[i];
      if (r.Codice == kCodiceLivelli) {
        Conta(IniziaCon(r.Etichetta, "Livelli Mescolati") ? mescolati : livelli, r.Etichetta,
              r.Fallita);
        continue;
      }
      if (!r.Fallita) continue;
      if (IniziaCon(r.Etichetta, "Colonna filtro Consecutivi") ||
          IniziaCon(r.Etichetta, "Col. Filtro Somma Consec."))
        fc = true;
      else if (r.Codice == kCodiceFiltri)
        f = true;
      else if (r.Codice == kCodiceQuadri)
        ++quadri;
      else if (r.Codice == kCodiceLink && IniziaCon(r.Etichetta, "Link N°"))
        l = true;
      else if (r.Codice == kCodiceLink && IniziaCon(r.Etichetta, "Errori ammessi"))
        ++erroriLink;
      else if (r.Codice == kCodiceLink)
        ++linkSbagliati;
      else if (r.Codice == kCodiceLinkPunti && IniziaCon(r.Etichetta, "Link Punti N°"))
        lp = true;
      else if (r.Codice == kCodiceLinkPunti)
        ++linkPuntiSbagliati;
    }
    filtri += f;
    filtriConsecutivi += fc;
    link += l;
    linkPunti += lp;
  }
};

}  // namespace

const std::string& EtichettaRendimento(int c) {
  static const std::array<std::string, 201> tabella = TabellaEtichette();
  static const std::string vuota;
  return c >= 0 && c <= 200 ? tabella[static_cast<size_t>(c)] : vuota;
}

RendimentoArchivio CalcolaRendimentoArchivio(Stato& s) {
  RendimentoArchivio r;
  r.concorsiInGioco = std::max<int64_t>(0, s.ConcorsiInGioco);
  std::vector<std::string> righe;
  r.letto = LeggiRigheFile(s, kFileArchivioInGioco, righe, static_cast<size_t>(r.concorsiInGioco));
  const int gioco = std::clamp(s.gioco.NumeriGioco, 1, 90);
  const auto& stato = s.pronostico.StatoNumeri;

  Diagnosi d(s);
  EsitiFinali finali;
  for (const std::string& riga : righe) {
    const auto e = LeggiRigaArchivio(riga, gioco);
    if (!e) continue;  // a damaged line is passed over
    ColonnaInEsame col{};
    for (size_t p = 1; p <= 6; ++p) col[p] = e->numeri[p - 1];
    ++r.esaminati;

    int fisse = 0;
    for (size_t p = 1; p <= 6; ++p) fisse += stato[static_cast<size_t>(col[p])] == 2;
    if (s.pronostico.NumeroFisse >= 1 && fisse != s.pronostico.NumeroFisse) ++finali.fisse;

    bool completa = true;
    const int da = DiagnosiAltraColonna(d, col, completa);
    for (size_t c = 0; c <= 200; ++c) r.sbagliate[c] += d.CondizioneSbagliata[c];
    finali.Leggi(d.righe, static_cast<size_t>(da));

    TallyColonna t;
    if (ValutaColonnaRiferimento(d.ctx, col, t).accettata) ++r.vinti;
  }
  // How many forecast numbers each draw hit, with the statistics every value panel shows.
  r.pronostico = CalcolaStatisticheValori(s, 0, 6, [&](const Estrazione& e) {
    int colpiti = 0;
    for (uint8_t n : e.numeri) colpiti += stato[n] != 0;
    return colpiti;
  });

  const ImpostazioneCondizioni& imp = s.condizioni;
  auto riga = [&](std::string etichetta, int64_t sbagliata, int32_t chiave) {
    r.righe.push_back({std::move(etichetta), sbagliata, r.esaminati - sbagliata, chiave});
  };
  for (int c = 1; c <= 199; ++c)
    if (imp.CondizioneAttiva[static_cast<size_t>(c)] == 1)
      riga(EtichettaRendimento(c), r.sbagliate[static_cast<size_t>(c)], c);
  if (s.pronostico.NumeroFisse >= 1) riga("Fisse", finali.fisse, kChiaveFiltri);
  if (imp.CondizioneAttiva[0] == 1) {
    riga("Colonne Filtro", finali.filtri, kChiaveFiltri);
    riga("Colonne Filtro Consec.", finali.filtriConsecutivi, kChiaveFiltri);
  }
  if (d.ctx.el.ElencoQuadriAndOr[0] >= 1) riga("Quardi And Or", finali.quadri, kChiaveQuadri);
  for (const auto& [e, n] : finali.livelli)
    riga("Livelli " + e.substr(std::string("Livello ").size()), n, kChiaveLivelli);
  for (const auto& [e, n] : finali.mescolati)
    riga("Livelli Mescolati N° " + e.substr(std::string("Livelli Mescolati N°").size()), n,
         kChiaveMescolati);
  if (d.ctx.el.NumeroLink >= 1) {
    riga("Link", finali.link, kChiaveLink);
    riga("Errori ammessi tra tutte le Link", finali.erroriLink, kChiaveLink);
    riga("Link sbagliati", finali.linkSbagliati, kChiaveLink);
  }
  if (d.ctx.el.NumeroLinkPunti >= 1) {
    riga("Link Punti", finali.linkPunti, kChiaveLinkPunti);
    riga("Link sbagliati", finali.linkPuntiSbagliati, kChiaveLinkPunti);
  }
  r.riepilogo =
      "Quante vincite avremmo realizzate con tutti i NumInGioco numeri, e con tutte le condizioni "
      "che abbiamo inserito:" +
      TestoDiagnosi(r.vinti);
  return r;
}

}  // namespace zef
