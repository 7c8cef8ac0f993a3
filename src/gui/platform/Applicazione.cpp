#include "gui/platform/Applicazione.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "gui/platform/NomiAccessibili.h"
#include "gui/platform/PosizioneFinestra.h"

// The pictures are built into the windows' static library: without this call the linker may
// leave them out. Outside any namespace, as the macro needs.
static void InizializzaRisorse() { Q_INIT_RESOURCE(risorse); }

namespace zef {

bool PreparaApplicazione(QApplication& app) {
  InizializzaRisorse();
  // Every window shows the icon of the menu entry; the desktop file's name ties the windows to it.
  QIcon icona;
  for (int lato : {16, 22, 24, 32, 48, 64, 128, 256})
    icona.addFile(QStringLiteral(":/icone/%1.png").arg(lato), QSize(lato, lato));
  QApplication::setWindowIcon(icona);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.zefiranto.Zefiranto"));
  const QLocale italiano(QLocale::Italian, QLocale::Italy);
  // Millimetres in the page set-up, Italian dates and sizes in the file dialog.
  QLocale::setDefault(italiano);
  InstallaPosizionamentoFinestre(app);
  InstallaNomiAccessibili(app);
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
