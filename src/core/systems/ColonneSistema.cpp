#include "core/systems/ColonneSistema.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/DepositoColonne.h"
#include "core/state/Stato.h"
#include "core/systems/FileColonne.h"

namespace zef {
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kPasso = 1000;
// Lines per write of the save: 2 MB.
constexpr std::int64_t kRigheBlocco = 100 * kPasso;

// Progress, yield and the cancel test, once every 1000 lines.
bool Passo(Stato& s, Avanzamento& av, std::int64_t fatto, std::int64_t totale) {
  if (fatto % kPasso != 0) return true;
  av.Progresso(fatto, totale);
  // What a caller's hold gathered (the commands' lock among it) reaches the windows before the
  // user does.
  s.notifiche.Consegna();
  av.Cedi();
  return s.sistemi.ContinuaCaricamento;
}

// Hands the whole of `da` to `w`, in blocks. False with the errno of a failed read in `errore`
// (0 when the write failed: `w` tells why).
bool Accoda(const StratoFile& strato, ScritturaSicura& w, const fs::path& da, int& errore) {
  errore = 0;
  const std::unique_ptr<LetturaFile> f = strato.ApriLettura(da);
  std::vector<char> buf(1 << 16);
  for (;;) {
    const std::size_t n = f->Errore() ? 0 : f->Leggi(buf.data(), buf.size());
    if (f->Errore()) {
      errore = f->Errore();
      return false;
    }
    if (n > 0 && !w.Scrivi(std::string_view(buf.data(), n))) return false;
    if (n < buf.size()) return true;
  }
}

}  // namespace

void ScartaColonneCaricate(Stato& s) {
  auto& d = s.colonne;
  d.AbbandonaEccedenti();
  d.ColonneInMemoria = 0;
  d.ColonneTotali = d.ColonneRidotte = d.ColonneCondizionate = 0;
  s.esecuzione.ColonneCaricate = false;
  if (d.Allocata())
    std::fill(d.Riga(0), d.Riga(0) + 6 * (static_cast<std::size_t>(d.RigheAllocate()) + 1), 0);
  SvuotaFileEccedenti(s.dati.Percorso(kFileColonneEccedenti), nullptr, s.dati.Strato());
}

EsitoColonne CaricaColonneSistema(Stato& s, Avanzamento& av, std::int64_t memoriaSalvate,
                                  int* errore) {
  if (LavoroInCorso(s)) return EsitoColonne::Annullato;
  auto& d = s.colonne;
  auto& sis = s.sistemi;
  const std::int64_t totali = d.ColonneTotali;
  sis.ContinuaCaricamento = true;
  sis.OperazioneColonneInCorso = true;
  // The commands go off until the end: nothing may change the columns being read.
  s.notifiche.Segnala(CambioComandi);
  const StratoFile& strato = s.dati.Strato();
  const fs::path eccedenti = s.dati.Percorso(kFileColonneEccedenti);
  const fs::path parte = eccedenti.string() + ".parte";
  auto fine = [&](EsitoColonne e, int numero = 0) {
    // The number of the failure, before the clean-up below touches errno or the store.
    if (errore) *errore = e == EsitoColonne::Errore || e == EsitoColonne::Illeggibile ? numero : 0;
    std::error_code ec;
    fs::remove(parte, ec);
    if (e != EsitoColonne::Fatto) ScartaColonneCaricate(s);
    sis.OperazioneColonneInCorso = false;
    s.esecuzione.SistemaSviluppato = true;
    s.notifiche.Segnala(CambioComandi);
    return e;
  };
  if (memoriaSalvate < 0 || memoriaSalvate > totali) return fine(EsitoColonne::Danneggiato);
  // The matrix may have been sized to a smaller run: give it back its capacity.
  const std::int64_t inMemoria = std::min<std::int64_t>(memoriaSalvate, d.CapacitaColonne);
  if (!d.Allocata() || d.RigheAllocate() < inMemoria) {
    if (!d.DimensionaPerSviluppo(d.CapacitaColonne) || d.RigheAllocate() < inMemoria)
      return fine(EsitoColonne::Errore);
  }
  LettoreFileColonne l;
  // A read that failed is told as such, not as a damaged file.
  auto danneggiato = [&] {
    return l.Errore() ? fine(EsitoColonne::Illeggibile, l.Errore())
                      : fine(EsitoColonne::Danneggiato);
  };
  if (!l.Apri(s.dati.Percorso("kvz/" + s.esecuzione.NomeSistema + ".cna"), s.gioco.NumeriGioco,
              strato))
    return l.Errore() ? danneggiato() : fine(EsitoColonne::Mancante);

  const std::int64_t sovrappiu = totali - memoriaSalvate;  // overflow lines at the head of the file
  const std::int64_t travasate = memoriaSalvate - inMemoria;  // memory lines that no longer fit
  if (sovrappiu == 0 && travasate == 0) {
    // Every column fits the matrix: no overflow file is written (a read-only folder opens such a
    // system), only an old one emptied, so that none of its columns is taken for this system's.
    d.AbbandonaEccedenti();
    d.ColonneEccedenti = 0;
    std::error_code ec;
    const bool vuoto = !fs::exists(eccedenti, ec) ||
                       (fs::is_regular_file(eccedenti, ec) && fs::file_size(eccedenti, ec) == 0);
    int numero = 0;
    if (!vuoto && !SvuotaFileEccedenti(eccedenti, &numero, strato))
      return fine(EsitoColonne::Errore, numero);
  } else if (!d.ApriEccedenti(travasate > 0 ? parte : eccedenti, strato)) {
    // With columns to move behind, the head of the file waits in a side file.
    return fine(EsitoColonne::Errore, d.ErroreEccedenti);
  }
  Colonna6 c{};
  std::int64_t letti = 0;
  auto prossima = [&]() -> EsitoColonne {
    switch (l.Prossima(c)) {
      case LettoreFileColonne::Esito::Colonna:
        return EsitoColonne::Fatto;
      case LettoreFileColonne::Esito::Fine:
      case LettoreFileColonne::Esito::Danneggiato:
        break;
    }
    return EsitoColonne::Danneggiato;
  };
  for (std::int64_t j = 1; j <= sovrappiu; ++j) {
    if (prossima() != EsitoColonne::Fatto) return danneggiato();
    if (!d.ScriviEccedente(c.data())) return fine(EsitoColonne::Errore, d.ErroreEccedenti);
    if (!Passo(s, av, ++letti, sovrappiu)) return fine(EsitoColonne::Annullato);
  }
  if (travasate > 0) {
    if (!d.ChiudiEccedenti() || !d.ApriEccedenti(eccedenti, strato))
      return fine(EsitoColonne::Errore, d.ErroreEccedenti);
  }
  d.ColonneInMemoria = 0;
  // The matrix part in one read straight into its rows, parsed side by side; the progress steps
  // fall where the line-by-line count puts them (the overflow lines come first), each once its
  // lines are read.
  if (inMemoria > 0) {
    const std::int64_t prima = letti;
    bool fermato = false;
    auto mostra = [&](std::int64_t prese) {
      for (std::int64_t passo = (letti / kPasso + 1) * kPasso; passo <= prima + prese;
           passo += kPasso) {
        letti = passo;
        d.ColonneInMemoria = static_cast<std::int32_t>(passo - prima);
        if (!Passo(s, av, passo, memoriaSalvate)) return !(fermato = true);
      }
      return true;
    };
    LettoreFileColonne::Esito esito;
    const std::int64_t prese = l.Prossime(d.Riga(1), inMemoria, esito, mostra);
    if (fermato || !mostra(prese)) return fine(EsitoColonne::Annullato);
    if (prese != inMemoria) return danneggiato();
    letti = prima + inMemoria;
    d.ColonneInMemoria = static_cast<std::int32_t>(inMemoria);
  }
  for (std::int64_t j = inMemoria + 1; j <= memoriaSalvate; ++j) {
    if (prossima() != EsitoColonne::Fatto) return danneggiato();
    if (!d.ScriviEccedente(c.data())) return fine(EsitoColonne::Errore, d.ErroreEccedenti);
    if (!Passo(s, av, ++letti, memoriaSalvate)) return fine(EsitoColonne::Annullato);
  }
  // More columns than the settings file counts: the pair does not belong together (a save
  // stopped between its two files).
  if (l.Prossima(c) != LettoreFileColonne::Esito::Fine) return danneggiato();
  if (travasate > 0 && d.EccedentiAperto()) {
    // The head of the file comes last in the order of the columns.
    if (!d.ChiudiEccedenti()) return fine(EsitoColonne::Errore, d.ErroreEccedenti);
    int err = 0;
    bool ok;
    {
      // Closed before the clean-up empties the file: nothing of it may land there afterwards.
      const std::unique_ptr<ScritturaSicura> a = strato.ApriDiretta(eccedenti, true);
      ok = Accoda(strato, *a, parte, err) && a->Conferma();
      if (!ok && err == 0) err = a->Errore() ? a->Errore() : EIO;
    }
    if (!ok) return fine(EsitoColonne::Errore, NumeroErroreFile(err));
  } else if (!d.ChiudiEccedenti()) {
    return fine(EsitoColonne::Errore, d.ErroreEccedenti);
  }
  d.ColonneInMemoria = static_cast<std::int32_t>(inMemoria);
  return fine(EsitoColonne::Fatto);
}

EsitoColonne SalvaColonneSistema(Stato& s, Avanzamento& av, int* errore) {
  if (LavoroInCorso(s)) return EsitoColonne::Annullato;
  auto& d = s.colonne;
  auto& sis = s.sistemi;
  sis.ContinuaCaricamento = true;
  sis.OperazioneColonneInCorso = true;
  // The commands go off until the end: nothing may change or free the columns being written.
  s.notifiche.Segnala(CambioComandi);
  const fs::path file = s.dati.Percorso("kvz/" + s.esecuzione.NomeSistema + ".cna");
  auto fine = [&](EsitoColonne e, int err = 0) {
    sis.OperazioneColonneInCorso = false;
    if (err && errore) *errore = NumeroErroreFile(err);
    s.notifiche.Segnala(CambioComandi);
    return e;
  };
  // Left unconfirmed, the write leaves the old file as it was.
  const std::unique_ptr<ScritturaSicura> w = s.dati.Strato().ApriScrittura(file);
  auto errata = [&](int altrimenti) {
    return fine(EsitoColonne::Errore, w->Errore() ? w->Errore() : altrimenti ? altrimenti : EIO);
  };
  const std::int64_t memoria = std::min<std::int64_t>(d.ColonneInMemoria, d.RigheAllocate());
  int letto = 0;
  if (memoria < d.ColonneTotali &&
      !Accoda(s.dati.Strato(), *w, s.dati.Percorso(kFileColonneEccedenti), letto))
    return errata(letto);
  // Lines are formatted a progress step at a time into a large block that goes out in one write.
  std::vector<char> blocco(static_cast<std::size_t>(kRigheBlocco) * kLunghezzaRigaColonna);
  std::size_t pieno = 0;
  auto scarica = [&] {
    const bool ok = pieno == 0 || w->Scrivi(std::string_view(blocco.data(), pieno));
    pieno = 0;
    return ok;
  };
  for (std::int64_t j = 1; j <= memoria;) {
    const std::int64_t quante = std::min(kPasso - (j - 1) % kPasso, memoria - j + 1);
    FormattaRigheColonne(d.Riga(static_cast<std::int32_t>(j)), static_cast<std::size_t>(quante),
                         blocco.data() + pieno);
    pieno += static_cast<std::size_t>(quante) * kLunghezzaRigaColonna;
    j += quante;
    if (pieno + kPasso * kLunghezzaRigaColonna > blocco.size() && !scarica()) return errata(0);
    if (!Passo(s, av, j - 1, memoria)) return fine(EsitoColonne::Annullato, 0);
  }
  if (!scarica()) return errata(0);
  if (!w->Conferma()) return errata(0);
  s.esecuzione.ColonneNonSalvate = false;
  return fine(EsitoColonne::Fatto);
}

void AnnullaCaricamentoColonne(Stato& s) { s.sistemi.ContinuaCaricamento = false; }

}  // namespace zef
