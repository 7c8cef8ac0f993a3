#pragma once
// The settings file of a system, "kvz/<name>.sse": header with the counts, forecast, type line,
// modified mark and every condition table in a fixed order, the AND/OR boxes in the middle.
// The file carries no version: older, shorter files are told by where they end.
#include <array>
#include <cstdint>
#include <string>

#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct Stato;
class LettoreTesto;

// Everything a settings file holds, apart from the filler and reserved values.
struct ContenutoSistema {
  std::int32_t CodiceGaranzia = 0;
  std::int32_t DifferenzaColonne = 1;
  std::int32_t QuoteSistema = 0;
  std::int32_t TipoSviluppo = 0;
  std::int64_t ColonneRidotte = 0;
  std::int64_t ColonneCondizionate = 0;
  std::int64_t ColonneInMemoria = 0;  // limited to the capacity of the column matrix
  std::int64_t ColonneTotali = 0;
  std::int64_t ColonneRappresentate = 0;
  // The memory part of the columns file as saved, before the capacity limit: the columns file
  // holds ColonneTotali - ColonneInMemoriaSalvate overflow lines first.
  std::int64_t ColonneInMemoriaSalvate = 0;
  std::array<std::uint8_t, 91> StatoNumeri{};
  std::string DescrizioneSistema;
  std::uint8_t CondizioniModificate = 0;
  double CoperturaSistema = 100;
  ImpostazioneCondizioni imp;
  std::int32_t GiocoExtra = 1;
  std::int16_t UltimeUsciteConfronto = 0;
  std::array<std::int32_t, 91> RitardoAmbata{};

  bool operator==(const ContenutoSistema&) const = default;
};

// Where the reading of a settings file stopped without an error.
enum class FineSistema {
  DopoPronostico,    // header and forecast only
  DopoTipo,          // ... and the type line (the archive written as a system)
  DopoModifica,      // ... and the modified mark (or a read that stops there on purpose)
  DentroCondizioni,  // ended among the count-type marks: a forecast without development
  Completa,
};

// The content of the current system, as a save would write it.
ContenutoSistema ContenutoDaStato(const Stato& s);

// The file text (UTF-8 in memory; the save turns it to Windows-1252). salvaColonne false writes
// the in-memory, total and reduced counts as 0, so the system loads without columns.
std::string TestoFileSistema(const ContenutoSistema& c, int numeriGioco, bool salvaColonne);

// Reads a settings file into c, which holds on entry what the file does not carry (the reset
// state, or the current one when the conditions of another system are read over it).
// soloIntestazione stops after the modified mark. Counts and numbers are bounded before use; a
// damaged or truncated file gives false with the reason in errore.
bool LeggiTestoSistema(LettoreTesto& t, ContenutoSistema& c, int numeriGioco,
                       std::int64_t capacitaColonne, bool soloIntestazione, FineSistema* fine,
                       std::string* errore);

// Coverage text of the file: the number with up to seven significant digits after a sign blank,
// "100" when outside 1..100.
std::string TestoCopertura(double copertura);
double CoperturaDaTesto(const std::string& testo);

}  // namespace zef
