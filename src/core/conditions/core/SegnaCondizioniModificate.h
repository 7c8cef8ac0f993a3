#pragma once
// The mark that the conditions changed after the system was developed, and the two notices the
// condition windows share.
#include <string>

namespace zef {

struct Stato;

// Records a change of the conditions: unsaved system, and "Condizioni Modificate:" when a
// developed system no longer matches them (not under immediate recalculation). The windows then
// refresh their active-condition marks.
void SegnaCondizioniModificate(Stato& s);
// A switch of the conditions-in-play window: a developed system is marked as no longer matching
// the conditions also under immediate recalculation, which then develops it again.
void SegnaSistemaSuperato(Stato& s);

// Caption of the statistics of the filter windows over the system in progress.
std::string TestoDistribuzione();

// Asks whether to add the missing level to a recovery cell; the answer (1 "Sì", 2 "No") is in
// CodiceAvviso and returned.
int AvvisoRecuperoSenzaLivello(Stato& s);

// Explains why the statistics over the system in progress are empty.
int AvvisoSistemaNonSviluppato(Stato& s);

}  // namespace zef
