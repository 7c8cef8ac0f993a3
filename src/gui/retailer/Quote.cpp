#include "gui/retailer/Quote.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/printing/ImpostazioniStampa.h"
#include "core/retailer/Quote.h"
#include "core/state/Stato.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Twip.h"

namespace zef::gui {

namespace {
constexpr int kPosizione = 57;

int NumeriInGioco(const Stato& s) {
  int n = 0;
  for (int x = 1; x <= s.gioco.NumeriGioco && x <= 90; ++x)
    if (s.pronostico.StatoNumeri[static_cast<size_t>(x)] > 0) ++n;
  return n;
}
}  // namespace

Quote::Quote(Stato& s, QWidget* parent, std::int64_t colonne) : QDialog(parent), s_(s) {
  setWindowTitle(QStringLiteral("Quote:"));
  auto* cornice = new QGroupBox(QStringLiteral("Divisione in quote:"), this);
  auto* g = new QGridLayout(cornice);
  static const char* const kTesti[] = {"Dividi in quote da  =", "Costo del sistema :", "",
                                       "Costo  singole quote:", ""};
  for (int i = 0; i < 5; ++i) {
    Labba[i] = new QLabel(QString::fromUtf8(kTesti[i]), cornice);
    Labba[i]->setObjectName(QStringLiteral("Labba%1").arg(i));
  }
  Quotes = new QLineEdit(cornice);
  Quotes->setObjectName(QStringLiteral("Quotes"));
  Quotes->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" ?[0-9]*")), Quotes));
  HScrSequele2 = new QScrollBar(Qt::Horizontal, cornice);
  HScrSequele2->setObjectName(QStringLiteral("HScrSequele2"));
  g->addWidget(Labba[0], 0, 0);
  g->addWidget(Quotes, 0, 1);
  g->addWidget(HScrSequele2, 1, 0, 1, 2);
  g->addWidget(Labba[1], 2, 0);
  g->addWidget(Labba[2], 2, 1);
  g->addWidget(Labba[3], 3, 0);
  g->addWidget(Labba[4], 3, 1);
  for (int i : {2, 4}) Labba[i]->setStyleSheet(QStringLiteral("font-weight: bold"));
  auto* pulsanti = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    CommQuote[i] = new QPushButton(i == 0 ? QStringLiteral("OK") : QStringLiteral("Annulla"), this);
    CommQuote[i]->setObjectName(QStringLiteral("CommQuote%1").arg(i));
    connect(CommQuote[i], &QPushButton::clicked, this, [this, i] { CommQuote_Click(i); });
    pulsanti->addWidget(CommQuote[i]);
  }
  auto* help = new ImmagineHelp(this);
  pulsanti->addWidget(help);
  auto* v = new QVBoxLayout(this);
  v->addWidget(cornice);
  v->addLayout(pulsanti);
  setMinimumWidth(Pixel(5235));

  RipristinaPosizione(*this, s_, kPosizione);
  std::string costo;
  CostoDaDividere_ = CostoDaDividere(s_, NumeriInGioco(s_), &costo, colonne);
  Labba[2]->setText(QString::fromStdString(costo));
  connect(Quotes, &QLineEdit::textChanged, this, [this] { CalcolaCostoQuota(); });
  // Shares never set show as 1; they are stored when the user sets them.
  const std::int32_t quote = s_.stampa.QuoteSistema == 0 ? 1 : s_.stampa.QuoteSistema;
  Quotes->setText(QStringLiteral(" %1").arg(quote));
  CaricamentoQuote_ = true;
  HScrSequele2->setRange(1, 9999);
  HScrSequele2->setValue(std::clamp(quote, 1, 9999));
  CaricamentoQuote_ = false;
  connect(HScrSequele2, &QScrollBar::valueChanged, this, [this](int valore) {
    if (CaricamentoQuote_) return;
    ScegliQuoteSistema(s_, valore);
    Quotes->setText(QStringLiteral(" %1").arg(valore));
  });
}

void Quote::CalcolaCostoQuota() {
  if (CostoDaDividere_ == 0) return;
  if (Quotes->text().trimmed().isEmpty()) Quotes->setText(QStringLiteral("1"));
  bool ok = false;
  const qlonglong n = Quotes->text().trimmed().toLongLong(&ok);
  if (!ok) return;
  if (auto q = QuotaSingola(CostoDaDividere_, n))
    Labba[4]->setText(QString::fromStdString(TestoQuota(*q)));
}

void Quote::CommQuote_Click(int indice) {
  if (indice == 0) {
    CalcolaCostoQuota();
    bool ok = false;
    const qlonglong n = Quotes->text().trimmed().toLongLong(&ok);
    if (ok && n >= 0 && n <= 2147483647) ScegliQuoteSistema(s_, static_cast<std::int32_t>(n));
  }
  close();
}

void Quote::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  e->accept();
  QDialog::closeEvent(e);
}

void ApriQuote(Stato& s, QWidget* parent, std::int64_t colonne) {
  Quote q(s, parent, colonne);
  q.exec();
}

}  // namespace zef::gui
