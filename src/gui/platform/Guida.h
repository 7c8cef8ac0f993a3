#pragma once
// The program's help: HTML pages compiled into the resources (":/guida/"), shown in the help
// window, and the topic each window opens on F1.
#include <QString>
#include <QUrl>
#include <QWidget>
#include <span>

class QTextBrowser;
class QPushButton;

namespace zef {

// A window class and the page with anchor ("spoglio.html#spoglio") that F1 opens for it.
struct ArgomentoFinestra {
  const char* classe;
  const char* argomento;
};
std::span<const ArgomentoFinestra> ArgomentiFinestre();

inline constexpr const char* kPaginaIniziale = "introduzione.html";
// The address of a topic of the help.
QUrl IndirizzoGuida(const QString& argomento);
// The topic of the window that holds `o`: the nearest widget, from `o` up, whose class or one of
// its base classes has a topic; the start page when none has.
QString ArgomentoDi(const QObject* o);

class FinestraGuida : public QWidget {
  Q_OBJECT
 public:
  explicit FinestraGuida(QWidget* parent = nullptr);
  void Mostra(const QString& argomento);

  QTextBrowser* Sommario;
  QTextBrowser* Pagina;
  QPushButton* Indietro;
  QPushButton* Avanti;
  QPushButton* Inizio;
};

// Opens the one help window at the topic, over the window that asked: while a modal window is
// up the help belongs to it, so that it takes the mouse and the keys.
FinestraGuida* MostraGuida(QWidget* richiedente, const QString& argomento);
// The help window, when it is open.
FinestraGuida* GuidaAperta();

}  // namespace zef
