#pragma once
// What the file-manager windows share about their list of files.
class QTableWidget;

namespace zef {

// The deleted entry's row leaves the list; the last row is blanked instead, so the list keeps
// one. Answers whether the list still shows an entry (the current cell is then on column 1).
bool TogliRigaElenco(QTableWidget& g, bool& inAggiornamento);

}  // namespace zef
