#pragma once
// The open and save file dialogs of the program. They start in one of the program's folders
// under the data root, never in the working directory.
#include <QString>

class QFileDialog;
class QWidget;

namespace zef {

enum class ModoDialogoFile { Apri, Salva };

// Sets a dialog up: title, filter ("File testo (*.txt)"), proposed name and starting folder.
// Opening accepts only an existing file; saving asks before an existing file is overwritten.
void PreparaDialogoFile(QFileDialog& d, ModoDialogoFile modo, const QString& titolo,
                        const QString& nomeProposto, const QString& filtro,
                        const QString& cartella);

// Shows the dialog modally; the chosen path, or an empty text when the user cancels.
QString DialogoFile(QWidget* genitore, ModoDialogoFile modo, const QString& titolo,
                    const QString& nomeProposto, const QString& filtro, const QString& cartella);

}  // namespace zef
