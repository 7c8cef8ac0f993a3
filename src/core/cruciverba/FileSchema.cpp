#include "core/cruciverba/FileSchema.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/base/CartellaDati.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr std::uintmax_t kMassimoFileSchema = 1u << 20;

std::size_t I(int v) { return static_cast<std::size_t>(v); }

void Numero(std::string& t, std::int64_t v) { t += TestoNumero(v); }
void Fine(std::string& t) { t += "\r\n"; }

bool CellaValida(std::int64_t v, int numeriGioco) {
  if (v == 0) return true;
  if (v >= 1 && v <= numeriGioco) return true;
  if (v >= 101 && v <= 100 + numeriGioco) return true;
  // A block keeps what the cell held: empty, a number or a fixed number.
  if (v >= 200) return CellaValida(v - 200, numeriGioco) && v - 200 < 200;
  return false;
}

void AvvisoSchemaDanneggiato(Stato& s, const std::string& nome) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Schema danneggiato:";
  a.righe = {std::string(), "Il file " + nome + ".sck non contiene",
             std::string("uno schema valido:"), std::string("lo schema in uso resta com'era.")};
  MostraAvviso(s, a);
}

// A new or opened scheme: its counts, and the windows told once.
void RicontaTutto(Stato& s) {
  Raccolta raccolta(s.notifiche);
  ContaSistemiCruciverba(s.cruciverba);
  ContaPresenzeNumeri(s.cruciverba, s.gioco.NumeriGioco);
  RicontaColonneSchema(s);
  s.notifiche.Segnala(CambioSchema);
}

}  // namespace

std::string TestoSchema(const StatoCruciverba& c, std::int32_t quoteSistema) {
  std::string t;
  Numero(t, c.RigheCruciverba);
  Numero(t, c.ColonneCruciverba);
  Fine(t);
  for (int k = 1; k <= 5; ++k) Numero(t, c.CodiciGaranziaCruciverba[I(k)]);
  Fine(t);
  for (int k = 0; k < c.ColonneCruciverba; ++k)
    for (int r = 0; r < c.RigheCruciverba; ++r) Numero(t, c.CelleCruciverba[I(r)][I(k)]);
  Numero(t, c.ModoImpostazioneCruciverba);
  Fine(t);
  for (int g = 1; g <= kGruppiCruciverba; ++g) Numero(t, c.GaranzieSistemiCruciverba[I(g)]);
  Fine(t);
  Numero(t, c.DiagonalePrincipale);
  Numero(t, c.DiagonaleSecondaria);
  Fine(t);
  Numero(t, c.EliminazioneUguali);
  Fine(t);
  Numero(t, quoteSistema);
  Fine(t);
  for (int r = 0; r <= 8; ++r)
    for (int k = 0; k <= 9; ++k) {
      Numero(t, c.SelezioneCasuali[I(r)][I(k)]);
      Fine(t);
    }
  for (int k = 1; k <= 3; ++k) Numero(t, c.CursoriFrequenza[I(k)]);
  Fine(t);
  Numero(t, c.PosizioneQuote);
  Fine(t);
  for (int k = 0; k < 8; ++k) t += "0\r\n";
  return t;
}

std::optional<SchemaLetto> SchemaDaTesto(std::string_view testo, int numeriGioco) {
  LettoreTesto f;
  f.DaTesto(std::string(testo));
  auto leggi = [&](std::int64_t minimo, std::int64_t massimo) -> std::optional<std::int64_t> {
    if (f.FineFile()) return std::nullopt;
    auto v = f.LeggiIntero();
    if (!v || *v < minimo || *v > massimo) return std::nullopt;
    return v;
  };
  SchemaLetto r;
  StatoCruciverba& c = r.schema;
  auto righe = leggi(kLatoMinimoCruciverba, kLatoMassimoCruciverba);
  auto colonne = leggi(kLatoMinimoCruciverba, kLatoMassimoCruciverba);
  if (!righe || !colonne) return std::nullopt;
  c.RigheCruciverba = static_cast<std::uint8_t>(*righe);
  c.ColonneCruciverba = static_cast<std::uint8_t>(*colonne);
  for (int k = 1; k <= 5; ++k) {
    auto v = leggi(0, kTipiGaranzia - 1);
    if (!v) return std::nullopt;
    c.CodiciGaranziaCruciverba[I(k)] = static_cast<std::int32_t>(*v);
  }
  for (int k = 0; k < c.ColonneCruciverba; ++k)
    for (int rr = 0; rr < c.RigheCruciverba; ++rr) {
      auto v = leggi(0, 32767);
      if (!v || !CellaValida(*v, numeriGioco)) return std::nullopt;
      c.CelleCruciverba[I(rr)][I(k)] = static_cast<std::int16_t>(*v);
    }
  auto modo = leggi(0, 3);
  if (!modo) return std::nullopt;
  c.ModoImpostazioneCruciverba = *modo == 0 ? 1 : static_cast<std::int32_t>(*modo);
  for (int g = 1; g <= kGruppiCruciverba; ++g) {
    auto v = leggi(0, kTipiGaranzia - 1);
    if (!v) return std::nullopt;
    c.GaranzieSistemiCruciverba[I(g)] = static_cast<std::uint8_t>(*v);
  }
  auto dp = leggi(0, 1), ds = leggi(0, 1), el = leggi(0, 1);
  auto quote7 = leggi(INT32_MIN, INT32_MAX);
  if (!dp || !ds || !el || !quote7) return std::nullopt;
  c.DiagonalePrincipale = static_cast<std::uint8_t>(*dp);
  c.DiagonaleSecondaria = static_cast<std::uint8_t>(*ds);
  c.EliminazioneUguali = static_cast<std::uint8_t>(*el);
  for (int rr = 0; rr <= 8; ++rr)
    for (int k = 0; k <= 9; ++k) {
      auto v = leggi(0, 255);
      if (!v) return std::nullopt;
      c.SelezioneCasuali[I(rr)][I(k)] = static_cast<std::uint8_t>(*v > 2 ? 0 : *v);
    }
  for (int k = 1; k <= 3; ++k) {
    auto v = leggi(0, INT32_MAX);
    if (!v) return std::nullopt;
    r.cursori[I(k)] = static_cast<std::int32_t>(*v);
    c.CursoriFrequenza[I(k)] = r.cursori[I(k)];
  }
  // Line 99 (the bar's own position) is checked but the shares are line 7's: the shares dialog
  // changes them without moving the bar, and the bar is set to them on opening.
  if (!leggi(INT32_MIN, INT32_MAX)) return std::nullopt;
  r.quote = *quote7 < 1 || *quote7 > 1000 ? 1 : static_cast<std::int32_t>(*quote7);
  c.PosizioneQuote = r.quote;
  if (!RegoleSchemaRispettate(c)) return std::nullopt;
  return r;
}

std::string PercorsoSchema(const std::string& nome) { return "andor/" + nome + ".sck"; }

bool EsisteSchema(const Stato& s, const std::string& nome) {
  std::error_code ec;
  return NomeSicuro(nome) && std::filesystem::exists(s.dati.Percorso(PercorsoSchema(nome)), ec);
}

bool EliminaSchema(const Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  std::error_code ec;
  std::filesystem::remove(s.dati.Percorso(PercorsoSchema(nome)), ec);
  return !ec;
}

std::string NuovoNomeSchema(const Stato& s) {
  for (int n = 0;; ++n) {
    std::string nome = "kvz" + std::to_string(n);
    if (!EsisteSchema(s, nome) || n == 1'000'000) return nome;
  }
}

std::vector<std::string> ElencaSchemi(const Stato& s) {
  std::vector<std::string> r;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(s.dati.Percorso("andor"), ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string nome = it->path().filename().string();
    const std::string basso = MinuscoloAscii(nome);
    if (basso.size() <= 4 || basso.compare(basso.size() - 4, 4, ".sck") != 0) continue;
    nome.resize(nome.size() - 4);
    if (NomeSicuro(nome)) r.push_back(nome);
  }
  std::sort(r.begin(), r.end());
  return r;
}

std::optional<SchemaLetto> LeggiFileSchema(const Stato& s, const std::string& nome, int* errore) {
  if (!NomeSicuro(nome)) return std::nullopt;
  auto testo = LeggiFileIntero(s.dati.Percorso(PercorsoSchema(nome)), kMassimoFileSchema,
                               s.dati.Strato(), errore);
  if (!testo) return std::nullopt;
  return SchemaDaTesto(*testo, s.gioco.NumeriGioco);
}

void NuovoSchema(Stato& s) {
  StatoCruciverba& c = s.cruciverba;
  c.NomeSchema = NuovoNomeSchema(s);
  NormalizzaDimensioni(c);
  AzzeraSchema(c);
  c.CruciverbaModificato = 1;
  RicontaTutto(s);
}

bool ApriSchema(Stato& s, const std::string& nome) {
  int errore = 0;
  auto letto = LeggiFileSchema(s, nome, &errore);
  if (!letto) {
    if (ErroreDiLettura(errore))
      MostraAvviso(s, AvvisoFileNonLetto(PercorsoSchema(nome), errore));
    else
      AvvisoSchemaDanneggiato(s, nome);
    return false;
  }
  StatoCruciverba& c = s.cruciverba;
  const StatoCruciverba& n = letto->schema;
  c.RigheCruciverba = n.RigheCruciverba;
  c.ColonneCruciverba = n.ColonneCruciverba;
  c.CelleCruciverba = n.CelleCruciverba;
  for (int k = 1; k <= 5; ++k) c.CodiciGaranziaCruciverba[I(k)] = n.CodiciGaranziaCruciverba[I(k)];
  c.ModoImpostazioneCruciverba = n.ModoImpostazioneCruciverba;
  c.GaranzieSistemiCruciverba = n.GaranzieSistemiCruciverba;
  c.DiagonalePrincipale = n.DiagonalePrincipale;
  c.DiagonaleSecondaria = n.DiagonaleSecondaria;
  c.EliminazioneUguali = n.EliminazioneUguali;
  for (int r = 0; r <= 8; ++r) c.SelezioneCasuali[I(r)] = n.SelezioneCasuali[I(r)];
  for (int k = 1; k <= 3; ++k)
    if (letto->cursori[I(k)] <= s.gioco.NumeriGioco)
      c.CursoriFrequenza[I(k)] = letto->cursori[I(k)];
  c.PosizioneQuote = letto->quote;
  s.stampa.QuoteSistema = letto->quote;
  c.NomeSchema = nome;
  c.CruciverbaModificato = 1;
  RicontaTutto(s);
  return true;
}

bool SalvaSchema(Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  const std::string testo = TestoSchema(s.cruciverba, s.stampa.QuoteSistema);
  auto w = s.dati.Strato().ApriScrittura(s.dati.Percorso(PercorsoSchema(nome)));
  const bool ok = w && w->Scrivi(testo) && w->Conferma();
  if (!ok) {
    Avviso a;
    a.codice = 113;
    const int numero = w ? NumeroErroreFile(w->Errore()) : 75;
    if (numero == 61) {
      a.titolo = "Disco pieno:";
      a.righe = {std::string(), std::string(), std::string("Spazio sul disco esaurito"),
                 std::string("lo schema non e stato salvato.")};
    } else {
      a.titolo = "Errore:";
      a.righe = {std::string(), "Lo schema " + nome + ".sck", std::string("non e stato salvato."),
                 "Errore  N° = " + TestoNumeroSenzaCoda(numero)};
    }
    MostraAvviso(s, a);
    return false;
  }
  s.cruciverba.NomeSchema = nome;
  return true;
}

bool ConfermaSovrascritturaSchema(Stato& s, const std::string& nome) {
  if (!EsisteSchema(s, nome)) return true;
  Avviso a;
  a.codice = 100;
  a.titolo = "Nome sistema = " + nome;
  a.righe = {std::string(), "File gia esistente     =  " + nome, std::string("Sostituire il file?"),
             std::string()};
  return MostraAvviso(s, a) != 2;
}

ColoriProspetto LeggiColoriProspetto(const Stato& s) {
  ColoriProspetto r;
  auto testo = LeggiFileIntero(s.dati.Percorso("piramide/cedolac.txt"), 1u << 20, s.dati.Strato());
  if (!testo) return r;
  LettoreTesto f;
  f.DaTesto(*testo);
  for (int k = 1; k <= 11 && !f.FineFile(); ++k) {
    auto v = f.LeggiCampo();
    if (!v) break;
    if (k == 3) r.primo = ValoreIniziale(*v);
    if (k == 11) r.secondo = ValoreIniziale(*v);
  }
  return r;
}

}  // namespace zef
