#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "core/base/BloccoCartella.h"
#include "core/shell/Avvio.h"
#include "core/state/Stato.h"
#include "gui/platform/Applicazione.h"
#include "gui/platform/AudioQt.h"
#include "gui/platform/AvvisiQt.h"
#include "gui/shell/APartenza.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/VerificaAvvio.h"

int main(int argc, char** argv) {
  // A GTK platform theme starts GTK, whose own accessibility bridge would put a second, empty
  // copy of the program on the accessibility bus beside Qt's: a screen reader may take it.
  if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE")) qputenv("NO_AT_BRIDGE", "1");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zefiranto"));
  zef::PreparaApplicazione(app);
  // Held until the program ends, and past the state whose saves go through it.
  zef::BloccoCartella blocco;
  zef::Stato stato;
  stato.dati = zef::CartellaDati(zef::CartellaDati::RadicePredefinita());
  std::string errore;
  const zef::BloccoCartella::Esito avvio = zef::ApriCartellaDati(stato.dati, blocco, &errore);
  if (avvio == zef::BloccoCartella::Esito::Occupato) {
    // The holder is unknown while its lock file is gone: the line is left out, not shown empty.
    const QString chi =
        errore.empty() ? QString() : QStringLiteral("(%1)\n").arg(QString::fromStdString(errore));
    QMessageBox::warning(
        nullptr, QStringLiteral("Programma gia aperto:"),
        QStringLiteral("Zefiranto e gia aperto su questa cartella dei dati:\n%1\n%2\n"
                       "Usare la copia gia aperta, o chiuderla prima di avviarne un'altra.")
            .arg(QString::fromStdString(stato.dati.Radice().string()), chi));
    return 1;
  }
  if (avvio != zef::BloccoCartella::Esito::Preso) {
    QMessageBox::critical(nullptr, QStringLiteral("Errore:"),
                          QStringLiteral("Cartella dei dati non disponibile: %1")
                              .arg(QString::fromStdString(errore)));
    return 1;
  }
  zef::gui::AvvisiQt avvisi;
  stato.avvisi = &avvisi;
  zef::gui::AudioQt audio;
  stato.audio = &audio;
  zef::APartenza partenza(stato);
  zef::KVZZefiranto* principale = partenza.Avvia();
  if (!principale) return 1;
  avvisi.ImpostaProprietario(principale);
  principale->setAttribute(Qt::WA_DeleteOnClose);
  principale->showMaximized();
  if (QCoreApplication::arguments().contains(QStringLiteral("--verifica"))) {
    std::string resoconto;
    const bool ok = zef::VerificaAvvio(*principale, resoconto);
    std::fputs(resoconto.c_str(), stdout);
    return ok ? 0 : 2;
  }
  // Once the main window is on screen, as the notice's owner.
  QTimer::singleShot(0, principale, [&stato] { zef::AvvisaFileFornitiMancanti(stato); });
  return app.exec();
}
