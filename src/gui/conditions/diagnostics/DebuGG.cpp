#include "gui/conditions/diagnostics/DebuGG.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "core/archive/Archivio.h"
#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/printing/StampeDiagnosi.h"
#include "core/state/Stato.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/platform/MisuraTesto.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/cPrinterPreview.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

using namespace editori;

namespace {
constexpr int kLarghezza = 4275, kAltezzaMinima = 8580;
QString Q(const std::string& t) { return QString::fromStdString(t); }
}  // namespace

DebuGG::DebuGG(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("DebuGG"));
  setWindowTitle(QStringLiteral("Debug della colonna Vincente.!"));
  // Wide enough for the whole caption in the title bar.
  const int larghezza = std::max(Pixel(kLarghezza), LarghezzaPerTitolo(*this));
  setFixedWidth(larghezza);
  setMinimumHeight(Pixel(kAltezzaMinima));
  resize(larghezza, Pixel(kAltezzaMinima));
  RipristinaPosizione(*this, s_, 73);

  MSFSpoglio = GrigliaSemplice(this, QStringLiteral("MSFSpoglio"), 7, 7);
  Posiziona(MSFSpoglio, 100, 80, 3855, 2985);
  MSFSpoglio->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int k = 0; k < 7; ++k) {
    MSFSpoglio->setColumnWidth(k, Pixel(3855) / 7);
    MSFSpoglio->setRowHeight(k, Pixel(2985) / 7);
  }
  MSFSpoglio->installEventFilter(this);
  connect(MSFSpoglio, &QTableWidget::cellClicked, this, [this](int r, int c) {
    MSFSpoglio->setCurrentCell(r, c);
    ModoTastoDebug = 0;
    SegnaNumeroDebug();
    MSFSpoglio->setCurrentCell(r, c);
  });

  struct Pulsante {
    int indice, sinistra, larghezza, altezza, figura;
    const char* testo;
    const char* suggerimento;
    const char* nome;  // for the buttons that show only their picture and have no tooltip
  };
  // The picture buttons give "Salva in TXT" the room for its caption in the normal font.
  for (const Pulsante& p :
       {Pulsante{2, 120, 720, 540, QStyle::SP_FileDialogContentsView, "", "  Stasmpa Condizioni  ",
                 ""},
        Pulsante{3, 945, 1350, 540, QStyle::SP_DialogSaveButton, "Salva in TXT", "", ""},
        Pulsante{0, 2400, 720, 540, QStyle::SP_DialogResetButton, "", "", "Cancella la scelta"},
        Pulsante{1, 3225, 730, 555, QStyle::SP_DialogCloseButton, "", "", "Chiudi"}}) {
    QPushButton* b = PulsanteFigura(this, QStringLiteral("SpoglioVai_%1").arg(p.indice),
                                    QString::fromUtf8(p.suggerimento), p.figura);
    if (*p.nome) b->setAccessibleName(QString::fromUtf8(p.nome));
    if (*p.testo) {
      // The caption alone: beside the picture it would not fit the button.
      b->setIcon(QIcon());
      b->setText(QString::fromUtf8(p.testo));
      b->setFont(CarattereAdatto(font(), b->text(), Pixel(p.larghezza) - 10));
    }
    b->setAutoDefault(false);
    Posiziona(b, p.sinistra, 3240, p.larghezza, p.altezza);
    b->installEventFilter(this);
    const int i = p.indice;
    connect(b, &QPushButton::clicked, this, [this, i] { SpoglioVai_Click(i); });
    SpoglioVai[static_cast<size_t>(i)] = b;
  }

  MSFLink1 = GrigliaElenco(this, {.nome = QStringLiteral("MSFLink1"),
                                  .righe = kRigheDebug + 1,
                                  .colonne = 2,
                                  .selezione = QAbstractItemView::ExtendedSelection});
  MSFLink1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSFLink1->setColumnWidth(0, Pixel(2860));
  MSFLink1->setColumnWidth(1, Pixel(600));
  for (int r = 1; r <= kRigheDebug; ++r) MSFLink1->setRowHeight(r, Pixel(300));
  MSFLink1->installEventFilter(this);
  Posiziona(MSFLink1, 100, 3840, 3855, kAltezzaMinima - 4450);

  NumeriDebug_ = LeggiColonnaDebug(s_);
  AbilitaUscite(ContaScelti(NumeriDebug_) == 6);
  RitardiDebug_ = RitardiNumeri(s_);
  for (int n = 1; n <= 48; ++n)
    Cella(MSFSpoglio, (n - 1) / 7, (n - 1) % 7, Q(TestoNumeroSenzaCoda(n)), Nero());
  Cella(MSFSpoglio, 6, 6, QString(), VerdeChiaro());
  MSFSpoglio->setCurrentCell(0, 0);
  NomiCondizioniDebug();
  ColoraTabelloneDebug();
}

void DebuGG::Dipingi(int n) {
  if (n < 1 || n > 48) return;
  Sfondo(MSFSpoglio, (n - 1) / 7, (n - 1) % 7,
         NumeriDebug_[static_cast<size_t>(n)] == 1 ? RossoChiaro() : Nero());
}

void DebuGG::ColoraTabelloneDebug() {
  for (int n = 1; n <= 48; ++n) Dipingi(n);
  if (ContaScelti(NumeriDebug_) == 6) ValoriCondizioniDebug();
}

void DebuGG::AbilitaUscite(bool abilita) {
  SpoglioVai[2]->setEnabled(abilita);
  SpoglioVai[3]->setEnabled(abilita);
}

void DebuGG::NomiCondizioniDebug() {
  for (int k = 1; k <= kRigheDebug; ++k) {
    auto* it = new QTableWidgetItem(Q(EtichettaDebug(k)));
    it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MSFLink1->setItem(k, 0, it);
  }
}

void DebuGG::ValoriCondizioniDebug() {
  const auto v = ValoriColonnaDebug(s_, NumeriDebug_, RitardiDebug_);
  if (!v) return;
  for (int k = 1; k <= kRigheDebug; ++k) {
    auto* it = new QTableWidgetItem(QString::number((*v)[static_cast<size_t>(k)]));
    it->setTextAlignment(Qt::AlignCenter);
    MSFLink1->setItem(k, 1, it);
  }
}

void DebuGG::SvuotaLista() { MSFLink1->clearContents(); }

void DebuGG::SegnaNumeroDebug() {
  const int n = 7 * MSFSpoglio->currentRow() + MSFSpoglio->currentColumn() + 1;
  const int modo = ModoTastoDebug;
  ModoTastoDebug = 0;
  if (n < 1 || n > 48) return;
  auto& e = NumeriDebug_[static_cast<size_t>(n)];
  const int scelti = ContaScelti(NumeriDebug_);
  if (modo == 0) {
    if (e != 0)
      e = 0;
    else if (scelti < 6)
      e = 1;
  } else if (modo == 1) {
    if (scelti < 6) e = 1;
  } else {
    e = 0;
  }
  Dipingi(n);
  if (ContaScelti(NumeriDebug_) == 6) {
    AbilitaUscite(true);
    ValoriCondizioniDebug();
    NomiCondizioniDebug();
  } else {
    SvuotaLista();
    AbilitaUscite(false);
  }
}

void DebuGG::MSFSpoglio_KeyPress(int codice) {
  if (codice == 'p') {
    close();
    return;
  }
  if (codice == 8 || codice == '-' || codice == 'C' || codice == 'c') {
    ModoTastoDebug = 2;
    SegnaNumeroDebug();
  } else if (codice == ' ' || codice == '+' || codice == 'S' || codice == 's') {
    ModoTastoDebug = 1;
    SegnaNumeroDebug();
  }
  AvanzaCella(MSFSpoglio);
}

void DebuGG::SpoglioVai_Click(int indice) {
  switch (indice) {
    case 0:
      for (int n = 1; n <= 48; ++n)
        if (NumeriDebug_[static_cast<size_t>(n)] >= 1)
          Sfondo(MSFSpoglio, (n - 1) / 7, (n - 1) % 7, Nero());
      SvuotaLista();
      NumeriDebug_.fill(0);
      AbilitaUscite(false);
      break;
    case 1:
      close();
      break;
    case 2:
      StampaFoglioDebug();
      break;
    case 3:
      EsportaDebugTesto();
      break;
    default:
      break;
  }
}

TestiDebug DebuGG::Colonna(int c) const {
  TestiDebug t;
  for (int k = 1; k <= kRigheDebug; ++k)
    if (const QTableWidgetItem* it = MSFLink1->item(k, c))
      t[static_cast<size_t>(k)] = it->text().toStdString();
  return t;
}

void DebuGG::EsportaDebugTesto() {
  const QString file = DialogoFileEsporta(s_, this, TipoEsportazione::Testo);
  if (file.isEmpty()) return;
  zef::EsportaDebugTesto(s_, file.toStdString(), Colonna(0), Colonna(1));
}

void DebuGG::StampaFoglioDebug() {
  const std::string domanda =
      "Stampante in corso... " + gui::NomeStampanteCorrente().toStdString() +
      "\n Accettarsi che la carta sia inserita" + "\n Premere 'Sì' Per Procedere con la Stampa.:";
  if (!s_.avvisi || !s_.avvisi->ChiediSiNo(" Stampa Debug:", domanda)) return;
  gui::cPrinterPreview d;
  d.Orientation(1);
  if (!d.StartDoc(s_)) return;
  PaginaFoglioDebug(d,
                    RigheFoglioDebug(NumeriDebug_, s_.gioco.NumeriGioco, Colonna(0), Colonna(1)));
  d.EndDoc();
  d.ShowReport();
  if (InviaStampa)
    InviaStampa(d);
  else
    d.PrintReport(s_, this);
}

bool DebuGG::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) return false;
    const QString t = k->text();
    if (o == MSFSpoglio) {
      const int codice = k->key() == Qt::Key_Backspace ? 8 : t.isEmpty() ? 0 : t[0].unicode();
      if (codice != 0 || k->key() == Qt::Key_Backspace) {
        MSFSpoglio_KeyPress(codice);
        return true;
      }
    } else if (t == QStringLiteral("p")) {
      close();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void DebuGG::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  MSFLink1->resize(MSFLink1->width(), std::max(0, height() - Pixel(4450)));
}

void DebuGG::done(int r) {
  // Every way out (close box, button, Esc, "p") comes here.
  MemorizzaPosizione(*this, s_, 73);
  ScriviColonnaDebug(s_, NumeriDebug_);
  QDialog::done(r);
}

void RegistraDebuGG() {
  RegistraEditore("DebuGG", [](Stato& s, QWidget* parent) {
    DebuGG w(s, parent);
    w.exec();
  });
}

}  // namespace zef
