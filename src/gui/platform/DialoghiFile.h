#pragma once
// The open and save file dialogs of the program. They start in one of the program's folders
// under the data root, never in the working directory.
#include <QString>
#include <string>

class QFileDialog;
class QUrl;
class QWidget;

namespace zef {

struct Stato;

enum class ModoDialogoFile { Apri, Salva };

// Sets a dialog up: title, filter ("File testo (*.txt)"), proposed name and starting folder.
// Opening accepts only an existing file; saving asks before an existing file is overwritten.
void PreparaDialogoFile(QFileDialog& d, ModoDialogoFile modo, const QString& titolo,
                        const QString& nomeProposto, const QString& filtro,
                        const QString& cartella);

// Shows the dialog modally; the chosen path, or an empty text when the user cancels.
QString DialogoFile(QWidget* genitore, ModoDialogoFile modo, const QString& titolo,
                    const QString& nomeProposto, const QString& filtro, const QString& cartella);

// The bytes on disk of a local file or folder a dialog gives as a URL, taken from its encoded
// form: a name that is no UTF-8 (Latin-1 bytes) keeps its bytes where the dialog kept them, which
// a QString cannot hold. Empty for a URL that is no local file.
std::string PercorsoDaUrl(const QUrl& url);

// The program's common dialogs: each gives the chosen path, or an empty text when cancelled.
// A text file of filter columns to import, from "kvz/" ("Apri ").
QString DialogoFileFiltro(Stato& s, QWidget* genitore);
// The file a statistics report is exported to ("Salva "), proposing the current system's name.
enum class TipoEsportazione { Testo, Excel };
QString DialogoFileEsporta(Stato& s, QWidget* genitore, TipoEsportazione tipo);
// The main window's background picture ("Apri"); a choice is stored in "garv/foto.txt".
QString ScegliImmagineSfondo(Stato& s, QWidget* genitore);

}  // namespace zef
