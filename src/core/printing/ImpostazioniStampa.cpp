/*
 * Keeps the printing settings between runs, asks the user's go-ahead before slips are printed, and
 * holds the progressive number of each draw. The settings files are positional text without names,
 * so the load and the save must list the same values in the same order. CaricaImpostazioniStampa
 * fills the state, the small setters change it in memory, and SalvaAllaChiusura writes it back
 * together with the options. The progressive number has a file for each draw and is written by its
 * own functions, not by the save at the close.
 */
#include "core/printing/ImpostazioniStampa.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "core/base/FileTesto.h"
#include "core/shell/Opzioni.h"
#include "core/state/PosizioniFinestre.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Cuts blanks at both ends only, not tabs: "  ab " has a = 2 and b = 3, so two characters are
// kept. A text of blanks alone becomes empty.
std::string Taglia(const std::string& t) {
  size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = t.find_last_not_of(' ');
  return t.substr(a, b - a + 1);
}

// A line of a settings file: a line end inside a value would shift every later line.
std::string RigaSicura(const std::string& t) {
  std::string r = t;
  std::replace(r.begin(), r.end(), '\r', ' ');
  std::replace(r.begin(), r.end(), '\n', ' ');
  return r;
}

// A line of blanks counts as no number, whatever LeggiIntero makes of it, so the caller can keep
// its earlier value instead of storing one nobody wrote.
std::optional<std::int64_t> NumeroDaRiga(const std::string& riga) {
  LettoreTesto l;
  l.DaTesto(riga);
  auto v = l.LeggiIntero();
  if (!v || riga.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return v;
}

// A file there that cannot be read is told and kept from the save at the close.
bool ApriImpostazioni(Stato& s, LettoreTesto& f, const std::string& rel) {
  return ApriFileDati(s, f, rel, 1 << 20, Riscrittura::Si);
}

}  // namespace

// Defaults go in first and each file is then laid over them, so a file that ends early leaves the
// later values as they were.
void CaricaImpostazioniStampa(Stato& s) {
  auto& c = s.condizioni;
  for (int p = 1; p <= 11; ++p) {
    // Position 0 of a sequence pattern starts at 0 and the other six at 3. These tables come from
    // no file here and are reset at each load.
    for (int i = 0; i <= 6; ++i) c.SchemiSequele[p][i] = i == 0 ? 0 : 3;
    for (int i = 1; i <= 6; ++i) c.SchemiPariDispari[p][i] = 2;
  }
  auto& st = s.stampa;
  {
    LettoreTesto f;
    if (ApriImpostazioni(s, f, "garv/quadri.csv")) {
      // The slot number is the line's position, so reading stops at the first bad value: skipping
      // it would be a guess about the rest. A negative position is stored as 0.
      for (int slot = 1; slot <= 120 && !f.FineFile(); ++slot) {
        auto v = f.LeggiIntero();
        if (!v || *v > INT32_MAX || *v < INT32_MIN) break;
        s.PosizioniFinestre[slot] = *v < 0 ? 0 : static_cast<std::int32_t>(*v);
      }
    } else if (!f.Illeggibile()) {
      // Reached only when the file is absent. One that exists but can't be read must not be taken
      // for a fresh data folder.
      s.PosizioniFinestre[kPosizioneChiudiAllApertura] = 1;
    }
  }
  // The mode travels in slot 22 of the window positions, so it can be taken only after that file
  // was read. SalvaImpostazioniStampa copies it back.
  st.ModoPresenze = s.PosizioniFinestre[22];
  {
    LettoreTesto f;
    if (ApriImpostazioni(s, f, "garv/stampante.csv")) {
      for (std::string* nome : {&st.StampanteSchedine, &st.StampanteTabulato, &st.StampanteCedolina,
                                &st.StampanteCedolina2}) {
        auto r = f.LeggiRiga();
        if (!r) break;
        *nome = *r;
      }
    }
  }
  {
    LettoreTesto f;
    if (ApriImpostazioni(s, f, "garv/couscit2.txt")) {
      // The last draw comes before the first in this file, as the save writes them. The two
      // further numbers on the line are not read.
      for (std::int32_t* v :
           {&st.UltimaColonnaConfronto, &st.PrimaColonnaConfronto, &st.LimiteConfronto}) {
        auto n = f.LeggiIntero();
        if (!n || *n > INT32_MAX || *n < INT32_MIN) break;
        *v = static_cast<std::int32_t>(*n);
      }
    }
  }
  {
    LettoreTesto f;
    if (ApriImpostazioni(s, f, "garv/cedolina.txt")) {
      auto testo = [&](std::string& dest) {
        auto r = f.LeggiRiga();
        if (!r) return false;
        dest = *r;
        return true;
      };
      // False means only that the line is missing. A line with "300" or with letters leaves the
      // value alone but returns true, so the next text is still read from its own line.
      auto byte = [&](std::uint8_t& dest) {
        auto r = f.LeggiRiga();
        if (!r) return false;
        if (auto n = NumeroDaRiga(*r); n && *n >= 0 && *n <= 255)
          dest = static_cast<std::uint8_t>(*n);
        return true;
      };
      // The && chain reads the lines in file order and stops at the first missing one; the order
      // must match the one in SalvaImpostazioniStampa.
      testo(st.IntestazioneNome) && byte(st.TipoIntestazione) && testo(st.IntestazioneVia) &&
          testo(st.IntestazioneCitta) && testo(st.IntestazioneTipoLibero) &&
          testo(st.IntestazioneRiservata) && byte(st.ValoreRiservato) &&
          testo(st.IntestazioneTelefono);
    }
  }
  // The heading kinds run from 0 to 5; a stored 7 falls back to 0.
  if (st.TipoIntestazione > 5) st.TipoIntestazione = 0;
  for (std::string* t : {&st.IntestazioneNome, &st.IntestazioneVia, &st.IntestazioneCitta,
                         &st.IntestazioneTipoLibero, &st.IntestazioneRiservata})
    *t = Taglia(*t);
}

bool SalvaImpostazioniStampa(Stato& s, std::int32_t& annullamento, int* numero) {
  auto& st = s.stampa;
  bool ok = true;
  int primo = 0;
  // A skipped file is no failure: `ok` stays true. After a real failure the later files are still
  // tried, and only the first error number is kept.
  auto salva = [&](const ScrittoreTesto& w, const char* rel) {
    if (!SalvabileSopra(s, rel)) return;  // one the start could not read keeps what it holds
    int n = 0;
    if (w.Salva(s.dati.Strato(), s.dati.Percorso(rel), nullptr, &n)) return;
    ok = false;
    if (primo == 0) primo = n;
  };
  // Must come before the positions are written, or the next start would bring back the old mode.
  // When that file is skipped, the mode isn't stored either.
  s.PosizioniFinestre[22] = st.ModoPresenze;
  if (annullamento == 0) {
    ScrittoreTesto w;
    for (int slot = 1; slot <= 120; ++slot) w.Numero(s.PosizioniFinestre[slot]);
    salva(w, "garv/quadri.csv");
  } else {
    annullamento = 0;
  }
  {
    ScrittoreTesto w;
    for (const std::string* n : {&st.StampanteSchedine, &st.StampanteTabulato,
                                 &st.StampanteCedolina, &st.StampanteCedolina2})
      w.Riga(RigaSicura(*n));
    salva(w, "garv/stampante.csv");
  }
  {
    ScrittoreTesto w;
    for (std::int64_t v :
         {std::int64_t{st.UltimaColonnaConfronto}, std::int64_t{st.PrimaColonnaConfronto},
          std::int64_t{st.LimiteConfronto}, std::int64_t{121}, std::int64_t{121}})
      w.Testo(TestoNumero(v));
    w.FineRiga();
    salva(w, "garv/couscit2.txt");
  }
  {
    ScrittoreTesto w;
    w.Riga(RigaSicura(st.IntestazioneNome));
    w.Numero(st.TipoIntestazione);
    w.Riga(RigaSicura(st.IntestazioneVia));
    w.Riga(RigaSicura(st.IntestazioneCitta));
    w.Riga(RigaSicura(st.IntestazioneTipoLibero));
    w.Riga(RigaSicura(st.IntestazioneRiservata));
    w.Numero(st.ValoreRiservato);
    w.Riga(RigaSicura(st.IntestazioneTelefono));
    salva(w, "garv/cedolina.txt");
  }
  if (numero) *numero = primo;
  return ok;
}

// Both saves run whatever the first one gives. If both fail, the single notice carries the error
// of the print settings, not that of the options.
bool SalvaAllaChiusura(Stato& s) {
  std::int32_t annullamento = 0;
  int numero = 0;
  bool ok = SalvaImpostazioniStampa(s, annullamento, &numero);
  int numeroOpzioni = 0;
  if (!SalvaOpzioni(s, &numeroOpzioni)) {
    if (ok) numero = numeroOpzioni;
    ok = false;
  }
  if (!ok) AvvisoErroreScrittura(s, NumeroErroreFile(numero));
  return ok;
}

// Mode 2 asks twice, first for the receipt's paper and then for the slips; modes 0 and 1 go
// straight to the slips. A refusal at the first question ends it. The printer switched to for a
// notice stays selected afterwards.
bool ConfermaStampaSchedine(Stato& s, std::int32_t modo, const SceltaStampante& stampanti) {
  auto corrente = [&] { return stampanti.Corrente ? stampanti.Corrente() : std::string(); };
  auto scegli = [&](const std::string& n) {
    if (stampanti.Scegli) stampanti.Scegli(n);
  };
  auto chiedi = [&](Avviso a) {
    a.codice = 105;
    return MostraAvviso(s, a) == 1;
  };
  const auto& st = s.stampa;
  if (modo == 2) {
    Avviso a;
    if (st.StampanteSchedine == st.StampanteCedolina) {
      if (!ChiediCartaCedolina(s, corrente())) return false;
    } else {
      a.titolo = "Stampa Schedine...";
      a.righe[0] = "Inserire foglio carta 5 Cn. più lungo di una schedina.";
      a.righe[1] = "La stampa della cedolina su carta viene effettuata orizzontalmente.";
      a.righe[2] = "Stampante Schedine Selezionata    " + corrente();
      // The order matters: the line above has already taken the name of the printer in use, and
      // the next one must name the receipt printer just selected.
      scegli(st.StampanteCedolina);
      a.righe[3] = "Stampante Cedolina Selezionata    " + corrente();
      if (!chiedi(a)) return false;
    }
  }
  if (modo > 2) return false;
  // Only mode 2 with a separate second receipt printer goes on to the longer notice that names
  // both printers.
  if (modo < 2 || st.StampanteSchedine == st.StampanteCedolina2)
    return ChiediSchedineInserite(s, corrente());
  Avviso a;
  a.titolo = "Stampa Schedine...";
  a.righe[0] =
      "Accettarsi che le schedine siano inserite nella stampante nel verso che si e selezionato.";
  a.righe[1] = "(Orizzontale o Verticale). Premere 'Sì' Per Procedere con la Stampa.:";
  a.righe[2] = "Stampante Schedine Selezionata    " + corrente();
  scegli(st.StampanteCedolina2);
  a.righe[3] = "Stampante Cedolina Selezionata    " + corrente();
  return chiedi(a);
}

namespace {

bool ChiediCarta(Stato& s, const std::string& stampante,
                 const std::array<std::optional<std::string>, 4>& righe) {
  Avviso a;
  a.codice = 105;
  a.titolo = "Stampante in corso... " + stampante;
  a.righe = righe;
  return MostraAvviso(s, a) == 1;
}

}  // namespace

bool ChiediCartaCedolina(Stato& s, const std::string& stampante) {
  return ChiediCarta(s, stampante,
                     {"Inserire foglio carta 5 Cn. più lungo di una schedina.",
                      "Premere 'Sì' per procedere con la Stampa.:",
                      "La stampa della cedolina su carta ", "viene effettuata orizzontalmente."});
}

bool ChiediSchedineInserite(Stato& s, const std::string& stampante) {
  return ChiediCarta(s, stampante,
                     {"Accettarsi che le schedine siano inserite",
                      "nella stampante nel verso che si e selezionato.",
                      "(Orizzontale o Verticale).", "Premere 'Sì' Per Procedere con la Stampa.:"});
}

std::string FileNumeroProgressivo(std::int32_t concorso) {
  return "giocate/c" + std::to_string(concorso) + ".txt";
}

// The counter in memory is untouched by a failure, so a later call can write the same number
// again.
bool ScriviNumeroProgressivo(Stato& s, std::int32_t concorso) {
  const std::string rel = FileNumeroProgressivo(concorso);
  if (!SalvabileOAvviso(s, rel)) return false;
  ScrittoreTesto w;
  w.Numero(s.stampa.ProgressivoGiocata);
  int numero = 0;
  if (w.Salva(s.dati.Strato(), s.dati.Percorso(rel), nullptr, &numero)) return true;
  AvvisoErroreScrittura(s, NumeroErroreFile(numero));
  return false;
}

bool LeggiNumeroProgressivo(Stato& s, std::int32_t concorso) {
  LettoreTesto f;
  if (!ApriFileDati(s, f, FileNumeroProgressivo(concorso), 1 << 20, Riscrittura::Si)) {
    if (f.Illeggibile()) return false;
    s.stampa.ProgressivoGiocata = 1;
    return true;
  }
  // Set before reading, so that an empty or damaged file gives 1 and not the number left by
  // another draw.
  s.stampa.ProgressivoGiocata = 1;
  if (f.FineFile()) return true;
  auto v = f.LeggiIntero();
  if (v && *v >= INT32_MIN && *v <= INT32_MAX)
    s.stampa.ProgressivoGiocata = static_cast<std::int32_t>(*v);
  return true;
}

// FileLetto comes first because ScriviNumeroProgressivo asks whether this same path may be written
// over. The counter in memory is 1 even when the write fails.
bool AzzeraNumeroProgressivo(Stato& s, std::int32_t concorso) {
  FileLetto(s, FileNumeroProgressivo(concorso));
  s.stampa.ProgressivoGiocata = 1;
  return ScriviNumeroProgressivo(s, concorso);
}

void ScegliStampanteSchedine(Stato& s, const std::string& nome) {
  s.stampa.StampanteSchedine = nome;
}

void ScegliStampanteTabulato(Stato& s, const std::string& nome) {
  s.stampa.StampanteTabulato = nome;
}

// A name already loaded or picked wins; only an empty one is filled.
void StampanteSchedinePredefinita(Stato& s, const std::string& prima) {
  if (s.stampa.StampanteSchedine.empty()) s.stampa.StampanteSchedine = prima;
}

void StampanteTabulatoPredefinita(Stato& s, const std::string& prima) {
  if (s.stampa.StampanteTabulato.empty()) s.stampa.StampanteTabulato = prima;
}

void ScegliModoPresenze(Stato& s, std::int32_t modo) { s.stampa.ModoPresenze = modo; }

void ScegliIntervalloConfronto(Stato& s, std::int32_t prima, std::int32_t ultima) {
  s.stampa.PrimaColonnaConfronto = prima;
  s.stampa.UltimaColonnaConfronto = ultima;
}

void ScegliLimiteConfronto(Stato& s, std::int32_t limite) { s.stampa.LimiteConfronto = limite; }

// Not among the values SalvaImpostazioniStampa writes; DatiCedolinaSistema passes it to the
// receipt.
void ScegliQuoteSistema(Stato& s, std::int32_t quote) { s.stampa.QuoteSistema = quote; }

}  // namespace zef
