#pragma once
// The small window that shows the progress of a columns save, with its cancel button.
#include <QDialog>
#include <array>

#include "core/base/Avanzamento.h"

class QLabel;
class QPushButton;

namespace zef {

struct Stato;

class FineApri : public QDialog, public Avanzamento {
  Q_OBJECT
 public:
  explicit FineApri(Stato& stato, QWidget* parent = nullptr);

  std::array<QLabel*, 3> LabCarSal{};
  QPushButton* CommAnn = nullptr;

  void Progresso(std::int64_t fatto, std::int64_t totale) override;
  void Cedi() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& stato_;
};

}  // namespace zef
