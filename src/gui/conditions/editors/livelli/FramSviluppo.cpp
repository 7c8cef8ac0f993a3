#include "gui/conditions/editors/livelli/FramSviluppo.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {

FramSviluppo::FramSviluppo(Stato& s, QWidget* parent) : QFrame(parent), s_(s) {
  setObjectName(QStringLiteral("FramSviluppo"));
  setFrameShape(QFrame::Box);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  PictCalcolo_ = new QProgressBar(this);
  PictCalcolo_->setObjectName(QStringLiteral("PictCalcolo"));
  PictCalcolo_->setTextVisible(false);
  PictCalcolo_->setMaximumHeight(14);
  LabSegno_ = new QLabel(this);
  LabSegno_->setObjectName(QStringLiteral("LabSegno"));
  l->addWidget(PictCalcolo_);
  l->addWidget(LabSegno_);
  setFixedSize(170, 52);
  MostraColonne();
}

void FramSviluppo::Azzera() { PictCalcolo_->setValue(0); }

void FramSviluppo::Progresso(std::int64_t fatto, std::int64_t totale) {
  PictCalcolo_->setRange(0, 1000);
  PictCalcolo_->setValue(totale > 0 ? static_cast<int>(fatto * 1000 / totale) : 0);
  const auto& c = s_.colonne;
  const int64_t n = c.ColonneRidotte > 0 ? c.ColonneRidotte : c.ColonneCondizionate;
  LabSegno_->setText(QStringLiteral("Sistema") + QString::fromStdString(TestoNumeroSenzaCoda(n)));
}

void FramSviluppo::MostraColonne() {
  LabSegno_->setText(QStringLiteral("Sistema") +
                     QString::fromStdString(TestoNumeroSenzaCoda(s_.colonne.ColonneInMemoria)));
}

}  // namespace zef
