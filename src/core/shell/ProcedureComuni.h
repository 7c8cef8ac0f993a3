#pragma once
#include <string>
#include <vector>

namespace zef {

struct Stato;

// ConcorsiInGioco = the number of lines of the working archive "garv/archivio2.cna".
void ContaEstrazioniArchivio(Stato& s);
// Fills nomi from element 1 on with the names of "garv/nomir.rid", at most 1,000,000 and no more
// than the array holds; elements after the last name keep what they held.
void LeggiNomiRidotti(const Stato& s, std::vector<std::string>& nomi);

}  // namespace zef
