#include "gui/systems/MenuSistemi.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "core/base/Avanzamento.h"
#include "core/shell/NomeSistema.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/systems/FineApri.h"
#include "gui/systems/GestioneSalva.h"
#include "gui/systems/GestioneSistemi.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {

// Saves run in the interface thread: the interface stays alive while the columns are written.
class AvanzamentoEventi : public Avanzamento {
 public:
  void Cedi() override { QCoreApplication::processEvents(); }
};

}  // namespace

void NuovoSistema(KVZZefiranto& p) {
  Stato& s = p.stato();
  if (SalvareIlFile(s, p.SalvaSistema)) return;
  CeilFileSi(s);
  AzzeraPronostico(s);
  CapitoloNome(s);
  s.schermo.Labba[7] = "6";
  s.comandi.LabRicalcoloVisibile = false;
  s.sviluppo.ModoRielaborazione = 0;
  s.comandi.GrigliaAbilitata = true;
  s.comandi.SelezioneAbilitata = true;
  DisabilitaMenuPrincipali(s);
  p.AggiornaPronosticoETesti();
}

void ApriSistema(KVZZefiranto& p, int origine) {
  Stato& s = p.stato();
  if (SalvareIlFile(s, p.SalvaSistema)) return;
  s.sistemi.OrigineApertura = origine;
  GestioneSistemi g(s, &p);
  g.DopoApertura = [&p] { p.AggiornaPronosticoETesti(); };
  g.exec();
  s.sistemi.OrigineApertura = 0;
  p.AggiornaPronosticoETesti();
}

bool SalvaSistemaCorrente(KVZZefiranto& p) {
  Stato& s = p.stato();
  bool ok = false;
  if (s.esecuzione.ColonneCaricate && s.opzioni.SalvaColonne == 1 && s.colonne.ColonneTotali > 0) {
    // Columns to write: the progress window with its cancel button; the rest of the interface
    // waits, so that nothing changes the columns being written.
    FineApri f(s, &p);
    f.show();
    p.menuBar()->setEnabled(false);
    p.centralWidget()->setEnabled(false);
    ok = SalvaSistema(s, f);
    p.menuBar()->setEnabled(true);
    p.centralWidget()->setEnabled(true);
    f.close();
  } else {
    AvanzamentoEventi av;
    ok = SalvaSistema(s, av);
  }
  p.AggiornaPronosticoETesti();
  return ok;
}

void SalvaSistemaColNome(KVZZefiranto& p) {
  Stato& s = p.stato();
  s.esecuzione.TestoRisposta = s.esecuzione.NomeSistema;
  {
    GestioneSalva g(s, &p);
    g.exec();
  }
  AvanzamentoEventi av;
  SalvaSistemaColNome(s, av);
  p.AggiornaPronosticoETesti();
}

void AggiungiVociSistemi(KVZZefiranto& principale) {
  KVZZefiranto* p = &principale;
  const auto m = KVZZefiranto::MenuSistemi;
  QAction* nuovo = principale.AggiungiVoce(m, QStringLiteral("Nuovo"));
  QAction* apri = principale.AggiungiVoce(m, QStringLiteral("Apri"), Qt::Key_F3);
  QAction* precedente =
      principale.AggiungiVoce(m, QStringLiteral("Apri sistemi versione precedente"));
  QAction* salva = principale.AggiungiVoce(m, QStringLiteral("Salva"));
  QAction* salvaCome = principale.AggiungiVoce(m, QStringLiteral("Salva col nome"));
  principale.MenuPrincipale(m)->addSeparator();
  nuovo->setObjectName(QStringLiteral("VoceNuovo"));
  apri->setObjectName(QStringLiteral("VoceApri"));
  salva->setObjectName(QStringLiteral("VoceSalva"));
  salvaCome->setObjectName(QStringLiteral("VoceSalvaColNome"));
  QObject::connect(nuovo, &QAction::triggered, p, [p] { NuovoSistema(*p); });
  QObject::connect(apri, &QAction::triggered, p, [p] { ApriSistema(*p); });
  QObject::connect(precedente, &QAction::triggered, p, [p] { ApriSistema(*p, 5); });
  QObject::connect(salva, &QAction::triggered, p, [p] { SalvaSistemaCorrente(*p); });
  QObject::connect(salvaCome, &QAction::triggered, p, [p] { SalvaSistemaColNome(*p); });
  // The close sequence's save question saves through the same path.
  principale.SalvaSistema = [p] { return SalvaSistemaCorrente(*p); };
}

void AggiungiVociArchivio(KVZZefiranto& principale) {
  KVZZefiranto* p = &principale;
  QAction* ricerca = principale.AggiungiVoce(KVZZefiranto::MenuArchivio,
                                             QStringLiteral("Impostazioni di Ricerca"));
  ricerca->setObjectName(QStringLiteral("VoceImpostazioniRicerca"));
  QObject::connect(ricerca, &QAction::triggered, p, [p] {
    MostraRicerca(p->stato(), p);
    p->stato().esecuzione.TestoRisposta.clear();
  });
}

}  // namespace zef
