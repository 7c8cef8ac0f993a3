#include "gui/conditions/editors/CondizAmbo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/conditions/editors/RitardiAmbiEstrazioni.h"
#include "core/state/Stato.h"
#include "gui/conditions/editors/PannelloStatistiche.h"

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
  auto* colonna = new QVBoxLayout;
  colonna->addWidget(Frame4);

  // The latest draw of the search and the gaps of its pairs, shown with the statistics.
  Frame5_ = new QGroupBox(QStringLiteral("Ritardo Ambo:"), this);
  Frame5_->setObjectName(QStringLiteral("Frame5"));
  auto* l5 = new QVBoxLayout(Frame5_);
  l5->setSpacing(0);
  for (int i = 0; i <= 15; ++i) {
    auto* l = new QLabel(Frame5_);
    l->setObjectName(QStringLiteral("LabelS%1").arg(i));
    LabelS_[static_cast<std::size_t>(i)] = l;
  }
  for (int i = 1; i <= 15; ++i) l5->addWidget(LabelS_[static_cast<std::size_t>(i)]);
  l5->addWidget(LabelS_[0]);
  Frame5_->hide();
  colonna->addWidget(Frame5_);
  colonna->addStretch();
  Laterale()->addLayout(colonna);

  Frame2_ = new QGroupBox(this);
  Frame2_->setObjectName(QStringLiteral("Frame2"));
  Label1_ = new QLabel(Frame2_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  (new QVBoxLayout(Frame2_))->addWidget(Label1_);
  Label4_ = new QLabel(
      QStringLiteral("Le statistiche sono calcolate solo\nsulle ultime 5000 estrazioni in gioco."),
      this);
  Label4_->setObjectName(QStringLiteral("Label4"));
  Label4_->hide();
  Frame2_->hide();

  PannelloStatistiche::Impostazioni o;
  o.primo = 1;
  o.ultimo = 1200;
  Pannello_ = new PannelloStatistiche(s, o, AreaStatistiche());
  Pannello_->setVisible(true);
  Pannello_->nuovaMisura = [this] { return MisuraRitardoAmbo(stato(), AmboScelto_); };
  Pannello_->distribuzione = [this](int v) -> std::optional<std::int64_t> {
    const auto& d = stato().distribuzioni.DistribRitardiAmbi;
    const auto a = static_cast<std::size_t>(AmboScelto_);
    if (a >= d.size() || v < 0 || static_cast<std::size_t>(v) >= d[a].size()) return std::nullopt;
    return d[a][static_cast<std::size_t>(v)];
  };
  AreaStatistiche()->layout()->addWidget(Frame2_);
  AreaStatistiche()->layout()->addWidget(Label4_);
  AreaStatistiche()->layout()->addWidget(Pannello_);
}

void CondizAmbo::CalcolaStatistiche() {
  Pannello_->CalcolaStatisticheArchivio();
  const UltimaEstrazioneAmbi u = RitardiAmbiUltimaEstrazione(stato());
  Label1_->setText(QString::fromStdString(u.Numeri));
  Frame2_->setTitle(QStringLiteral("Ultima Colonna di Ricerca ") + QString::fromStdString(u.Data));
  for (int i = 0; i <= 15; ++i) {
    const std::string nome =
        i == 0 ? "Tot. Ambi = " : d_.NomiRighe[static_cast<std::size_t>(i)].substr(8) + " = ";
    LabelS_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(
        nome + TestoNumeroSenzaCoda(u.Ritardi[static_cast<std::size_t>(i)])));
  }
  if (u.Tagliate) Label4_->show();
}

void CondizAmbo::MostraDistribuzione() { Pannello_->MostraDistribuzioneSistema(); }

void CondizAmbo::MostraPannelli(bool visibili) {
  Frame5_->setVisible(visibili);
  Frame2_->setVisible(visibili);
  if (!visibili) Label4_->hide();
}

void CondizAmbo::Option1_Click(int i) {
  AmboScelto_ = i;
  AggiornaStatistiche();
}

}  // namespace zef
