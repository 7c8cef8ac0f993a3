#include "gui/systems/ModelloColonneVideo.h"

#include <QColor>

namespace zef::gui {

int ModelloColonneVideo::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : v_.ColonneVideo();
}

int ModelloColonneVideo::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant ModelloColonneVideo::data(const QModelIndex& i, int ruolo) const {
  if (!i.isValid() || i.row() >= v_.ColonneVideo()) return {};
  switch (ruolo) {
    case Qt::DisplayRole:
      if (i.column() == 0) return QString::fromStdString(Segno(i.row() + 1));
      return QString::fromStdString(RigaVideo(v_.Righe[static_cast<std::size_t>(i.row())]));
    case Qt::BackgroundRole:
      if (v_.CodiceVideo == 0 && corrente_.isValid() && corrente_ == i) return QColor(0, 255, 255);
      return {};
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ModelloColonneVideo::headerData(int sezione, Qt::Orientation o, int ruolo) const {
  if (ruolo != Qt::DisplayRole) return QAbstractTableModel::headerData(sezione, o, ruolo);
  if (o == Qt::Vertical) return {};
  if (sezione == 0) return QString::fromStdString(Segno(v_.ColonneVideo()));
  if (sezione == 1) return QString::fromStdString(TestoNumeroColonne(v_.ColonneVideo()));
  return {};
}

void ModelloColonneVideo::ImpostaCorrente(const QModelIndex& i) {
  QPersistentModelIndex prima = corrente_;
  corrente_ = i;
  if (prima.isValid()) emit dataChanged(prima, prima, {Qt::BackgroundRole});
  if (corrente_.isValid()) emit dataChanged(corrente_, corrente_, {Qt::BackgroundRole});
}

}  // namespace zef::gui
