/*
 * Shows notices through the single shared Avviso dialog and plain questions or messages through
 * QMessageBox, blocking until the user answers. Both kinds take their parent window from
 * Proprietario.
 */
#include "gui/platform/AvvisiQt.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtGlobal>

#include "gui/platform/Avviso.h"

namespace zef::gui {

QWidget* AvvisiQt::Proprietario() const {
  // A notice raised from a modal window belongs over that window.
  QWidget* modale = QApplication::activeModalWidget();
  // The notice dialog is itself modal while open and must not become its own parent.
  if (modale && modale != Avviso::Esistente()) return modale;
  if (proprietario_) return proprietario_;
  return QApplication::activeWindow();
}

int AvvisiQt::Mostra(const zef::Avviso& avviso) {
  // The dialog turns code 114 into 113 when shown, so the early answer has to match.
  const int chiusura = avviso.codice == 114 ? 113 : avviso.codice;
  if (Avviso* aperto = Avviso::Esistente(); aperto && aperto->InUso()) {
    // The one dialog is already up (a notice from inside a notice): do not overwrite its text;
    // answer as its close box would.
    qWarning("Avviso %d requested while another notice is open", avviso.codice);
    return chiusura;
  }
  Avviso* d = Avviso::Istanza(Proprietario());
  // Set before showing, since the dialog picks its buttons and picture from this code.
  d->CodiceAvviso = avviso.codice;
  if (avviso.titolo) d->setWindowTitle(QString::fromStdString(*avviso.titolo));
  for (int i = 0; i < 4; ++i)
    if (avviso.righe[i]) d->LabAvviso1[i]->setText(QString::fromStdString(*avviso.righe[i]));
  // Gives the button number, plus 10 if the check box is ticked, or the mode code after the close
  // box: for 101, "Sì" gives 1 or 11, closing gives 101. The dialog may delete itself in here, so
  // d is not to be used afterwards.
  return d->MostraModale();
}

bool AvvisiQt::ChiediSiNo(const std::string& titolo, const std::string& testo) {
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(titolo),
                  QString::fromStdString(testo), QMessageBox::Yes | QMessageBox::No,
                  Proprietario());
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
  box.button(QMessageBox::No)->setText(QStringLiteral("No"));
  box.setDefaultButton(QMessageBox::Yes);
  // Esc and the close box count as No.
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void AvvisiQt::Messaggio(const std::string& titolo, const std::string& testo, int stile) {
  // Only exact values match; 17, for instance, shows no icon.
  const QMessageBox::Icon icona = stile == 16   ? QMessageBox::Critical
                                  : stile == 48 ? QMessageBox::Warning
                                  : stile == 64 ? QMessageBox::Information
                                                : QMessageBox::NoIcon;
  QMessageBox box(icona, QString::fromStdString(titolo), QString::fromStdString(testo),
                  QMessageBox::Ok, Proprietario());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace zef::gui
