/*
 * Sets up Qt file dialogs, runs them modally and gives back the chosen path. The program's own
 * dialogs near the end choose mode, title, filter and starting folder, then go through
 * DialogoFile, which lets PreparaDialogoFile configure a dialog that lives just for the call. The
 * starting folders come from the data root in the shared state, and the background picture dialog
 * also records its choice. PercorsoDaUrl stands apart, turning a URL into the raw bytes of a path.
 */
#include "gui/platform/DialoghiFile.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>
#include <QUrl>

#include "core/shell/Avvio.h"
#include "core/state/Stato.h"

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
  // After the folder, since a bare name is looked for in the folder the dialog stands in.
  if (!nomeProposto.isEmpty()) d.selectFile(nomeProposto);
  // Size, type and date whole, as the Italian heads are longer than Qt's defaults.
  if (auto* elenco = d.findChild<QTreeView*>(QStringLiteral("treeView")))
    for (int c = 1; c < elenco->header()->count(); ++c)
      elenco->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  // Both views are found by the names Qt gives them inside its own dialog; where a name is not
  // found, the step is skipped.
  if (auto* lato = d.findChild<QListView*>(QStringLiteral("sidebar")))
    lato->setMinimumWidth(lato->sizeHintForColumn(0) + 2 * lato->frameWidth());
  // The larger of each side: a hint of 640 by 500 becomes 760 by 500.
  d.resize(d.sizeHint().expandedTo(QSize(760, 460)));
}

QString DialogoFile(QWidget* genitore, ModoDialogoFile modo, const QString& titolo,
                    const QString& nomeProposto, const QString& filtro, const QString& cartella) {
  QFileDialog d(genitore);
  PreparaDialogoFile(d, modo, titolo, nomeProposto, filtro, cartella);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

std::string PercorsoDaUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  // The encoded path is plain ASCII, so toLatin1 loses nothing; decoding then gives bytes, not
  // text: "%E8" becomes the single byte E8.
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

namespace {
QString Cartella(const Stato& s, const char* rel = nullptr) {
  const auto p = rel ? s.dati.Percorso(rel) : s.dati.Radice();
  return QString::fromStdString(p.string());
}
}  // namespace

QString DialogoFileFiltro(Stato& s, QWidget* genitore) {
  return DialogoFile(genitore, ModoDialogoFile::Apri, QStringLiteral("Apri "), QString(),
                     QStringLiteral("File testo (*.txt)"), Cartella(s, "kvz"));
}

QString DialogoFileEsporta(Stato& s, QWidget* genitore, TipoEsportazione tipo) {
  const QString filtro = tipo == TipoEsportazione::Excel ? QStringLiteral("File Excel (*.xlsx)")
                                                         : QStringLiteral("File testo (*.txt)");
  return DialogoFile(genitore, ModoDialogoFile::Salva, QStringLiteral("Salva "),
                     QString::fromStdString(s.esecuzione.NomeSistema), filtro, Cartella(s));
}

QString ScegliImmagineSfondo(Stato& s, QWidget* genitore) {
  QString scelto =
      DialogoFile(genitore, ModoDialogoFile::Apri, QStringLiteral("Apri"), QString(),
                  QStringLiteral("Immagini (*.jpg *.tif *.bmp *.ico *.gif)"), Cartella(s));
  // Cancelling leaves the stored picture as it was.
  if (!scelto.isEmpty()) ScriviPercorsoSfondo(s, scelto.toStdString());
  return scelto;
}

}  // namespace zef
