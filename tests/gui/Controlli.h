#pragma once
// Window tests reach a window's controls by the names the window gives them, never through its
// members: the members stay private to the window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace zef::test {

template <typename T = QWidget>
T* Controllo(const QObject& finestra, const QString& nome) {
  T* c = finestra.findChild<T*>(nome);
  EXPECT_NE(c, nullptr) << nome.toStdString();
  return c;
}

// The text of a grid cell; empty for a cell with no item.
inline QString TestoCella(const QTableWidget* g, int r, int c) {
  const QTableWidgetItem* i = g->item(r, c);
  return i ? i->text() : QString();
}

// The grid cells within a widget that the accessibility layer reports as shown, with a place on
// the screen (what a screen reader would aim a click at).
inline int CelleAccessibili(const QWidget* w) {
  int n = 0;
  for (QTableWidget* v : w->findChildren<QTableWidget*>()) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(v);
    for (int i = 0; a && i < a->childCount(); ++i)
      if (QAccessibleInterface* x = a->child(i); x && !x->state().invisible && !x->rect().isEmpty())
        ++n;
  }
  return n;
}

// The colour a grid cell is drawn with, a little inside its corner (clear of the text).
inline QColor ColoreCella(QTableWidget* g, int r, int c) {
  const QImage img = g->viewport()->grab().toImage();
  const QRect q = g->visualRect(g->model()->index(r, c));
  return img.pixelColor(q.topLeft() + QPoint(2, 2));
}

// Answers the modal dialogs a command opens one after the other: each step waits for the modal
// window of its object name (or class name) and acts on it. Answers the steps still waiting, for
// the test to check that every dialog came.
struct PassoModale {
  QString nome;
  std::function<void(QWidget*)> azione;
};
inline std::shared_ptr<std::vector<PassoModale>> RispondiModali(std::vector<PassoModale> passi) {
  auto resto = std::make_shared<std::vector<PassoModale>>(std::move(passi));
  auto* t = new QTimer;
  QObject::connect(t, &QTimer::timeout, [t, resto] {
    if (resto->empty()) {
      t->stop();
      t->deleteLater();
      return;
    }
    QWidget* w = QApplication::activeModalWidget();
    const PassoModale& p = resto->front();
    if (!w || (w->objectName() != p.nome && QLatin1String(w->metaObject()->className()) != p.nome))
      return;
    const PassoModale passo = p;
    resto->erase(resto->begin());
    passo.azione(w);
  });
  t->start(5);
  return resto;
}

// Watches, while a step runs, the modal windows that were not open before it: every few
// milliseconds the one on top is handed to `tocco` with the count of ticks it has stayed on top
// (1 on the tick after it came, so that it has taken its place and laid out).
class OsservaModali {
 public:
  OsservaModali(QSet<QWidget*> prima, std::function<void(QWidget&, int)> tocco)
      : prima_(std::move(prima)), tocco_(std::move(tocco)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || !w->isVisible() || prima_.contains(w)) return;
      if (w != ultima_) {
        ultima_ = w;
        tick_ = 0;
        return;
      }
      tocco_(*w, ++tick_);
    });
    timer_.start(5);
  }

 private:
  QSet<QWidget*> prima_;
  std::function<void(QWidget&, int)> tocco_;
  QTimer timer_;
  QPointer<QWidget> ultima_;
  int tick_ = 0;
};

}  // namespace zef::test
