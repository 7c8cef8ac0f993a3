#include "gui/systems/ColonneSulVideo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include "core/base/CartellaDati.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/RegistroComandi.h"
#include "gui/systems/GestioneSalva.h"
#include "gui/systems/GestioneUnione.h"
#include "gui/systems/ModelloColonneVideo.h"

namespace zef {

void ApriColonneSulVideo(KVZZefiranto& principale) {
  if (auto* aperta = principale.Finestre().Trova<gui::ColonneSulVideo>()) {
    aperta->raise();
    aperta->activateWindow();
    return;
  }
  QPointer<gui::ColonneSulVideo> w = &principale.Finestre().Ottieni<gui::ColonneSulVideo>(
      [&] { return new gui::ColonneSulVideo(principale.stato(), &principale); });
  KVZZefiranto* p = &principale;
  QObject::connect(w->ImageHelp, &ImmagineHelp::Cliccata, p,
                   [p] { p->Comandi().Esegui(QStringLiteral("Help")); });
  w->exec();
  // Closing releases the window: the next opening starts afresh.
  if (w) w->deleteLater();
}

namespace gui {

namespace {

constexpr int kLarghezza = 11970;
constexpr int kAltezzaMinima = 6325;
const QColor kCiano(0, 255, 255);
const QColor kVerde(0, 255, 0);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Caption or tooltip, place (left, top) in twips, of each toolbar button.
struct Tasto {
  const char* testo;
  const char* suggerimento;
  int left, top;
  QStyle::StandardPixmap icona;
};
const std::array<Tasto, 12> kTasti{{
    {"", " Modifica la colonnina evidenziata ", 120, 2440, QStyle::SP_FileDialogDetailedView},
    {"", " Elimina la colonnina evidenziata ", 120, 1840, QStyle::SP_TrashIcon},
    {"", " Inserisci una nuova colonnina ", 120, 3040, QStyle::SP_FileDialogNewFolder},
    {"", " Grafico vincite ", 4800, 950, QStyle::SP_FileDialogInfoView},
    {"", " Grafico vincite ", 4800, 1530, QStyle::SP_FileDialogListView},
    {"S. In Corso", " Visualizza  sistema in corso ", 120, 4320, QStyle::SP_CustomBase},
    {"", " Apri  ", 120, 40, QStyle::SP_DialogOpenButton},
    {"", " Salva ", 120, 640, QStyle::SP_DialogSaveButton},
    {"", " Salva col nome ", 120, 1240, QStyle::SP_DriveFDIcon},
    {"", " Spoglio ", 4800, 40, QStyle::SP_DialogApplyButton},
    {"", " Distribuzione vincite ", 4800, 2110, QStyle::SP_FileDialogContentsView},
    {"Chiudi", "", 120, 3720, QStyle::SP_CustomBase},
}};

void Posiziona(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(Pixel(left), Pixel(top), Pixel(width), Pixel(height));
}

}  // namespace

std::function<void(Stato&, QWidget*)> ColonneSulVideo::MostraGestioneUnione = zef::MostraGestioneUnione;

std::function<void(Stato&, QWidget*)> ColonneSulVideo::MostraGestioneSalva = [](Stato& s,
                                                                                QWidget* w) {
  GestioneSalva d(s, w);
  d.exec();
};

ColonneSulVideo::ColonneSulVideo(Stato& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
  setObjectName(QStringLiteral("ColonneSulVideo"));
  setWindowTitle(QStringLiteral("Colonne sul video:"));
  setModal(true);
  CreaControlli();
  Form_Load();
}

ColonneSulVideo::~ColonneSulVideo() {
  if (v_.VideoOccupato) QApplication::restoreOverrideCursor();
}

void ColonneSulVideo::CreaControlli() {
  setFixedWidth(Pixel(kLarghezza));
  setMinimumHeight(Pixel(kAltezzaMinima));
  resize(Pixel(kLarghezza), Pixel(7400));

  modello_ = new ModelloColonneVideo(v_, this);
  MSFlexGrid1 = new QTableView(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->setModel(modello_);
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(18);
  MSFlexGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Column 1 takes what column 0 leaves: the row texts are wide in any font.
  MSFlexGrid1->setColumnWidth(0, Pixel(600));
  MSFlexGrid1->setTextElideMode(Qt::ElideNone);
  QFont carattere = MSFlexGrid1->font();
  carattere.setPointSizeF(carattere.pointSizeF() * 0.9);
  MSFlexGrid1->setFont(carattere);
  MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
  Posiziona(MSFlexGrid1, 1250, 0, 3405, 7400 - 600);
  connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex&, const QModelIndex&) { EvidenziaCorrente(); });

  for (int i = 0; i < 12; ++i) {
    const Tasto& t = kTasti[static_cast<std::size_t>(i)];
    auto* b = new QPushButton(QString::fromUtf8(t.testo), this);
    b->setObjectName(QStringLiteral("TastiColViveo%1").arg(i));
    if (*t.suggerimento) b->setToolTip(QString::fromUtf8(t.suggerimento));
    if (t.icona != QStyle::SP_CustomBase) b->setIcon(style()->standardIcon(t.icona));
    Posiziona(b, t.left, t.top, 1000, 540);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { TastiColViveo_Click(i); });
    TastiColViveo[static_cast<std::size_t>(i)] = b;
  }

  FramCV = new QGroupBox(this);
  Posiziona(FramCV, 5890, 0, 4600, 2970);
  MSFCV = new QTableWidget(7, 7, FramCV);
  MSFCV->setObjectName(QStringLiteral("MSFCV"));
  MSFCV->horizontalHeader()->hide();
  MSFCV->verticalHeader()->hide();
  MSFCV->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFCV->setGeometry(Pixel(120), Pixel(240), Pixel(4300) + 4, Pixel(2680) + 4);
  FramCV->hide();

  const std::array<std::pair<int, const char*>, 6> pron{{{0, "Inser."},
                                                         {1, "Inserisci"},
                                                         {2, "Annulla"},
                                                         {3, "Stop"},
                                                         {5, "Can."},
                                                         {6, "Evidenzia"}}};
  for (auto [i, testo] : pron) {
    auto* b = new QPushButton(QString::fromUtf8(testo), this);
    b->setObjectName(QStringLiteral("Pron%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i = i] { Pron_Click(i); });
    Pron[static_cast<std::size_t>(i)] = b;
  }
  Posiziona(Pron[0], 5300, 600, 560, 300);
  Posiziona(Pron[5], 4800, 600, 480, 300);
  Posiziona(Pron[3], 4800, 2700, 1000, 300);
  Posiziona(Pron[1], 5890, 3000, 1800, 360);
  Posiziona(Pron[2], 7750, 3000, 1800, 360);
  for (int i : {0, 1, 2, 3, 5}) Pron[static_cast<std::size_t>(i)]->hide();

  Frame2 = new QGroupBox(QStringLiteral("Distribuzione  vincite"), this);
  Posiziona(Frame2, 4770, 3000, 6870, 7400 - 3650);
  MSFlexGrid2 = new QTableWidget(1, 7, Frame2);
  MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
  MSFlexGrid2->verticalHeader()->hide();
  MSFlexGrid2->setHorizontalHeaderLabels({QStringLiteral("Numeri"), QStringLiteral("Sei"),
                                          QStringLiteral("Cinque"), QStringLiteral("Quattro"),
                                          QStringLiteral("Tre"), QStringLiteral("Due"),
                                          QStringLiteral("Per%")});
  const std::array<int, 7> larghezze{550, 600, 900, 1150, 1150, 1150, 750};
  for (int c = 0; c < 7; ++c)
    MSFlexGrid2->setColumnWidth(c, Pixel(larghezze[static_cast<std::size_t>(c)]));
  Frame2->hide();

  Frame1 = new QGroupBox(QStringLiteral("Carica sistema"), this);
  Posiziona(Frame1, 1440, 600, 2895, 1935);
  Label1[0] = new QLabel(Frame1);
  Label1[0]->setGeometry(Pixel(120), Pixel(300), Pixel(2600), Pixel(800));
  Label1[1] = new QLabel(Frame1);
  Label1[1]->setGeometry(Pixel(120), Pixel(1200), Pixel(2600), Pixel(400));
  Frame1->hide();

  Frame3 = new QGroupBox(this);
  // Wider than its design place so that the check box's caption shows whole.
  Posiziona(Frame3, 6840, 240, 4500, 975);
  Check1 = new QCheckBox(QStringLiteral("Confronta il sistema con i capogiochi"), Frame3);
  Check1->setGeometry(Pixel(100), Pixel(300), Pixel(4300), Pixel(600));
  connect(Check1, &QCheckBox::toggled, this, [this](bool spunta) {
    v_.ConfrontaCapogiochi = spunta ? 1 : 0;
    v_.SvuotaRisultati();
  });
  for (int i = 0; i < 2; ++i) {
    Line2[static_cast<std::size_t>(i)] = new QFrame(this);
    Line2[static_cast<std::size_t>(i)]->setFrameShape(QFrame::HLine);
    Posiziona(Line2[static_cast<std::size_t>(i)], 5900, 500 + 400 * i, 940, 30);
  }
  Frame3->hide();
  for (QFrame* l : Line2) l->hide();

  Frame4 = new QGroupBox(QStringLiteral("Evidenzia Colonne:"), this);
  Posiziona(Frame4, 6840, 1320, 3375, 1335);
  Label1[3] = new QLabel(QStringLiteral("Dalla:"), Frame4);
  Label1[3]->setGeometry(Pixel(90), Pixel(330), Pixel(500), Pixel(300));
  Label1[2] = new QLabel(QStringLiteral("Alla:"), Frame4);
  Label1[2]->setGeometry(Pixel(1560), Pixel(330), Pixel(500), Pixel(300));
  for (int i = 0; i < 2; ++i) {
    auto* t = new QLineEdit(QStringLiteral("0"), Frame4);
    t->setObjectName(QStringLiteral("TextColUsc%1").arg(i));
    t->setGeometry(Pixel(i == 0 ? 600 : 2070), Pixel(300), Pixel(900), Pixel(330));
    t->installEventFilter(this);
    connect(t, &QLineEdit::textEdited, this, [this, i] { TextColUsc_Change(i); });
    TextColUsc[static_cast<std::size_t>(i)] = t;
  }
  Pron[6]->setParent(Frame4);
  Pron[6]->setGeometry(Pixel(600), Pixel(780), Pixel(2370), Pixel(400));

  InserisciModifica = new QLabel(this);
  Posiziona(InserisciModifica, 6480, 0, 2655, 240);
  InserisciModifica->setAutoFillBackground(true);
  ImageHelp = new ImmagineHelp(this);
  Posiziona(ImageHelp, 840, 5160, 315, 315);
}

void ColonneSulVideo::Form_Load() {
  v_ = StatoColonneVideo{};
  // A stored place that lies off the screen is not used.
  RipristinaPosizione(*this, stato_, 35);
  for (int r = 0; r < 7; ++r) {
    MSFCV->setRowHeight(r, Pixel(382));
    for (int c = 0; c < 7; ++c) {
      MSFCV->setColumnWidth(c, Pixel(610));
      const int n = 7 * r + c + 1;
      auto* cella = new QTableWidgetItem(n <= 48 ? QString::number(n) : QString());
      cella->setTextAlignment(Qt::AlignCenter);
      MSFCV->setItem(r, c, cella);
    }
  }
  MSFCV->item(6, 6)->setBackground(kVerde);
  if (stato_.colonne.ColonneInMemoria == 0) TastiColViveo[5]->hide();
  Check1->setChecked(true);
  v_.ConfrontaCapogiochi = 1;
}

void ColonneSulVideo::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (videoAttivato_) return;
  videoAttivato_ = true;
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void ColonneSulVideo::Form_Activate() {
  videoAttivato_ = true;
  TastiColViveo_Click(5);
}

void ColonneSulVideo::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int h = height() * kTwipPerPixel;
  MSFlexGrid1->setFixedHeight(Pixel(std::max(h - 600, 0)));
  Frame2->setFixedHeight(Pixel(std::max(h - 3650, 300)));
  MSFlexGrid2->setGeometry(Pixel(60), Pixel(240), Frame2->width() - Pixel(120),
                           Frame2->height() - Pixel(280));
}

// --- toolbar ---

void ColonneSulVideo::TastiColViveo_Click(int indice) {
  v_.VideoOccupato = 1;
  switch (indice) {
    case 5:
    case 6:
      ChiediSalvaModifiche(stato_, v_);
      if (v_.RispostaSalvataggio == 2) {
        v_.RispostaSalvataggio = 0;
        break;
      }
      if (indice == 5) {
        stato_.sistemi.SorgenteColonne = stato_.esecuzione.NomeSistema + ".cna";
      } else {
        stato_.sistemi.SorgenteColonne.clear();
        if (MostraGestioneUnione) MostraGestioneUnione(stato_, this);
      }
      PercorsoCaricamento();
      return;
    case 7:
      ChiediSalvaModifiche(stato_, v_);
      v_.RispostaSalvataggio = 0;
      break;
    case 8:
      ComandoSalvaColNome();
      break;
    case 1:
      ComandoElimina();
      break;
    case 11:
      ComandoChiudi();
      if (chiusa_) return;
      break;
    default:
      break;  // the commands of the charts, the board and the wins belong to their own features
  }
  CodaComune();
}

void ColonneSulVideo::CodaComune() {
  AggiornaIntervallo();
  v_.VideoOccupato = 0;
}

void ColonneSulVideo::AbilitaTastiera() {
  const bool inUso = v_.NomeSistemaVideo == stato_.esecuzione.NomeSistema;
  for (int i = 0; i <= 10; ++i) {
    bool si = true;
    if ((i == 3 || i == 4) && v_.ModoTabellone == 1) si = false;
    if ((i == 7 || i == 8) && inUso) si = false;
    TastiColViveo[static_cast<std::size_t>(i)]->setEnabled(si);
  }
}

void ColonneSulVideo::PercorsoCaricamento() {
  if (stato_.sistemi.SorgenteColonne.empty()) {
    CodaComune();
    return;
  }
  for (int i = 0; i <= 10; ++i) TastiColViveo[static_cast<std::size_t>(i)]->setEnabled(false);
  v_.SvuotaRisultati();
  MSFlexGrid1->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  v_.VideoOccupato = 1;
  CaricaSistemaVideo();
  MostraCapogiochi();
  MSFlexGrid1->show();
  MSFlexGrid1->setEnabled(true);
  QApplication::restoreOverrideCursor();
  v_.VideoOccupato = 0;
  if (v_.CodiceVideo != 99) {
    AbilitaTastiera();
    CodaComune();
    return;
  }
  // Refused (too many columns) or stopped by "Chiudi" or Escape: the window closes.
  v_.CodiceVideo = 0;
  v_.CaricamentoInCorso = 0;
  Chiudi();
}

void ColonneSulVideo::CaricaSistemaVideo() {
  for (int i = 0; i <= 10; ++i) TastiColViveo[static_cast<std::size_t>(i)]->setEnabled(false);
  const std::string sorgente = stato_.sistemi.SorgenteColonne;
  modello_->ImpostaCorrente({});
  Label1[0]->setText(Q(sorgente));
  Label1[1]->clear();
  Frame1->show();
  modello_->InizioRiscrittura();
  v_.CaricamentoInCorso = 1;
  CaricaColonneVideo(stato_, v_, sorgente, [this](std::int64_t r) {
    Label1[1]->setText(Q(Segno(r)));
    QCoreApplication::processEvents();
    return v_.CodiceVideo != 99;
  });
  modello_->FineRiscrittura();
  if (!v_.Titolo.empty()) setWindowTitle(Q(v_.Titolo));
  ElencaCapogiochi();
  ChiudiGrafico(4);
  Frame1->hide();
  if (v_.ColonneVideo() > 0) RigaSuCorrente(1);
  AbilitaTastiera();
}

void ColonneSulVideo::ComandoSalvaColNome() {
  stato_.esecuzione.TestoRisposta = v_.NomeSistemaVideo;
  if (MostraGestioneSalva) MostraGestioneSalva(stato_, this);
  if (SalvaColNomeVideo(stato_, v_)) {
    setWindowTitle(Q(v_.Titolo));
    AbilitaTastiera();
  }
}

void ColonneSulVideo::ComandoChiudi() {
  v_.ChiusuraVideo = 1;
  if (v_.CaricamentoInCorso == 1) {
    v_.CodiceVideo = 99;  // the load stops at its next yield and closes the window
    return;
  }
  v_.StatoCalcoloVideo = "Esci";
  v_.RispostaSalvataggio = 1;
  ChiediSalvaModifiche(stato_, v_);
  if (v_.RispostaSalvataggio == 0) {
    Chiudi();
    return;
  }
  v_.ChiusuraVideo = 0;
  v_.RispostaSalvataggio = 0;
}

void ColonneSulVideo::ComandoElimina() {
  MostraCapogiochi();
  if (v_.ColonneVideo() == 0) return;
  ChiudiGrafico(4);
  const int a = std::min(RigaCorrente(), FineSelezione());
  const int b = std::max(RigaCorrente(), FineSelezione());
  MSFlexGrid1->hide();
  modello_->ImpostaCorrente({});
  modello_->InizioRiscrittura();
  EliminaColonne(v_, a, b, stato_.gioco.NumeriGioco);
  modello_->FineRiscrittura();
  MSFlexGrid1->show();
  ElencaCapogiochi();
  if (v_.ColonneVideo() > 0) RigaSuCorrente(std::min(a, v_.ColonneVideo()));
  MostraRigaCorrente();
}

// --- board buttons used here ---

void ColonneSulVideo::Pron_Click(int indice) {
  switch (indice) {
    case 3:
      if (v_.StatoCalcoloVideo == "Avvio" || v_.VideoOccupato) {
        v_.StatoCalcoloVideo = "Esci";
      } else {
        ChiudiGrafico(4);
      }
      break;
    case 4:
      ChiudiGrafico(4);
      break;
    case 6: {
      const int da = ValoreTesto(TextColUsc[0]->text().toStdString());
      const int a = ValoreTesto(TextColUsc[1]->text().toStdString());
      if (da >= 1 && a >= da && a <= v_.ColonneVideo()) SelezionaRighe(da, a);
      break;
    }
    default:
      break;
  }
}

// --- panels ---

void ColonneSulVideo::ChiudiGrafico(int codice) {
  if (codice != 4) return;
  FramCV->hide();
  Frame2->hide();
  Pron[3]->hide();
  v_.StatoCalcoloVideo = "Esci";
  if (v_.GraficoTorta == 1) {
    v_.GraficoTorta = 0;
  } else {
    v_.ModoTabellone = 0;
    for (int i : {3, 4, 10}) TastiColViveo[static_cast<std::size_t>(i)]->setEnabled(true);
    Pron[5]->setEnabled(false);
    Pron[0]->setEnabled(false);
  }
  InserisciModifica->clear();
  InserisciModifica->setPalette(QPalette());
}

void ColonneSulVideo::ElencaCapogiochi() {
  const std::string titolo = zef::ElencaCapogiochi(v_, stato_.gioco.NumeriGioco);
  if (v_.ColonneVideo() == 0) return;
  if (v_.NumeroCapogiochi < 1) {
    NascondiCapogiochi();
    Frame3->hide();
    for (QFrame* l : Line2) l->hide();
    return;
  }
  Frame3->show();
  for (QFrame* l : Line2) l->show();
  if (!titolo.empty()) Frame3->setTitle(Q(titolo));
}

void ColonneSulVideo::MostraCapogiochi() {
  if (v_.NumeroCapogiochi >= 1 && Frame3->isHidden()) {
    Frame3->show();
    for (QFrame* l : Line2) l->show();
  }
}

void ColonneSulVideo::NascondiCapogiochi() {
  if (v_.NumeroCapogiochi > 0 && !Frame3->isHidden()) {
    Frame3->hide();
    for (QFrame* l : Line2) l->hide();
  }
}

void ColonneSulVideo::AggiornaIntervallo() {
  std::string dalla = TextColUsc[0]->text().toStdString();
  std::string alla = TextColUsc[1]->text().toStdString();
  zef::AggiornaIntervallo(dalla, alla, v_.ColonneVideo());
  TextColUsc[0]->setText(Q(dalla));
  TextColUsc[1]->setText(Q(alla));
}

// --- range boxes ---

bool ColonneSulVideo::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < 2; ++i) {
    if (o != TextColUsc[static_cast<std::size_t>(i)]) continue;
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      const QString t = k->text();
      if (t.size() != 1 || !t[0].isPrint()) {
        if (k->key() == Qt::Key_Backspace) digitazioneValida_ = true;
        return false;  // navigation and editing keys
      }
      const char c = t[0].toLatin1();
      digitazioneValida_ = TastoIntervalloAmmesso(c);
      if (c == ' ') {
        TextColUsc[static_cast<std::size_t>(i)]->setText(QStringLiteral("0"));
        return true;
      }
      return !digitazioneValida_;
    }
    if (e->type() == QEvent::FocusOut) TextColUsc_LostFocus(i);
  }
  return QDialog::eventFilter(o, e);
}

void ColonneSulVideo::TextColUsc_Change(int indice) {
  if (!digitazioneValida_) return;
  QLineEdit* t = TextColUsc[static_cast<std::size_t>(indice)];
  const QString corretto = Q(CorreggiTestoIntervallo(t->text().toStdString(), v_.ColonneVideo()));
  if (corretto != t->text()) t->setText(corretto);
}

void ColonneSulVideo::TextColUsc_LostFocus(int indice) {
  std::string dalla = TextColUsc[0]->text().toStdString();
  std::string alla = TextColUsc[1]->text().toStdString();
  LasciaIntervallo(indice, dalla, alla);
  TextColUsc[0]->setText(Q(dalla));
  TextColUsc[1]->setText(Q(alla));
}

// --- grid ---

int ColonneSulVideo::RigaCorrente() const {
  const QModelIndex i = MSFlexGrid1->currentIndex();
  return i.isValid() ? i.row() + 1 : 1;
}

int ColonneSulVideo::FineSelezione() const {
  const int corrente = RigaCorrente();
  const QItemSelection sel = MSFlexGrid1->selectionModel()->selection();
  for (const QItemSelectionRange& r : sel) {
    if (r.top() + 1 <= corrente && corrente <= r.bottom() + 1)
      return r.top() + 1 == corrente ? r.bottom() + 1 : r.top() + 1;
  }
  return corrente;
}

void ColonneSulVideo::SelezionaRighe(int da, int a) {
  if (v_.ColonneVideo() == 0) return;
  da = std::clamp(da, 1, v_.ColonneVideo());
  a = std::clamp(a, 1, v_.ColonneVideo());
  auto* sm = MSFlexGrid1->selectionModel();
  sm->setCurrentIndex(modello_->index(da - 1, 1), QItemSelectionModel::NoUpdate);
  QItemSelection sel(modello_->index(std::min(da, a) - 1, 0),
                     modello_->index(std::max(da, a) - 1, 1));
  sm->select(sel, QItemSelectionModel::ClearAndSelect);
  MSFlexGrid1->scrollTo(modello_->index(a - 1, 1));
}

void ColonneSulVideo::RigaSuCorrente(int r) {
  MSFlexGrid1->selectionModel()->setCurrentIndex(
      modello_->index(r - 1, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  EvidenziaCorrente();
}

void ColonneSulVideo::EvidenziaCorrente() {
  if (v_.CodiceVideo != 0) return;
  modello_->ImpostaCorrente(MSFlexGrid1->currentIndex());
}

void ColonneSulVideo::MostraRigaCorrente() {
  const QModelIndex i = MSFlexGrid1->currentIndex();
  if (i.isValid()) MSFlexGrid1->scrollTo(modello_->index(i.row(), 1));
}

QString ColonneSulVideo::TestoIntestazione() const {
  return modello_->headerData(1, Qt::Horizontal).toString();
}

QString ColonneSulVideo::TestoCella(int r, int c) const {
  return modello_->index(r - 1, c).data().toString();
}

void ColonneSulVideo::PreparaIntervallo() {
  zef::PreparaIntervallo(stato_, v_, RigaCorrente(), FineSelezione());
}

// --- closing ---

void ColonneSulVideo::reject() {
  // Escape: no save question; during a load it only stops the load, which then closes.
  v_.ChiusuraVideo = 1;
  if (v_.CaricamentoInCorso == 1) {
    v_.CodiceVideo = 99;
    return;
  }
  v_.StatoCalcoloVideo = "Esci";
  v_.RispostaSalvataggio = 0;
  Chiudi();
}

void ColonneSulVideo::closeEvent(QCloseEvent* e) {
  // The close box is refused while a load runs.
  if (!chiusa_ && v_.CaricamentoInCorso == 1) {
    e->ignore();
    return;
  }
  if (!chiusa_) {
    v_.ChiusuraVideo = 1;
    Chiudi();
  }
  e->accept();
}

void ColonneSulVideo::Chiudi() {
  if (chiusa_) return;
  chiusa_ = true;
  v_.StatoCalcoloVideo = "Esci";
  v_.ChiusuraVideo = 1;
  // The place is kept for the next opening, unless the window lies off the screen.
  MemorizzaPosizione(*this, stato_, 35, 2400);
  v_.ColonneLavoro.clear();
  v_.ColonneLavoro.shrink_to_fit();
  done(QDialog::Rejected);
}

}  // namespace gui
}  // namespace zef
