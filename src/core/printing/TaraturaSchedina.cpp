#include "core/printing/TaraturaSchedina.h"

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr const char* kFileVarieStampa = "garv/variestampa.txt";

// The calibration file of a universal model, or "" when the name is unsafe.
std::string FileModello(const std::string& modello) {
  const std::string nome = modello + ".txx";
  return NomeSicuro(nome) ? "garv/" + nome : "";
}

// The calibration file, or "" when the model name is unsafe.
std::string FileTaratura(const Stato& s) {
  if (s.opzioni.TaraturaStampante != 1) return "garv/generic.txt";
  return FileModello(s.opzioni.NomeModelloSchedina);
}

bool Leggi(LettoreTesto& f, std::int64_t minimo, std::int64_t massimo, auto& dest) {
  if (f.FineFile()) return false;
  auto v = f.LeggiIntero();
  if (!v) return false;
  if (*v >= minimo && *v <= massimo)
    dest = static_cast<std::remove_reference_t<decltype(dest)>>(*v);
  return true;
}

EsitoTaratura CaricaFileTaratura(Stato& s, bool universale, const std::string& rel,
                                 OpzioniSchedine& o, CalibrazioneSchedina& c) {
  EsitoTaratura e;
  {
    LettoreTesto f;
    if (ApriFileDati(s, f, kFileVarieStampa, 1 << 20, Riscrittura::Si)) {
      std::int32_t scarto = 0;
      e.opzioniLette = Leggi(f, INT32_MIN, INT32_MAX, o.StampaNumeroSchedina) &&
                       Leggi(f, INT32_MIN, INT32_MAX, o.OpzioneCedolina) &&
                       Leggi(f, INT32_MIN, INT32_MAX, scarto) && Leggi(f, 0, 255, o.ColoreMarche);
    }
  }
  if (rel.empty()) return e;
  LettoreTesto f;
  if (!ApriFileDati(s, f, rel, 1 << 20, Riscrittura::Si)) return e;
  // Calibration values become coordinates: negative or huge values are refused.
  bool ok = true;
  // The first mark may sit a little above or left of the printable corner.
  for (std::int32_t* v : {&c.MargineAlto, &c.MargineSinistro})
    ok = ok && Leggi(f, kMinimoPosizioneTaratura, kMassimoTaratura, *v);
  for (std::int32_t* v :
       {&c.PassoColonna, &c.PassoRiga, &c.AltezzaMarca, &c.TestoX, &c.TestoY, &c.LarghezzaMarca})
    ok = ok && Leggi(f, 0, kMassimoTaratura, *v);
  e.taraturaLetta = ok;
  auto& st = s.stampa;
  if (universale) {
    ok = ok && Leggi(f, 0, kMassimoTaratura, st.SpazioPannelli) &&
         Leggi(f, 0, kMassimoTaratura, st.SpazioBlocchi) && Leggi(f, 0, 26, st.PannelliBlocco) &&
         Leggi(f, 0, 26, st.BlocchiPannello);
  } else {
    ok = ok && Leggi(f, INT16_MIN, INT16_MAX, st.CorrezionePasso);
  }
  return e;
}

bool SalvaFileTaratura(Stato& s, bool universale, const std::string& rel, const OpzioniSchedine& o,
                       const CalibrazioneSchedina& c) {
  int numero = 0;
  bool ok = true;
  {
    ScrittoreTesto w;
    for (std::int64_t v : {std::int64_t{o.StampaNumeroSchedina}, std::int64_t{o.OpzioneCedolina},
                           std::int64_t{0}, std::int64_t{o.ColoreMarche}})
      w.Testo(TestoNumero(v));
    w.FineRiga();
    for (int i = 0; i < 20; ++i) w.Testo(TestoNumero(0));
    w.FineRiga();
    // Options that could not be read are not written over; the notice said so.
    if (!SalvabileOAvviso(s, kFileVarieStampa)) return false;
    ok &= w.Salva(s.dati.Strato(), s.dati.Percorso(kFileVarieStampa), nullptr, &numero);
  }
  // A calibration name that would leave its folder is never written.
  if (rel.empty()) {
    if (!ok) AvvisoErroreScrittura(s, NumeroErroreFile(numero));
    return false;
  }
  if (!SalvabileOAvviso(s, rel)) return false;
  ScrittoreTesto w;
  for (std::int32_t v : {c.MargineAlto, c.MargineSinistro, c.PassoColonna, c.PassoRiga,
                         c.AltezzaMarca, c.TestoX, c.TestoY, c.LarghezzaMarca})
    w.Testo(TestoNumero(v));
  const auto& st = s.stampa;
  if (universale) {
    w.FineRiga();
    for (std::int32_t v :
         {st.SpazioPannelli, st.SpazioBlocchi, st.PannelliBlocco, st.BlocchiPannello})
      w.Testo(TestoNumero(v));
    for (int i = 0; i < 16; ++i) w.Testo(TestoNumero(0));
    w.FineRiga();
  } else {
    w.Testo(TestoNumero(st.CorrezionePasso));
    w.FineRiga();
    for (int i = 0; i < 19; ++i) w.Testo(TestoNumero(0));
    w.FineRiga();
  }
  int numeroTaratura = 0;
  if (!w.Salva(s.dati.Strato(), s.dati.Percorso(rel), nullptr, &numeroTaratura)) {
    if (ok) numero = numeroTaratura;
    ok = false;
  }
  if (!ok) AvvisoErroreScrittura(s, NumeroErroreFile(numero));
  return ok;
}

}  // namespace

EsitoTaratura CaricaTaratura(Stato& s, OpzioniSchedine& o, CalibrazioneSchedina& c) {
  return CaricaFileTaratura(s, s.opzioni.TaraturaStampante == 1, FileTaratura(s), o, c);
}

EsitoTaratura CaricaTaraturaModello(Stato& s, const std::string& modello, OpzioniSchedine& o,
                                    CalibrazioneSchedina& c) {
  return CaricaFileTaratura(s, true, FileModello(modello), o, c);
}

bool SalvaTaratura(Stato& s, const OpzioniSchedine& o, const CalibrazioneSchedina& c) {
  return SalvaFileTaratura(s, s.opzioni.TaraturaStampante == 1, FileTaratura(s), o, c);
}

bool SalvaTaraturaModello(Stato& s, const std::string& modello, const OpzioniSchedine& o,
                          const CalibrazioneSchedina& c) {
  return SalvaFileTaratura(s, true, FileModello(modello), o, c);
}

bool TaraturaVuota(const CalibrazioneSchedina& c) {
  return c.AltezzaMarca <= 0 || c.LarghezzaMarca <= 0 ||
         (c.MargineAlto == 0 && c.MargineSinistro == 0 && c.PassoColonna == 0 && c.PassoRiga == 0);
}

void ScegliModelloSchedina(Stato& s, const std::string& nome) {
  s.opzioni.NomeModelloSchedina = nome.empty() ? "Prova" : nome;
}

}  // namespace zef
