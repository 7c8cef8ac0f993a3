#pragma once
// "Spoglio Cruciverba:": a drawn column, marked on a board or drawn at random among the scheme's
// numbers, checked against every column of the developed scheme: the columns by hits and the
// columns of every line of the scheme with 2..6 hits; a line picked in the results is shown on
// a preview of the scheme with its description.
#include <QDialog>
#include <array>

#include "core/cruciverba/IndiceSistemi.h"
#include "core/cruciverba/SpoglioCruciverba.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace zef {
struct Stato;
class FiltroSpoglio;
}  // namespace zef

namespace zef::gui {

class CruciverbaSpoglio : public QDialog {
  Q_OBJECT
 public:
  explicit CruciverbaSpoglio(Stato& stato, QWidget* parent = nullptr);

  QTableWidget *MSFSpoglio = nullptr, *MsCruc = nullptr, *MSPunti = nullptr, *MSFPunT = nullptr;
  QFrame* FramSpoglio = nullptr;
  std::array<QPushButton*, 9> SpoglioVai{};  // 0..3 and 8
  QScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr;
  QLabel *Label1 = nullptr, *Label3 = nullptr, *labe = nullptr;
  std::array<QLabel*, 3> Label2{};
  std::array<QLabel*, 7> Image1{};

  const CorsaSpoglioCruciverba& Corsa() const { return corsa_; }
  CorsaSpoglioCruciverba& Corsa() { return corsa_; }

 public slots:
  void SpoglioVai_Click(int indice);
  // Marks the board's current cell by modo (0 toggle, 1 drawn, 2 not drawn).
  void SegnaNumeroSpoglio(int modo);
  void MSFPunT_SelChange();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Costruisci();
  void DisegnaSchemaSpoglio();
  void ColoraTabelloneSpoglio();
  void ColoraNumero(int n);
  void AzzeraRisultatiSpoglio();
  void ColoraSchemaSpoglio();
  void EseguiSpoglio();
  void MostraConteggi();
  void MostraRighe();

  Stato& stato_;
  CorsaSpoglioCruciverba corsa_;
  IndiceSistemi indice_;
  std::size_t righeMostrate_ = 0;
  int rigaBoard_ = 0, colonnaBoard_ = 0;
  FiltroSpoglio* filtro_ = nullptr;
};

}  // namespace zef::gui
