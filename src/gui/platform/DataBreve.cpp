#include "gui/platform/DataBreve.h"

namespace zef {

std::string DataBreve(const QDate& d) {
  return d.toString(QStringLiteral("dd/MM/yy")).toStdString();
}

}  // namespace zef
