#include "gui/conditions/editors/ColFilUscite.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/archive/Archivio.h"
#include "core/conditions/editors/andor/ImportaQuadro.h"
#include "core/state/Stato.h"
#include "gui/conditions/editors/ValoriColonnaFiltro.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {
constexpr int kPosizione = 13;  // 14 holds the top edge
}

ColFilUscite::ColFilUscite(Stato& s, ElencoColonneFiltro& elenco, Modo modo, QWidget* parent,
                           int totale, std::string file, int dopo)
    : ColFilUscite(s, &elenco, nullptr, modo, parent, totale, std::move(file), dopo) {}

ColFilUscite::ColFilUscite(Stato& s, RigheQuadro& quadro, Modo modo, QWidget* parent, int totale,
                           std::string file, int dopo)
    : ColFilUscite(s, nullptr, &quadro, modo, parent, totale, std::move(file), dopo) {}

ColFilUscite::ColFilUscite(Stato& s, ElencoColonneFiltro* elenco, RigheQuadro* quadro, Modo modo,
                           QWidget* parent, int totale, std::string file, int dopo)
    : QDialog(parent),
      s_(s),
      elenco_(elenco),
      quadro_(quadro),
      modo_(modo),
      file_(std::move(file)),
      dopo_(dopo),
      totale_(totale) {
  setModal(true);
  const bool sistema = modo_ == Modo::Sistema || modo_ == Modo::Testo;
  if (quadro_)
    setObjectName(sistema ? QStringLiteral("ColAndOrUsciteSist")
                          : QStringLiteral("ColAndOrUscite"));
  else
    setObjectName(QStringLiteral("ColFilUscite"));
  setWindowTitle(
      sistema ? (quadro_ ? QStringLiteral("Importa sistemi:") : QStringLiteral("Importa Sistemi:"))
              : QStringLiteral("Importazione colonne vincenti:"));

  QWidget* valori = nullptr;
  if (quadro_) {
    auto* fram = new QGroupBox(QStringLiteral("Presenze"), this);
    fram->setObjectName(QStringLiteral("Fram"));
    MSFColFilRis = GrigliaElenco(
        fram, {.nome = QStringLiteral("MSFColFilRis"), .righe = 1, .colonne = 7, .barre = false});
    PreparaGrigliaPresenze();
    (new QHBoxLayout(fram))->addWidget(MSFColFilRis);
    valori = fram;
  } else {
    Valori = new ValoriColonnaFiltro(this, 1200, 700, 420);
    Valori->setObjectName(QStringLiteral("Valori"));
    valori = Valori;
  }

  Frame2 = new QGroupBox(sistema ? QStringLiteral("Importa colonne sistemi:")
                                 : QStringLiteral("Importa colonne vincenti"),
                         this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* g2 = new QGridLayout(Frame2);
  for (int i = 0; i < 2; ++i) {
    Label1[static_cast<size_t>(i)] =
        new QLabel(i == 0 ? QStringLiteral("Da:") : QStringLiteral("A:"), Frame2);
    TextColUsc[static_cast<size_t>(i)] = new QLineEdit(QStringLiteral("0"), Frame2);
    TextColUsc[static_cast<size_t>(i)]->setObjectName(QStringLiteral("TextColUsc_%1").arg(i));
    TextColUsc[static_cast<size_t>(i)]->setValidator(new QIntValidator(0, 99999999, this));
    TextColUsc[static_cast<size_t>(i)]->setMaximumWidth(90);
    Scrol1[static_cast<size_t>(i)] = new QScrollBar(Qt::Horizontal, Frame2);
    Scrol1[static_cast<size_t>(i)]->setMinimumWidth(160);
    g2->addWidget(Label1[static_cast<size_t>(i)], i, 0);
    g2->addWidget(TextColUsc[static_cast<size_t>(i)], i, 1);
    g2->addWidget(Scrol1[static_cast<size_t>(i)], i, 2);
    connect(Scrol1[static_cast<size_t>(i)], &QScrollBar::valueChanged, this,
            [this, i](int v) { TextColUsc[static_cast<size_t>(i)]->setText(QString::number(v)); });
    connect(TextColUsc[static_cast<size_t>(i)], &QLineEdit::textEdited, this,
            [this, i](const QString& t) {
              int v = t.toInt();
              if (v > totale_) v = totale_;
              if (v < 1) v = 0;
              if (QString::number(v) != t)
                TextColUsc[static_cast<size_t>(i)]->setText(QString::number(v));
              const QSignalBlocker b(Scrol1[static_cast<size_t>(i)]);
              Scrol1[static_cast<size_t>(i)]->setValue(v);
            });
    connect(TextColUsc[static_cast<size_t>(i)], &QLineEdit::editingFinished, this,
            [this, i] { CorreggiIntervallo(i); });
    connect(Scrol1[static_cast<size_t>(i)], &QScrollBar::sliderReleased, this,
            [this, i] { CorreggiIntervallo(i); });
  }
  FramCondizione = new QGroupBox(QStringLiteral("Valori  inseribili"), this);
  FramCondizione->setObjectName(QStringLiteral("FramCondizione"));
  auto* gc = new QGridLayout(FramCondizione);
  Label1[4] = new QLabel(QStringLiteral("Min."), FramCondizione);
  Label1[2] = new QLabel(QStringLiteral("0"), FramCondizione);
  Label1[5] = new QLabel(QStringLiteral("Max."), FramCondizione);
  Label1[3] = new QLabel(FramCondizione);
  Label1[3]->setObjectName(QStringLiteral("Label1_3"));
  gc->addWidget(Label1[4], 0, 0);
  gc->addWidget(Label1[2], 0, 1);
  gc->addWidget(Label1[5], 1, 0);
  gc->addWidget(Label1[3], 1, 1);

  Command1[0] = new QPushButton(QStringLiteral("OK"), this);
  Command1[1] =
      new QPushButton(quadro_ ? QStringLiteral(" Annulla") : QStringLiteral("Annulla"), this);
  Command1[3] = new QPushButton(QStringLiteral("Ricerca"), this);
  Command1[3]->setToolTip(QStringLiteral("Impostazione di ricerca dell'archivio"));
  Command1[3]->setVisible(modo_ == Modo::Vincenti);
  for (int i : {0, 1, 3}) {
    Command1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    connect(Command1[static_cast<size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Command1_Click(i); });
  }

  auto* intervallo = new QHBoxLayout;
  intervallo->addWidget(Frame2);
  intervallo->addWidget(FramCondizione);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(Command1[3]);
  pulsanti->addStretch();
  pulsanti->addWidget(Command1[0]);
  pulsanti->addWidget(Command1[1]);
  auto* l = new QVBoxLayout(this);
  l->addWidget(valori);
  l->addLayout(intervallo);
  l->addLayout(pulsanti);

  if (modo_ == Modo::Testo) {
    Frame2->hide();
    FramCondizione->hide();
    setWindowTitle(QStringLiteral("Inserire i punti per le colonne di Testo:"));
  }
  RipristinaPosizione(*this, s_, kPosizione);
  PreparaIntervallo();
}

void ColFilUscite::PreparaIntervallo() {
  switch (modo_) {
    case Modo::Punteggio:
      setWindowTitle(QStringLiteral("Modifica Punteggi"));
      Frame2->setTitle(QStringLiteral("Modifica dalla colonna alla .."));
      break;
    case Modo::Vincenti:
      restituito_ = 0;
      totale_ = ContaRigheFile(s_, kFileArchivioInGioco);
      break;
    case Modo::Sistema: {
      restituito_ = 0;
      totale_ = NomeSicuro(file_) ? ContaRigheFile(s_, "kvz/" + file_) : 0;
      const int tetto = quadro_ ? MassimoColonneQuadro : RigheElencoFiltro;
      if (totale_ > tetto) {
        Avviso a;
        a.codice = 113;
        a.titolo = "Troppe Colonne :";
        a.righe = {" ", "Sistema con troppe colonne " + std::to_string(totale_),
                   "Verranno Caricate le prime = " + std::to_string(tetto) + " Colonne", " "};
        MostraAvviso(s_, a);
        totale_ = tetto;
      }
      break;
    }
    case Modo::Testo:
      return;
  }
  Label1[3]->setText(QString::number(totale_));
  for (QScrollBar* b : Scrol1) b->setRange(0, totale_);
}

void ColFilUscite::CorreggiIntervallo(int lasciato) {
  const int primo = TextColUsc[0]->text().toInt(), ultimo = TextColUsc[1]->text().toInt();
  if (ultimo >= primo) return;
  if (lasciato == 0)
    Scrol1[1]->setValue(primo);
  else
    Scrol1[0]->setValue(ultimo);
  TextColUsc[lasciato == 0 ? 1 : 0]->setText(QString::number(lasciato == 0 ? primo : ultimo));
}

void ColFilUscite::PreparaGrigliaPresenze() {
  QTableWidget* g = MSFColFilRis;
  g->horizontalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c <= 6; ++c) {
    auto* it = new QTableWidgetItem(QStringLiteral(" %1").arg(c));
    it->setTextAlignment(Qt::AlignCenter);
    g->setItem(0, c, it);
    g->setColumnWidth(c, Pixel(370));
  }
  g->setRowHeight(0, Pixel(370));
  g->setFixedSize(7 * Pixel(370) + 2 * g->frameWidth(), Pixel(370) + 2 * g->frameWidth());
  g->setCurrentCell(0, 0);
  g->installEventFilter(this);
  g->viewport()->installEventFilter(this);
}

void ColFilUscite::SegnaPresenza(int c, int marca) {
  if (c < 0 || c > 6) return;
  PresenzeSegnate[static_cast<size_t>(c)] = static_cast<uint8_t>(marca);
  QTableWidgetItem* it = MSFColFilRis->item(0, c);
  it->setBackground(marca == 1 ? QColor(0, 255, 255) : QColor(0, 0, 0));
  it->setForeground(marca == 1 ? QBrush(Qt::black) : QBrush(Qt::white));
}

bool ColFilUscite::eventFilter(QObject* o, QEvent* e) {
  if (!MSFColFilRis) return QDialog::eventFilter(o, e);
  if (o == MSFColFilRis && e->type() == QEvent::KeyPress &&
      !static_cast<QKeyEvent*>(e)->text().isEmpty()) {
    // A key switches the current count and moves on, from 6 back to 0.
    const int c = std::max(0, MSFColFilRis->currentColumn());
    SegnaPresenza(c, PresenzeSegnate[static_cast<size_t>(c)] == 1 ? 0 : 1);
    MSFColFilRis->setCurrentCell(0, (c + 1) % 7);
    return true;
  }
  auto* m = o == MSFColFilRis->viewport() ? dynamic_cast<QMouseEvent*>(e) : nullptr;
  if (!m) return QDialog::eventFilter(o, e);
  const int c = MSFColFilRis->columnAt(static_cast<int>(m->position().x()));
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (c >= 0) MSFColFilRis->setCurrentCell(0, c);
      return true;
    case QEvent::MouseMove: {
      const bool sinistro = m->buttons() == Qt::LeftButton,
                 destro = m->buttons() == Qt::RightButton;
      if (c < 0 || c == ultimaTrascinata_ || !(sinistro || destro)) return true;
      // Dragging paints: the left button allows the counts passed, the right one takes them away.
      MSFColFilRis->setCurrentCell(0, c);
      const int marca = sinistro ? 1 : 0;
      if (PresenzeSegnate[static_cast<size_t>(c)] != marca) trascinato_ = true;
      SegnaPresenza(c, marca);
      ultimaTrascinata_ = c;
      return true;
    }
    case QEvent::MouseButtonRelease:
      // The click that ends a drag changes nothing.
      if (!trascinato_ && c >= 0 && m->button() == Qt::LeftButton)
        SegnaPresenza(c, PresenzeSegnate[static_cast<size_t>(c)] == 1 ? 0 : 1);
      trascinato_ = false;
      ultimaTrascinata_ = -1;
      return true;
    default:
      return QDialog::eventFilter(o, e);
  }
}

bool ColFilUscite::ControllaPresenze() {
  if (quadro_) {
    if (std::any_of(PresenzeSegnate.begin(), PresenzeSegnate.end(),
                    [](uint8_t v) { return v == 1; }))
      return true;
    Avviso a;
    a.codice = 113;
    a.titolo = "Colonne filtro:";
    a.righe = {std::string(), std::string("Inserisci le Colonne filtro da voler"),
               std::string("conseguire  grazie..!"), std::string()};
    MostraAvviso(s_, a);
    return false;
  }
  if (Valori->QualcheValore()) return true;
  if (s_.avvisi)
    s_.avvisi->Messaggio(
        "Colonne filtro And:", "Inserisci le presenze da voler conseguire  grazie..!", 64);
  return false;
}

void ColFilUscite::Command1_Click(int indice) {
  if (indice == 1) {
    reject();
    return;
  }
  if (indice == 3) {
    Ricerca r(s_, this);
    r.exec();
    PreparaIntervallo();
    return;
  }
  if (indice != 0) return;
  IntervalloImportazione i{TextColUsc[0]->text().toInt(), TextColUsc[1]->text().toInt()};
  if (i.ultimo < i.primo) {
    i.ultimo = i.primo;
    TextColUsc[1]->setText(QString::number(i.ultimo));
  }
  if (!ControllaPresenze()) return;
  if (quadro_) {
    RigheQuadro& q = *quadro_;
    const RigaValori7& p = PresenzeSegnate;
    switch (modo_) {
      case Modo::Vincenti:
        restituito_ = ImportaVincentiQuadro(s_, q, i, p);
        break;
      case Modo::Sistema: {
        // Too many columns for the box: the dialog stays for a narrower range.
        const bool troppe = RigheOccupateQuadro(q, true) + i.Conta() > MassimoColonneQuadro;
        restituito_ = ImportaSistemaQuadro(s_, q, file_, i, p);
        if (troppe) return;
        break;
      }
      case Modo::Punteggio:
        CambiaPresenzeQuadro(q, i, p);
        break;
      case Modo::Testo:
        PresenzeRigheDiTesto(q, dopo_, p);
        break;
    }
    accept();
    return;
  }
  const ColonnaEvidenziata& v = Valori->Valori();
  switch (modo_) {
    case Modo::Vincenti:
      restituito_ = ImportaColonneVincenti(s_, *elenco_, i, v);
      break;
    case Modo::Sistema:
      restituito_ = ImportaColonneSistema(s_, *elenco_, file_, i, v);
      break;
    case Modo::Punteggio:
      CambiaPunteggiColonne(*elenco_, i, v);
      break;
    case Modo::Testo:
      ValoriRigheDiTesto(*elenco_, dopo_, v);
      break;
  }
  accept();
}

void ColFilUscite::done(int r) {
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::done(r);
}

}  // namespace zef
