#include "core/development/RidottiImmediati.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/engines/ControlliRidotto.h"
#include "core/printing/FileDatiCedolina.h"
#include "core/reduced/CodiceRidotto.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/FileColonne.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

int Cifra(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

int Giocate(const Stato& s) { return std::clamp(s.gioco.NumeriGioco, 1, 90); }

// The receipt and the register put the date and the time of the hand-off.
std::string Ora(const char* formato) {
  const std::time_t t = std::time(nullptr);
  std::tm locale{};
  localtime_r(&t, &locale);
  char b[32];
  std::strftime(b, sizeof b, formato, &locale);
  return b;
}

// Lines 1 to 7 shared by the receipt and the register block, with their own line 3 and numbers.
void Intestazione(Stato& s, ScrittoreTesto& w, const PronosticoRidotto& p, int ultimo,
                  const std::string& titolo, const std::array<std::int64_t, 9>& valori) {
  w.Riga("***");
  for (int x = 1; x <= ultimo; ++x)
    w.Testo(TestoNumero(x <= Giocate(s) ? p[static_cast<std::size_t>(x)] : 0));
  w.FineRiga();
  w.Riga(titolo);
  CalcolaCostoSistema(s, s.colonne.ColonneInMemoria);
  w.Riga(s.esecuzione.CostoSistema);
  w.Riga(Ora("%d/%m/%Y"));
  w.Riga(Ora("%H:%M:%S"));
  for (std::int64_t v : valori) w.Testo(TestoNumero(v));
  w.FineRiga();
}

}  // namespace

std::string VoceRidottoImmediato::Punti() const {
  return std::to_string(g) + " su " + std::to_string(h) + " Num.";
}

std::string VoceRidottoImmediato::Genere() const {
  return tipo == 'R' ? "Ridotto" : tipo == 'O' ? "Ortogonale" : "";
}

std::vector<VoceRidottoImmediato> CatalogoImmediati(const std::vector<std::string>& nomi) {
  std::vector<VoceRidottoImmediato> out;
  const std::size_t fine = std::min<std::size_t>(nomi.size(), kVociCatalogoRidotti + 1);
  for (std::size_t i = 1; i < fine; ++i) {
    const std::string& n = nomi[i];
    if (n.size() <= 10) continue;
    VoceRidottoImmediato v;
    v.codice = n.substr(0, 22);
    v.voce = static_cast<int>(i);
    v.tipo = n[0];
    v.k = Cifra(n[1]);
    v.nn = n.substr(3, 2);
    v.f = n.substr(6, 1);
    v.g = Cifra(n[8]);
    v.h = Cifra(n[9]);
    v.vv = n.size() > 11 ? n.substr(11, 2) : std::string();
    // A count that is not a number reads as 0 and so offers no cost.
    const std::string campo = n.size() > 14 ? n.substr(14, 6) : std::string();
    v.colonne = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(ValoreIniziale(campo)), 0, 9'999'999));
    out.push_back(std::move(v));
  }
  return out;
}

ConteggioPronostico ContaPronosticoRidotto(const PronosticoRidotto& p, int numeriGioco) {
  ConteggioPronostico c;
  for (int x = 1; x <= std::clamp(numeriGioco, 0, 90); ++x) {
    c.giocati += p[static_cast<std::size_t>(x)] == 1;
    c.fisse += p[static_cast<std::size_t>(x)] == 2;
  }
  return c;
}

std::string ChiaveRidotto(const ConteggioPronostico& c) {
  char b[16];
  std::snprintf(b, sizeof b, "N%02dF%d", std::clamp(c.giocati, 0, 99), std::clamp(c.fisse, 0, 9));
  return b;
}

bool RidottoCompatibile(const VoceRidottoImmediato& v, const std::string& chiave) {
  return v.k == 6 && v.codice.size() >= 7 && v.codice.compare(2, 5, chiave) == 0;
}

int DifferenzaDaGaranzia(int g) { return g >= 2 && g <= 6 ? 7 - g : 1; }

std::string TitoloRidotto(const VoceRidottoImmediato& v) {
  const int vv = static_cast<int>(ValoreIniziale(v.vv));
  return "Ridotto Gar. di " + std::to_string(vv) + " '" + std::to_string(v.g) + "' con " +
         std::to_string(v.h) + " N°";
}

bool CaricaRidottoScelto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v) {
  const ConteggioPronostico c = ContaPronosticoRidotto(p, s.gioco.NumeriGioco);
  s.comandi.FisseRidotto = c.fisse;
  std::vector<Colonna6> colonne;
  // Converted on the window's forecast; the main one is not touched.
  const bool trovato = CercaColonneRidotto(s, p, v.codice.substr(0, 13), colonne);
  AzzeraSistema(s);
  if (!trovato || colonne.empty() || !CaricaColonneRidotto(s, colonne)) {
    s.notifiche.Segnala(CambioColonne);
    return false;
  }
  s.calcolo.DescrizioneSistema = TitoloRidotto(v);
  return true;
}

bool CaricaColonneRidotto(Stato& s, const std::vector<Colonna6>& colonne) {
  DepositoColonne& d = s.colonne;
  const auto n = static_cast<std::int32_t>(colonne.size());
  if (!d.DimensionaPerSviluppo(n) || d.RigheAllocate() < n) return false;
  d.ColonneInMemoria = 0;
  for (const Colonna6& col : colonne)
    std::copy(col.begin(), col.end(), d.Riga(++d.ColonneInMemoria));
  d.ColonneTotali = d.ColonneRidotte = n;
  d.ColonneCondizionate = 0;
  auto& e = s.esecuzione;
  e.ColonneCaricate = true;
  e.SistemaSviluppato = true;
  e.ModificheNonSalvate = 1;
  e.ColonneNonSalvate = true;
  return true;
}

void AdottaRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                   std::int32_t quote) {
  auto& sv = s.sviluppo;
  const int g = v.g, h = v.h;
  sv.DifferenzaAttiva = 0;
  sv.ValoreDifferenza = 0;
  if (v.Genere() == "Ridotto") {
    sv.TipoSviluppo = 0;
    sv.CoperturaSistema = 100.0;
    sv.CodiceGaranzia = g;
    // It stands for the integral system of its forecast, as a development's reduction does; no
    // earlier run's count may give it a reduction factor.
    const int giocati = std::clamp(ContaPronosticoRidotto(p, s.gioco.NumeriGioco).giocati, 0, 90);
    s.colonne.ColonneRappresentate = s.ColonneIntegrali[static_cast<std::size_t>(giocati)];
  } else {
    s.colonne.ColonneRappresentate = 0;
    struct Tipo {
      int h, g, tipo;
    };
    static constexpr Tipo kTipi[] = {{2, 2, 4},  {3, 3, 3}, {3, 2, 12}, {4, 4, 2}, {4, 3, 9},
                                     {4, 2, 10}, {5, 5, 1}, {5, 4, 5},  {5, 3, 6}, {5, 2, 7}};
    if (h >= 2 && h <= 5) {
      sv.TipoSviluppo = g;
      sv.CodiceGaranzia = 0;
      for (const Tipo& t : kTipi)
        if (t.h == h && t.g == g) {
          sv.TipoSviluppo = t.tipo;
          sv.CodiceGaranzia = g;
        }
      sv.CoperturaSistema = 100.0;
    } else {
      sv.TipoSviluppo = g;
    }
  }
  sv.DifferenzaColonne = DifferenzaDaGaranzia(g);
  s.stampa.QuoteSistema = quote;
  for (int x = 1; x <= Giocate(s); ++x)
    s.pronostico.StatoNumeri[static_cast<std::size_t>(x)] = p[static_cast<std::size_t>(x)];
  // The forecast window leaves a re-elaboration: its board is free again.
  auto& c = s.comandi;
  c.TitoloFrame1 = "Pronostico:";
  c.LabRicalcoloVisibile = false;
  c.GrigliaAbilitata = true;
  c.SelezioneAbilitata = true;
  sv.ModoRielaborazione = 0;
  s.notifiche.Segnala(CambioTutto);
}

bool ScriviCedolinaRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                           std::int32_t numeroNome, std::int32_t quote, int* numero) {
  const ConteggioPronostico c = ContaPronosticoRidotto(p, s.gioco.NumeriGioco);
  DatiCedolina d;
  for (int x = 1; x <= 49; ++x)
    d.stati[static_cast<std::size_t>(x)] = x <= Giocate(s) ? p[static_cast<std::size_t>(x)] : 0;
  d.titolo = TitoloRidotto(v);
  CalcolaCostoSistema(s, s.colonne.ColonneInMemoria);
  d.costo = s.esecuzione.CostoSistema;
  d.data = Ora("%d/%m/%Y");
  d.ora = Ora("%H:%M:%S");
  // Fixed numbers count among the marked ones.
  d.valori = {
      c.giocati + c.fisse, s.colonne.ColonneInMemoria, c.fisse, v.g, 0, numeroNome, quote, 0, 0};
  return ScriviDatiCedolina(s, d, numero);
}

bool RegistraGiocataRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                            std::int32_t numeroNome, int* numero) {
  const ConteggioPronostico c = ContaPronosticoRidotto(p, s.gioco.NumeriGioco);
  const auto percorso =
      s.dati.Percorso("giocate/c" + std::to_string(s.opzioni.NumeroConcorso) + ".cna");
  // Appended as a whole new file, so a failed write leaves the register as it was.
  std::string prima;
  std::error_code ec;
  if (std::filesystem::exists(percorso, ec)) {
    // A register that exists but cannot be read is not overwritten: its plays would be lost.
    auto letto = LeggiFileIntero(percorso, 512u << 20, s.dati.Strato(), numero);
    if (!letto) return false;
    prima = std::move(*letto);
  }
  ScrittoreTesto w;
  const std::string genere =
      (v.Genere() == "Ridotto" ? "Ridotto Garanzia " : "Ortogonale Garanzia ") +
      std::to_string(v.g);
  Intestazione(
      s, w, p, Giocate(s), genere,
      {c.giocati + c.fisse, s.colonne.ColonneInMemoria, c.fisse, v.g, 0, numeroNome, 0, 0, 0});
  const DepositoColonne& d = s.colonne;
  for (std::int32_t r = 1; r <= d.ColonneInMemoria && r <= d.RigheAllocate(); ++r) {
    Colonna6 col;
    std::copy(d.Riga(r), d.Riga(r) + 6, col.begin());
    w.Riga(RigaColonna(col));
  }
  return ScriviFileSicuro(s.dati.Strato(), percorso, prima + Cp1252DaUtf8(w.Contenuto()), nullptr,
                          numero);
}

bool StampaCedolineRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                           std::int32_t numeroNome, std::int32_t quote, const std::string& nome,
                           const std::function<bool(const SistemaDaStampare&)>& stampa) {
  int numero = 0;
  // The receipt prints from the hand-off: an old one would be another system's.
  if (!ScriviCedolinaRidotto(s, p, v, numeroNome, quote, &numero)) {
    AvvisoErroreScrittura(s, numero ? NumeroErroreFile(numero) : 75);
    AzzeraSistema(s);
    s.notifiche.Segnala(CambioColonne | CambioComandi);
    return false;
  }
  const SistemaDaStampare sistema{p, nome, s.calcolo.DescrizioneSistema, quote,
                                  DifferenzaDaGaranzia(v.g)};
  const bool stampato = stampa && stampa(sistema);
  // Printed but not registered: the check of the draw would miss the play, so the user is told.
  if (stampato && !RegistraGiocataRidotto(s, p, v, numeroNome, &numero))
    AvvisoErroreScrittura(s, numero ? NumeroErroreFile(numero) : 75);
  AzzeraSistema(s);
  s.notifiche.Segnala(CambioColonne | CambioComandi);
  return stampato;
}

void AnalizzaRidotto(Stato& s, const PronosticoRidotto& p, const VoceRidottoImmediato& v,
                     const std::string& nome,
                     const std::function<void(const SistemaDaStampare&)>& mostra) {
  const std::int64_t condizionate = s.colonne.ColonneCondizionate,
                     ridotte = s.colonne.ColonneRidotte;
  if (CaricaRidottoScelto(s, p, v)) {
    s.notifiche.Segnala(CambioColonne);
    SistemaDaStampare sistema = SistemaDaStampare::Corrente(s);
    sistema.pronostico = p;
    sistema.nome = nome;
    if (mostra) mostra(sistema);
  }
  AzzeraSistema(s);
  s.colonne.ColonneCondizionate = condizionate;
  s.colonne.ColonneRidotte = ridotte;
  s.notifiche.Segnala(CambioColonne | CambioComandi);
}

bool SvuotaCedolina(Stato& s) {
  int numero = 0;
  if (ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso("giocate/cedolina.txt"), "", nullptr,
                       &numero))
    return true;
  // The old hand-off stays on disk: the user learns that it is still there.
  AvvisoErroreScrittura(s, NumeroErroreFile(numero));
  return false;
}

void FineRidottiImmediati(Stato& s, bool adottato) {
  SvuotaCedolina(s);
  if (!adottato) return;
  MostraPronostico(s);
  AbilitaMenuPrincipali(s);
  s.notifiche.Segnala(CambioTutto);
}

}  // namespace zef
