#pragma once
// Window tests reach a window's controls by the names the window gives them, never through its
// members: the members stay private to the window.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QTableWidget>
#include <QWidget>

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

}  // namespace zef::test
