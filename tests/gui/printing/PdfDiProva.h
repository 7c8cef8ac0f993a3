#pragma once
// The page count of a PDF the "PDF" printer wrote: its page objects.
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace zef::test {

inline int PagineDelPdf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(
      QString::fromLatin1(f.readAll())
          .count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

}  // namespace zef::test
