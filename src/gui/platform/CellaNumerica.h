#pragma once
// A grid cell that sorts by the number it stands for, not by its text: " 12" after " 9",
// "12,50" after "3,00".
#include <QTableWidgetItem>

namespace zef {

class CellaNumerica : public QTableWidgetItem {
 public:
  CellaNumerica(const QString& testo, double numero) : QTableWidgetItem(testo) {
    setData(Qt::UserRole, numero);
    setTextAlignment(Qt::AlignCenter);
  }
  // The number read from the text (decimal comma or point; 0 for none).
  explicit CellaNumerica(const QString& testo)
      : CellaNumerica(
            testo,
            QString(testo).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble()) {}
  bool operator<(const QTableWidgetItem& altro) const override {
    return data(Qt::UserRole).toDouble() < altro.data(Qt::UserRole).toDouble();
  }
};

}  // namespace zef
