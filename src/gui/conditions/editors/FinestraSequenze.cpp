#include "gui/conditions/editors/FinestraSequenze.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "gui/conditions/editors/GrigliaCondizione.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {

// The outer heights of the design include the caption and the borders.
constexpr int kBordoTwips = 450;

int AltezzaInterna(int twips) { return std::max(0, Px(twips - kBordoTwips)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The help image: a click sends F1 to the window.
class ImmagineAiuto : public QLabel {
 public:
  explicit ImmagineAiuto(QWidget* padre) : QLabel(QStringLiteral("?"), padre) {
    setObjectName(QStringLiteral("ImageHelp"));
    setAlignment(Qt::AlignCenter);
    setFixedSize(22, 22);
    setStyleSheet(QStringLiteral(
        "QLabel { background: #ffffc0; border: 1px solid #808080; border-radius: 11px;"
        " font-weight: bold; color: #000080; }"));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &f1);
  }
};

}  // namespace

FinestraSequenze::FinestraSequenze(Stato& s, ModelloEditor::Opzioni opzioni, Misure m,
                                   QWidget* parent)
    : CorniceEditor(s, std::move(opzioni), parent), m_(m) {
  // The design's 8-point sans serif: the grids' captions are sized for it.
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  setFont(f);
  setFixedWidth(Px(m_.larghezza));
  setMinimumHeight(AltezzaInterna(m_.altezzaMinima));
  setProperty("ContestoAiuto", m_.contestoAiuto);

  framSviluppo_ = new QFrame(this);
  framSviluppo_->setObjectName(QStringLiteral("FramSviluppo"));
  framSviluppo_->setFrameStyle(QFrame::Box | QFrame::Plain);
  framSviluppo_->setFixedSize(Px(m_.tracciaCalcolo) + 12, 48);
  labelCalcolo_ = new QLabel(framSviluppo_);
  labelCalcolo_->setObjectName(QStringLiteral("LabelCalcolo"));
  labelCalcolo_->setGeometry(6, 5, Px(m_.tracciaCalcolo), 14);
  labelCalcolo_->setAutoFillBackground(true);
  labelCalcolo_->setStyleSheet(QStringLiteral("background: rgb(128, 255, 255);"));
  pictCalcolo_ = new QLabel(framSviluppo_);
  pictCalcolo_->setObjectName(QStringLiteral("PictCalcolo"));
  pictCalcolo_->setGeometry(6, 5, Px(30), 14);
  pictCalcolo_->setStyleSheet(QStringLiteral("background: rgb(0, 0, 160);"));
  labSegno_ = new QLabel(framSviluppo_);
  labSegno_->setObjectName(QStringLiteral("LabSegno"));
  labSegno_->setGeometry(6, 23, Px(m_.tracciaCalcolo), 19);
  labSegno_->setAlignment(Qt::AlignCenter);
  labSegno_->setStyleSheet(
      QStringLiteral("background: rgb(255, 224, 192); font-family: Arial; font-weight: bold;"));
  framSviluppo_->hide();

  aiuto_ = new ImmagineAiuto(this);

  pannello_ = new QWidget(this);
  pannello_->setObjectName(QStringLiteral("PannelloStatistiche"));
  pannello_->hide();
}

QPushButton* FinestraSequenze::NuovoPulsante(int i, const QString& testo, QWidget* padre) {
  auto* b = new QPushButton(testo, padre);
  b->setObjectName(QStringLiteral("Cancella%1").arg(i));
  b->setAutoDefault(false);
  cancella_[static_cast<size_t>(i)] = b;
  if (i == 2) connect(b, &QPushButton::clicked, this, [this] { PulsanteStatistiche(); });
  if (i == 6) {
    b->hide();
    connect(b, &QPushButton::clicked, this, [this] {
      MostraRicerca(stato(), this);
      CalcolaStatisticheArchivio();
    });
  }
  return b;
}

bool FinestraSequenze::PannelloVisibile() const { return !pannello_->isHidden(); }

void FinestraSequenze::Progresso(std::int64_t, std::int64_t) {
  const auto& ca = stato().calcolo;
  const int larghezza = std::clamp(static_cast<int>(ca.LarghezzaBarra), 0, m_.tracciaCalcolo);
  pictCalcolo_->setFixedWidth(std::max(1, Px(larghezza)));
  if (!ca.TestoSegno.empty() && stato().esecuzione.CalcoloInCorso == 1)
    labSegno_->setText(Q(ca.TestoSegno));
}

void FinestraSequenze::ConcludiApertura() {
  Stato& s = stato();
  if (s.opzioni.CalcoloImmediato == 1 && s.sviluppo.TipoSviluppo == 0) {
    framSviluppo_->show();
    labSegno_->setText(QStringLiteral("Sistema") +
                       Q(TestoNumeroSenzaCoda(s.colonne.ColonneInMemoria)));
  }
  if (s.sviluppo.TipoSviluppo == 0 && s.opzioni.ModoCondizioniSistema > 0 &&
      s.colonne.ColonneInMemoria > 0) {
    MostraDistribuzioneSistema();
    PulsanteStatistiche();
  }
}

bool FinestraSequenze::Ricalcola(const std::function<void()>& primaDelGiro,
                                 const std::function<void()>& dopoIlGiro) {
  if (!Modello().Modificato() || framSviluppo_->isHidden()) return false;
  Modello().RicalcoloImmediato(
      *this,
      [&] {
        if (primaDelGiro) primaDelGiro();
        stato().calcolo.LarghezzaBarra = 30;
        pictCalcolo_->setFixedWidth(Px(30));
        if (cancella_[6]) cancella_[6]->setEnabled(false);
      },
      [&] {
        // The count of the pass just ended, as the engine writes it while it runs.
        const DepositoColonne& d = stato().colonne;
        labSegno_->setText(QStringLiteral("Sistema") +
                           Q(TestoNumeroSenzaCoda(d.ColonneRidotte >= 1 ? d.ColonneRidotte
                                                                       : d.ColonneCondizionate)));
        Progresso(0, 0);
        if (cancella_[6]) cancella_[6]->setEnabled(true);
        if (dopoIlGiro) dopoIlGiro();
      });
  return true;
}

void FinestraSequenze::PulsanteStatistiche() {
  if (PannelloVisibile()) {
    if (cancella_[6]) cancella_[6]->hide();
    pannello_->hide();
    resize(width(), AltezzaInterna(m_.altezzaSenzaPannello));
    return;
  }
  if (cancella_[6]) cancella_[6]->show();
  CalcolaStatisticheArchivio();
  pannello_->show();
  if (AltezzaSegueIlPannello() && height() < AltezzaInterna(m_.altezzaPannello))
    resize(width(), AltezzaInterna(m_.altezzaPannello));
}

void FinestraSequenze::resizeEvent(QResizeEvent* e) { CorniceEditor::resizeEvent(e); }

void FinestraSequenze::keyPressEvent(QKeyEvent* e) {
  // F1 opens the help at the window's context; the help file lies outside the program.
  if (e->key() == Qt::Key_F1) {
    e->accept();
    return;
  }
  CorniceEditor::keyPressEvent(e);
}

}  // namespace zef
