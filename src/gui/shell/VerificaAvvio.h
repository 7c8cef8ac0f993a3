#pragma once
// The installed program's self-check ("zefiranto --verifica"): after the ordinary start on its
// data folder, are the shipped files there, and does a small system develop and save through
// the main window's commands? What it finds goes to standard output.

namespace zef {

class KVZZefiranto;

// True when every shipped file is in the data folder and the integral system of the numbers
// 1..8 develops into its 28 columns and is saved as "verifica" with them.
bool VerificaAvvio(KVZZefiranto& principale);

}  // namespace zef
