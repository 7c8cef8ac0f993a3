#pragma once
// A window printed as its own picture: the system's name and the date above the snapshot.
#include <memory>
#include <string>

#include "core/printing/RegistratoreComandi.h"

namespace zef {

// In 8-point bold, "Nome Sistema = " and the name at (30, 13) mm and the date at (100, 14) mm;
// the snapshot at its own size with its top-left corner at (sinistraFoto, 20) mm.
void PaginaIstantanea(ZadaRodez& z, const std::string& nomeSistema, const std::string& data,
                      std::shared_ptr<const ContenitoreImmagine> foto, float sinistraFoto);

}  // namespace zef
