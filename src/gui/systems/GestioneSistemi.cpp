#include "gui/systems/GestioneSistemi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/shell/Midi.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/ColonneSistema.h"
#include "core/systems/ElencoSistemi.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/platform/TastiElenco.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {

FormaElencoFile Forma() {
  FormaElencoFile f;
  f.finestra = QStringLiteral("GestioneSistemi");
  f.titolo = QStringLiteral("Gestione sistemi:");
  f.cornice = QStringLiteral("Apertura sistemi:");
  f.colonne = {1200, 1800, 1000};
  f.altezzaRiga = 450;
  f.posizione = 95;  // 96 holds the top edge
  f.chiudi = QStringLiteral("Chiudi");
  f.nomeChiudi = QStringLiteral("CommApriEsci");
  f.sopraIlTabellone = true;
  f.spazioPrimaDiChiudi = false;
  f.altezzaElenco = 0;
  f.colonneAdattate = true;
  f.latoADestra = true;
  return f;
}

}  // namespace

GestioneSistemi::GestioneSistemi(Stato& stato, QWidget* parent)
    : FinestraElencoFile(stato, Forma(), parent), stato_(stato) {
  CheckRical = new QCheckBox(QStringLiteral("Rielabora Sistema:"), this);
  CheckRical->setToolTip(
      QStringLiteral(" Nella rielaborazione non e possibile modificare il pronostico! "));
  Frame3 = new QGroupBox(this);
  auto* l3 = new QVBoxLayout(Frame3);
  const char* opzioni[3] = {
      "Rielabora il sistema colonnare senza inserire le condizioni.",
      "Rielabora il sistema colonnare con le proprie condizioni.",
      "Rielabora il sistema colonnare con le condizioni di un altro sistema."};
  for (int i = 0; i < 3; ++i) {
    OptRielaborazione[i] = new QRadioButton(QString::fromUtf8(opzioni[i]), Frame3);
    l3->addWidget(OptRielaborazione[i]);
    connect(OptRielaborazione[i], &QRadioButton::clicked, this,
            [this, i] { Label1->setVisible(i == 2); });
  }
  OptRielaborazione[0]->setChecked(true);
  Label1 = new QLabel(QStringLiteral(" Apri prima il file colonnare!"), Frame3);
  Label1->setStyleSheet(QStringLiteral("color: rgb(255,255,192); background: rgb(255,0,0);"));
  Label1->hide();
  l3->addWidget(Label1);
  Frame3->hide();

  CheckAprChiudi = new QCheckBox(QStringLiteral("Chiudi all'apertura del sistema:"), this);
  PictCalcolo = new QProgressBar(this);
  PictCalcolo->setTextVisible(false);
  PictCalcolo->hide();
  LabelCarica = new QLabel(this);
  LabelCarica->hide();

  CommApri->setText(QStringLiteral("Apri"));
  CommGestione->setText(QStringLiteral("Elimina"));
  CommGestione->setToolTip(QStringLiteral(" Elimina sistema evidenziato "));
  CommApriEsci = chiudi_;
  CommAnnCaric = new QPushButton(QStringLiteral("Annulla"), this);
  CommAnnCaric->hide();
  pulsanti_->insertWidget(1, CommAnnCaric);

  // Between the list's frame and the buttons.
  int i = 1;
  for (QWidget* w :
       std::initializer_list<QWidget*>{CheckRical, CheckAprChiudi, PictCalcolo, LabelCarica})
    colonna_->insertWidget(i++, w);
  destra_->addWidget(Frame3);

  connect(CommAnnCaric, &QPushButton::clicked, this, &GestioneSistemi::CommAnnCaric_Click);
  connect(CheckRical, &QCheckBox::clicked, this, &GestioneSistemi::CheckRical_Click);
  connect(CheckAprChiudi, &QCheckBox::clicked, this,
          [this](bool v) { ScegliChiudiAllApertura(stato_, v); });

  CheckAprChiudi->setChecked(ChiudiAllApertura(stato_));
  ElencaSistemi();
}

void GestioneSistemi::ElencaSistemi() {
  std::vector<std::vector<QString>> righe;
  std::vector<std::string> nomi;
  for (const VoceSistema& v : zef::ElencaSistemi(stato_)) {
    righe.push_back({QString::fromStdString(v.tipo), QString(),
                     QString::fromStdString(TestoNumeroSenzaCoda(v.colonne))});
    nomi.push_back(v.nome);
  }
  Riempi(righe, nomi);
}

void GestioneSistemi::MostraRiga(int riga) {
  FinestraElencoFile::MostraRiga(riga);
  auto* conta = MSFGestioneS->item(riga, 2);
  const bool conColonne = conta && ValoreIniziale(conta->text().toStdString()) > 0;
  CheckRical->setEnabled(conColonne);
  AggiornaLarghezza();
}

void GestioneSistemi::AggiornaLarghezza() {
  Frame3->setVisible(CheckRical->isChecked() &&
                     (CheckRical->isEnabled() || attesaCondizioni_.colonneInMemoria != 0));
  adjustSize();
  TieniNelloSchermo(*this);
}

void GestioneSistemi::CheckRical_Click() { AggiornaLarghezza(); }

void GestioneSistemi::CommAnnCaric_Click() { AnnullaCaricamentoColonne(stato_); }

void GestioneSistemi::AspettoOccupato(bool occupato) {
  PictCalcolo->setValue(0);
  PictCalcolo->setVisible(occupato);
  LabelCarica->setVisible(occupato);
  CheckAprChiudi->setVisible(!occupato);
  CommApri->setVisible(!occupato);
  CommAnnCaric->setVisible(occupato);
  Frame2->setEnabled(!occupato);
  CommApriEsci->setEnabled(!occupato);
  CommGestione->setEnabled(!occupato);
  if (occupato)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void GestioneSistemi::Progresso(std::int64_t fatto, std::int64_t totale) {
  PictCalcolo->setMaximum(1000);
  PictCalcolo->setValue(totale > 0 ? static_cast<int>(1000 * fatto / totale) : 0);
}

void GestioneSistemi::Cedi() { QCoreApplication::processEvents(); }

void GestioneSistemi::CommApri_Click() {
  if (inCorso_) return;
  auto* conta = MSFGestioneS->item(MSFGestioneS->currentRow(), 2);
  SceltaApertura scelta;
  scelta.nome = NomeCorrente();
  scelta.conColonne = conta && ValoreIniziale(conta->text().toStdString()) > 0;
  scelta.rielabora = CheckRical->isChecked();
  scelta.modo = OptRielaborazione[2]->isChecked()   ? Rielaborazione::AltreCondizioni
                : OptRielaborazione[1]->isChecked() ? Rielaborazione::ProprieCondizioni
                                                    : Rielaborazione::SenzaCondizioni;
  inCorso_ = true;
  bool occupato = false;
  const Apertura a = ApriSistema(stato_, scelta, attesaCondizioni_, *this, [this, &occupato] {
    occupato = true;
    AspettoOccupato(true);
  });
  if (occupato) AspettoOccupato(false);
  inCorso_ = false;
  if (a.rielabora && !CheckRical->isChecked()) {
    CheckRical->setChecked(true);
    AggiornaLarghezza();
  }
  if (a.esito == EsitoApertura::Nessuna) return;
  if (attesaCondizioni_.attiva) {
    Label1->setText(
        QStringLiteral("Adesso apri le condizioni che vuoi associare al file colonnare"));
    Label1->show();
  } else {
    Label1->setText(QStringLiteral(" Apri prima il file colonnare!"));
  }
  if (ChiudiAllApertura(stato_) && !attesaCondizioni_.attiva) close();
}

void GestioneSistemi::CommGestione_Click() {
  if (inCorso_) return;
  Stato& s = stato_;
  const std::string nome = NomeCorrente();
  if (nome.empty()) return;
  Avviso a;
  a.codice = 104;
  a.titolo = "Elimina sistema  = " + NomeLeggibile(nome);
  a.righe[2] = "Eliminare questo sistema = " + NomeLeggibile(nome);
  if (MostraAvviso(s, a) != 1) return;
  SuonoCestino(s);
  if (!EliminaFileSistema(s, nome)) return;
  if (SchedaPartecipantiPiena(s, nome)) {
    Avviso p;
    p.codice = 103;
    p.titolo = "Scheda Partecipanti:";
    p.righe[0] = "Il sistema che si a eliminato a una scheda";
    p.righe[1] = "con partecipanti inseriti.";
    p.righe[2] = "Si vuole eliminare anche la scheda..?";
    if (MostraAvviso(s, p) == 1) EliminaSchedaPartecipanti(s, nome);
  }
  TogliRiga();
}

bool GestioneSistemi::eventFilter(QObject* o, QEvent* e) {
  // The key still moves the current cell after the open.
  if (o == MSFGestioneS && TastoElenco(
                               e, [this] { CommGestione_Click(); }, [this] { CommApri_Click(); }))
    return !isVisible();
  return FinestraElencoFile::eventFilter(o, e);
}

void GestioneSistemi::closeEvent(QCloseEvent* e) {
  if (inCorso_) {
    e->ignore();
    return;
  }
  FinestraElencoFile::closeEvent(e);
}

}  // namespace zef
