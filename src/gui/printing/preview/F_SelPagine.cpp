#include "gui/printing/preview/F_SelPagine.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/state/Stato.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/StampanteComandi.h"

namespace zef::gui {

namespace {

// The leading number of a text, 0 when there is none.
long long ValoreNumerico(const QString& t) {
  const QString s = t.trimmed();
  int i = 0;
  while (i < s.size() && s[i].isDigit()) ++i;
  return i == 0 ? 0 : s.left(std::min(i, 12)).toLongLong();
}

}  // namespace

F_SelPagine::F_SelPagine(StampanteComandi& cEasy, QWidget* parent)
    : QDialog(parent), cEasy_(cEasy) {
  setObjectName(QStringLiteral("F_SelPagine"));
  setWindowTitle(QStringLiteral("Seleziona pagine da stampare:"));
  auto* radice = new QVBoxLayout(this);
  auto* riga = new QHBoxLayout;
  riga->addWidget(new QLabel(QStringLiteral("Stampante  :")));
  Combo1 = new QComboBox;
  Combo1->setMinimumContentsLength(20);
  riga->addWidget(Combo1, 1);
  radice->addLayout(riga);

  Frame1 = new QGroupBox(QStringLiteral("Selezione pagine"));
  auto* f1 = new QVBoxLayout(Frame1);
  auto* opzioni = new QHBoxLayout;
  const char* testi[] = {"Usa un range", "Seleziona numeri"};
  for (int i = 0; i < 2; ++i) {
    Option1[i] = new QRadioButton(QString::fromUtf8(testi[i]));
    opzioni->addWidget(Option1[i]);
    connect(Option1[i], &QRadioButton::clicked, this, &F_SelPagine::VisualizzaFrameSelez);
  }
  Option1[0]->setChecked(true);
  f1->addLayout(opzioni);
  // The two frames share one place; one is visible at a time.
  auto* posto = new QStackedLayout;
  Frame2[0] = new QGroupBox;
  auto* g0 = new QGridLayout(Frame2[0]);
  const char* etichette[] = {"Da pagina :", "A pagina :"};
  for (int i = 0; i < 2; ++i) {
    g0->addWidget(new QLabel(QString::fromUtf8(etichette[i])), i, 0);
    Text1[i] = new QLineEdit;
    Text1[i]->installEventFilter(this);
    g0->addWidget(Text1[i], i, 1);
  }
  g0->setRowStretch(2, 1);
  Frame2[1] = new QGroupBox;
  auto* g1 = new QVBoxLayout(Frame2[1]);
  g1->addWidget(new QLabel(QStringLiteral("Numeri pagina")));
  List1 = new QListWidget;
  g1->addWidget(List1);
  LabNumSel = new QLabel(QStringLiteral("-"));
  g1->addWidget(LabNumSel);
  connect(List1, &QListWidget::itemChanged, this, &F_SelPagine::List1_Click);
  posto->addWidget(Frame2[0]);
  posto->addWidget(Frame2[1]);
  f1->addLayout(posto);
  radice->addWidget(Frame1, 1);

  auto* pulsanti = new QHBoxLayout;
  const char* comandi[] = {"CONFERMA", "CHIUDI"};
  for (int i = 0; i < 2; ++i) {
    Command1[i] = new QPushButton(QString::fromUtf8(comandi[i]));
    Command1[i]->setAutoDefault(false);
    pulsanti->addWidget(Command1[i]);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
  radice->addLayout(pulsanti);
  VisualizzaFrameSelez();
  resize(380, 360);
}

void F_SelPagine::Init(std::int32_t offX, std::int32_t offY) {
  LoadLstPagine();
  Combo1->clear();
  Combo1->addItems(ElencoStampanti());
  Combo1->setCurrentIndex(Combo1->findText(NomeStampanteCorrente()));
  Combo1->setEnabled(false);
  nOffX_ = offX;
  nOffY_ = offY;
}

void F_SelPagine::LoadLstPagine() {
  const std::int32_t n = cEasy_.cEasy().PagineTotAnteprima();
  QSignalBlocker b(List1);
  List1->clear();
  for (std::int32_t k = 1; k <= n; ++k) {
    auto* voce = new QListWidgetItem(QStringLiteral("Pagina ") +
                                     QStringLiteral("%1").arg(k, 7, 10, QLatin1Char(' ')));
    voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
    voce->setCheckState(Qt::Unchecked);
    List1->addItem(voce);
  }
  Text1[0]->setText(QStringLiteral("1"));
  Text1[1]->setText(QString::number(n));
  List1_Click();
}

void F_SelPagine::VisualizzaFrameSelez() {
  const bool range = Option1[0]->isChecked();
  Frame2[0]->setVisible(range);
  Frame2[1]->setVisible(!range);
}

void F_SelPagine::List1_Click() {
  int n = 0;
  for (int j = 0; j < List1->count(); ++j) n += List1->item(j)->checkState() == Qt::Checked;
  LabNumSel->setText(QStringLiteral("Pagine selezionate ") + QString::number(n));
}

bool F_SelPagine::VerificaCoerenza() {
  std::string messaggio;
  if (Option1[0]->isChecked()) {
    const long long da = ValoreNumerico(Text1[0]->text()), a = ValoreNumerico(Text1[1]->text());
    const std::int32_t n = cEasy_.cEasy().PagineTotAnteprima();
    if (da <= 0)
      messaggio = "Pagina DA non valida";
    else if (a < da)
      messaggio = "Pagina DA non può essere maggiore di Pagina A";
    else if (da > n)
      messaggio = "Pagina DA non valida le pagine totali sono " + std::to_string(n);
    else if (a > n)
      messaggio = "Pagina A non valida  le pagine totali sono " + std::to_string(n);
  } else {
    bool una = false;
    for (int j = 0; j < List1->count(); ++j) una |= List1->item(j)->checkState() == Qt::Checked;
    if (!una) messaggio = "Nessun numero di pagina è stato selezionato";
  }
  if (messaggio.empty()) return true;
  Stato& s = cEasy_.stato();
  if (s.avvisi) s.avvisi->Messaggio(windowTitle().toStdString(), messaggio, 48);
  return false;
}

void F_SelPagine::Stampa(const std::vector<std::int32_t>& pagine) {
  ultima_ = pagine;
  cEasy_.StampaPagine(pagine, nOffX_, nOffY_);
}

void F_SelPagine::StampaRange() {
  if (!VerificaCoerenza()) return;
  const auto da = static_cast<std::int32_t>(ValoreNumerico(Text1[0]->text()));
  const auto a = static_cast<std::int32_t>(ValoreNumerico(Text1[1]->text()));
  std::vector<std::int32_t> pagine;
  for (std::int32_t k = da; k <= a; ++k) pagine.push_back(k);
  Stampa(pagine);
}

void F_SelPagine::StampaConNumeri() {
  if (!VerificaCoerenza()) return;
  std::vector<std::int32_t> pagine;
  for (int j = 0; j < List1->count(); ++j)
    if (List1->item(j)->checkState() == Qt::Checked) pagine.push_back(j + 1);
  Stampa(pagine);
}

void F_SelPagine::Command1_Click(int indice) {
  if (indice == 1) {
    reject();
    return;
  }
  if (occupata_) return;
  occupata_ = true;
  Frame1->setEnabled(false);
  if (Option1[0]->isChecked())
    StampaRange();
  else
    StampaConNumeri();
  Frame1->setEnabled(true);
  occupata_ = false;
}

bool F_SelPagine::eventFilter(QObject* o, QEvent* e) {
  if ((o == Text1[0] || o == Text1[1]) && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
    if (k->key() == Qt::Key_Backspace) return false;
    const QString t = k->text();
    return !(t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9'));
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace zef::gui
