#include "gui/platform/DialoghiFile.h"

#include <QFileDialog>

namespace zef {

void PreparaDialogoFile(QFileDialog& d, ModoDialogoFile modo, const QString& titolo,
                        const QString& nomeProposto, const QString& filtro,
                        const QString& cartella) {
  // Qt's own dialog: it speaks the program's language whatever the desktop is set to.
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setWindowTitle(titolo);
  d.setNameFilter(filtro);
  const bool apri = modo == ModoDialogoFile::Apri;
  d.setAcceptMode(apri ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  d.setFileMode(apri ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  d.setDirectory(cartella);
  if (!nomeProposto.isEmpty()) d.selectFile(nomeProposto);
}

QString DialogoFile(QWidget* genitore, ModoDialogoFile modo, const QString& titolo,
                    const QString& nomeProposto, const QString& filtro, const QString& cartella) {
  QFileDialog d(genitore);
  PreparaDialogoFile(d, modo, titolo, nomeProposto, filtro, cartella);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

}  // namespace zef
