#include "gui/printing/slips/ImpostaStampa.h"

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
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/printing/Cedolina.h"
#include "core/printing/ErroriStampa.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/NumeriExtra.h"
#include "core/shell/Opzioni.h"
#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/calibration/PannelloCreazone.h"
#include "gui/printing/preview/FinestraAnteprima.h"
#include "gui/printing/slips/ImSuperStar.h"
#include "gui/printing/slips/InposCedolina.h"
#include "gui/printing/tabulation/StampaTab.h"

namespace zef::gui {

namespace {

QString Numero(std::int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }

}  // namespace

ImpostaStampa::ImpostaStampa(Stato& stato, QWidget* parent, OrigineSchedine origine,
                             const std::optional<SistemaDaStampare>& sistema)
    : QDialog(parent), stato_(stato) {
  p_.sistema = sistema;
  setObjectName(QStringLiteral("ImpostaStampa"));
  setWindowTitle(QStringLiteral("Stampa schedine:"));
  auto* radice = new QVBoxLayout(this);
  auto gruppo = [&](int i, const QString& titolo) {
    FrameS[i] = new QGroupBox(titolo, this);
    return FrameS[i];
  };

  // Slip range.
  auto* intervallo = new QGridLayout(gruppo(0, QString()));
  for (int i : {5, 6}) {
    LabelLettere[i] =
        new QLabel(i == 5 ? QStringLiteral("Stampa dal  N°") : QStringLiteral("al N°"));
    Textboxx[i] = new QLineEdit;
    Textboxx[i]->setObjectName(QStringLiteral("Textboxx%1").arg(i));
    Textboxx[i]->setMaximumWidth(80);
    Textboxx[i]->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(" *[0-9]{0,5}")), Textboxx[i]));
    HScrollOrizz[i] = new QScrollBar(Qt::Horizontal);
    HScrollOrizz[i]->setRange(0, 0);
    HScrollOrizz[i]->setPageStep(1);
    HScrollOrizz[i]->installEventFilter(this);
    const int r = i - 5;
    intervallo->addWidget(LabelLettere[i], r, 0);
    intervallo->addWidget(Textboxx[i], r, 1);
    intervallo->addWidget(HScrollOrizz[i], r, 2);
    connect(HScrollOrizz[i], &QScrollBar::valueChanged, this,
            [this, i] { HScrollOrizz_Change(i); });
    connect(Textboxx[i], &QLineEdit::textEdited, this, [this, i] { Textboxx_Change(i); });
    connect(Textboxx[i], &QLineEdit::editingFinished, this, [this, i] { Textboxx_LostFocus(i); });
  }
  radice->addWidget(FrameS[0]);

  auto* riga = new QHBoxLayout;
  OpVert = new QCheckBox(QStringLiteral("5 Colonne"));
  (new QVBoxLayout(gruppo(1, QString())))->addWidget(OpVert);
  FrameS[1]->hide();
  riga->addWidget(FrameS[1]);
  auto* stampante = new QHBoxLayout(gruppo(2, QStringLiteral("Stampante")));
  Combo1 = new QComboBox;
  ComPropieta = new QPushButton(QStringLiteral("Propietà."));
  stampante->addWidget(Combo1, 1);
  stampante->addWidget(ComPropieta);
  riga->addWidget(FrameS[2], 1);
  radice->addLayout(riga);

  auto* opzioni = new QHBoxLayout;
  auto* cedola = new QVBoxLayout(gruppo(8, QStringLiteral("Stampa:")));
  const char* testi[] = {"Solo Schedine", "Con Cedolina", "Cedolina carta"};
  for (int i = 0; i < 3; ++i) {
    OpCedola[i] = new QRadioButton(QString::fromUtf8(testi[i]));
    cedola->addWidget(OpCedola[i]);
    // The state change, not the click: the keyboard and an accessibility toggle reach it too.
    connect(OpCedola[i], &QRadioButton::toggled, this, [this, i](bool scelta) {
      if (scelta) OpCedola_Click(i);
    });
  }
  opzioni->addWidget(FrameS[8]);
  Frame1 = new QGroupBox(QStringLiteral("Abbonamento:"), this);
  auto* abb = new QVBoxLayout(Frame1);
  LabelLettere[2] = new QLabel(QStringLiteral("Per numero di concorsi:"));
  Combos = new QComboBox;
  Combos->addItems({QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"),
                    QStringLiteral(" 4"), QStringLiteral(" 5"), QStringLiteral(" 6"),
                    QStringLiteral(" 9"), QStringLiteral(" 12"), QStringLiteral(" 15")});
  abb->addWidget(LabelLettere[2]);
  abb->addWidget(Combos);
  opzioni->addWidget(Frame1);
  Frame2 = new QGroupBox(QStringLiteral("SuperStar"), this);
  auto* ss = new QVBoxLayout(Frame2);
  CheckItaEst = new QCheckBox(QStringLiteral("Gioca SuperStar"));
  ComSuperStar = new QPushButton(QStringLiteral("SuperStar"));
  ComSuperStar->hide();
  connect(ComSuperStar, &QPushButton::clicked, this, [this] { ImSuperStar(stato_, this).exec(); });
  ss->addWidget(CheckItaEst);
  ss->addWidget(ComSuperStar);
  Frame2->hide();
  opzioni->addWidget(Frame2);
  radice->addLayout(opzioni);

  auto* comandi = new QHBoxLayout;
  auto* stampa = new QHBoxLayout(gruppo(3, QString()));
  for (int i = 0; i < 2; ++i) {
    PulsStampa[i] =
        new QPushButton(i == 0 ? QStringLiteral("Stampa") : QStringLiteral("Anteprima"));
    PulsStampa[i]->setToolTip(i == 0 ? QStringLiteral(" Stampa schedine ")
                                     : QStringLiteral(" Anteprima di stampa "));
    PulsStampa[i]->setAutoDefault(false);
    stampa->addWidget(PulsStampa[i]);
    connect(PulsStampa[i], &QPushButton::clicked, this, [this, i] { PulsStampa_Click(i); });
  }
  comandi->addWidget(FrameS[3]);
  auto* numero = new QHBoxLayout(gruppo(6, QString()));
  NumProgressivo = new QCheckBox(QStringLiteral("Stampa N° Schedina:"));
  numero->addWidget(NumProgressivo);
  comandi->addWidget(FrameS[6]);
  radice->addLayout(comandi);

  auto* altri = new QHBoxLayout;
  auto* ced = new QHBoxLayout(gruppo(10, QString()));
  PulsanteGiu[0] = new QPushButton(QStringLiteral("Anteprima e Stampa Cedolina"));
  ced->addWidget(PulsanteGiu[0]);
  FrameS[10]->hide();
  altri->addWidget(FrameS[10]);
  ComStampaTab = new QPushButton(QStringLiteral("Tabulato"));
  PulsanteGiu[4] = new QPushButton(QStringLiteral("Taratura Stampante"));
  PulsanteGiu[1] = new QPushButton(QStringLiteral("Chiudi"));
  for (QPushButton* b : {ComStampaTab, PulsanteGiu[4], PulsanteGiu[1]}) altri->addWidget(b);
  radice->addLayout(altri);

  auto* progresso = new QGridLayout(gruppo(4, QString()));
  Lab[0] = new QLabel(QStringLiteral("Stampa del sistema,"));
  Lab[1] = new QLabel;
  Lab[2] = new QLabel(QStringLiteral("N° Schedine"));
  TextSched[1] = new QLineEdit;
  TextSched[0] = new QLineEdit;
  PulsanteGiu[3] = new QPushButton(QStringLiteral("Annulla Stampa "));
  progresso->addWidget(Lab[0], 0, 0);
  progresso->addWidget(Lab[1], 0, 1);
  progresso->addWidget(Lab[2], 1, 0);
  progresso->addWidget(TextSched[1], 1, 1);
  progresso->addWidget(TextSched[0], 1, 2);
  progresso->addWidget(PulsanteGiu[3], 2, 0, 1, 3);
  FrameS[4]->hide();
  radice->addWidget(FrameS[4]);

  for (int i : {0, 1, 3, 4}) {
    PulsanteGiu[i]->setAutoDefault(false);
    connect(PulsanteGiu[i], &QPushButton::clicked, this, [this, i] { PulsanteGiu_Click(i); });
  }
  connect(ComStampaTab, &QPushButton::clicked, this, [this] {
    StampaTab t(stato_, this,
                stato_.opzioni.TaraturaStampante != 0 ? ModoTabulato::ElencoMemoria
                                                      : ModoTabulato::ElencoTrenta);
    t.Tab().sistema = p_.sistema;
    t.ChStampa[4]->setChecked(true);
    t.exec();
    stampato_ = stampato_ || t.Stampato();
  });
  connect(ComPropieta, &QPushButton::clicked, this, [this] {
    if (!stato_.stampa.StampanteSchedine.empty())
      MostraProprietaStampante(this, stato_.stampa.StampanteSchedine);
  });
  connect(Combos, &QComboBox::currentIndexChanged, this, &ImpostaStampa::Combos_Click);
  connect(CheckItaEst, &QCheckBox::clicked, this, &ImpostaStampa::CheckItaEst_Click);
  connect(NumProgressivo, &QCheckBox::clicked, this, &ImpostaStampa::NumProgressivo_Click);
  Form_Load(origine);
}

ImpostaStampa::~ImpostaStampa() = default;

void ImpostaStampa::Form_Load(OrigineSchedine origine) {
  Stato& s = stato_;
  if (s.opzioni.TaraturaStampante == 1) {
    Frame2->hide();
    FrameS[1]->hide();
    Frame1->hide();
  }
  if (s.esecuzione.GiocoExtra == 2) {
    CheckItaEst->setChecked(true);
    CheckItaEst_Click();
  }
  s.stampa.corsa.StampaAnnullata = 0;
  s.stampa.corsa.SistemaInStampa.clear();
  RipristinaPosizione(*this, s, 17);
  if (s.colonne.CapacitaColonne > 0 && s.colonne.ColonneInMemoria >= s.colonne.CapacitaColonne) {
    Avviso a;
    a.titolo = "Colonne N°= " + TestoNumeroSenzaCoda(s.colonne.ColonneTotali);
    a.righe[1] = "Troppe colonne!";
    a.righe[2] = "Max colonne." + TestoNumeroSenzaCoda(s.colonne.ColonneInMemoria);
    MostraAvviso(s, a);
    rifiutata_ = true;
    return;
  }
  CaricaTaratura();
  ElencaStampanti();
  Combos->setCurrentIndex(0);
  Combos_Click();
  if (s.opzioni.TaraturaStampante == 0) {
    ComSuperStar->setVisible(s.esecuzione.GiocoExtra == 2);
    Frame2->show();
    FrameS[1]->show();
  }
  LeggiGrigliaSchedina(s);
  if (origine == OrigineSchedine::Piramide) {
    OpCedola[0]->setChecked(true);
    OpCedola_Click(0);
    OpCedola[2]->setEnabled(false);
  }
  ContaSchedine();
  if (s.stampa.corsa.StampaAnnullata == 1) rifiutata_ = true;
}

void ImpostaStampa::ElencaStampanti() {
  QSignalBlocker blocco(Combo1);
  Combo1->addItems(ElencoStampanti());
  StampanteSchedinePredefinita(stato_, Combo1->itemText(0).toStdString());
  Combo1->setCurrentIndex(
      Combo1->findText(QString::fromStdString(stato_.stampa.StampanteSchedine)));
  connect(Combo1, &QComboBox::currentTextChanged, this, &ImpostaStampa::Combo1_Click,
          Qt::UniqueConnection);
}

void ImpostaStampa::Combo1_Click() {
  if (Combo1->currentIndex() < 0) return;
  const std::string nome = Combo1->currentText().toStdString();
  ScegliStampante(nome);
  if (NomeStampanteCorrente().toStdString() == nome) ScegliStampanteSchedine(stato_, nome);
}

void ImpostaStampa::CaricaTaratura() {
  const EsitoTaratura e = zef::CaricaTaratura(stato_, p_.opzioni, p_.taratura);
  p_.taraturaLetta = e.taraturaLetta;
  const std::int32_t opz = p_.opzioni.OpzioneCedolina;
  if (opz >= 0 && opz <= 2) {
    OpCedola[opz]->setChecked(true);
    OpCedola_Click(opz);
  }
  if (p_.opzioni.StampaNumeroSchedina >= 0 && p_.opzioni.StampaNumeroSchedina <= 2)
    NumProgressivo->setChecked(p_.opzioni.StampaNumeroSchedina != 0);
  NumProgressivo_Click();
  for (int i : {5, 6})
    if (HScrollOrizz[i]->value() <= 0) {
      HScrollOrizz[i]->setMaximum(std::max(1, HScrollOrizz[i]->maximum()));
      HScrollOrizz[i]->setValue(1);
    }
}

void ImpostaStampa::SalvaTaratura() { zef::SalvaTaratura(stato_, p_.opzioni, p_.taratura); }

void ImpostaStampa::ContaSchedine() {
  zef::ContaSchedine(stato_, p_);
  if (stato_.stampa.corsa.StampaAnnullata == 1) return;
  const int n = p_.NumeroSchedine;
  for (int i : {5, 6}) {
    QSignalBlocker b(HScrollOrizz[i]);
    HScrollOrizz[i]->setRange(1, n);
  }
  HScrollOrizz[6]->setValue(n);
  HScrollOrizz[5]->setValue(1);
  HScrollOrizz_Change(5);
  HScrollOrizz_Change(6);
}

void ImpostaStampa::OpCedola_Click(int indice) {
  p_.opzioni.OpzioneCedolina = indice;
  FrameS[10]->setVisible(indice == 2);
}

void ImpostaStampa::Combos_Click() {
  static constexpr int caselle[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const int i = Combos->currentIndex();
  if (i >= 0 && i < 9) p_.CasellaAbbonamento = caselle[i];
}

void ImpostaStampa::CheckItaEst_Click() {
  const bool si = CheckItaEst->isChecked();
  ScegliGiocoExtra(stato_, si);
  ComSuperStar->setVisible(si);
}

void ImpostaStampa::NumProgressivo_Click() {
  p_.opzioni.StampaNumeroSchedina = NumProgressivo->isChecked() ? 1 : 0;
}

void ImpostaStampa::HScrollOrizz_Change(int indice) {
  const int v = HScrollOrizz[indice]->value();
  (indice == 5 ? p_.PrimaSchedina : p_.UltimaSchedina) = v;
  Textboxx[indice]->setText(Numero(v));
}

void ImpostaStampa::HScrollOrizz_LostFocus(int indice) {
  if (indice == 5 && HScrollOrizz[5]->value() > HScrollOrizz[6]->value())
    HScrollOrizz[6]->setValue(HScrollOrizz[5]->value());
  if (indice == 6 && HScrollOrizz[6]->value() < HScrollOrizz[5]->value())
    HScrollOrizz[5]->setValue(HScrollOrizz[6]->value());
}

// A typed number within the bar's range moves the bar; the text is left as typed until the box
// is left, when it shows the bar's value again.
void ImpostaStampa::Textboxx_Change(int indice) {
  QScrollBar* b = HScrollOrizz[indice];
  const double v = ValoreIniziale(Textboxx[indice]->text().toStdString());
  if (v < b->minimum() || v > b->maximum()) return;
  QSignalBlocker blocco(b);
  b->setValue(static_cast<int>(v));
  (indice == 5 ? p_.PrimaSchedina : p_.UltimaSchedina) = b->value();
}

void ImpostaStampa::Textboxx_LostFocus(int indice) {
  QScrollBar* b = HScrollOrizz[indice];
  const double v = ValoreIniziale(Textboxx[indice]->text().toStdString());
  b->setValue(static_cast<int>(std::clamp<double>(v, b->minimum(), b->maximum())));
  HScrollOrizz_Change(indice);
  HScrollOrizz_LostFocus(indice);
}

bool ImpostaStampa::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    if (o == HScrollOrizz[5]) HScrollOrizz_LostFocus(5);
    if (o == HScrollOrizz[6]) HScrollOrizz_LostFocus(6);
  }
  return QDialog::eventFilter(o, e);
}

void ImpostaStampa::PulsanteGiu_Click(int indice) {
  switch (indice) {
    case 0: {
      InposCedolina w(stato_, false, this, p_.sistema);
      w.exec();
      ScegliStampante(stato_.stampa.StampanteSchedine);
      break;
    }
    case 1:
      SalvaTaratura();
      close();
      break;
    case 3:
      stato_.stampa.corsa.ArrestoStampa = 1;
      modoStampa_ = 0;
      break;
    case 4: {
      anteprima_.reset();
      SalvaTaratura();
      {
        PannelloCreazone w(stato_, this);
        w.exec();
      }
      CaricaTaratura();
      ContaSchedine();
      break;
    }
    default:
      break;
  }
}

bool ImpostaStampa::PreparaDocumento(const std::string& stampante) {
  anteprima_ = std::make_unique<frm_PrinterPreview>(stato_, this, stampante);
  cPrinterPreview& d = anteprima_->Preview;
  d.Orientation(1);
  if (!d.StartDoc(stato_)) return false;
  if (p_.sistema) d.NomeDocumento = p_.sistema->nome;
  PreparaDocumentoSchedine(d);
  return true;
}

void ImpostaStampa::AbilitaDurante(bool abilita) {
  for (int i : {0, 1, 2, 3, 6}) FrameS[i]->setEnabled(abilita);
  PulsanteGiu[1]->setEnabled(abilita);
}

void ImpostaStampa::StampaSchedineSistema() {
  const SistemaDaStampare sistema = DaStampare(stato_, p_.sistema);
  Lab[1]->setText(QString::fromStdString(sistema.nome));
  TextSched[0]->setText(Numero(p_.UltimaSchedina));
  Lab[0]->setText(modoStampa_ == 2 ? QStringLiteral("Stampa del sistema")
                                   : QStringLiteral("Anteprima di stampa"));
  PulsanteGiu[3]->setText(modoStampa_ == 2 ? QStringLiteral("Annulla stampa")
                                           : QStringLiteral("Annulla Anteprima"));
  FrameS[4]->show();
  AbilitaDurante(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (p_.PrimaSchedina == 1)
    DisegnaCedolina(stato_, sistema, p_.opzioni.OpzioneCedolina, p_.taratura.MargineSinistro,
                    p_.taratura.MargineAlto, anteprima_->Preview);
  zef::StampaSchedineSistema(stato_, p_, anteprima_->Preview, [this](std::int32_t n) {
    TextSched[1]->setText(Numero(n));
    QApplication::processEvents();
  });
  QApplication::restoreOverrideCursor();
  AbilitaDurante(true);
  FrameS[4]->hide();
}

void ImpostaStampa::PulsStampa_Click(int indice) {
  if (!stato_.stampa.corsa.SistemaInStampa.empty()) return;  // a run is going on
  // A number still being typed counts, as when the box is left.
  for (int i : {5, 6})
    if (Textboxx[i]->isModified()) {
      Textboxx[i]->setModified(false);
      Textboxx_LostFocus(i);
    }
  Stato& s = stato_;
  anteprima_.reset();
  if (p_.PrimaSchedina == 0) p_.PrimaSchedina = 1;
  // A calibration that cannot place the marks would print every mark at one spot.
  if (!TaraturaUtilizzabile(s, p_)) {
    Avviso a;
    a.titolo = "Taratura mancante:";
    a.righe[1] = "La taratura della stampante non e stata fatta";
    a.righe[2] = "o non e valida: le caselle non si possono segnare.";
    a.righe[3] = "Controllare i file della taratura nella cartella garv.";
    MostraAvviso(s, a);
    if (indice == 0) return;
  }
  // Straight to the slips the document goes to the slip printer; the preview starts on the
  // listing's. Either way the window's choice stays with the window.
  if (indice == 0) {
    if (p_.opzioni.OpzioneCedolina == 2) {
      p_.opzioni.OpzioneCedolina = 0;
      OpCedola[0]->setChecked(true);
      OpCedola_Click(0);
    }
    ScegliStampante(s.stampa.StampanteSchedine);
    if (!ConfermaStampaSchedine(s, p_.opzioni.OpzioneCedolina, StampantiDellaPiattaforma())) return;
    ScegliStampante(s.stampa.StampanteSchedine);
    if (PreparaDocumento(s.stampa.StampanteSchedine)) {
      modoStampa_ = 2;
      StampaSchedineSistema();
      cPrinterPreview& d = anteprima_->Preview;
      d.EndDoc();
      d.ShowReport();
      // Every page goes once, in one job; the print counts as done only when the job
      // succeeded.
      if (d.PrintReport(s, this)) stampato_ = true;
    }
    return;
  }
  if (PreparaDocumento(s.stampa.StampanteTabulato)) {
    modoStampa_ = 1;
    StampaSchedineSistema();
    cPrinterPreview& d = anteprima_->Preview;
    d.EndDoc();
    d.ShowReport();
    if (s.stampa.corsa.StampaAnnullata == 0) {
      if (p_.opzioni.OpzioneCedolina == 2)
        anteprima_->Pulsante(QStringLiteral("StampaPagina"))->setEnabled(false);
      anteprima_->exec();
      stampato_ = stampato_ || anteprima_->Stampato();
    }
  }
}

bool ImpostaStampa::PuoChiudere() {
  Stato& s = stato_;
  if (!s.stampa.corsa.SistemaInStampa.empty()) return false;
  MemorizzaPosizione(*this, s, 17);
  s.stampa.corsa.SistemaInStampa.clear();
  s.stampa.corsa.StampaAnnullata = 0;
  anteprima_.reset();
  return true;
}

void ImpostaStampa::closeEvent(QCloseEvent* e) {
  if (!PuoChiudere()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void ImpostaStampa::reject() {
  if (PuoChiudere()) QDialog::reject();
}

}  // namespace zef::gui
