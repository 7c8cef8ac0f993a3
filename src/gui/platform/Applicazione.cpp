#include "gui/platform/Applicazione.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "gui/platform/PosizioneFinestra.h"

namespace zef {

bool PreparaApplicazione(QApplication& app) {
  const QLocale italiano(QLocale::Italian, QLocale::Italy);
  // Millimetres in the page set-up, Italian dates and sizes in the file dialog.
  QLocale::setDefault(italiano);
  InstallaPosizionamentoFinestre(app);
  auto* t = new QTranslator(&app);
  if (!t->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return false;
  }
  return true;
}

}  // namespace zef
