#include "core/retailer/bank/ImpaginaBanco.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/printing/Cedolina.h"
#include "core/printing/ErroriStampa.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/MarcheSchedina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

std::string Unite(const std::vector<std::string>& righe) {
  std::string t;
  for (const std::string& r : righe) t += r + "\r\n";
  return t;
}

void Disegna(const Stato& s, const SchedineBanco& imp, RegistratorePagine& doc,
             const TabellaMarcheSchedina& marche, const std::string& testo) {
  DisegnaSchedinaInUso(s, imp.StampaProgressivo, doc, imp.taratura, marche, imp.TonoSegni, testo);
}

}  // namespace

std::int32_t PannelliPerSchedina(const Stato& s) { return ColonneSchedinaInUso(s); }

ImpaginazioneBanco ImpaginaBanco(Stato& s, const RunBanco& run, const PronosticoBanco& p,
                                 const SchedineBanco& imp, RegistratorePagine& doc,
                                 const std::function<bool(std::int32_t)>& dopoSchedina) {
  ImpaginazioneBanco out;
  LeggiNumeroProgressivo(s, s.opzioni.NumeroConcorso);
  std::vector<std::string> lavoro;
  std::string pronostici;
  const ContoPronosticoBanco conto = ContaPronosticoBanco(p);
  const int pannelli = std::clamp(imp.PannelliPerSchedina, 1, kColonneTabellaMarche);
  std::int32_t disegnate = 0;
  bool primaPagina = true;
  auto Pagina = [&] {
    if (!primaPagina) doc.NewPage();
    primaPagina = false;
  };
  for (const SistemaBanco& sis : run.sistemi) {
    if (out.fermata) break;
    BloccoBanco b;
    b.tipo = run.tipoTesto;
    b.data = imp.data;
    b.ora = imp.ora;
    const std::int32_t progressivo = s.stampa.ProgressivoGiocata + 1;
    RigaBanco riga;
    if (run.genere != GenereBanco::Ridotti) {
      for (int x = 1; x <= 90; ++x)
        b.stati[static_cast<std::size_t>(x)] = p[static_cast<std::size_t>(x)];
      TabellaMarcheSchedina marche{};
      int ultimoPannello = 0;
      for (std::size_t k = 0; k < sis.pannelli.size() && k < 5; ++k) {
        for (int n : sis.pannelli[k])
          if (n >= 1 && n <= 90) marche[k + 1][static_cast<std::size_t>(n)] = 1;
        ultimoPannello = static_cast<int>(k) + 1;
        b.corpo.push_back(RigaPannelloBanco(sis.pannelli[k]));
      }
      const std::int64_t colonne =
          run.genere == GenereBanco::Integrali ? ColonneIntegraliBanco(sis.numeri) : sis.costo;
      s.stampa.ProgressivoGiocata = progressivo;
      CalcolaCostoSistema(s, colonne);
      b.costo = s.esecuzione.CostoSistema;
      b.valori = {0, 0, 0, 0, 0, progressivo, imp.quote, 0, 0};
      Pagina();
      Disegna(s, imp, doc, marche,
              "N" + std::to_string(progressivo) + " €  " + s.esecuzione.CostoSistema);
      ++disegnate;
      const std::size_t m = sis.pannelli.empty() ? 0 : sis.pannelli[0].size();
      riga.nome = "C" + std::to_string(progressivo);
      riga.fisse = ultimoPannello == 1 ? std::to_string(m) + "      " + std::to_string(conto.fisse)
                                       : std::string("0");
      riga.schedine = "1";
      riga.colonne = std::to_string(ultimoPannello);
      riga.costo = s.esecuzione.CostoSistema;
      riga.prima = riga.ultima = disegnate;
      if (dopoSchedina && dopoSchedina(disegnate)) out.fermata = true;
    } else {
      for (int x = 1; x <= 90; ++x)
        b.stati[static_cast<std::size_t>(x)] = sis.segni[static_cast<std::size_t>(x)];
      const auto colonne = static_cast<std::int64_t>(sis.colonne.size());
      Pagina();
      StampaRiepilogoSistema(s, doc, colonne, imp.taratura.MargineSinistro,
                             imp.taratura.MargineAlto, run.tipoTesto, sis.numeri, conto.fisse,
                             sis.segni, imp.quote);
      b.costo = s.esecuzione.CostoSistema;
      s.stampa.ProgressivoGiocata = progressivo;
      b.valori = {sis.numeri, colonne, conto.fisse, run.garanzia, 0, progressivo, imp.quote, 0, 0};
      std::int32_t k = 0;
      for (std::size_t c = 0; c < sis.colonne.size() && !out.fermata;
           c += static_cast<std::size_t>(pannelli)) {
        ++k;
        TabellaMarcheSchedina marche{};
        const std::size_t q =
            std::min<std::size_t>(static_cast<std::size_t>(pannelli), sis.colonne.size() - c);
        for (std::size_t j = 0; j < q; ++j) {
          for (std::uint8_t n : sis.colonne[c + j])
            if (n >= 1 && n <= 90) marche[j + 1][n] = 1;
          b.corpo.push_back(RigaColonnaBanco(sis.colonne[c + j]));
        }
        CalcolaCostoSistema(s, static_cast<std::int64_t>(q));
        Pagina();
        Disegna(s, imp, doc, marche,
                "N" + std::to_string(progressivo) + ", Sc.N°=" + std::to_string(k) + "= € " +
                    s.esecuzione.CostoSistema);
        ++disegnate;
        if (dopoSchedina && dopoSchedina(disegnate)) out.fermata = true;
      }
      // A system cut short by a stop is neither listed nor written.
      if (out.fermata &&
          static_cast<std::size_t>(k) * static_cast<std::size_t>(pannelli) < sis.colonne.size())
        break;
      CalcolaCostoSistema(s, colonne);
      riga.nome = "N" + std::to_string(progressivo);
      riga.fisse = std::to_string(sis.numeri) + "      " + std::to_string(conto.fisse);
      riga.schedine = std::to_string(k);
      riga.colonne = std::to_string(colonne);
      riga.costo = s.esecuzione.CostoSistema;
      riga.prima = disegnate - k + 1;
      riga.ultima = disegnate;
    }
    if (run.genere != GenereBanco::Singole) pronostici += RigaPronosticoSistema(sis.segni) + "\r\n";
    const auto righe = RigheBlocco(b);
    lavoro.insert(lavoro.end(), righe.begin(), righe.end());
    out.righe.push_back(std::move(riga));
  }
  const StratoFile& strato = s.dati.Strato();
  out.fileScritti = ScriviFileSicuro(strato, s.dati.Percorso(kFileSchedineGenerate),
                                     Cp1252DaUtf8(Unite(lavoro))) &&
                    ScriviFileSicuro(strato, s.dati.Percorso(kFilePronosticoBanco), pronostici);
  if (!out.fileScritti) {
    std::error_code e;
    out.erroreFile =
        std::filesystem::is_directory(s.dati.Percorso(kFileSchedineGenerate).parent_path(), e)
            ? kErroreScritturaFile
            : kErroreCartellaMancante;
  }
  return out;
}

PagineRiga PagineDellaRiga(GenereBanco g, const std::vector<RigaBanco>& righe, std::int32_t r) {
  PagineRiga p;
  if (r < 1 || static_cast<std::size_t>(r) > righe.size()) return p;
  const RigaBanco& x = righe[static_cast<std::size_t>(r - 1)];
  const std::int32_t spostamento = g == GenereBanco::Ridotti ? r : 0;
  p.riepilogo = g == GenereBanco::Ridotti ? x.prima + r - 1 : 0;
  p.primaSchedina = x.prima + spostamento;
  p.ultimaSchedina = x.ultima + spostamento;
  return p;
}

}  // namespace zef
