// Copies one table of row strings, as stored, into the generator's output.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "../Registro.h"

template <std::size_t N>
void AggiungiTabella(std::vector<TabellaGenerata>& uscita, const char* codice,
                     const char* const (&righe)[N]) {
  TabellaGenerata tabella;
  tabella.codice = codice;
  tabella.righe.assign(righe, righe + N);
  uscita.push_back(std::move(tabella));
}
