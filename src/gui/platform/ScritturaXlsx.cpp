#include "gui/platform/ScritturaXlsx.h"

#include <xlsxwriter.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/base/ScritturaSicura.h"

namespace zef {

namespace {

// A workbook that is always closed, so its temporary files go even on a failure.
struct Cartella {
  lxw_workbook* wb = nullptr;
  ~Cartella() {
    if (wb) workbook_close(wb);
  }
};

lxw_format* Formato(lxw_workbook* wb, const StileCella& s) {
  lxw_format* f = workbook_add_format(wb);
  if (!s.Carattere.empty()) format_set_font_name(f, s.Carattere.c_str());
  if (s.Dimensione > 0) format_set_font_size(f, s.Dimensione);
  if (s.Grassetto) format_set_bold(f);
  if (s.Sfondo) format_set_bg_color(f, *s.Sfondo & 0xFFFFFFu);
  if (!s.FormatoNumero.empty()) format_set_num_format(f, s.FormatoNumero.c_str());
  switch (s.Orizzontale) {
    case AllineamentoCella::Sinistra:
      format_set_align(f, LXW_ALIGN_LEFT);
      break;
    case AllineamentoCella::Centro:
      format_set_align(f, LXW_ALIGN_CENTER);
      break;
    case AllineamentoCella::Destra:
      format_set_align(f, LXW_ALIGN_RIGHT);
      break;
    case AllineamentoCella::Generale:
      break;
  }
  return f;
}

bool Fallito(std::string* errore, const std::string& motivo) {
  if (errore) *errore = motivo;
  return false;
}

}  // namespace

bool ScriviFoglioXlsx(const StratoFile& strato, const std::filesystem::path& file,
                      const FoglioCalcolo& foglio, std::string* errore) {
  const auto& celle = foglio.Celle();
  if (celle.size() > LXW_ROW_MAX) return Fallito(errore, "troppe righe per un foglio");
  for (const auto& riga : celle)
    if (riga.size() > LXW_COL_MAX) return Fallito(errore, "troppe colonne per un foglio");
  for (const auto& [c, l] : foglio.Larghezze())
    if (c < 0 || c >= LXW_COL_MAX || !std::isfinite(l) || l < 0)
      return Fallito(errore, "larghezza di colonna non valida");
  for (const auto& [r, h] : foglio.Altezze())
    if (r < 0 || r >= static_cast<int>(LXW_ROW_MAX) || !std::isfinite(h) || h < 0)
      return Fallito(errore, "altezza di riga non valida");

  QTemporaryDir cartella;
  if (!cartella.isValid()) return Fallito(errore, "cartella temporanea non disponibile");
  const std::string temporanea = cartella.path().toStdString();
  const std::string percorso = temporanea + "/foglio.xlsx";
  std::vector<char> dirTemp(temporanea.begin(), temporanea.end());
  dirTemp.push_back('\0');
  lxw_workbook_options opzioni{};
  opzioni.tmpdir = dirTemp.data();
  {
    Cartella c;
    c.wb = workbook_new_opt(percorso.c_str(), &opzioni);
    if (!c.wb) return Fallito(errore, "memoria insufficiente");
    if (workbook_validate_sheet_name(c.wb, foglio.Nome.c_str()) != LXW_NO_ERROR)
      return Fallito(errore, "nome di foglio non valido: " + foglio.Nome);
    lxw_worksheet* ws = workbook_add_worksheet(c.wb, foglio.Nome.c_str());
    if (!ws) return Fallito(errore, "nome di foglio non valido: " + foglio.Nome);
    std::vector<lxw_format*> formati;
    for (const StileCella& s : foglio.Stili()) formati.push_back(Formato(c.wb, s));
    auto formato = [&formati](int stile) {
      return stile >= 0 && static_cast<std::size_t>(stile) < formati.size()
                 ? formati[static_cast<std::size_t>(stile)]
                 : nullptr;
    };
    for (const auto& [col, l] : foglio.Larghezze())
      worksheet_set_column(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), l,
                           nullptr);
    for (const auto& [r, h] : foglio.Altezze())
      worksheet_set_row(ws, static_cast<lxw_row_t>(r), h, nullptr);
    lxw_error e = LXW_NO_ERROR;
    for (std::size_t r = 0; r < celle.size() && e == LXW_NO_ERROR; ++r) {
      for (std::size_t k = 0; k < celle[r].size() && e == LXW_NO_ERROR; ++k) {
        const CellaFoglio& cella = celle[r][k];
        const auto riga = static_cast<lxw_row_t>(r);
        const auto col = static_cast<lxw_col_t>(k);
        lxw_format* f = formato(cella.Stile);
        switch (cella.tipo) {
          case CellaFoglio::Tipo::Testo:
            e = worksheet_write_string(ws, riga, col, cella.Testo.c_str(), f);
            break;
          case CellaFoglio::Tipo::Numero:
            if (!std::isfinite(cella.Numero))
              return Fallito(errore, "numero non valido in una cella");
            e = worksheet_write_number(ws, riga, col, cella.Numero, f);
            break;
          case CellaFoglio::Tipo::Vuota:
            if (f) e = worksheet_write_blank(ws, riga, col, f);
            break;
        }
      }
    }
    if (e != LXW_NO_ERROR) return Fallito(errore, lxw_strerror(e));
    e = workbook_close(c.wb);
    c.wb = nullptr;
    if (e != LXW_NO_ERROR) return Fallito(errore, lxw_strerror(e));
  }
  // The library's workbook, read back through the layer as every file the program reads.
  int numero = 0;
  const auto byte = LeggiFileIntero(percorso, std::uintmax_t{1} << 32, strato, &numero);
  if (!byte) return Fallito(errore, std::strerror(numero ? numero : EIO));
  return ScriviFileSicuro(strato, file, *byte, errore);
}

}  // namespace zef
