#include "gui/platform/DialoghiFile.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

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
  // Size, type and date whole, as the Italian heads are longer than Qt's defaults.
  if (auto* elenco = d.findChild<QTreeView*>(QStringLiteral("treeView")))
    for (int c = 1; c < elenco->header()->count(); ++c)
      elenco->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  if (auto* lato = d.findChild<QListView*>(QStringLiteral("sidebar")))
    lato->setMinimumWidth(lato->sizeHintForColumn(0) + 2 * lato->frameWidth());
  d.resize(d.sizeHint().expandedTo(QSize(760, 460)));
}

QString DialogoFile(QWidget* genitore, ModoDialogoFile modo, const QString& titolo,
                    const QString& nomeProposto, const QString& filtro, const QString& cartella) {
  QFileDialog d(genitore);
  PreparaDialogoFile(d, modo, titolo, nomeProposto, filtro, cartella);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

}  // namespace zef
