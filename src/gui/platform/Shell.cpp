#include "gui/platform/Shell.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "core/base/Avvisi.h"
#include "gui/platform/Guida.h"

namespace zef {

bool ApriDocumento(QWidget*, const QString& percorso, Avvisi* avvisi) {
  if (percorso.isEmpty()) return false;
  // A path that exists opens as a file; anything else as an address.
  QUrl url =
      QFileInfo::exists(percorso) ? QUrl::fromLocalFile(percorso) : QUrl::fromUserInput(percorso);
  if (QDesktopServices::openUrl(url)) return true;
  if (avvisi)
    avvisi->Mostra({113,
                    "Browser:",
                    {"", "Nessun programma del computer apre:", percorso.toStdString(),
                     "Copiare l'indirizzo nel proprio browser."}});
  return false;
}

bool AvviaCalcolatrice(const std::vector<std::vector<std::string>>& comandi, Avvisi& avvisi) {
  for (const std::vector<std::string>& c : comandi) {
    if (c.empty()) continue;
    const QString nome = QString::fromStdString(c.front());
    const QFileInfo f(nome);
    const QString programma = f.isAbsolute() ? (f.isFile() && f.isExecutable() ? nome : QString())
                                             : QStandardPaths::findExecutable(nome);
    if (programma.isEmpty()) continue;
    QStringList argomenti;
    for (size_t i = 1; i < c.size(); ++i) argomenti << QString::fromStdString(c[i]);
    if (QProcess::startDetached(programma, argomenti)) return true;
  }
  const std::string nome =
      comandi.empty() || comandi.front().empty() ? "" : comandi.front().front();
  avvisi.Mostra({113,
                 "Calcolatrice:",
                 {"", "La calcolatrice non è installata:", nome,
                  "il programma si sceglie in garv/calcolatrice.txt"}});
  return false;
}

namespace {

class TastoGuida : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      MostraGuida(w, ArgomentoDi(w));
      return true;
    }
    return QObject::eventFilter(o, e);
  }
};

}  // namespace

QObject* InstallaTastoGuida(QObject* proprietario) {
  auto* f = new TastoGuida(proprietario);
  qApp->installEventFilter(f);
  return f;
}

QPoint CentroInPixel(int larghezzaTwips, int altezzaTwips) {
  return QPoint((larghezzaTwips / 2) / kTwipPerPixel, (altezzaTwips / 2) / kTwipPerPixel);
}

void CursoreSuControllo(QWidget* controllo) {
  if (!controllo) return;
  QPoint c = CentroInPixel(controllo->width() * kTwipPerPixel, controllo->height() * kTwipPerPixel);
  QCursor::setPos(controllo->mapToGlobal(c));
}

void CursoreSuSviluppa() {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (auto* b = t->findChild<QWidget*>(QStringLiteral("CalcSviluppo0")); b && b->isVisible()) {
      CursoreSuControllo(b);
      return;
    }
}

}  // namespace zef
