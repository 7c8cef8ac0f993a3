#include "gui/conditions/editors/picchetto/PicchettoS.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/Notifiche.h"
#include "core/state/Stato.h"
#include "gui/conditions/editors/picchetto/EditorValore.h"
#include "gui/platform/IconeStile.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {

constexpr int kPosizione = 99;  // 100 holds the top edge
const QColor kCiano(0, 255, 255), kRosso(255, 0, 0);

// The value cell of number n: row (n - 1) mod 10 of column 2 ((n - 1) div 10) + 1.
int RigaDi(int n) { return (n - 1) % 10; }
int ColonnaDi(int n) { return 2 * ((n - 1) / 10) + 1; }
int NumeroDi(int riga, int colonna) { return 10 * (colonna / 2) + riga + 1; }

}  // namespace

PicchettoS::PicchettoS(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("PicchettoS"));
  setWindowTitle(QStringLiteral("Generazione e inserimento Picchetto"));
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose, false);

  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  for (int i = 1; i <= NumeroPicchetti; ++i)
    TabStrip1->addTab(i < 10 ? QStringLiteral("  %1").arg(i) : QStringLiteral(" %1").arg(i));
  Picchetto90 = GrigliaElenco(
      this, {.nome = QStringLiteral("Picchetto90"), .righe = 10, .colonne = 10, .barre = false});
  Picchetto90->installEventFilter(this);
  Text1 = new EditorValore(Picchetto90);
  Text1->installEventFilter(this);

  auto* Frame1 = new QGroupBox(QStringLiteral("Generazione del picchetto:"), this);
  auto* lf = new QVBoxLayout(Frame1);
  const char* opzioni[5] = {"Usciti", "Frequenza", "Ritardo", "Ritardo Massimo", "Ciclo"};
  for (int i = 0; i < 5; ++i) {
    OptGenerazione[static_cast<size_t>(i)] =
        new QRadioButton(QString::fromUtf8(opzioni[i]), Frame1);
    OptGenerazione[static_cast<size_t>(i)]->setObjectName(
        QStringLiteral("OptGenerazione%1").arg(i));
    lf->addWidget(OptGenerazione[static_cast<size_t>(i)]);
  }
  OptGenerazione[0]->setChecked(true);
  auto crea = [this](int i, const QString& testo, const QString& suggerimento, QWidget* padre) {
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QStringLiteral("Cancella%1").arg(i));
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    connect(b, &QPushButton::clicked, this, [this, i] { Cancella_Click(i); });
    Cancella[static_cast<size_t>(i)] = b;
    return b;
  };
  lf->addWidget(crea(2, QStringLiteral("Inserisci"), {}, Frame1));
  crea(0, QStringLiteral("Annulla"), QStringLiteral("  Annulla modifiche apportate  "), this);
  crea(1, QStringLiteral("OK"), QStringLiteral("  Salva modifiche apportate  "), this);
  crea(3, {}, QStringLiteral(" Azzera picchetto  "), this)
      ->setIcon(IconaStandard(this, QStyle::SP_DialogResetButton));
  crea(6, {}, QStringLiteral("  Impostazione di ricerca dell'archivio  "), this)
      ->setIcon(IconaStandard(this, QStyle::SP_FileDialogContentsView));

  auto* destra = new QVBoxLayout;
  destra->addWidget(Frame1);
  destra->addStretch();
  auto* icone = new QHBoxLayout;
  icone->addWidget(Cancella[3]);
  icone->addWidget(Cancella[6]);
  destra->addLayout(icone);
  destra->addWidget(Cancella[1]);
  destra->addWidget(Cancella[0]);
  auto* sinistra = new QVBoxLayout;
  sinistra->setSpacing(0);
  sinistra->addWidget(TabStrip1);
  sinistra->addWidget(Picchetto90);
  auto* l = new QHBoxLayout(this);
  l->addLayout(sinistra);
  l->addLayout(destra);

  connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) {
    if (i >= 0) TabStrip1_Click(i);
  });
  connect(Picchetto90, &QTableWidget::currentCellChanged, this,
          [this](int riga, int colonna, int rigaPrima, int colonnaPrima) {
            if (auto* it = Picchetto90->item(rigaPrima, colonnaPrima);
                it && CellaValore(colonnaPrima))
              it->setBackground(QBrush());
            if (auto* it = Picchetto90->item(riga, colonna); it && CellaValore(colonna))
              it->setBackground(kCiano);
          });
  connect(Picchetto90, &QTableWidget::cellClicked, this, [this](int riga, int colonna) {
    // The click takes the cell through the editor, which gives it its accepted form.
    if (auto* it = Picchetto90->item(riga, colonna); it && CellaValore(colonna))
      Text1->setText(it->text());
  });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Accetta(); });
  connect(Text1, &EditorValore::Accettato, this, [this] {
    PicchettoModificato = true;
    Accetta();
  });

  RipristinaPosizione(*this, s_, kPosizione);
  PreparaGriglia();
  prima_ = RileggiPicchetti(s_);
  PicchettoInGriglia();
  Picchetto90->setCurrentCell(0, 1);
}

void PicchettoS::PreparaGriglia() {
  for (int c = 0; c < 10; ++c) Picchetto90->setColumnWidth(c, Pixel(CellaValore(c) ? 1000 : 600));
  for (int r = 0; r < 10; ++r) Picchetto90->setRowHeight(r, Pixel(400));
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) {
      auto* it = new QTableWidgetItem;
      const int n = NumeroDi(r, c);
      if (CellaValore(c)) {
        it->setForeground(kRosso);
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      } else {
        it->setTextAlignment(Qt::AlignCenter);
        if (n <= 48) it->setText(QString::number(n));
      }
      Picchetto90->setItem(r, c, it);
    }
  Picchetto90->setFixedSize(Pixel(5 * 1600) + 2 * Picchetto90->frameWidth(),
                            Pixel(10 * 400) + 2 * Picchetto90->frameWidth());
}

void PicchettoS::PicchettoInGriglia() {
  const auto& v = s_.condizioni.ValoriPicchetti[static_cast<size_t>(PicchettoCorrente)];
  for (int n = 1; n <= 48; ++n)
    Picchetto90->item(RigaDi(n), ColonnaDi(n))
        ->setText(QString::fromStdString(TestoCentesimi(v[static_cast<size_t>(n)])));
}

void PicchettoS::GrigliaInPicchetto() {
  auto v = s_.condizioni.ValoriPicchetti[static_cast<size_t>(PicchettoCorrente)];
  for (int n = 1; n <= 48; ++n)
    v[static_cast<size_t>(n)] =
        CentesimiDaTesto(Picchetto90->item(RigaDi(n), ColonnaDi(n))->text().toStdString());
  ImpostaPicchetto(s_, PicchettoCorrente, v);
}

void PicchettoS::Accetta() {
  const int r = Picchetto90->currentRow(), c = Picchetto90->currentColumn();
  if (r < 0 || !CellaValore(c) || NumeroDi(r, c) > 48) return;
  Picchetto90->item(r, c)->setText(
      QString::fromStdString(AccettaValore(Text1->text().toStdString())));
}

void PicchettoS::GeneraPicchetto() {
  const int metodo = static_cast<int>(std::find_if(OptGenerazione.begin(), OptGenerazione.end(),
                                                   [](QRadioButton* b) { return b->isChecked(); }) -
                                      OptGenerazione.begin());
  const auto testi = zef::GeneraPicchetto(s_, static_cast<MetodoGenerazione>(metodo % 5));
  if (!testi) return;
  for (int n = 1; n <= std::min(48, s_.gioco.NumeriGioco); ++n)
    Picchetto90->item(RigaDi(n), ColonnaDi(n))
        ->setText(QString::fromStdString((*testi)[static_cast<size_t>(n)]));
}

void PicchettoS::Cancella_Click(int indice) {
  switch (indice) {
    case 0:
      PicchettoModificato = false;
      close();
      break;
    case 1:
      PicchettoModificato = true;
      close();
      break;
    case 2:
      PicchettoModificato = true;
      GeneraPicchetto();
      break;
    case 3: {
      for (int n = 1; n <= 48; ++n)
        Picchetto90->item(RigaDi(n), ColonnaDi(n))->setText(QStringLiteral("0"));
      auto v = s_.condizioni.ValoriPicchetti[static_cast<size_t>(PicchettoCorrente)];
      for (int n = 1; n <= std::clamp(s_.gioco.NumeriGioco, 1, 90); ++n)
        v[static_cast<size_t>(n)] = 0;
      ImpostaPicchetto(s_, PicchettoCorrente, v);
      PicchettoModificato = true;
      break;
    }
    case 6:
      MostraRicerca(s_, this);
      GeneraPicchetto();
      break;
    default:
      break;
  }
}

void PicchettoS::TabStrip1_Click(int indice) {
  Text1->hide();
  GrigliaInPicchetto();
  PicchettoCorrente = std::clamp(indice + 1, 1, NumeroPicchetti);
  TabStrip1->setCurrentIndex(PicchettoCorrente - 1);
  PicchettoInGriglia();
}

bool PicchettoS::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == Picchetto90 && !k->text().isEmpty() && k->text()[0].isPrint()) {
      // A key opens the editor on a value cell; the key itself is not typed.
      Text1->hide();
      const int r = Picchetto90->currentRow(), c = Picchetto90->currentColumn();
      if (CellaValore(c) && NumeroDi(r, c) <= 48) Text1->Apri();
      return true;
    }
    if (o == Text1 && k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9) PicchettoModificato = true;
  }
  return QDialog::eventFilter(o, e);
}

void PicchettoS::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  if (PicchettoModificato) {
    bool salvato = false;
    {
      // The grid's values and their compaction are one change of the tables: told once.
      const Raccolta una(s_.notifiche);
      GrigliaInPicchetto();
      salvato = SalvaPicchetti(s_);
    }
    if (!salvato && s_.avvisi)
      s_.avvisi->Messaggio(
          "Picchetto non salvato:", "Impossibile scrivere il file picchetto\\picchetto.txt.", 48);
  } else {
    // Nothing to save: the tables go back to what they held before the window read its file.
    RipristinaPicchetti(s_, prima_);
  }
  QDialog::closeEvent(e);
}

void MostraPicchettoS(Stato& s, QWidget* parent) {
  PicchettoS w(s, parent);
  w.exec();
}

}  // namespace zef
