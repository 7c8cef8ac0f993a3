/*
 * Holds the draws in righe_ and serves them to a table view as centred text. The methods that
 * change the rows wrap the change in the begin and end calls Qt needs, which keeps views and
 * persistent indexes in step. data takes its text from Testo, while ImpostaCorrente moves the one
 * coloured cell by announcing just the two cells concerned.
 */
#include "gui/archive/ModelloEstrazioni.h"

#include <QColor>
#include <algorithm>

namespace zef {

// Clamped because there are headings for kColonneEditorArchivio columns only.
ModelloEstrazioni::ModelloEstrazioni(int colonne, QObject* parent)
    : QAbstractTableModel(parent), colonne_(std::clamp(colonne, 0, kColonneEditorArchivio)) {}

void ModelloEstrazioni::Imposta(std::vector<EstrazioneEditor> righe) {
  beginResetModel();
  righe_ = std::move(righe);
  endResetModel();
}

void ModelloEstrazioni::Aggiungi(EstrazioneEditor e) {
  const int n = static_cast<int>(righe_.size());
  // The new row is both first and last of the range: with 10 rows it is row 10.
  beginInsertRows({}, n, n);
  righe_.push_back(std::move(e));
  endInsertRows();
}

void ModelloEstrazioni::TogliUltima() {
  // With no rows n would be -1, a range beginRemoveRows cannot take.
  if (righe_.empty()) return;
  const int n = static_cast<int>(righe_.size()) - 1;
  beginRemoveRows({}, n, n);
  righe_.pop_back();
  endRemoveRows();
}

QString ModelloEstrazioni::Testo(int riga, int colonna) const {
  // A cell outside the table gives an empty string; in the three-column viewer this also keeps
  // column 3 and up from reaching the measures.
  if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= colonne_) return {};
  const EstrazioneEditor& e = righe_[static_cast<std::size_t>(riga)];
  switch (colonna) {
    case 0:
      return QString::fromStdString(e.celle.data);
    case 1:
      return QString::fromStdString(e.celle.numeri);
    case 2:
      return QString::fromStdString(e.celle.bonus);
    default:
      return QString::number(e.misure[static_cast<std::size_t>(colonna - 3)]);
  }
}

void ModelloEstrazioni::ImpostaCorrente(const QModelIndex& i) {
  const QModelIndex prima = corrente_;
  corrente_ = i;
  // corrente_ is persistent: a reset or the removal of its row makes it invalid, and then only the
  // new cell is repainted.
  if (prima.isValid()) emit dataChanged(prima, prima, {Qt::BackgroundRole});
  if (i.isValid()) emit dataChanged(i, i, {Qt::BackgroundRole});
}

int ModelloEstrazioni::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(righe_.size());
}

int ModelloEstrazioni::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : colonne_;
}

QVariant ModelloEstrazioni::data(const QModelIndex& i, int ruolo) const {
  if (!i.isValid()) return {};
  if (ruolo == Qt::DisplayRole) return Testo(i.row(), i.column());
  if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (ruolo == Qt::BackgroundRole && i == corrente_) return QColor(0, 255, 255);
  return {};
}

QVariant ModelloEstrazioni::headerData(int sezione, Qt::Orientation o, int ruolo) const {
  if (ruolo != Qt::DisplayRole) return {};
  if (o == Qt::Vertical) return sezione + 1;
  if (sezione < 0 || sezione >= kColonneEditorArchivio) return {};
  return QString::fromUtf8(IntestazioniEditorArchivio()[static_cast<std::size_t>(sezione)]);
}

}  // namespace zef
