#pragma once
// The " Help " picture that many windows carry: the program's help picture with its tooltip; a
// click asks for the help, which the window hands to the program's help command.
#include <QLabel>

namespace zef {

class ImmagineHelp : public QLabel {
  Q_OBJECT
 public:
  explicit ImmagineHelp(QWidget* parent = nullptr);

 signals:
  void Cliccata();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace zef
