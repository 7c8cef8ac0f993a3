#include "gui/systems/MenuSistemi.h"

#include <QApplication>
#include <QStatusBar>
#include <memory>

#include "core/base/Avanzamento.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/systems/FineApri.h"
#include "gui/systems/GestioneSalva.h"
#include "gui/systems/GestioneSistemi.h"
#include "gui/systems/Importa.h"
#include "gui/systems/ImportaDaTesto.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {

constexpr const char* kColonneNonSalvate =
    "Colonne non salvate: per salvarle con il sistema spuntare \"Salva le Colonne insieme al "
    "sistema:\" in Elaborazione > Imposta sistema";

// Saves run in the interface thread: the interface stays alive while the columns are written.
class AvanzamentoEventi : public Avanzamento {
 public:
  void Cedi() override { QCoreApplication::processEvents(); }
};

// The progress of a save: the progress window with its cancel button shows once the save starts
// writing columns (the commands and the windows wait meanwhile: the registry and the main window
// follow the save's notices); a save without columns only keeps the interface alive.
class AvanzamentoSalvataggio : public Avanzamento {
 public:
  explicit AvanzamentoSalvataggio(FinestraPrincipale& p, bool conColonne = false)
      : p_(p), conColonne_(conColonne) {}
  ~AvanzamentoSalvataggio() override {
    if (f_) f_->close();
  }
  AvanzamentoSalvataggio(const AvanzamentoSalvataggio&) = delete;
  AvanzamentoSalvataggio& operator=(const AvanzamentoSalvataggio&) = delete;
  void Progresso(std::int64_t fatto, std::int64_t totale) override {
    Scelto().Progresso(fatto, totale);
  }
  void Cedi() override { Scelto().Cedi(); }

 private:
  Avanzamento& Scelto() {
    if (f_) return *f_;
    const Stato& s = p_.stato();
    if (!s.esecuzione.ColonneCaricate || (!conColonne_ && s.opzioni.SalvaColonne != 1) ||
        s.colonne.ColonneTotali <= 0)
      return eventi_;
    f_ = std::make_unique<FineApri>(p_.stato(), &p_);
    f_->show();
    return *f_;
  }

  FinestraPrincipale& p_;
  bool conColonne_;
  std::unique_ptr<FineApri> f_;
  AvanzamentoEventi eventi_;
};

// The hourglass for the length of a command, taken back however the command ends.
struct Clessidra {
  Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Clessidra() { QApplication::restoreOverrideCursor(); }
  Clessidra(const Clessidra&) = delete;
  Clessidra& operator=(const Clessidra&) = delete;
};

}  // namespace

bool NuovoSistema(FinestraPrincipale& p) {
  AvanzamentoSalvataggio av(p);
  return NuovoSistema(p.stato(), av);
}

bool SalvareIlFile(FinestraPrincipale& p) {
  AvanzamentoSalvataggio av(p);
  return SalvareIlFile(p.stato(), av);
}

bool ApriSistema(FinestraPrincipale& p) {
  if (SalvareIlFile(p)) return false;
  GestioneSistemi g(p.stato(), &p);
  g.exec();
  return true;
}

bool SalvaSistemaCorrente(FinestraPrincipale& p, bool conColonne) {
  AvanzamentoSalvataggio av(p, conColonne);
  if (!SalvaSistema(p.stato(), av, conColonne)) return false;
  // The title still names the columns file: the user learns that it was not written.
  if (ColonneLasciateFuori(p.stato()))
    p.statusBar()->showMessage(QString::fromUtf8(kColonneNonSalvate), 20000);
  return true;
}

void SalvaSistemaColNome(FinestraPrincipale& p) {
  Stato& s = p.stato();
  const std::string nome = ChiediNome(s, s.esecuzione.NomeSistema, &p).value_or("");
  AvanzamentoEventi av;
  SalvaSistemaColNome(s, nome, av);
}

void CollegaComandiSistemi(FinestraPrincipale& principale) {
  FinestraPrincipale* p = &principale;
  RegistroComandi& c = principale.Comandi();
  c.Collega(comando::Nuovo, p, [p] {
    Clessidra clessidra;
    NuovoSistema(*p);
  });
  c.Collega(comando::Apri, p, [p] { ApriSistema(*p); });
  c.Collega(comando::ApriPrecedente, p, [p] { ApriSistema(*p); });
  // The forecast window's "Apri" (and its F3) also shows the guarantee of what it opened.
  c.Collega(comando::ApriPronostico, p, [p] {
    if (ApriSistema(*p)) MostraDopoApertura(p->stato());
  });
  c.Collega(comando::Salva, p, [p] { SalvaSistemaCorrente(*p); });
  c.Collega(comando::SalvaColNome, p, [p] { SalvaSistemaColNome(*p); });
  c.Collega(comando::ImpostazioniRicerca, p, [p] { MostraRicerca(p->stato(), p); });
  c.Collega(comando::SalvaColonneTesto, p, [p] { SalvaColonneSuTesto(p->stato(), p); });
  c.Collega(comando::ImportaDaTesto, p, [p] {
    ImportaDaTesto w(
        p->stato(), [p] { return NuovoSistema(*p); },
        [p] { return SalvaSistemaCorrente(*p, true); }, p);
    w.exec();
  });
  c.Collega(comando::Importa, p, [p] { MostraImporta(p->stato(), p); });
  c.Collega(comando::ImportaStampa, p, [p] { MostraImporta(p->stato(), p); });
}

}  // namespace zef
