/*
 * Puts a heading and a snapshot on the page through ZadaRodez; the two zeros after the picture
 * leave it at its own size.
 */
#include "core/printing/PaginaIstantanea.h"

namespace zef {

void PaginaIstantanea(ZadaRodez& z, const std::string& nomeSistema, const std::string& data,
                      std::shared_ptr<const ContenitoreImmagine> foto, float sinistraFoto) {
  z.FontSize(8);
  z.FontBold(true);
  z.PrintLeft(30, 13, "Nome Sistema = " + nomeSistema, 0, 0);
  z.PrintLeft(100, 14, data, 0, 0);
  z.PrintPicture(sinistraFoto, 20, std::move(foto), 0, 0);
}

}  // namespace zef
