/*
 * Builds the dialog that collects the options of a listing in t_, composes the listing into a
 * preview document and then shows it or sends it to the printer in copies. Both outcomes run
 * through AnteprimaStampa_Click, and ArrestoStampa in the shared state decides between them: 999
 * asks for the printer, 100 stops the run, 0 leads to the preview. Events are processed during a
 * run so that the cancel button works, and inCorso_ meanwhile keeps a second run from starting and
 * the window from closing.
 */
#include "gui/printing/tabulation/StampaTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/FinestraAnteprima.h"

namespace zef::gui {

StampaTab::StampaTab(Stato& stato, QWidget* parent, ModoTabulato modo)
    : QDialog(parent), stato_(stato), modo_(modo) {
  setObjectName(QStringLiteral("StampaTab"));
  setWindowTitle(QStringLiteral("Stampa tabulato:"));
  auto* radice = new QVBoxLayout(this);

  FrameSSS = new QGroupBox(QStringLiteral("Stampante"), this);
  auto* st = new QHBoxLayout(FrameSSS);
  Combo1 = new QComboBox;
  ComPropieta = new QPushButton(QStringLiteral("Propietà."));
  ComPropieta->setAutoDefault(false);
  st->addWidget(Combo1, 1);
  st->addWidget(ComPropieta);
  radice->addWidget(FrameSSS);

  FrameSS = new QGroupBox(this);
  auto* op = new QGridLayout(FrameSS);
  op->addWidget(new QLabel(QStringLiteral("Imposta  prospetto:")), 0, 0, 1, 2);
  // The position of a caption is the index stored in t_.OpzioniStampa, so reordering them changes
  // which option is set; Form_Load also counts on index 4 being the columns.
  const char* testi[] = {"Numeri in gioco",    "Condizioni",
                         "Colonne filtro and", "Colonne filtro  AND OR",
                         "Stampa Colonne",     "Link Condizioni, e Punti tra Condizioni"};
  for (int i = 0; i < 6; ++i) {
    ChStampa[i] = new QCheckBox(QString::fromUtf8(testi[i]));
    op->addWidget(ChStampa[i], 1 + i, 0, 1, 2);
    // toggled also fires when the box is changed by setChecked, which is how "Seleziona Tutto"
    // reaches t_.OpzioniStampa.
    connect(ChStampa[i], &QCheckBox::toggled, this, [this, i] { ChStampa_Click(i); });
  }
  ChStampaSelez = new QCheckBox(QStringLiteral("Seleziona Tutto"));
  op->addWidget(ChStampaSelez, 7, 0, 1, 2);
  op->addWidget(new QLabel(QStringLiteral("Numero copie")), 8, 0);
  TextCopie = new QLineEdit;
  TextCopie->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TextCopie));
  op->addWidget(TextCopie, 8, 1);
  HScroll1 = new QScrollBar(Qt::Horizontal);
  HScroll1->setRange(1, 99);
  HScroll1->setPageStep(1);
  HScroll1->setValue(1);
  op->addWidget(HScroll1, 9, 0, 1, 2);
  radice->addWidget(FrameSS);

  Frame2 = new QGroupBox(QStringLiteral("Carattere:"), this);
  auto* car = new QHBoxLayout(Frame2);
  const char* dimensioni[] = {"Piccolo", "Normale", "Grande"};
  for (int i = 0; i < 3; ++i) {
    OptionCarattere[i] = new QRadioButton(QString::fromUtf8(dimensioni[i]));
    car->addWidget(OptionCarattere[i]);
    // clicked fires for the user only, so the setChecked inside OptionCarattere_Click does not
    // call the slot again.
    connect(OptionCarattere[i], &QRadioButton::clicked, this,
            [this, i] { OptionCarattere_Click(i); });
  }
  radice->addWidget(Frame2);

  auto* comandi = new QHBoxLayout;
  PulsanteGiu[0] = new QPushButton(QStringLiteral("Stampa"));
  AnteprimaStampa = new QPushButton(QStringLiteral("Anteprima"));
  AnteprimaStampa->setToolTip(QStringLiteral(" Anteprima di stampa "));
  PulsanteGiu[1] = new QPushButton(QStringLiteral("Chiudi"));
  for (QPushButton* b : {PulsanteGiu[0], AnteprimaStampa, PulsanteGiu[1]}) {
    // Without auto-default buttons, Enter in the copies box does not start a print or close the
    // window.
    b->setAutoDefault(false);
    comandi->addWidget(b);
  }
  radice->addLayout(comandi);

  FrameS = new QGroupBox(this);
  auto* pr = new QGridLayout(FrameS);
  pr->addWidget(new QLabel(QStringLiteral("Numero fogli:")), 0, 0);
  pr->addWidget(new QLabel(QStringLiteral("N° Foglio")), 1, 0);
  for (int i = 0; i < 2; ++i) {
    TextSched[i] = new QLineEdit;
    TextSched[i]->setReadOnly(true);
    pr->addWidget(TextSched[i], i, 1);
  }
  PulsanteGiu[2] = new QPushButton(QStringLiteral("Annulla:"));
  PulsanteGiu[2]->setAutoDefault(false);
  pr->addWidget(PulsanteGiu[2], 2, 0, 1, 2);
  FrameS->hide();
  radice->addWidget(FrameS);

  for (int i = 0; i < 3; ++i)
    connect(PulsanteGiu[i], &QPushButton::clicked, this, [this, i] { PulsanteGiu_Click(i); });
  connect(AnteprimaStampa, &QPushButton::clicked, this, &StampaTab::AnteprimaStampa_Click);
  // The state change, not the click: the keyboard and an accessibility toggle reach it too.
  connect(ChStampaSelez, &QCheckBox::toggled, this, &StampaTab::ChStampaSelez_Click);
  connect(TextCopie, &QLineEdit::textChanged, this, &StampaTab::TextCopie_Change);
  connect(HScroll1, &QScrollBar::valueChanged, this, &StampaTab::HScroll1_Change);
  connect(ComPropieta, &QPushButton::clicked, this, [this] {
    const std::string& n = stato_.stampa.StampanteTabulato;
    if (n.find_first_not_of(' ') != std::string::npos) MostraProprietaStampante(this, n);
  });
  // During composition the second box shows the sheet number; AnteprimaStampa_Click reuses it for
  // the copy number once copies are being sent.
  t_.MostraFoglio = [this](std::int32_t n) {
    TextSched[1]->setText(QString::fromStdString(TestoNumeroSenzaCoda(n)));
  };
  // Lets a click on "Annulla:" be handled while the listing is being composed.
  t_.Cedi = [] { QApplication::processEvents(); };
  // Runs last because it writes into the controls and relies on their connections.
  Form_Load();
}

StampaTab::~StampaTab() { stato_.stampa.corsa.DestinazioneAnteprima = 0; }

void StampaTab::Form_Load() {
  Stato& s = stato_;
  s.stampa.corsa.DestinazioneAnteprima = 1;
  t_.TestiSchemi.fill("");
  s.stampa.corsa.StampaAnnullata = 0;
  // Must start empty: PuoChiudere refuses to close while a name is held here.
  s.stampa.corsa.SistemaInStampa.clear();
  s.stampa.corsa.ArrestoStampa = 0;
  RipristinaPosizione(*this, s, 17);
  t_.NumeroCopie = 1;
  TextCopie->setText(QStringLiteral("1"));
  // The columns can be listed only if the store holds them all: with a capacity of 1000 and 5000
  // columns in total the box starts cleared and disabled.
  if (s.colonne.CapacitaColonne < s.colonne.ColonneTotali) {
    ChStampa[4]->setChecked(false);
    ChStampa[4]->setEnabled(false);
  }
  OptionCarattere_Click(LeggiCarattere(s));
  ElencaStampanti();
}

void StampaTab::ElencaStampanti() {
  // Filling the list selects an entry; with signals on, a connected Combo1_Click would take that
  // for a choice by the user.
  QSignalBlocker blocco(Combo1);
  Combo1->addItems(ElencoStampanti());
  // With no printer installed the list is empty and itemText(0) gives an empty name; a stored name
  // that is not in the list leaves the combo with no selection.
  StampanteTabulatoPredefinita(stato_, Combo1->itemText(0).toStdString());
  Combo1->setCurrentIndex(
      Combo1->findText(QString::fromStdString(stato_.stampa.StampanteTabulato)));
  connect(Combo1, &QComboBox::currentTextChanged, this, &StampaTab::Combo1_Click,
          Qt::UniqueConnection);
}

void StampaTab::Combo1_Click() {
  const std::string nome = Combo1->currentText().toStdString();
  // The printers are listed again here, so one removed since the window opened is not selected or
  // stored.
  if (!ElencoStampanti().contains(Combo1->currentText())) return;
  ScegliStampante(nome);
  ScegliStampanteTabulato(stato_, nome);
}

void StampaTab::ChStampa_Click(int indice) {
  t_.OpzioniStampa[indice] = ChStampa[indice]->isChecked() ? 1 : 0;
}

void StampaTab::ChStampaSelez_Click() {
  const bool si = ChStampaSelez->isChecked();
  ChStampaSelez->setText(si ? QStringLiteral("Deseleziona Tutto")
                            : QStringLiteral("Seleziona Tutto"));
  for (QCheckBox* c : ChStampa) c->setChecked(si);
}

void StampaTab::OptionCarattere_Click(int indice) {
  if (indice < 0 || indice > 2) return;
  OptionCarattere[indice]->setChecked(true);
  ImpostaCarattere(t_, indice);
}

void StampaTab::TextCopie_Change() {
  const QString t = TextCopie->text();
  // Writing "1" fires textChanged and enters this slot again, where it parses normally and ends
  // the chain.
  if (t.isEmpty() || t == QLatin1String("0")) {
    TextCopie->setText(QStringLiteral("1"));
    t_.NumeroCopie = 1;
    return;
  }
  bool ok = false;
  // The validator lets through digits of any length; 99999999999 does not fit an int, so ok is
  // false and the count returns to 1.
  const int v = t.toInt(&ok);
  if (!ok) {
    t_.NumeroCopie = 1;
    TextCopie->setText(QStringLiteral("1"));
    return;
  }
  t_.NumeroCopie = v;
}

void StampaTab::HScroll1_Change() {
  t_.NumeroCopie = HScroll1->value();
  QSignalBlocker b(TextCopie);
  TextCopie->setText(QString::number(t_.NumeroCopie));
}

void StampaTab::PulsanteGiu_Click(int indice) {
  Stato& s = stato_;
  if (indice == 0) {
    ScegliStampante(s.stampa.StampanteTabulato);
    Avviso a;
    a.codice = 105;
    a.titolo = "Stampante in corso... " + NomeStampanteCorrente().toStdString();
    a.righe = {std::string(), "Accettarsi che la carta sia inserita",
               " a sufficienza nella stampante.", "Premere 'Sì' Per Procedere con la Stampa.:"};
    if (MostraAvviso(s, a) == 1) {
      // Set before the call, since AnteprimaStampa_Click reads it after composing to send copies
      // instead of opening the preview.
      s.stampa.corsa.ArrestoStampa = 999;
      AnteprimaStampa_Click();
    }
  } else if (indice == 1) {
    close();
  } else if (indice == 2) {
    // Replaces a pending 999, so a run cancelled while composing is neither sent nor shown.
    s.stampa.corsa.ArrestoStampa = 100;
  }
}

void StampaTab::AnteprimaStampa_Click() {
  // Events are processed further down, so another request can arrive before this one has finished.
  if (inCorso_) return;
  inCorso_ = true;
  Stato& s = stato_;
  auto& corsa = s.stampa.corsa;
  t_.NumeroFoglio = 0;
  // Cleared before StartDoc and tested after it: a nonzero value skips the listing, the copies and
  // the preview.
  corsa.StampaAnnullata = 0;
  // Destroys the preview of the previous run, so t_.DocumentoStampa has to be pointed at the new
  // document before anything is drawn.
  anteprima_ = std::make_unique<Frm_P2>(s, this);
  cPrinterPreview& d = anteprima_->Preview2;
  t_.DocumentoStampa = &d;
  d.Orientation(1);
  if (d.StartDoc(s)) {
    if (t_.sistema) d.NomeDocumento = t_.sistema->nome;
    d.ScaleMode(0, 0, 210, 297);
    d.FontName("Courier New");
    d.FontSize(t_.DimensioneCarattere);
    d.ForeColor(0);
    d.BackColor(0xFFFFFF);
    d.FontItalic(false);
    d.FontStrikethru(false);
  }
  FrameS->show();
  // Only the progress frame with its cancel button stays usable during the run.
  for (QWidget* w : std::initializer_list<QWidget*>{AnteprimaStampa, FrameSS, FrameSSS,
                                                    PulsanteGiu[0], PulsanteGiu[1], Frame2})
    w->setEnabled(false);
  QApplication::processEvents();
  if (corsa.StampaAnnullata == 0) StampaTabulato(s, t_, modo_);
  corsa.SistemaInStampa.clear();
  d.EndDoc();
  d.ShowReport();
  if (corsa.ArrestoStampa == 999) {
    // A document that could not be started is not sent.
    for (int copia = 0; corsa.StampaAnnullata == 0;) {
      // Tested before events are processed, so a cancel picked up in this pass takes effect at the
      // next one: cancelled during copy 2 of 5, copy 2 is still sent and copy 3 is not.
      if (corsa.ArrestoStampa == 100) break;
      QApplication::processEvents();
      ++copia;
      TextSched[0]->setText(QString::fromStdString(TestoNumeroSenzaCoda(t_.NumeroCopie)));
      TextSched[1]->setText(QString::fromStdString(TestoNumeroSenzaCoda(copia)));
      if (!d.PrintReport(s, this)) break;  // a failed job is reported once, not per copy
      // Tested after the job, so at least one copy is sent whatever the count.
      if (copia >= t_.NumeroCopie) break;
    }
  } else if (corsa.ArrestoStampa != 100 && corsa.StampaAnnullata == 0) {
    if (MostraAnteprima)
      MostraAnteprima(*anteprima_);
    else
      anteprima_->exec();
    // Stays true once one preview has printed, even if a later one is closed without printing.
    stampato_ = stampato_ || anteprima_->Stampato();
  }
  t_.PosizioneY = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{FrameSS, FrameSSS, PulsanteGiu[0],
                                                    PulsanteGiu[1], Frame2, AnteprimaStampa})
    w->setEnabled(true);
  FrameS->hide();
  // A 999 left here would send the next preview request straight to the printer.
  corsa.ArrestoStampa = 0;
  inCorso_ = false;
}

void StampaTab::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (attivato_) return;
  attivato_ = true;
  // Queued so that the show event completes before the modal preview opens; close() then passes
  // through PuoChiudere, which needs the run to be over.
  if (modo_ != ModoTabulato::Prospetto)
    QTimer::singleShot(0, this, [this] {
      AnteprimaStampa_Click();
      close();
    });
}

// Both ways out, closeEvent and reject, ask here, and a yes also saves the position and character
// and drops the preview. QDialog::closeEvent calls reject() on a visible dialog, so this can run
// twice for one close and has to stay repeatable.
bool StampaTab::PuoChiudere() {
  Stato& s = stato_;
  if (!s.stampa.corsa.SistemaInStampa.empty() || inCorso_) return false;
  s.stampa.corsa.StampaAnnullata = 0;
  MemorizzaPosizione(*this, s, 17);
  s.stampa.corsa.DestinazioneAnteprima = 0;
  SalvaCarattere(s, t_);
  // The pointer refers to a document inside anteprima_, so it is cleared before that window is
  // destroyed.
  t_.DocumentoStampa = nullptr;
  anteprima_.reset();
  return true;
}

void StampaTab::closeEvent(QCloseEvent* e) {
  if (!PuoChiudere()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// Escape arrives here without a close event, so the same check is needed.
void StampaTab::reject() {
  if (PuoChiudere()) QDialog::reject();
}

}  // namespace zef::gui
