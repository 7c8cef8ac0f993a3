#include "gui/printing/preview/FinestraAnteprima.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/printing/ErroriStampa.h"
#include "core/state/Stato.h"
#include "gui/printing/Stampanti.h"

namespace zef::gui {

FinestraAnteprima::FinestraAnteprima(Stato& stato, bool sceltaStampante, QWidget* parent,
                                     std::optional<std::string> stampante)
    : QDialog(parent), stato_(stato), stampante_(std::move(stampante)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("Bar"));
  layout->addWidget(bar_);
  struct Voce {
    const char* chiave;
    const char* testo;
  };
  static constexpr Voce voci[] = {{"StampaTutto", "  Stampa Tutto  "},
                                  {"StampaPagina", "  Stampa Pagina  "},
                                  {nullptr, nullptr},
                                  {"PrimaPagina", "  Prima Pagina  "},
                                  {"PaginaMeno", "<"},
                                  {nullptr, nullptr},
                                  {"PaginaPiu", ">"},
                                  {"UltimaPagina", "  Ultima Pagina  "},
                                  {nullptr, nullptr},
                                  {"ZoomMeno", "-"},
                                  {"ZoomPiu", "+"},
                                  {nullptr, nullptr},
                                  {"Chiudi", "  Chiudi Finestra  "}};
  for (const Voce& v : voci) {
    if (!v.chiave) {
      bar_->addSeparator();
      continue;
    }
    const QString chiave = QString::fromLatin1(v.chiave);
    QAction* a = bar_->addAction(QString::fromUtf8(v.testo).trimmed());
    a->setObjectName(chiave);
    a->setToolTip(QString::fromUtf8(v.testo));
    connect(a, &QAction::triggered, this, [this, chiave] { Bar_ButtonClick(chiave); });
    pulsanti_[chiave] = a;
  }
  bar_->addSeparator();
  Text1 = new QLineEdit(QStringLiteral("0"), bar_);
  Text2 = new QLineEdit(QStringLiteral("0"), bar_);
  for (QLineEdit* t : {Text1, Text2}) {
    t->setReadOnly(true);
    t->setMaximumWidth(60);
    QFont f(QStringLiteral("Liberation Sans"), 9);
    f.setBold(true);
    t->setFont(f);
  }
  bar_->addWidget(Text2);
  bar_->addWidget(new QLabel(QStringLiteral(" / "), bar_));
  bar_->addWidget(Text1);
  if (sceltaStampante) {
    bar_->addSeparator();
    bar_->addWidget(new QLabel(QStringLiteral("Seleziona Stampante"), bar_));
    Combo1 = new QComboBox(bar_);
    bar_->addWidget(Combo1);
  }
  scorrimento_ = new QScrollArea(this);
  scorrimento_->setBackgroundRole(QPalette::Dark);
  scorrimento_->setAlignment(Qt::AlignCenter);
  PCT = new QLabel;
  PCT->setObjectName(QStringLiteral("PCT"));
  PCT->setScaledContents(false);
  scorrimento_->setWidget(PCT);
  layout->addWidget(scorrimento_, 1);
  Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
  Command1->setAutoDefault(false);
  Command1->hide();  // Esc closes the window, as the cancel button did
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
  if (Combo1) {
    CaricaElencoStampanti();
    connect(Combo1, &QComboBox::currentTextChanged, this, &FinestraAnteprima::Combo1_Click);
  }
  // Wide enough for the whole toolbar, the printer's name included: nothing behind "»".
  int larghezza = std::max(900, bar_->sizeHint().width());
  if (const QScreen* schermo = screen())
    larghezza = std::min(larghezza, schermo->availableGeometry().width());
  resize(larghezza, 700);
}

FinestraAnteprima::~FinestraAnteprima() = default;

QAction* FinestraAnteprima::Pulsante(const QString& chiave) const {
  auto it = pulsanti_.find(chiave);
  return it == pulsanti_.end() ? nullptr : it->second;
}

void FinestraAnteprima::CaricaElencoStampanti() {
  QSignalBlocker blocco(Combo1);
  Combo1->addItems(ElencoStampanti());
  std::string& nome = stampante_ ? *stampante_ : stato_.stampa.StampanteTabulato;
  if (nome.empty()) nome = Combo1->itemText(0).toStdString();
  const int i = Combo1->findText(QString::fromStdString(nome));
  Combo1->setCurrentIndex(i);
  if (i >= 0) Combo1_Click();
}

void FinestraAnteprima::Combo1_Click() {
  if (!Combo1 || Combo1->currentIndex() < 0) return;
  const std::string nome = Combo1->currentText().toStdString();
  ScegliStampante(nome);
  if (NomeStampanteCorrente().toStdString() == nome)
    (stampante_ ? *stampante_ : stato_.stampa.StampanteTabulato) = nome;
}

void FinestraAnteprima::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  MostraDocumento();
}

void FinestraAnteprima::MostraDocumento() {
  ApplicaZoom();
  MostraNumeri();
}

void FinestraAnteprima::MostraNumeri() {
  Text1->setText(QString::number(Documento().Pages()));
  Text2->setText(QString::number(Documento().Page()));
}

void FinestraAnteprima::ApplicaZoom() {
  cPrinterPreview& d = Documento();
  if (d.Page() == 0 || !d.ShowPage(d.Page())) d.ShowPage(1);
  const QSizeF mm(d.LarghezzaMm(), d.AltezzaMm());
  if (mm.width() <= 0 || mm.height() <= 0) {
    PCT->hide();
    AvvisoProblemaStampante(stato_);
    return;
  }
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  const int larghezza = static_cast<int>(std::lround(mm.width() / 25.4 * dpi * zoom_ / 100.0));
  const QImage img = d.Immagine(larghezza);
  // A page the spool could not give back is told once, not shown as blank paper.
  if (img.isNull() && d.ErroreSpool()) {
    PCT->hide();
    if (!spoolAvvisato_) spoolAvvisato_ = d.AvvisaSpoolGuasto(stato_);
    return;
  }
  PCT->setPixmap(QPixmap::fromImage(img));
  PCT->resize(img.size());
  PCT->show();
}

void FinestraAnteprima::Bar_ButtonClick(const QString& chiave) {
  cPrinterPreview& d = Documento();
  if (chiave == QLatin1String("StampaTutto")) {
    // The document counts as printed only once the job went through.
    if (d.PrintReport(stato_, this)) stampato_ = true;
  } else if (chiave == QLatin1String("StampaPagina")) {
    bar_->hide();
    QApplication::processEvents();
    d.PrintPage(stato_, this);
    bar_->show();
  } else if (chiave == QLatin1String("PrimaPagina")) {
    d.ShowPage(1);
    ApplicaZoom();
  } else if (chiave == QLatin1String("PaginaMeno")) {
    if (d.Page() != 1) d.ShowPage(d.Page() - 1);
    ApplicaZoom();
  } else if (chiave == QLatin1String("PaginaPiu")) {
    if (d.Page() != d.Pages()) d.ShowPage(d.Page() + 1);
    ApplicaZoom();
  } else if (chiave == QLatin1String("UltimaPagina")) {
    d.ShowPage(d.Pages());
    ApplicaZoom();
  } else if (chiave == QLatin1String("ZoomMeno")) {
    if (zoom_ > 20) zoom_ -= 20;
    ApplicaZoom();
  } else if (chiave == QLatin1String("ZoomPiu")) {
    if (zoom_ < 200) zoom_ += 20;
    ApplicaZoom();
  } else if (chiave == QLatin1String("Chiudi")) {
    reject();
  }
  Text2->setText(QString::number(d.Page()));
}

frm_PrinterPreview::frm_PrinterPreview(Stato& stato, QWidget* parent,
                                       std::optional<std::string> stampante)
    : FinestraAnteprima(stato, true, parent, std::move(stampante)) {
  setObjectName(QStringLiteral("frm_PrinterPreview"));
  setWindowTitle(QStringLiteral("Anteprima di Stampa:    KVZ-Sambrello"));
}

Frm_P2::Frm_P2(Stato& stato, QWidget* parent) : FinestraAnteprima(stato, false, parent) {
  setObjectName(QStringLiteral("Frm_P2"));
  setWindowTitle(QStringLiteral("Anteprima Tabulato:"));
}

}  // namespace zef::gui
