#pragma once
#include <string>
#include <vector>

namespace zef {

struct Stato;

// The state the main window prepares before anything else: the count of numbers, the start values
// of the development choice, the box letters, the even-number table.
void PreparaStatoIniziale(Stato& s);
// The status bar's first texts, before anything is developed.
void PreparaTestiSchermo(Stato& s);

// Allocates the column matrix at 14,000,000 columns, lowering the capacity by 1,000,000 (by 100,000
// from 1,000,000 down) while memory runs out. False when even 200,000 columns do not fit.
bool DimensionaMatriceColonne(Stato& s);

// The notice shown when the matrix does not fit; the program ends after it.
void AvvisoPocaMemoria(Stato& s);

// The shipped files the start could not put in the data folder, said in a message that names
// them (a long list is cut); nothing is said when none is missing. Answers the whole list.
std::vector<std::string> AvvisaFileFornitiMancanti(Stato& s);

// The background picture's path, the first value of "garv/foto.txt"; empty for none, also for a
// file the disk will not give (told).
std::string LeggiPercorsoSfondo(Stato& s);
// Rewrites "garv/foto.txt" with the path (empty: no background). False when it was not written.
bool ScriviPercorsoSfondo(const Stato& s, const std::string& percorso);

}  // namespace zef
