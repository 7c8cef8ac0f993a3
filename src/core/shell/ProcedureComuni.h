#pragma once
#include <string>
#include <vector>

namespace zef {

struct Stato;

// ConcorsiInGioco = the number of lines of the working archive "garv/archivio2.cna". One there that
// cannot be read gives its notice and leaves the count as it was.
void ContaEstrazioniArchivio(Stato& s);
// Fills nomi from element 1 on with the names of "garv/nomir.rid", at most 1,000,000 and no more
// than the array holds; elements after the last name keep what they held (all of them, with the
// read notice, when the file cannot be read).
void LeggiNomiRidotti(Stato& s, std::vector<std::string>& nomi);

// The user's choice of calculator: the first line names the program and its arguments,
// separated by blanks.
inline constexpr const char* kFileCalcolatrice = "garv/calcolatrice.txt";
// The calculators to try, in order, each a program followed by its arguments: the one the
// setting names, then those a Linux desktop usually ships. None, after the read notice, when the
// setting is there but cannot be read.
std::vector<std::vector<std::string>> ComandiCalcolatrice(Stato& s);

// Deletes the leftover temporary files of the data folder: its ordinary files whose names begin
// with "~". Links, folders and files below it are left alone, and so is a file that cannot be
// deleted. Returns how many were deleted.
int EliminaFileTemporanei(const Stato& s);

// A command of the main window has ended, on a fault nobody caught when guasto: a development
// that never got going leaves no mark for the next run, and what the commands may do is told
// again (a command may change it without a notice of its own).
void ComandoConcluso(Stato& s, bool guasto);

}  // namespace zef
