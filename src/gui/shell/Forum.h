#pragma once
// The about box: the start-up splash, and "Informazioni su" from the Help menu.
#include <QDialog>

#include "core/archive/ScaricaArchivio.h"

class QLabel;
class QPushButton;

namespace zef {

class Forum : public QDialog {
  Q_OBJECT
 public:
  explicit Forum(QWidget* parent = nullptr);

  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QLabel* picIcon;
  QPushButton* cmdOK;
  QPushButton* ComAttesa;

  static QString TestoVersione();
  // The splash while the start-up runs: neither the close box nor Esc closes it.
  void BloccaChiusura(bool b) { bloccata_ = b; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool bloccata_ = false;
};

inline constexpr const char* kIndirizzoProduttore = kSitoProduttorePredefinito;

}  // namespace zef
