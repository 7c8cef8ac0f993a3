#pragma once
// The one entry that (re)develops the current system from the forecast, the system setup and the
// conditions in play. Before calling, the caller sets FinestraChiamante to its window code; blocca
// locks the menus and the forecast buttons for the run. Afterwards CalcoloAnnullato says whether
// the run was stopped (1) or completed (0).
namespace zef {

struct Stato;
class Avanzamento;

void AvviaSviluppo(Stato& s, Avanzamento& av, bool blocca = false);

// The numbers in play (played or fixed); the launcher develops nothing below 6.
int NumeriGiocati(const Stato& s);

// Full bar width in twips that the clock's estimate divides by, by calling window; other codes
// keep the previous value.
void ImpostaLarghezzaBarra(Stato& s);

}  // namespace zef
