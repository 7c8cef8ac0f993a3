#pragma once
// The " Help " picture that many windows carry: the program's help picture with its tooltip; a
// click sends F1 to its window, which opens the help at the window's topic.
#include <QLabel>

namespace zef {

class ImmagineHelp : public QLabel {
  Q_OBJECT
 public:
  explicit ImmagineHelp(QWidget* parent = nullptr);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace zef
