#pragma once
// The system-setup window's working copies and rules ("Imposta sistema:"): how the forecast is
// developed (integral, a guarantee, the user's own difference between columns, one of 14
// orthogonal kinds), the coverage, the run options, the column price and the contest number.
// Nothing reaches the shared state before "OK" except the few values the opening fixes at once.
#include <array>
#include <cstdint>
#include <string>

#include "core/base/Numeri.h"

namespace zef {

struct Stato;

// One orthogonal kind of the list: its text, guaranteed points g, drawn numbers h, and the
// difference between columns it sets when chosen (0: unchanged).
struct TipoOrtogonale {
  const char* testo;
  int punti;
  int estratti;
  int differenza;
};
inline constexpr int NumeroTipiOrtogonali = 14;
extern const std::array<TipoOrtogonale, NumeroTipiOrtogonali> TipiOrtogonali;

// Drawn numbers h of orthogonal kind k (1..14); 6 for any other value.
int EstrattiTipo(int tipo);

// The contest box's text after a change: digits only, empty or below 1 -> "1", above 500 -> "500".
std::string CorreggiNumeroConcorso(const std::string& testo);
// The coverage bar's value (tenths of a percent) in the text form of a number: 255 -> "25.5".
std::string TestoCopertura(int barra);

inline constexpr Valuta PrezzoMinimo = 2000;     // 0.20
inline constexpr Valuta PrezzoMassimo = 599000;  // 59.90
inline constexpr Valuta PassoPrezzo = 1000;      // 0.10
inline constexpr int BarraMinima = 11, BarraMassima = 1000;

class ImpostazioneSistema {
 public:
  // The opening: reads the shared state into the working copies (and fixes the few values the
  // opening writes at once).
  explicit ImpostazioneSistema(Stato& s);

  // --- handlers ---
  void ScegliGaranzia(int i);                            // Option1(i), i = 0..4
  void Check2_Click(bool spuntato);                      // "Differenza  tra Colonne:"
  void Check3_Click(bool spuntato);                      // "Sviluppo Ortogonale"
  void Check8_Click(bool spuntato);                      // "Calcolo Immediato:"
  void Check1_Click(bool spuntato, bool avviso = true);  // conditions-window option
  void Check4_Click(bool spuntato) { SalvaColonne = spuntato ? 1 : 0; }
  void Check7_Click(bool spuntato) { Mescola = spuntato ? 1 : 0; }
  void Check5_Click(bool spuntato);
  void Option2_Click(int i) { SuonoFine = static_cast<std::uint8_t>(i == 1 ? 1 : 0); }
  void OptItaEst_Click(int i) { TipoSchedina = static_cast<std::int16_t>(i == 1 ? 1 : 0); }
  void Combs_Click(int p);      // list position 0..13
  void VScroll1_Change(int v);  // difference spinner 2..6
  void HScroll1_Change(int v);  // coverage bar 11..1000
  void Text1_Change(const std::string& testo);
  // Left (+) or right (-) button, or the keypad's plus / minus key.
  void CmdCosto(bool piu);
  void TexNumConcorso_Change(const std::string& testo) {
    TestoConcorso = CorreggiNumeroConcorso(testo);
  }

  // The write-back of "OK"; true when a development choice changed. The forecast and the captions
  // are told.
  bool Conferma();

  // --- working copies ---
  int D = 1;           // guarantee difference
  int Differenza = 6;  // the user's difference n: follows the spinner
  int Barra = 1000;    // coverage in tenths of a percent
  std::string Copertura = "100";
  int BitImmediato = 0, BitFinestra = 0;
  std::int32_t SalvaColonne = 0;
  std::uint8_t AvvisoFine = 0, SuonoFine = 0, Mescola = 0, CalcoloImmediato = 0, ModoRicalcolo = 1;
  Valuta Prezzo = 0;
  std::string TestoConcorso = "1";
  std::int16_t TipoSchedina = 0;
  int PosizioneLista = 0;  // -1: no item selected

  // --- what the controls show ---
  int OpzioneScelta = 0;  // Option1 selected, 0..4
  bool Check1 = false, Check2 = false, Check3 = false, Check4 = false, Check5 = false,
       Check7 = false, Check8 = false;
  // Enabled states.
  bool OpzioniAbilitate = true, CombsAbilitato = true, Check1Abilitato = true,
       Check2Abilitato = true, Check3Abilitato = true, SpinnerAbilitato = false,
       CoperturaAbilitata = false, OptImmediatoAbilitato = false, SuoniAbilitati = false;

  // The price as the button shows it ("0,50").
  std::string TestoPrezzo() const;

 private:
  void RegolaCalcoloReale();
  void RegistraOpzioni();
  Stato& s_;
};

}  // namespace zef
