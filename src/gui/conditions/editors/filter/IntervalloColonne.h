#pragma once
// The frame of the small dialogs that act on a run of filter columns, from N to M, of the window
// that opened them: two number fields bound to scroll bars from 0 to the count of filter columns,
// "OK" and "Annulla", and the place they share (PosizioniFinestre 13 and 14). The opener applies
// the choice to its own rows.
#include <QDialog>
#include <array>

class QGroupBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zef {

struct Stato;

class IntervalloColonne : public QDialog {
  Q_OBJECT
 public:
  // conteggio: the filter columns of the opener (ColonneFiltroDaArchivio).
  IntervalloColonne(Stato& s, int conteggio, const QString& titolo, const QString& cornice,
                    QWidget* parent);

  // N and M as "OK" reads them: M below N becomes N.
  int Da() const;
  int A() const;
  bool Confermato() const { return confermato_; }

  std::array<QLineEdit*, 2> TextColUsc{};
  std::array<QScrollBar*, 2> Scrol1{};
  std::array<QPushButton*, 2> Command1{};

 protected:
  // Where a dialog adds its own fields, under the range.
  QGridLayout* Campi() const { return campi_; }
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Campo_Change(int i);

  Stato& s_;
  int conteggio_;
  bool confermato_ = false;
  QGridLayout* campi_ = nullptr;
};

}  // namespace zef
