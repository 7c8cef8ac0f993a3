#pragma once
// The about box: the start-up splash, and "Informazioni su" from the Help menu.
#include <QDialog>

#include "core/archive/ScaricaArchivio.h"

class QLabel;
class QPushButton;

namespace zef {

struct Stato;

class Forum : public QDialog {
  Q_OBJECT
 public:
  explicit Forum(Stato& stato, QWidget* parent = nullptr);

  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* picIcon;
  QPushButton* cmdOK;
  QPushButton* ComAttesa;

  static QString TestoVersione();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  Stato& stato_;
};

inline constexpr const char* kIndirizzoProduttore = kSitoProduttorePredefinito;

}  // namespace zef
