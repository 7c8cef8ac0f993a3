#include "gui/conditions/editors/CondizAmbo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace zef {

CondizAmbo::CondizAmbo(Stato& s, QWidget* parent)
    : CorniceIntervalli(s, EditoreRitardiAmbi(), parent) {
  auto* Frame4 = new QGroupBox(QStringLiteral("Statistiche sull'ambo.."), this);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  auto* g = new QGridLayout(Frame4);
  g->setSpacing(2);
  for (int i = 1; i <= 15; ++i) {
    const auto& nome = d_.NomiRighe[static_cast<std::size_t>(i)];
    auto* o = new QRadioButton(QString::fromStdString(nome.substr(nome.size() - 3)), Frame4);
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    Option1_[static_cast<std::size_t>(i)] = o;
    g->addWidget(o, (i - 1) % 8, (i - 1) / 8);
    connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }
  Option1_[1]->setChecked(true);
  Laterale()->addWidget(Frame4, 0, Qt::AlignTop);
}

void CondizAmbo::Option1_Click(int i) {
  AmboScelto_ = i;
  AggiornaStatistiche();
}

}  // namespace zef
