#include "gui/conditions/editors/CondizAmbata.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/editors/MisureArchivio.h"
#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/conditions/editors/PannelloStatistiche.h"

namespace zef {

// Below the controls under the board (twips from the board's bottom).
constexpr int kSottoLaGriglia = 1900;

CondizAmbata::CondizAmbata(Stato& s, QWidget* parent) : EditoreGriglia(s, Descrittore(), parent) {
  const int alto = Descrittore().grigliaTwips.bottom() + 1 + kSottoLaGriglia;
  Frame5_ = new QGroupBox(QStringLiteral("Ritardo Ambo:"), this);
  Frame5_->setObjectName(QStringLiteral("Frame5"));
  auto* g = new QGridLayout(Frame5_);
  g->setContentsMargins(6, 2, 6, 2);
  g->setVerticalSpacing(0);
  for (int i = 0; i <= 6; ++i) {
    auto* l = new QLabel(Frame5_);
    l->setObjectName(QStringLiteral("LabelS%1").arg(i));
    LabelS_[static_cast<std::size_t>(i)] = l;
    // The six numbers in two columns, the total last.
    if (i == 0)
      g->addWidget(l, 3, 0, 1, 2);
    else
      g->addWidget(l, (i - 1) % 3, (i - 1) / 3);
  }
  editori::Posiziona(Frame5_, 120, alto, 4600, 1250);
  Frame2_ = new QGroupBox(this);
  Frame2_->setObjectName(QStringLiteral("Frame2"));
  Label1_ = new QLabel(Frame2_);
  Label1_->setObjectName(QStringLiteral("Label1"));
  (new QVBoxLayout(Frame2_))->addWidget(Label1_);
  editori::Posiziona(Frame2_, 4800, alto, 3500, 950);
  Label4_ = new QLabel(
      QStringLiteral("Le statistiche sono calcolate solo\nsulle ultime 5000 estrazioni in gioco."),
      this);
  Label4_->setObjectName(QStringLiteral("Label4"));
  editori::Posiziona(Label4_, 4800, alto + 1000, 3500, 500);
  MostraUltimaEstrazione(false);
  if (auto* p = findChild<PannelloStatistiche*>()) {
    connect(p, &PannelloStatistiche::Visibilita, this,
            [this](bool aperto) { MostraUltimaEstrazione(aperto); });
    if (p->Aperto()) MostraUltimaEstrazione(true);
  }
  // After the archive search, the latest draw may be another.
  if (auto* cerca = findChild<QPushButton*>(QStringLiteral("Cancella6")))
    connect(cerca, &QPushButton::clicked, this, [this] { MostraUltimaEstrazione(true); });
}

void CondizAmbata::MostraUltimaEstrazione(bool visibile) {
  Frame2_->setVisible(visibile);
  Frame5_->setVisible(visibile);
  Label4_->setVisible(visibile);
  if (!visibile) return;
  const UltimaEstrazioneAmbata u = RitardiAmbataUltimaEstrazione(stato());
  Label1_->setText(QString::fromStdString(u.Numeri));
  Frame2_->setTitle(QStringLiteral("Ultima Colonna di Ricerca ") + QString::fromStdString(u.Data));
  for (int i = 0; i <= 6; ++i) {
    const std::string nome = i == 0 ? "Tot. Ambi = " : std::to_string(i) + "\u00b0 Ambata = ";
    LabelS_[static_cast<std::size_t>(i)]->setText(
        QString::fromUtf8(nome) +
        QString::fromStdString(TestoNumeroSenzaCoda(u.Ritardi[static_cast<std::size_t>(i)])));
  }
}

DescrittoreGriglia CondizAmbata::Descrittore() {
  DescrittoreGriglia d;
  d.finestra = QStringLiteral("CondizAmbata");
  CondizioniDalCatalogo(d);
  d.titolo = QStringLiteral("Ritardo Somma Ambata   (dell'ultima colonna vincente)");
  d.valoreDa = 0;
  d.valoreA = zef::Condizione(d.prima).UltimoMarcabile;
  d.righe = 21;
  d.colonne = 16;
  // The sums 1..300 fifteen to a row; 0 has no cell.
  d.valoreCella = [](int r, int c) { return 15 * (r - 1) + c; };
  // Larger than the design's 7245 x 4410 twips: 21 rows and 16 columns of readable digits.
  d.grigliaTwips = QRect(120, 0, 8160, 5670);
  d.codice = zef::Condizione(d.prima).CodiceFinestra;
  d.sviluppoConOgniTipo = true;
  d.larghezzaMin = 8700;
  d.larghezzaMax = 14500;
  d.altezzaMin = 10200;
  d.larghezzaCompatta = 8700;
  d.altezzaCompatta = 10200;
  d.pannelloTwips = QPoint(8400, 0);
  d.statisticheDa = 0;
  d.statisticheA = zef::Condizione(d.prima).UltimoMarcabile;
  d.misuraArchivio = MisuraArchivio;
  return d;
}

}  // namespace zef
