#include "core/retailer/bank/SalvaBanco.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/retailer/bank/FileBanco.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

std::array<std::int64_t, 9> Valori(const std::string& riga) {
  LettoreTesto v;
  v.DaTesto(riga);
  std::array<std::int64_t, 9> out{};
  for (auto& x : out) x = v.FineFile() ? 0 : v.LeggiIntero().value_or(0);
  return out;
}

// The body lines of a block: at most `colonne`, never past its end.
std::vector<std::string> Corpo(const std::vector<std::string>& b, std::int64_t colonne) {
  std::vector<std::string> c;
  for (std::size_t i = 7; i < b.size() && static_cast<std::int64_t>(c.size()) < colonne; ++i)
    c.push_back(b[i]);
  return c;
}

}  // namespace

namespace {

std::optional<DatiBloccoBanco> DatiDelBlocco(const std::vector<std::string>& b) {
  if (b.size() < 7) return std::nullopt;
  DatiBloccoBanco d;
  // The kind text as one field: up to a comma.
  d.tipo = SenzaBordi(b[2].substr(0, b[2].find(',')));
  const auto v = Valori(b[6]);
  d.colonne = std::clamp<std::int64_t>(v[1], 0, 10'000'000);
  d.garanzia = v[3];
  d.progressivo = v[5];
  d.quote = v[6];
  return d;
}

}  // namespace

std::optional<DatiBloccoBanco> LeggiDatiBloccoBanco(Stato& s, std::int32_t r) {
  auto b = BloccoGenerato(s, r);
  if (!b) return std::nullopt;
  return DatiDelBlocco(*b);
}

bool SalvaBancoComeSistema(Stato& s, std::int32_t r, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  // Read once: the block saved is the block whose figures go in the header.
  int numero = 0;
  const auto file = LeggiFileBlocchi(s, kFileSchedineGenerate, &numero);
  if (!file) {
    // The window listed its blocks from it: a file there that cannot be read is said (a read
    // fault by the reader itself).
    std::error_code ec;
    if (!ErroreDiLettura(numero) &&
        std::filesystem::exists(s.dati.Percorso(kFileSchedineGenerate), ec))
      AvvisoErroreScrittura(s, 53);
    return false;
  }
  if (r < 1 || static_cast<std::size_t>(r) > file->blocchi.size()) return false;
  const std::vector<std::string>& b = file->blocchi[static_cast<std::size_t>(r - 1)];
  const auto d = DatiDelBlocco(b);
  if (!d) return false;
  ScrittoreTesto sse;
  const std::int64_t g = d->garanzia;
  const std::int64_t intestazione[20] = {
      g, 0, g >= 3 && g <= 6 ? 7 - g : 0, d->quote, d->colonne, 0, 0, d->colonne, d->colonne};
  for (std::int64_t v : intestazione) sse.Testo(TestoNumero(v));
  sse.FineRiga();
  LettoreTesto stati;
  stati.DaTesto(b[1]);
  const int ultimo = std::clamp(s.gioco.NumeriGioco, 1, 90);
  for (int n = 1; n <= ultimo; ++n) {
    const std::int64_t v = stati.FineFile() ? 0 : stati.LeggiIntero().value_or(0);
    sse.Testo(TestoNumero(v >= 0 && v <= 2 ? v : 0));
  }
  sse.FineRiga();
  sse.Riga(d->tipo);
  ScrittoreTesto cna;
  for (const std::string& riga : Corpo(b, d->colonne)) cna.Riga(riga);
  const auto percorsoCna = s.dati.Percorso("kvz/" + nome + ".cna");
  const auto percorsoSse = s.dati.Percorso("kvz/" + nome + ".sse");
  VersionePrecedente vecchia(s.dati.Strato(), {percorsoCna, percorsoSse});
  int errore = vecchia.Errore();
  if (errore || !cna.Salva(s.dati.Strato(), percorsoCna, nullptr, &errore) ||
      !sse.Salva(s.dati.Strato(), percorsoSse, nullptr, &errore) || !vecchia.Conferma()) {
    vecchia.Rimetti();
    // The notice of the error that stopped it; a marker that is no longer ours has none.
    if (!AvvisoInsiemeNonLetto(s, vecchia))
      AvvisoErroreScrittura(s, errore ? NumeroErroreFile(errore) : 75);
    return false;
  }
  return true;
}

std::optional<std::string> CaricaBancoInMatrice(Stato& s, std::int32_t r) {
  // One read: a second one would give a second notice for a file that cannot be read.
  auto b = BloccoGenerato(s, r);
  if (!b) return std::nullopt;
  const auto d = DatiDelBlocco(*b);
  if (!d) return std::nullopt;
  std::vector<Colonna6> colonne;
  for (const std::string& riga : Corpo(*b, d->colonne)) {
    Colonna6 c{};
    for (std::size_t k = 0; k < 6; ++k) {
      const std::string campo = k * 3 < riga.size() ? riga.substr(k * 3, 3) : std::string();
      const double v = ValoreIniziale(campo);
      c[k] = static_cast<std::uint8_t>(v >= 0 && v <= 90 ? v : 0);
    }
    colonne.push_back(c);
  }
  DepositoColonne& dep = s.colonne;
  const auto n = static_cast<std::int32_t>(colonne.size());
  if (!dep.DimensionaPerSviluppo(n) || dep.RigheAllocate() < n) return std::nullopt;
  for (std::int32_t i = 1; i <= n; ++i)
    std::copy(colonne[static_cast<std::size_t>(i - 1)].begin(),
              colonne[static_cast<std::size_t>(i - 1)].end(), dep.Riga(i));
  dep.ColonneInMemoria = n;
  dep.ColonneCondizionate = n;
  dep.ColonneRidotte = n;
  return d->Nome();
}

bool TabulaBanco(Stato& s, std::int32_t r,
                 const std::function<void(const SistemaDaStampare&)>& mostra) {
  const auto nome = CaricaBancoInMatrice(s, r);
  if (!nome) return false;
  SistemaDaStampare sistema = SistemaDaStampare::Corrente(s);
  sistema.nome = *nome;
  s.notifiche.Segnala(CambioColonne);
  if (mostra) mostra(sistema);
  AzzeraSistema(s);
  s.notifiche.Segnala(CambioColonne | CambioComandi);
  return true;
}

}  // namespace zef
