#pragma once
// The grid of the columns window over the window's state: column 0 the row number, column 1 the
// row text of the column; the header row carries the count. Up to 100,000 rows, no item per cell.
#include <QAbstractTableModel>

#include "core/systems/ColonneSulVideoDati.h"

namespace zef::gui {

class ModelloColonneVideo : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModelloColonneVideo(StatoColonneVideo& v, QObject* parent = nullptr)
      : QAbstractTableModel(parent), v_(v) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& i, int ruolo = Qt::DisplayRole) const override;
  QVariant headerData(int sezione, Qt::Orientation o, int ruolo = Qt::DisplayRole) const override;

  // The rows are about to be rewritten wholesale / have been.
  void InizioRiscrittura() { beginResetModel(); }
  void FineRiscrittura() { endResetModel(); }
  // The current cell, painted cyan while CodiceVideo is 0 (invalid: none).
  void ImpostaCorrente(const QModelIndex& i);

 private:
  StatoColonneVideo& v_;
  QPersistentModelIndex corrente_;
};

}  // namespace zef::gui
