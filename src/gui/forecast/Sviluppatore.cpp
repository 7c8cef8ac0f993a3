#include "gui/forecast/Sviluppatore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"

namespace zef {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Sviluppatore::Sviluppatore(Stato& stato, QWidget* parent) : QDialog(parent), s_(stato) {
  setObjectName(QStringLiteral("Sviluppatore"));
  setWindowTitle(QStringLiteral("Imposta sistema:"));
  setModal(true);
  auto* l = new QGridLayout(this);

  // Development.
  auto* fSviluppo = new QGroupBox(QStringLiteral("Sviluppo:"), this);
  auto* ls = new QGridLayout(fSviluppo);
  const char* opzioni[5] = {"  Integrale", " Garanzia 5", " Garanzia 4", " Garanzia 3",
                            " Garanzia 2"};
  auto* gruppo = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(opzioni[i]), fSviluppo);
    Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    gruppo->addButton(Option1[i], i);
    ls->addWidget(Option1[i], i, 0);
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
      m_->ScegliGaranzia(i);
      Mostra();
    });
  }
  ls->addWidget(new QLabel(QStringLiteral("Copertura del sistema %"), fSviluppo), 0, 1);
  HScroll1 = new QScrollBar(Qt::Horizontal, fSviluppo);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->setRange(BarraMinima, BarraMassima);
  HScroll1->setSingleStep(1);
  HScroll1->setPageStep(1);
  ls->addWidget(HScroll1, 1, 1);
  Text1 = new QLineEdit(fSviluppo);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setMaxLength(20);
  ls->addWidget(Text1, 2, 1);
  Check2 = new QCheckBox(QStringLiteral("Differenza  tra Colonne:"), fSviluppo);
  Check2->setObjectName(QStringLiteral("Check2"));
  ls->addWidget(Check2, 3, 1);
  VScroll1 = new QScrollBar(Qt::Vertical, fSviluppo);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->setRange(2, 6);
  VScroll1->setInvertedAppearance(true);  // the up arrow raises the value
  VScroll1->setFixedHeight(40);
  TexMR = new QLineEdit(fSviluppo);
  TexMR->setObjectName(QStringLiteral("TexMR"));
  TexMR->setReadOnly(true);
  TexMR->setMaximumWidth(40);
  auto* spin = new QHBoxLayout;
  spin->addWidget(TexMR);
  spin->addWidget(VScroll1);
  ls->addLayout(spin, 4, 1);
  Check3 = new QCheckBox(QStringLiteral("Sviluppo Ortogonale"), fSviluppo);
  Check3->setObjectName(QStringLiteral("Check3"));
  ls->addWidget(Check3, 5, 0);
  Combs = new QComboBox(fSviluppo);
  Combs->setObjectName(QStringLiteral("Combs"));
  Combs->setPlaceholderText(QStringLiteral("            Estratti"));
  for (const TipoOrtogonale& t : TipiOrtogonali) Combs->addItem(QString::fromUtf8(t.testo));
  ls->addWidget(Combs, 5, 1);
  l->addWidget(fSviluppo, 0, 0, 1, 2);

  // Run options.
  auto* fRicalcolo = new QGroupBox(QStringLiteral("Ricalcolo automatico:"), this);
  auto* lr = new QVBoxLayout(fRicalcolo);
  Check8 = new QCheckBox(QStringLiteral("Calcolo Immediato:"), fRicalcolo);
  Check8->setObjectName(QStringLiteral("Check8"));
  OptImmediato = new QRadioButton(QStringLiteral("Calcolo Reale"), fRicalcolo);
  OptImmediato->setObjectName(QStringLiteral("OptImmediato"));
  OptImmediato->setChecked(true);
  lr->addWidget(Check8);
  lr->addWidget(OptImmediato);
  l->addWidget(fRicalcolo, 1, 0);

  auto* fOpzioni = new QGroupBox(this);
  auto* lo = new QVBoxLayout(fOpzioni);
  Check7 = new QCheckBox(QStringLiteral("Mescola le Colonne dello Sviluppo:"), fOpzioni);
  Check4 = new QCheckBox(QStringLiteral("Salva le Colonne insieme al sistema:"), fOpzioni);
  Check5 = new QCheckBox(QStringLiteral("Avvisa alla fine del calcolo"), fOpzioni);
  Check1 = new QCheckBox(QStringLiteral("Visualizza finestra: condizioni sul sistema."), fOpzioni);
  Check7->setObjectName(QStringLiteral("Check7"));
  Check4->setObjectName(QStringLiteral("Check4"));
  Check5->setObjectName(QStringLiteral("Check5"));
  Check1->setObjectName(QStringLiteral("Check1"));
  auto* suoni = new QHBoxLayout;
  auto* gSuoni = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    Option2[i] = new QRadioButton(i == 0 ? QStringLiteral("B 1") : QStringLiteral("B 2"), fOpzioni);
    Option2[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
    gSuoni->addButton(Option2[i], i);
    suoni->addWidget(Option2[i]);
    connect(Option2[i], &QRadioButton::clicked, this, [this, i] { m_->Option2_Click(i); });
  }
  lo->addWidget(Check7);
  lo->addWidget(Check4);
  lo->addWidget(Check5);
  lo->addLayout(suoni);
  lo->addWidget(Check1);
  auto* gSchedine = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    OptItaEst[i] = new QRadioButton(
        i == 0 ? QStringLiteral("Stampa Schedine Italiane") : QStringLiteral("Stampa Schedine"),
        fOpzioni);
    OptItaEst[i]->setObjectName(QStringLiteral("OptItaEst_%1").arg(i));
    gSchedine->addButton(OptItaEst[i], i);
    lo->addWidget(OptItaEst[i]);
    connect(OptItaEst[i], &QRadioButton::clicked, this, [this, i] { m_->OptItaEst_Click(i); });
  }
  l->addWidget(fOpzioni, 1, 1, 2, 1);

  auto* fCosto = new QGroupBox(QStringLiteral("Costo della colonna:"), this);
  auto* lc = new QHBoxLayout(fCosto);
  CmdCosto = new QPushButton(fCosto);
  CmdCosto->setObjectName(QStringLiteral("CmdCosto"));
  CmdCosto->installEventFilter(this);
  lc->addWidget(CmdCosto);
  lc->addWidget(new QLabel(QStringLiteral("Euro"), fCosto));
  lc->addWidget(new QLabel(QStringLiteral("+ -"), fCosto));
  l->addWidget(fCosto, 2, 0);

  auto* concorso = new QHBoxLayout;
  concorso->addWidget(new QLabel(QStringLiteral("Concorso N."), this));
  TexNumConcorso = new QLineEdit(this);
  TexNumConcorso->setObjectName(QStringLiteral("TexNumConcorso"));
  TexNumConcorso->setMaxLength(3);
  // Digits only: nothing else reaches the number.
  TexNumConcorso->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
  concorso->addWidget(TexNumConcorso);
  l->addLayout(concorso, 3, 0);

  auto* bottoni = new QHBoxLayout;
  CalcSviluppo[0] = new QPushButton(QStringLiteral("Annulla"), this);
  CalcSviluppo[1] = new QPushButton(QStringLiteral("OK"), this);
  CalcSviluppo[0]->setObjectName(QStringLiteral("CalcSviluppo0"));
  CalcSviluppo[1]->setObjectName(QStringLiteral("CalcSviluppo1"));
  CalcSviluppo[1]->setDefault(true);
  bottoni->addStretch();
  bottoni->addWidget(CalcSviluppo[0]);
  bottoni->addWidget(CalcSviluppo[1]);
  l->addLayout(bottoni, 4, 0, 1, 2);
  connect(CalcSviluppo[0], &QPushButton::clicked, this, &QDialog::reject);
  connect(CalcSviluppo[1], &QPushButton::clicked, this, &QDialog::accept);

  // The opening: the working copies and what it fixes at once.
  m_ = std::make_unique<ImpostazioneSistema>(s_);
  RipristinaPosizione(*this, s_, 29);

  connect(Check1, &QCheckBox::clicked, this, [this](bool v) {
    m_->Check1_Click(v);
    Mostra();
  });
  connect(Check2, &QCheckBox::clicked, this, [this](bool v) {
    m_->Check2_Click(v);
    Mostra();
  });
  connect(Check3, &QCheckBox::clicked, this, [this](bool v) {
    m_->Check3_Click(v);
    Mostra();
  });
  connect(Check4, &QCheckBox::clicked, this, [this](bool v) { m_->Check4_Click(v); });
  connect(Check5, &QCheckBox::clicked, this, [this](bool v) {
    m_->Check5_Click(v);
    Mostra();
  });
  connect(Check7, &QCheckBox::clicked, this, [this](bool v) { m_->Check7_Click(v); });
  connect(Check8, &QCheckBox::clicked, this, [this](bool v) {
    m_->Check8_Click(v);
    Mostra();
  });
  connect(Combs, &QComboBox::currentIndexChanged, this, [this](int p) {
    if (!mostrando_) m_->Combs_Click(p);
  });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    if (mostrando_) return;
    m_->VScroll1_Change(v);
    TexMR->setText(QString::number(m_->Differenza));
  });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    if (mostrando_) return;
    m_->HScroll1_Change(v);
    mostrando_ = true;
    Text1->setText(Q(m_->Copertura));
    mostrando_ = false;
  });
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (mostrando_) return;
    m_->Text1_Change(t.toStdString());
    mostrando_ = true;
    HScroll1->setValue(m_->Barra);
    mostrando_ = false;
  });
  connect(TexNumConcorso, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (mostrando_) return;
    m_->TexNumConcorso_Change(t.toStdString());
    if (Q(m_->TestoConcorso) != t) {
      mostrando_ = true;
      TexNumConcorso->setText(Q(m_->TestoConcorso));
      mostrando_ = false;
    }
  });
  Mostra();
}

Sviluppatore::~Sviluppatore() = default;

void Sviluppatore::Mostra() {
  mostrando_ = true;
  const ImpostazioneSistema& m = *m_;
  // Greyed out, the guarantees say which choice took them away.
  const QString perche =
      m.OpzioniAbilitate ? QString()
      : m.Check3         ? QStringLiteral("Non disponibile con lo Sviluppo Ortogonale spuntato.")
      : m.Check2         ? QStringLiteral("Non disponibile con la Differenza tra Colonne spuntata.")
                         : QString();
  for (int i = 0; i < 5; ++i) {
    Option1[i]->setChecked(m.OpzioneScelta == i);
    Option1[i]->setEnabled(m.OpzioniAbilitate);
    Option1[i]->setToolTip(perche);
    Option1[i]->setStatusTip(perche);
  }
  HScroll1->setValue(m.Barra);
  HScroll1->setEnabled(m.CoperturaAbilitata);
  if (Text1->text() != Q(m.Copertura)) Text1->setText(Q(m.Copertura));
  Text1->setEnabled(m.CoperturaAbilitata);
  Check2->setChecked(m.Check2);
  Check2->setEnabled(m.Check2Abilitato);
  VScroll1->setValue(m.Differenza);
  VScroll1->setEnabled(m.SpinnerAbilitato);
  TexMR->setText(QString::number(m.Differenza));
  TexMR->setEnabled(m.SpinnerAbilitato);
  Check3->setChecked(m.Check3);
  Check3->setEnabled(m.Check3Abilitato);
  Combs->setCurrentIndex(m.PosizioneLista);
  Combs->setEnabled(m.CombsAbilitato);
  Check8->setChecked(m.Check8);
  OptImmediato->setEnabled(m.OptImmediatoAbilitato);
  OptImmediato->setChecked(true);
  Check7->setChecked(m.Check7 || m.Mescola == 1);
  Check4->setChecked(m.Check4 || m.SalvaColonne == 1);
  Check5->setChecked(m.AvvisoFine == 1);
  Option2[m.SuonoFine == 1 ? 1 : 0]->setChecked(true);
  Option2[0]->setEnabled(m.SuoniAbilitati);
  Option2[1]->setEnabled(m.SuoniAbilitati);
  Check1->setChecked(m.Check1);
  Check1->setEnabled(m.Check1Abilitato);
  OptItaEst[m.TipoSchedina == 1 ? 1 : 0]->setChecked(true);
  CmdCosto->setText(Q(m.TestoPrezzo()));
  if (TexNumConcorso->text() != Q(m.TestoConcorso)) TexNumConcorso->setText(Q(m.TestoConcorso));
  mostrando_ = false;
}

bool Sviluppatore::eventFilter(QObject* o, QEvent* e) {
  if (o == CmdCosto) {
    if (e->type() == QEvent::MouseButtonRelease) {
      auto* me = static_cast<QMouseEvent*>(e);
      if (me->button() == Qt::LeftButton || me->button() == Qt::RightButton) {
        m_->CmdCosto(me->button() == Qt::LeftButton);
        CmdCosto->setText(Q(m_->TestoPrezzo()));
      }
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(e);
      if ((ke->modifiers() & Qt::KeypadModifier) &&
          (ke->key() == Qt::Key_Plus || ke->key() == Qt::Key_Minus)) {
        m_->CmdCosto(ke->key() == Qt::Key_Plus);
        CmdCosto->setText(Q(m_->TestoPrezzo()));
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

void Sviluppatore::done(int r) {
  MemorizzaPosizione(*this, s_, 29);
  if (r == QDialog::Accepted) {
    m_->TexNumConcorso_Change(TexNumConcorso->text().toStdString());
    sceltaCambiata_ = m_->Conferma();
  }
  QDialog::done(r);
}

}  // namespace zef
