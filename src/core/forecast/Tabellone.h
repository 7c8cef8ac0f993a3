#pragma once
// The forecast board: 7 x 7 cells holding the numbers 1..48 in reading order (the last cell is
// empty), marked by mouse clicks, drags and keys as out (0), played (1) or fixed (2), with at
// most four fixed numbers.
#include <cstdint>
#include <functional>

namespace zef {

struct Stato;

inline constexpr int RigheTabellone = 7;
inline constexpr int ColonneTabellone = 7;
inline constexpr int MassimoFisse = 4;

// How the next board change is applied (ModoClick).
enum ModoCella : int {
  kAlternaFissa = 0,
  kGiocato = 1,
  kFissa = 2,
  kTogli = 3,
  kAlternaGiocato = 5,
  kGiaDipinta = 10,
  kFineTrascinamento = 50,
};

// Mouse buttons as the board receives them.
enum PulsanteMouse : int { kSinistro = 1, kDestro = 2, kCentrale = 4 };

// Number of the cell, 0 for the empty cell and for cells outside the board or the game.
int NumeroCella(int riga, int colonna, int numeriGioco = 48);

// New state of a number under a click mode; numeroFisse is the count before the change.
std::uint8_t NuovoStatoNumero(int modo, std::uint8_t vecchio, int numeroFisse);

// Recount: NumeroFisse and the panel (played, fixed, integral columns, cost).
void ContaPronostico(Stato& s);

// The forecast window's "Blocca" / "Sblocca": the board and the select buttons off or on again.
void BloccaPronostico(Stato& s, bool blocca);

// The board's handlers, with the window's private marks. The window forwards its mouse and key
// events and repaints from the number states afterwards.
class TabellonePronostico {
 public:
  explicit TabellonePronostico(Stato& s) : s_(s) {}

  // Runs the automatic recalculation (CicloRicalcolo with the window's progress).
  std::function<void()> Ricalcola;
  // Called after every recount (the window refreshes its statistics panel).
  std::function<void()> DopoConteggio;

  int Riga = 6, Colonna = 6;  // current cell
  int ModoClick = kAlternaFissa;
  std::uint8_t RicalcoloRichiesto = 0;
  std::uint8_t UltimoPulsante = 0;
  std::uint8_t CellaTrascinata = 0;

  // Applies ModoClick to the current cell.
  void ApplicaModoCella();
  void MouseUp(int pulsante);
  void Click(int riga, int colonna);
  // pulsanti: the buttons held (kSinistro, kDestro, or 0).
  void MouseMove(int riga, int colonna, int pulsanti);
  // A mouse release that lands off the board: a drag in progress ends there.
  void RilascioFuori();
  void KeyPress(int tasto);
  void VerificaRicalcolo();
  // Every number played (1) or out (0): the select-all and clear-all buttons.
  void ImpostaTutti(std::uint8_t stato);

 private:
  void ScartaSistemaSviluppato();
  Stato& s_;
};

}  // namespace zef
