#include "core/conditions/core/CondizioniInGioco.h"

#include <string_view>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

bool InGioco(const ImpostazioneCondizioni& imp, int c) {
  return c >= 0 && c < static_cast<int>(imp.CondizioneAttiva.size()) &&
         imp.CondizioneAttiva[static_cast<size_t>(c)] == 1;
}

StatoGruppo MarcaQuadri(const ImpostazioneCondizioni& imp) {
  StatoGruppo r;
  for (int b = 1; b <= 20; ++b)
    if (imp.QuadroAndOrAttivo[static_cast<size_t>(b)] == 1) r.marca = MarcaGruppo::InGioco;
  r.spuntato = r.marca == MarcaGruppo::InGioco;
  for (int b = 1; b <= 20; ++b) {
    const auto& valori = imp.ValoriQuadriAndOr[static_cast<size_t>(b)];
    // A box without its first filter column holds nothing.
    if (imp.QuadroAndOrAttivo[static_cast<size_t>(b)] != 0 || valori.size() < 2) continue;
    for (int n = 0; n <= 6; ++n)
      if (valori[1][static_cast<size_t>(n)] > 0) {
        r.marca = MarcaGruppo::Avviso;
        return r;
      }
  }
  return r;
}

template <class Tabella>
StatoGruppo MarcaLink(const ImpostazioneCondizioni& imp, const Tabella& membri) {
  StatoGruppo r;
  for (size_t l = 1; l <= 15; ++l)
    for (size_t c = 1; c <= 200; ++c)
      if (membri[l][c] > 0) {
        r.marca = MarcaGruppo::InGioco;
        r.spuntato = true;
      }
  for (size_t l = 1; l <= 15; ++l)
    for (size_t c = 1; c <= 200; ++c)
      if (membri[l][c] > 0 && imp.CondizioneAttiva[c] == 0) {
        r.marca = MarcaGruppo::MembroFuori;
        return r;
      }
  return r;
}

}  // namespace

bool CondizioneConValori(const ImpostazioneCondizioni& imp, int n, int NumeriGioco) {
  const DescrittoreCondizione& d = Condizione(n);
  if (!d.Esiste()) return false;
  if (d.Marche == TabellaMarche::ColonneFiltro) {
    // The engine needs only the switch; here the first filter column must hold a number.
    if (imp.NumeroColonneFiltro < 1 || imp.NumeriColonneFiltro.size() < 2) return false;
    for (uint8_t x : imp.NumeriColonneFiltro[1])
      if (x == 1) return true;
    return false;
  }
  return CondizioneImpostata(imp, n, NumeriGioco);
}

std::vector<StatoGruppo> MarcheCondizioniAttive(const Stato& s) {
  const ImpostazioneCondizioni& imp = s.condizioni;
  std::vector<StatoGruppo> marche;
  for (const GruppoCondizioni& g : GruppiCondizioni()) {
    StatoGruppo r;
    const std::string_view editor = g.Editor;
    if (g.Strumento || editor == "livellazione") {
      // tools keep their own colour; the levels cell is not marked here
    } else if (editor == "ColAndOr") {
      r = MarcaQuadri(imp);
    } else if (editor == "Links") {
      r = MarcaLink(imp, imp.MembriLink);
    } else if (editor == "LinksPunti") {
      r = MarcaLink(imp, imp.MembriLinkPunti);
    } else {
      bool avviso = false;
      for (int c : g.Condizioni()) {
        if (InGioco(imp, c)) {
          r.spuntato = true;
        } else if (CondizioneConValori(imp, c, s.gioco.NumeriGioco)) {
          avviso = true;
        }
      }
      r.marca = avviso ? MarcaGruppo::Avviso
                       : (r.spuntato ? MarcaGruppo::InGioco : MarcaGruppo::Standard);
    }
    marche.push_back(r);
  }
  return marche;
}

bool CommutaCondizione(Stato& s, int n) {
  ImpostazioneCondizioni& imp = s.condizioni;
  if (!CondizioneConValori(imp, n, s.gioco.NumeriGioco)) return false;
  auto& a = imp.CondizioneAttiva[static_cast<size_t>(n)];
  a = a == 1 ? 0 : 1;
  SegnaCondizioniModificate(s);
  return true;
}

bool CommutaGruppo(Stato& s, const GruppoCondizioni& g, bool attiva) {
  ImpostazioneCondizioni& imp = s.condizioni;
  bool cambiato = false;
  for (int c : g.Condizioni()) {
    if (!CondizioneConValori(imp, c, s.gioco.NumeriGioco) || InGioco(imp, c) == attiva) continue;
    imp.CondizioneAttiva[static_cast<size_t>(c)] = attiva ? 1 : 0;
    cambiato = true;
  }
  if (cambiato) SegnaCondizioniModificate(s);
  return cambiato;
}

}  // namespace zef

namespace zef {

Interruttore InterruttoreDelGruppo(const GruppoCondizioni& g) {
  // Cells whose conditions are switched only in their editor.
  static constexpr int kSoloEditor[][2] = {{0, 3}, {1, 2}, {1, 9}};
  for (const auto& c : kSoloEditor)
    if (g.Colonna == c[0] && g.Riga == c[1]) return Interruttore::Nessuno;
  const size_t membri = g.Condizioni().size();
  if (g.Strumento || membri == 0) return Interruttore::Nessuno;
  return membri == 1 ? Interruttore::Diretto : Interruttore::Menu;
}

}  // namespace zef
