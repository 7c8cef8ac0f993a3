#include "gui/systems/GestioneSistemi.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/shell/NomeSistema.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/ElencoSistemi.h"
#include "core/shell/Midi.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/TastiElenco.h"
#include "gui/systems/ElencoFile.h"
#include "gui/platform/Shell.h"

namespace zef {

namespace {

constexpr int kSinistra = 95, kChiudiAllApertura = 21;  // 96 holds the top edge
const QColor kRosaChiaro(255, 192, 192), kPesca(255, 224, 192), kCiano(0, 255, 255);


}  // namespace

GestioneSistemi::GestioneSistemi(Stato& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
  setObjectName(QStringLiteral("GestioneSistemi"));
  setWindowTitle(QStringLiteral("Gestione sistemi:"));
  setModal(true);

  Frame2 = new QGroupBox(QStringLiteral("Apertura sistemi:"), this);
  MSFGestioneS = GrigliaElenco(Frame2, {1200, 1800, 1000}, 450);
  MSFGestioneS->setWordWrap(false);  // a type line wrapped in two is cut in the row's height
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(Frame2);
  Text1->setReadOnly(true);
  auto* l2 = new QVBoxLayout(Frame2);
  l2->addWidget(MSFGestioneS);
  l2->addWidget(Text1);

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

  CommApri = new QPushButton(QStringLiteral("Apri"), this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommGestione = new QPushButton(QStringLiteral("Elimina"), this);
  CommGestione->setToolTip(QStringLiteral(" Elimina sistema evidenziato "));
  CommApriEsci = new QPushButton(QStringLiteral("Chiudi"), this);
  CommAnnCaric = new QPushButton(QStringLiteral("Annulla"), this);
  CommAnnCaric->hide();
  auto* pulsanti = new QHBoxLayout;
  for (QPushButton* b : {CommApri, CommAnnCaric, CommGestione, CommApriEsci})
    pulsanti->addWidget(b);

  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(Frame2);
  sinistra->addWidget(CheckRical);
  sinistra->addWidget(CheckAprChiudi);
  sinistra->addWidget(PictCalcolo);
  sinistra->addWidget(LabelCarica);
  sinistra->addLayout(pulsanti);
  auto* l = new QHBoxLayout(this);
  l->addLayout(sinistra);
  l->addWidget(Frame3);

  connect(CommApri, &QPushButton::clicked, this, &GestioneSistemi::CommApri_Click);
  connect(CommGestione, &QPushButton::clicked, this, &GestioneSistemi::CommGestione_Click);
  connect(CommApriEsci, &QPushButton::clicked, this, &QDialog::close);
  connect(CommAnnCaric, &QPushButton::clicked, this, &GestioneSistemi::CommAnnCaric_Click);
  connect(CheckRical, &QCheckBox::clicked, this, &GestioneSistemi::CheckRical_Click);
  connect(CheckAprChiudi, &QCheckBox::clicked, this,
          [this](bool v) { stato_.PosizioniFinestre[kChiudiAllApertura] = v ? 1 : 0; });
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int riga, int, int rigaPrima, int colPrima) {
            if (listaInAggiornamento_) return;
            if (auto* it = MSFGestioneS->item(rigaPrima, colPrima)) it->setBackground(QBrush());
            MostraRiga(riga);
          });
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, [this] {
    stato_.esecuzione.ParametroComune = 981;
    CommApri_Click();
  });

  RipristinaPosizione(*this, stato_, kSinistra);
  auto& pos = stato_.PosizioniFinestre;
  if (pos[kChiudiAllApertura] > 1 || pos[kChiudiAllApertura] < 0) pos[kChiudiAllApertura] = 1;
  CheckAprChiudi->setChecked(pos[kChiudiAllApertura] == 1);
  ElencaSistemi();
}

void GestioneSistemi::ElencaSistemi() {
  listaInAggiornamento_ = true;
  const auto voci = zef::ElencaSistemi(stato_);
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(voci.size())));
  for (int r = 0; r < static_cast<int>(voci.size()); ++r) {
    const VoceSistema& v = voci[static_cast<size_t>(r)];
    auto* tipo = new QTableWidgetItem(QString::fromStdString(v.tipo));
    tipo->setTextAlignment(Qt::AlignCenter);
    tipo->setBackground(r % 2 == 0 ? kRosaChiaro : kPesca);
    auto* nome = new QTableWidgetItem(QString::fromStdString(v.nome));
    nome->setTextAlignment(Qt::AlignCenter);
    auto* colonne = new QTableWidgetItem(QString::fromStdString(TestoNumeroSenzaCoda(v.colonne)));
    colonne->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MSFGestioneS->setItem(r, 0, tipo);
    MSFGestioneS->setItem(r, 1, nome);
    MSFGestioneS->setItem(r, 2, colonne);
  }
  AdattaColonne();
  listaInAggiornamento_ = false;
  MSFGestioneS->setCurrentCell(0, 1);
  MostraRiga(0);
}

void GestioneSistemi::AdattaColonne() {
  // Each column as wide as its longest line, from its design width up to three times that.
  static constexpr int kLarghezze[3] = {1200, 1800, 1000};
  int totale = 0;
  for (int c = 0; c < 3; ++c) {
    MSFGestioneS->resizeColumnToContents(c);
    const int l = std::clamp(MSFGestioneS->columnWidth(c), Pixel(kLarghezze[c]),
                             Pixel(3 * kLarghezze[c]));
    MSFGestioneS->setColumnWidth(c, l);
    totale += l;
  }
  MSFGestioneS->setMinimumWidth(totale + 2 * MSFGestioneS->frameWidth() +
                                MSFGestioneS->verticalScrollBar()->sizeHint().width());
}

void GestioneSistemi::MostraRiga(int riga) {
  if (auto* it = MSFGestioneS->item(riga, MSFGestioneS->currentColumn())) it->setBackground(kCiano);
  auto* nome = MSFGestioneS->item(riga, 1);
  Text1->setText(nome ? nome->text() : QString());
  auto* conta = MSFGestioneS->item(riga, 2);
  const bool conColonne = conta && ValoreIniziale(conta->text().toStdString()) > 0;
  CheckRical->setEnabled(conColonne);
  AggiornaLarghezza();
}

void GestioneSistemi::AggiornaLarghezza() {
  Frame3->setVisible(CheckRical->isChecked() &&
                     (CheckRical->isEnabled() || colonneInMemoriaColonnare_ != 0));
  adjustSize();
  TieniNelloSchermo(*this);
}

std::string GestioneSistemi::NomeCorrente() {
  if (MSFGestioneS->currentColumn() > 1)
    MSFGestioneS->setCurrentCell(MSFGestioneS->currentRow(), 1);
  auto* it = MSFGestioneS->item(MSFGestioneS->currentRow(), 1);
  return it ? it->text().toStdString() : std::string();
}

void GestioneSistemi::CheckRical_Click() { AggiornaLarghezza(); }

void GestioneSistemi::CommAnnCaric_Click() { stato_.sistemi.ContinuaCaricamento = false; }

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
  Stato& s = stato_;
  const std::string nome = NomeCorrente();
  // The empty row of an empty folder (or of the last system deleted) names no system: opening
  // it would leave the program on the name "" (".cna"), which no later save accepts.
  if (nome.empty()) return;
  if (nome == "archivio") {
    Avviso a;
    a.codice = 101;
    a.titolo = "Avviso:";
    a.righe[0] = "La copia dell'archivio può essere caricato";
    a.righe[1] = "solo nella modalità ''Rielabora Sistema''";
    a.righe[2] = "Caricare la copia dell'archivio in modalità ''Rielabora Sistema''?";
    const int r = MostraAvviso(s, a);
    if (r != 1 && r != 11) return;
    CheckRical->setChecked(true);
    AggiornaLarghezza();
  }
  auto* conta = MSFGestioneS->item(MSFGestioneS->currentRow(), 2);
  const bool conColonne = conta && ValoreIniziale(conta->text().toStdString()) > 0;
  const bool rielabora = conColonne && CheckRical->isChecked();
  // The forecast window's look for the open; given again after the load, whose reset of the
  // forecast would otherwise put back the plain caption over a re-elaborated system.
  auto aspetto = [&s, rielabora] {
    auto& c = s.comandi;
    c.TitoloFrame1 = rielabora ? "Nella Rielaborazione non e possibile modificare il pronostico:"
                               : "pronostico:";
    c.GrigliaAbilitata = !rielabora;
    c.LabRicalcoloVisibile = rielabora;
    c.SelezioneAbilitata = !rielabora;
  };
  if (rielabora) s.opzioni.ModoRicalcolo = 1;
  s.sviluppo.ModoRielaborazione = rielabora ? 1 : 0;
  aspetto();
  inCorso_ = true;
  AspettoOccupato(true);
  s.esecuzione.NomeSistema = nome;
  if (attesaCondizioni_) {
    // Second open of the third mode: these conditions go over the columns opened first.
    attesaCondizioni_ = false;
    s.sviluppo.ModoRielaborazione = 10;
    LeggiSistema(s, *this);
    s.sviluppo.ModoRielaborazione = 1;
    s.esecuzione.NomeSistema = nomeSistemaColonnare_;
    s.colonne.ColonneInMemoria = static_cast<std::int32_t>(colonneInMemoriaColonnare_);
    s.colonne.ColonneTotali = colonneTotaliColonnare_;
    Label1->setText(QStringLiteral(" Apri prima il file colonnare!"));
  } else if (s.sviluppo.ModoRielaborazione == 1) {
    if (OptRielaborazione[1]->isChecked()) {
      s.sviluppo.ModoRielaborazione = 0;
      LeggiSistema(s, *this);
      s.sviluppo.ModoRielaborazione = 1;
    } else {
      LeggiSistema(s, *this);
      if (OptRielaborazione[2]->isChecked()) {
        attesaCondizioni_ = true;
        nomeSistemaColonnare_ = s.esecuzione.NomeSistema;
        colonneInMemoriaColonnare_ = s.colonne.ColonneInMemoria;
        colonneTotaliColonnare_ = s.colonne.ColonneTotali;
        Label1->setText(
            QStringLiteral("Adesso apri le condizioni che vuoi associare al file colonnare"));
        Label1->show();
      }
    }
  } else {
    LeggiSistema(s, *this);
  }
  if (rielabora) aspetto();
  CapitoloNome(s);
  AspettoOccupato(false);
  s.sistemi.ColonneDaRielaborare = s.colonne.ColonneTotali;
  s.sistemi.ContinuaCaricamento = false;
  inCorso_ = false;
  if (s.PosizioniFinestre[kChiudiAllApertura] == 1 && !attesaCondizioni_) close();
}

void GestioneSistemi::CommGestione_Click() {
  if (inCorso_) return;
  Stato& s = stato_;
  const std::string nome = NomeCorrente();
  if (nome.empty()) return;
  Avviso a;
  a.codice = 104;
  a.titolo = "Elimina sistema  = " + nome;
  a.righe[2] = "Eliminare questo sistema = " + nome;
  if (MostraAvviso(s, a) != 1) return;
  SuonoCestino(s);
  EliminaFileSistema(s, nome);
  if (SchedaPartecipantiPiena(s, nome)) {
    Avviso p;
    p.codice = 103;
    p.titolo = "Scheda Partecipanti:";
    p.righe[0] = "Il sistema che si a eliminato a una scheda";
    p.righe[1] = "con partecipanti inseriti.";
    p.righe[2] = "Si vuole eliminare anche la scheda..?";
    if (MostraAvviso(s, p) == 1) EliminaSchedaPartecipanti(s, nome);
  }
  if (TogliRigaElenco(*MSFGestioneS, listaInAggiornamento_))
    MostraRiga(MSFGestioneS->currentRow());
  else
    Text1->clear();
}

bool GestioneSistemi::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFGestioneS && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (TastoModificatore(k->key())) return false;
    if (k->key() == Qt::Key_Delete)
      CommGestione_Click();
    else
      CommApri_Click();
    // The key still moves the current cell after the open.
    return isVisible() ? false : true;
  }
  return QDialog::eventFilter(o, e);
}

void GestioneSistemi::closeEvent(QCloseEvent* e) {
  if (inCorso_) {
    e->ignore();
    return;
  }
  MemorizzaPosizione(*this, stato_, kSinistra);
  QDialog::closeEvent(e);
}

}  // namespace zef
