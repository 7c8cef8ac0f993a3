#pragma once
// "Sviluppo Cruciverba:": develops every line system of the scheme into the column matrix, with
// its progress, the stop button and, when opened after the scheme window, the question whether to
// make the scheme the current system for the recalculation.
#include <QDialog>
#include <array>

#include "core/cruciverba/SviluppoSchema.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace zef {
class FinestraPrincipale;
struct Stato;
}  // namespace zef

namespace zef::gui {

class Cruciverba3 : public QDialog, private OsservatoreSviluppoSchema {
  Q_OBJECT
 public:
  // `restaAperta`: the window stays over the results of a run that went to its end ("Chiudi").
  Cruciverba3(Stato& s, QWidget* parent, bool restaAperta = false);
  // Shows the window modally; with the request flag set it develops at once.
  static void Mostra(FinestraPrincipale& principale, QWidget* parent, bool restaAperta = false);

  void CommSI_Click();
  void CommNO_Click();
  void CommAnnulla_Click();
  bool Chiuso() const { return chiuso_; }

  QGroupBox* Frame1 = nullptr;  // the question
  QGroupBox* Frame2 = nullptr;  // "Sviluppo:"
  QGroupBox* Frame3 = nullptr;  // "Colonne Uguali:"
  std::array<QLabel*, 10> Label1{};
  QProgressBar* PictCalcolo = nullptr;
  QPushButton* CommSI = nullptr;
  QPushButton* CommNO = nullptr;
  QPushButton* CommAnnulla = nullptr;
  QPushButton* CommChiudi = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;

 private:
  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;
  void Conteggi(std::int32_t sistemi, std::int64_t colonne, std::int64_t uguali) override;
  void Chiusura();

  Stato& s_;
  bool avviato_ = false;
  bool inCorso_ = false;
  bool chiuso_ = false;
  bool vuota_ = false;
  bool restaAperta_ = false;  // cleared by "Annulla Sviluppo:"
};

}  // namespace zef::gui
