#include "core/development/StampaSistemini.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/base/Casuale.h"
#include "core/printing/Cedolina.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// "Garanzia 3 Punti su 6" from the guaranteed points and drawn numbers of a code.
std::string GaranziaCodice(const std::string& c) {
  return c.size() >= 10 ? "Garanzia " + c.substr(8, 1) + " Punti su " + c.substr(9, 1) : "";
}

}  // namespace

std::vector<std::int32_t> ColonneDelleSchedine(std::int64_t colonne, std::int32_t perSchedina,
                                               bool taraturaPropria) {
  const std::int64_t per = std::max(perSchedina, 1);
  colonne = std::max<std::int64_t>(colonne, 0);
  const std::int64_t ultima = std::max<std::int64_t>(1, (colonne + per - 1) / per);
  const std::int64_t resto = colonne % per;
  std::vector<std::int32_t> out;
  std::int64_t poste = 0;
  for (std::int64_t k = 1; k <= ultima; ++k) {
    const std::int64_t posti = taraturaPropria ? per : (k == ultima - 1 && resto == 1 ? 4 : 5);
    const std::int64_t qui = std::min(posti, colonne - poste);
    out.push_back(static_cast<std::int32_t>(qui));
    poste += qui;
  }
  return out;
}

DocumentoSistemini RegistraSistemini(Stato& s, const std::vector<Sistemino>& sistemini,
                                     const std::vector<SisteminoSviluppato>& sviluppati,
                                     const SchedineSistemini& imp, RegistratorePagine& doc,
                                     const std::function<bool(std::int32_t)>& dopoSchedina) {
  DocumentoSistemini out;
  const bool propria = s.opzioni.TaraturaStampante == 1;
  const std::int32_t perSchedina = ColonneSchedinaInUso(s);
  bool extraScelti = false;
  if (s.esecuzione.GiocoExtra == 2)
    for (std::size_t n = 1; n <= 90; ++n) extraScelti |= s.stampa.SceltaNumeriExtra[n] == 1;
  // The same extra numbers come out of every run with the same settings.
  Casuale caso(1);
  auto marche = std::make_unique<TabellaMarcheSchedina>();
  const std::size_t quanti = std::min(sistemini.size(), sviluppati.size());
  s.stampa.corsa.ArrestoStampa = 0;
  for (std::size_t i = 0; i < quanti && !out.fermato; ++i) {
    const SisteminoSviluppato& v = sviluppati[i];
    s.esecuzione.NomeSistema = v.nome;
    s.calcolo.DescrizioneSistema = GaranziaCodice(v.codice);
    const auto colonne = static_cast<std::int64_t>(v.colonne.size());
    // A sistemino has no shares, as its receipt window says: the current system's stay out.
    DisegnaCedolinaSistemino(s, doc, sistemini[i].stati, colonne, imp.taratura.MargineAlto,
                             imp.taratura.MargineSinistro, 1);
    s.stampa.corsa.SistemaInStampa = v.nome;
    const std::vector<std::int32_t> schede = ColonneDelleSchedine(colonne, perSchedina, propria);
    std::size_t j = 0;
    std::int32_t fatte = 0;
    for (std::size_t k = 0; k < schede.size(); ++k) {
      for (auto& r : *marche) r.fill(0);
      (*marche)[0][0] = imp.CodiceAbbonamento;
      if (extraScelti) MarcaNumeriAggiunti(s, caso, *marche);
      for (std::int32_t q = 1; q <= schede[k]; ++q, ++j)
        for (std::uint8_t n : v.colonne[j])
          if (n >= 1 && n <= 90) (*marche)[static_cast<std::size_t>(q)][n] = 1;
      // A subscription multiplies by its box code, as the slips have always been priced.
      std::int64_t giocate = schede[k];
      if (imp.CodiceAbbonamento > 1) giocate *= imp.CodiceAbbonamento;
      CalcolaCostoSistema(s, giocate);
      const std::string testo =
          v.nome + " =" + std::to_string(k + 1) + "= €" + s.esecuzione.CostoSistema;
      DisegnaSchedinaInUso(s, imp.opzioni.StampaNumeroSchedina, doc, imp.taratura, *marche,
                           imp.opzioni.ColoreMarche, testo);
      ++fatte;
      const bool ultima = i + 1 == quanti && k + 1 == schede.size();
      // No empty page after the document's last slip.
      if (!ultima) doc.NewPage();
      if (dopoSchedina && dopoSchedina(fatte)) {
        out.fermato = !ultima;
        break;
      }
    }
    out.schedine.push_back(fatte);
  }
  s.stampa.corsa.SistemaInStampa.clear();
  s.stampa.corsa.ArrestoStampa = 0;
  return out;
}

DatiCedolina DatiCedolinaSistemino(Stato& s, const Sistemino& m, const SisteminoSviluppato& v,
                                   const std::string& data, const std::string& ora) {
  DatiCedolina d;
  for (std::size_t n = 1; n <= 49; ++n) d.stati[n] = m.stati[n];
  d.titolo = GaranziaCodice(v.codice);
  const auto colonne = static_cast<std::int32_t>(v.colonne.size());
  CalcolaCostoSistema(s, colonne);
  d.costo = s.esecuzione.CostoSistema;
  d.data = data;
  d.ora = ora;
  d.valori = {NumeriCodice(v.codice), colonne, FisseCodice(v.codice), 90, 0, 0, 1, 0, 0};
  return d;
}

std::size_t StampaCedoleSistemini(Stato& s, const std::vector<Sistemino>& sistemini,
                                  const std::vector<SisteminoSviluppato>& sviluppati,
                                  std::size_t registrati, const std::string& data,
                                  const std::string& ora, bool soloImposta,
                                  const std::function<bool()>& stampa) {
  const std::size_t n = std::min({registrati, sistemini.size(), sviluppati.size()});
  std::size_t scritte = 0;
  for (std::size_t k = 0; k < n; ++k) {
    s.esecuzione.NomeSistema = sviluppati[k].nome;
    // A receipt printed over the last one's hand-off would show another sistemino.
    if (!ScriviDatiCedolina(s, DatiCedolinaSistemino(s, sistemini[k], sviluppati[k], data, ora)))
      break;
    ++scritte;
    if (soloImposta || !stampa || !stampa()) break;
  }
  return scritte;
}

std::int32_t PaginaCedolinaSistemino(const std::vector<std::int32_t>& schedine, std::int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) > schedine.size()) return 0;
  std::int32_t r = k;
  for (std::int32_t i = 0; i < k - 1; ++i) r += schedine[static_cast<std::size_t>(i)];
  return r;
}

std::vector<std::int32_t> PagineSchedineSistemini(const std::vector<std::int32_t>& schedine) {
  std::vector<std::int32_t> out;
  std::int32_t p = 0;
  for (std::int32_t n : schedine) {
    ++p;  // the receipt page
    for (std::int32_t k = 0; k < n; ++k) out.push_back(++p);
  }
  return out;
}

std::vector<std::int32_t> PagineCedoleSistemini(const std::vector<std::int32_t>& schedine) {
  std::vector<std::int32_t> out;
  for (std::size_t k = 1; k <= schedine.size(); ++k)
    out.push_back(PaginaCedolinaSistemino(schedine, static_cast<std::int32_t>(k)));
  return out;
}

std::vector<std::int32_t> PagineRistampa(const std::vector<std::int32_t>& schedine, std::int32_t k,
                                         std::int32_t da, std::int32_t a) {
  std::vector<std::int32_t> out;
  const std::int32_t r = PaginaCedolinaSistemino(schedine, k);
  if (r == 0) return out;
  const std::int32_t n = schedine[static_cast<std::size_t>(k - 1)];
  for (std::int32_t x = std::max(da, 1); x <= std::min(a, n); ++x) out.push_back(r + x);
  return out;
}

}  // namespace zef
