#include "gui/shell/PersonalizzaBarra.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zef {

PersonalizzaBarra::PersonalizzaBarra(const std::vector<ElementoBarra>& disposizione,
                                     QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Personalizza barra degli strumenti"));
  Elenco = new QListWidget(this);
  Elenco->setDragDropMode(QAbstractItemView::InternalMove);
  Elenco->setIconSize(QSize(24, 24));
  Elenco->setMinimumSize(320, 420);
  Su = new QPushButton(QStringLiteral("Sposta su"), this);
  Giu = new QPushButton(QStringLiteral("Sposta giù"), this);
  Ripristina = new QPushButton(QStringLiteral("Ripristina"), this);
  auto* bottoni = new QDialogButtonBox(this);
  bottoni->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  bottoni->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);

  auto* lato = new QVBoxLayout;
  lato->addWidget(Su);
  lato->addWidget(Giu);
  lato->addSpacing(12);
  lato->addWidget(Ripristina);
  lato->addStretch();
  auto* sopra = new QHBoxLayout;
  sopra->addWidget(Elenco, 1);
  sopra->addLayout(lato);
  auto* tutto = new QVBoxLayout(this);
  tutto->addLayout(sopra);
  tutto->addWidget(bottoni);

  connect(Su, &QPushButton::clicked, this, [this] { Sposta(-1); });
  connect(Giu, &QPushButton::clicked, this, [this] { Sposta(1); });
  connect(Ripristina, &QPushButton::clicked, this, &PersonalizzaBarra::RipristinaIniziale);
  connect(bottoni, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(bottoni, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Riempi(disposizione);
}

void PersonalizzaBarra::Riempi(const std::vector<ElementoBarra>& d) {
  Elenco->clear();
  for (const ElementoBarra& e : d) {
    if (e.indice < 1 || e.indice > BarraStrumenti::NumeroPulsanti) continue;
    const QString chiave = QString::fromLatin1(kVociBarra[e.indice].testo);
    auto* item = new QListWidgetItem(Elenco);
    if (chiave.isEmpty()) {
      item->setText(QStringLiteral("--- Separatore ---"));
    } else {
      item->setText(NomeInBarra(e.indice));
      item->setIcon(IconaBarra(chiave));
    }
    item->setData(Qt::UserRole, e.indice);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                   Qt::ItemIsDragEnabled);
    item->setCheckState(e.visibile ? Qt::Checked : Qt::Unchecked);
  }
  if (Elenco->count() > 0) Elenco->setCurrentRow(0);
}

std::vector<ElementoBarra> PersonalizzaBarra::Disposizione() const {
  std::vector<ElementoBarra> d;
  for (int r = 0; r < Elenco->count(); ++r) {
    const QListWidgetItem* item = Elenco->item(r);
    d.push_back({item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked});
  }
  return d;
}

void PersonalizzaBarra::Sposta(int passo) {
  const int r = Elenco->currentRow();
  const int dest = r + passo;
  if (r < 0 || dest < 0 || dest >= Elenco->count()) return;
  QListWidgetItem* item = Elenco->takeItem(r);
  Elenco->insertItem(dest, item);
  Elenco->setCurrentRow(dest);
}

void PersonalizzaBarra::RipristinaIniziale() {
  std::vector<ElementoBarra> d;
  for (int i = 1; i <= BarraStrumenti::NumeroPulsanti; ++i) d.push_back({i, true});
  Riempi(d);
}

}  // namespace zef
