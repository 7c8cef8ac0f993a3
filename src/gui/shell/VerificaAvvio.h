#pragma once
// The installed program's self-check ("zefiranto --verifica"): after the ordinary start on its
// data folder, are the shipped files there, and does a small system develop and save through
// the main window's commands?
#include <string>

namespace zef {

class KVZZefiranto;

// True when every shipped file is in the data folder and the integral system of the numbers
// 1..8 develops into its 28 columns and is saved as "verifica" with them. resoconto gets a line
// for each finding.
bool VerificaAvvio(KVZZefiranto& principale, std::string& resoconto);

}  // namespace zef
