#pragma once
// "Visualizza tutto l'archivio": every draw of the archive, read-only, the newest current.
#include <QDialog>

class QPushButton;
class QTableView;

namespace zef {

struct Stato;
class ModelloEstrazioni;

class ColonneUsciteTutte : public QDialog {
  Q_OBJECT
 public:
  explicit ColonneUsciteTutte(Stato& s, QWidget* parent = nullptr);
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& s_;
  QTableView* MSFlexGrid6 = nullptr;
  ModelloEstrazioni* modello_ = nullptr;
  QPushButton* AggElim = nullptr;
};

void MostraColonneUsciteTutte(Stato& s, QWidget* proprietario);

}  // namespace zef
