#include "gui/statistics/StatAnalisi3.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "core/archive/StatisticheArchivio.h"
#include "core/state/Stato.h"
#include "gui/platform/FiguraCondivisa.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/statistics/StatEsportaPronostico.h"

namespace zef::gui {

StatAnalisi3::StatAnalisi3(Stato& s, QWidget* parent)
    : FinestraStatistiche(s, parent, QStringLiteral("StatAnalisi3"),
                          QStringLiteral("Frequenza Numeri in Cicli:"),
                          {QStringLiteral("Val"), QStringLiteral("Cicli\nConsecutivi"),
                           QStringLiteral("Cicli\nConsecutivi Max"),
                           QStringLiteral("Cicli\nUsciti"), QStringLiteral("Cicli\nnon Usciti")},
                          {600, 1100, 1500, 1000, 1400}, 250) {
  FramFrequenza->setTitle(QStringLiteral("Frequenza Numeri in Cicli:"));
  Frame1 = new RiquadroCondiviso(QStringLiteral("Imposta Ciclo:"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Combo1 = new QComboBox(Frame1);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  for (int k = 1; k <= 100; ++k) Combo1->addItem(QString::number(k));
  Combo1->setCurrentIndex(7);
  auto* l = new QVBoxLayout(Frame1);
  l->addWidget(Combo1);
  const QString testi[2] = {QStringLiteral("Caldi"), QStringLiteral("Freddi")};
  auto* viste = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(testi[i], this);
    b->setObjectName(QStringLiteral("CommCalFre_%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { CommCalFre_Click(i); });
    CommCalFre[static_cast<std::size_t>(i)] = b;
    viste->addWidget(b);
  }
  ImageHelp = new ImmagineHelp(this);
  ColonnaDestra()->insertWidget(0, Frame1);
  ColonnaDestra()->insertLayout(1, viste);
  ColonnaDestra()->addWidget(ImageHelp, 0, Qt::AlignHCenter);
  MSFrequenza->horizontalHeader()->setMinimumHeight(36);
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  ComandiF[1]->setEnabled(true);
  CommCalFre_Click(0);
  resize(std::max(587, sizeHint().width()), 526);
}

void StatAnalisi3::Combo1_Click() {
  richiesta_ = Combo1->currentText().toInt();
  Calcola();
}

void StatAnalisi3::CommCalFre_Click(int indice) {
  TipoNumeri = indice;
  for (int i = 0; i < 2; ++i)
    CommCalFre[static_cast<std::size_t>(i)]->setStyleSheet(
        i == indice ? QStringLiteral("QPushButton { background-color: rgb(0,255,255); }")
                    : QString());
  Calcola();
}

void StatAnalisi3::Calcola() {
  const FrequenzaCicli f = CalcolaFrequenzaCicli(s_, richiesta_, TipoNumeri == 1);
  LunghezzaCiclo = f.Lunghezza;
  // Fewer draws than the length: the list shows the length used (none without draws).
  Combo1->setCurrentIndex(f.Lunghezza - 1);
  std::vector<std::vector<std::string>> righe;
  for (int n = 1; n <= 48; ++n) {
    const CicliNumero& c = f.Numeri[static_cast<std::size_t>(n)];
    righe.push_back({TestoIntero(n), std::to_string(c.Consecutivi),
                     std::to_string(c.ConsecutiviMax), std::to_string(c.Usciti),
                     std::to_string(c.NonUsciti)});
  }
  Riempi(std::move(righe), -1);
}

TitoloStatistiche StatAnalisi3::Titolo() const {
  TitoloStatistiche t{RapportoStatistiche::Cicli, TipoNumeri};
  t.lunghezzaCiclo = LunghezzaCiclo;
  return t;
}

void StatAnalisi3::EsportaInPronostico() { MostraEsportaPronostico(s_, this, Griglia()); }

}  // namespace zef::gui
