/*
 * Builds the dialog once and then reshapes it: ComboS1_Click hides every optional panel and shows
 * the ones the chosen operation needs. Avvia turns the fields into a request through Richiesta,
 * checks the names and calls the column operation on the GUI thread, passing the window itself as
 * the Avanzamento that receives progress. During that call Cedi pumps the event queue, which is
 * how a click on "Annulla" reaches Interrompi and the stop request lands in the shared Stato.
 * inCorso_ marks a run and keeps the window open and its inputs locked, while digitazione_ tells
 * text typed into a range field from text set by code, so that field and scroll bar do not chase
 * each other.
 */
#include "gui/systems/operations/ConfrontaColonne.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/Twip.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 11;  // 12 holds the top edge
// Column counts from this value up hide the range bars and leave only the text fields: 32767
// columns still get bars, 32768 do not.
constexpr int kScrollMassimo = 32768;

QString Str(std::int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }

// The value is cut to a whole number, and the text is trimmed first, so surrounding blanks do not
// matter.
std::int64_t Valore(const QLineEdit* e) {
  return static_cast<std::int64_t>(ValoreIniziale(e->text().trimmed().toStdString()));
}

// An empty pattern in cifre means no validator; the range fields use that, because eventFilter
// screens their keys instead. A validator restricts what the user enters, not what setText puts
// in.
QLineEdit* Campo(QWidget* padre, const QString& nome, int massimo, const QString& cifre,
                 int larghezza) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nome);
  e->setMaxLength(massimo);
  if (!cifre.isEmpty())
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(cifre), e));
  e->setFixedWidth(larghezza);
  return e;
}

}  // namespace

ConfrontaColonne::ConfrontaColonne(Stato& s, QWidget* parent)
    : QDialog(parent),
      s_(s),
      caso_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
  setObjectName(QStringLiteral("ConfrontaColonne"));
  setWindowTitle(QStringLiteral("Confronta Colonne:"));
  setModal(true);
  auto* radice = new QHBoxLayout(this);
  // The window follows its size hint, so it grows and shrinks by itself when ComboS1_Click shows
  // or hides a right panel.
  radice->setSizeConstraint(QLayout::SetFixedSize);
  radice->setContentsMargins(4, 4, 4, 4);  // the two panels side by side fit a 1024 px screen
  auto* sinistra = new QWidget(this);
  sinistra->setFixedWidth(Pixel(11085) - 24);
  auto* ls = new QGridLayout(sinistra);
  ls->setContentsMargins(0, 0, 0, 0);
  radice->addWidget(sinistra);

  // "File da Confrontare:"
  auto* fileBox = new QGroupBox(QStringLiteral("File da Confrontare:"), sinistra);
  auto* lf = new QGridLayout(fileBox);
  Labnome[7] = new QLabel(QStringLiteral(" Sistema N° 1 -->"), fileBox);
  Labnome[8] = new QLabel(QStringLiteral("Sistema N° 2 -->"), fileBox);
  for (int i : {0, 1}) {
    ComboS1[i] = new QComboBox(fileBox);
    ComboS1[i]->setObjectName(QStringLiteral("ComboS1_%1").arg(i));
    ComboS1[i]->setMinimumWidth(Pixel(4200));
    lf->addWidget(Labnome[7 + i], i, 0);
    lf->addWidget(ComboS1[i], i, 1);
  }
  ls->addWidget(fileBox, 0, 0, 1, 2);

  FrameOperatore = new QGroupBox(QStringLiteral("Operatore:"), sinistra);
  auto* lo = new QVBoxLayout(FrameOperatore);
  ComboS1[3] = new QComboBox(FrameOperatore);
  ComboS1[3]->setObjectName(QStringLiteral("ComboS1_3"));
  // ComboS1_Click and Richiesta turn the displayed text back into an operation with
  // OperazioneDaTesto, so the entries must stay exactly as TestiOperazioni gives them.
  for (std::string_view t : TestiOperazioni())
    ComboS1[3]->addItem(QString::fromUtf8(t.data(), static_cast<int>(t.size())));
  lo->addWidget(ComboS1[3]);
  ls->addWidget(FrameOperatore, 1, 0);

  // "File Destinazione:" with the progress of a run.
  auto* dest = new QGroupBox(QStringLiteral("File Destinazione:"), sinistra);
  auto* ld = new QGridLayout(dest);
  // The text becomes part of the file name kvz/<name>.cna, hence the short length and the narrow
  // set of characters.
  Text2 =
      Campo(dest, QStringLiteral("Text2"), 8, QStringLiteral("[A-Za-z0-9_%'\\-]*"), Pixel(1800));
  Text2->setText(QStringLiteral("terzo"));
  ImageHelp = new ImmagineHelp(dest);
  PictCalcolo = new QProgressBar(dest);
  PictCalcolo->setObjectName(QStringLiteral("PictCalcolo"));
  PictCalcolo->setFixedWidth(Pixel(3720));
  PictCalcolo->setTextVisible(false);
  PictCalcolo->hide();
  ld->addWidget(Text2, 0, 0);
  ld->addWidget(ImageHelp, 0, 1, Qt::AlignRight);
  ld->addWidget(PictCalcolo, 1, 0, 1, 2);
  ls->addWidget(dest, 1, 1);

  auto* nuovo = new QGroupBox(QStringLiteral("Nuovo Sistema Elaborato:"), sinistra);
  auto* ln = new QGridLayout(nuovo);
  for (int i : {2, 3, 4, 5}) {
    Labnome[i] = new QLabel(nuovo);
    Labnome[i]->setObjectName(QStringLiteral("Labnome_%1").arg(i));
    Labnome[i]->setMinimumWidth(Pixel(1800));
  }
  Labnome[4]->setText(QStringLiteral("Colonne Eliminate ="));
  ln->addWidget(Labnome[2], 0, 0);
  ln->addWidget(Labnome[3], 0, 1);
  ln->addWidget(Labnome[4], 1, 0);
  ln->addWidget(Labnome[5], 1, 1);
  ls->addWidget(nuovo, 2, 0);

  // Range frames: 2 in the left part, 3 inside the substitution panel.
  auto rigaIntervallo = [&](QGroupBox* g, int i, const QString& etichetta, int massimo) {
    auto* l = qobject_cast<QGridLayout*>(g->layout());
    // Even indexes are the lower end of a range and take grid rows 0 and 1, odd ones are the upper
    // end and take rows 2 and 3, with the field above its bar. For i = 3, r is 2.
    const int r = (i % 2) * 2;
    l->addWidget(new QLabel(etichetta, g), r, 0);
    TextColUsc[i] =
        Campo(g, QStringLiteral("TextColUsc_%1").arg(i), massimo, QString(), Pixel(1300));
    TextColUsc[i]->setText(QStringLiteral("0"));
    Scrol1[i] = new QScrollBar(Qt::Horizontal, g);
    Scrol1[i]->setObjectName(QStringLiteral("Scrol1_%1").arg(i));
    Scrol1[i]->setMinimumWidth(Pixel(2400));
    l->addWidget(TextColUsc[i], r, 1);
    l->addWidget(Scrol1[i], r + 1, 0, 1, 2);
    TextColUsc[i]->installEventFilter(this);
    Scrol1[i]->installEventFilter(this);
    // Field and bar are tied both ways: the bar writes its value into the field here below, and
    // the field moves the bar in CampoIntervalloCambiato, with the bar's signals blocked so the
    // loop ends there.
    connect(TextColUsc[i], &QLineEdit::textChanged, this,
            [this, i] { CampoIntervalloCambiato(i); });
    connect(Scrol1[i], &QScrollBar::valueChanged, this,
            [this, i](int v) { TextColUsc[i]->setText(QString::number(v)); });
  };
  Frame2[2] = new QGroupBox(sinistra);
  Frame2[2]->setObjectName(QStringLiteral("Frame2_2"));
  // The grid has to be installed before rigaIntervallo runs, since the lambda fetches it from the
  // box with layout().
  new QGridLayout(Frame2[2]);
  rigaIntervallo(Frame2[2], 0, QStringLiteral("Da:"), 5);
  rigaIntervallo(Frame2[2], 1, QStringLiteral("A:"), 5);
  Frame2[2]->hide();
  ls->addWidget(Frame2[2], 2, 1);

  auto* pulsanti = new QHBoxLayout;
  // Indexed like CommElimina; the empty texts belong to slots that get no button and stay null.
  // The loop order below is the order on screen, from left to right.
  const char* testi[7] = {"", "", "Avvia", "Chiudi", "", "Annulla", "Nuovo Calcolo"};
  for (int i : {2, 6, 5, 3}) {
    CommElimina[i] = new QPushButton(QString::fromUtf8(testi[i]), sinistra);
    CommElimina[i]->setObjectName(QStringLiteral("CommElimina_%1").arg(i));
    // Push buttons in a dialog are auto-default otherwise, and Enter in a text field would then
    // press one of them.
    CommElimina[i]->setAutoDefault(false);
    pulsanti->addWidget(CommElimina[i]);
  }
  CommElimina[2]->setToolTip(QStringLiteral(" Avvia Sviluppo "));
  CommElimina[5]->hide();
  CommElimina[6]->hide();
  ComAttesa = new QLabel(QStringLiteral("Attendi:"), sinistra);
  ComAttesa->setObjectName(QStringLiteral("ComAttesa"));
  ComAttesa->hide();
  pulsanti->addWidget(ComAttesa);
  pulsanti->addStretch();
  ls->addLayout(pulsanti, 3, 0, 1, 2);

  // Right panel: "Sostituzione Segni:".
  Frame7 = new QGroupBox(QStringLiteral("Sostituzione Segni:"), this);
  Frame7->setObjectName(QStringLiteral("Frame7"));
  Frame7->setFixedWidth(Pixel(14655 - 11085) + 40);
  auto* l7 = new QGridLayout(Frame7);
  l7->addWidget(new QLabel(QStringLiteral("il numero: con il numero:"), Frame7), 0, 0, 1, 2);
  // Slot 0 of Tex1 and Tex2 stays null, so code that walks these arrays starts at 1.
  for (int i = 1; i <= 5; ++i) {
    Tex1[i] =
        Campo(Frame7, QStringLiteral("Tex1_%1").arg(i), 2, QStringLiteral("\\d*"), Pixel(600));
    Tex2[i] =
        Campo(Frame7, QStringLiteral("Tex2_%1").arg(i), 2, QStringLiteral("\\d*"), Pixel(600));
    l7->addWidget(Tex1[i], i, 0);
    l7->addWidget(Tex2[i], i, 1);
    Tex1[i]->installEventFilter(this);
    Tex2[i]->installEventFilter(this);
  }
  ComMostra = new QPushButton(QStringLiteral("Mostra Segni:"), Frame7);
  ComMostra->setObjectName(QStringLiteral("ComMostra"));
  ComMostra->setAutoDefault(false);
  l7->addWidget(ComMostra, 6, 0, 1, 2);
  // With 91 rows the row index equals the number shown, 1 to 90; row 0 stays blank.
  MSFSegni = GrigliaElenco(Frame7, {.nome = QStringLiteral("MSFSegni"),
                                    .righe = 91,
                                    .colonne = 2,
                                    .selezione = QAbstractItemView::ExtendedSelection});
  MSFSegni->setColumnWidth(0, Pixel(350) + 6);
  MSFSegni->setColumnWidth(1, Pixel(1100));
  MSFSegni->verticalHeader()->setDefaultSectionSize(Pixel(300));
  MSFSegni->setFixedWidth(Pixel(350) + Pixel(1100) + 30);
  MSFSegni->setMinimumHeight(Pixel(2400));
  l7->addWidget(MSFSegni, 1, 2, 6, 1);
  Frame2[3] = new QGroupBox(QStringLiteral("Sostituisci dalla alla..."), Frame7);
  Frame2[3]->setObjectName(QStringLiteral("Frame2_3"));
  new QGridLayout(Frame2[3]);
  rigaIntervallo(Frame2[3], 2, QStringLiteral("Da:"), 7);
  rigaIntervallo(Frame2[3], 3, QStringLiteral("A:"), 7);
  l7->addWidget(Frame2[3], 7, 0, 1, 3);
  Frame7->hide();
  radice->addWidget(Frame7);

  // Right panel: "Punti da Realizzare:".
  Frame6 = new QGroupBox(QStringLiteral("Punti da Realizzare:"), this);
  Frame6->setObjectName(QStringLiteral("Frame6"));
  Frame6->setFixedWidth(Pixel(14655 - 11085) + 40);
  auto* l6 = new QGridLayout(Frame6);
  l6->addWidget(new QLabel(QStringLiteral("Da:"), Frame6), 0, 1);
  l6->addWidget(new QLabel(QStringLiteral("A:"), Frame6), 0, 2);
  auto* cons = new QLabel(QStringLiteral("Consecutivita\nDifferenziata:"), Frame6);
  l6->addWidget(cons, 0, 3);
  // Row k starts with all the digits from 0 to k; LasciaCampo restores the same text when the
  // field is left empty.
  const char* iniziali[6] = {"0", "01", "012", "0123", "01234", "012345"};
  for (int k = 0; k < 6; ++k) {
    l6->addWidget(new QLabel(QStringLiteral("%1 :").arg(k), Frame6), k + 1, 0);
    TexPicche[k] =
        Campo(Frame6, QStringLiteral("TexPicche_%1").arg(k), 9, QStringLiteral("\\d*"), Pixel(900));
    TexPiccheDue[k] = Campo(Frame6, QStringLiteral("TexPiccheDue_%1").arg(k), k == 2 ? 32767 : 9,
                            QStringLiteral("\\d*"), Pixel(900));
    TexCons1[k] =
        Campo(Frame6, QStringLiteral("TexCons1_%1").arg(k), 7, QStringLiteral("\\d*"), Pixel(1000));
    TexPicche[k]->setText(QStringLiteral("0"));
    TexPiccheDue[k]->setText(QStringLiteral("0"));
    TexCons1[k]->setText(QString::fromLatin1(iniziali[k]));
    for (QLineEdit* e : {TexPicche[k], TexPiccheDue[k], TexCons1[k]}) e->installEventFilter(this);
    l6->addWidget(TexPicche[k], k + 1, 1);
    l6->addWidget(TexPiccheDue[k], k + 1, 2);
    l6->addWidget(TexCons1[k], k + 1, 3);
  }
  l6->setRowStretch(7, 1);
  Frame6->hide();
  radice->addWidget(Frame6);

  // activated fires on a choice by the user and not on setCurrentIndex, so code that changes a
  // list must call ComboS1_Click itself where the panels have to follow.
  for (int i : {0, 1, 3})
    connect(ComboS1[i], &QComboBox::activated, this, [this, i] { ComboS1_Click(i); });
  connect(CommElimina[2], &QPushButton::clicked, this, &ConfrontaColonne::Avvia);
  connect(CommElimina[3], &QPushButton::clicked, this, &ConfrontaColonne::close);
  connect(CommElimina[5], &QPushButton::clicked, this, &ConfrontaColonne::Interrompi);
  connect(CommElimina[6], &QPushButton::clicked, this, &ConfrontaColonne::NuovoCalcolo);
  connect(ComMostra, &QPushButton::clicked, this, &ConfrontaColonne::MostraSegni);

  RipristinaPosizione(*this, s_, kPosizione);
  // The lists must be filled before ComboS1_Click runs, because it takes the range limits from the
  // selected entries.
  ElencaSistemiColonnari();
  ComboS1[3]->setCurrentIndex(0);
  ComboS1_Click(3);
}

// The bare name is kept as item data, apart from the displayed text with its column count. Without
// a selection the result is empty, which Avvia tests for.
std::string ConfrontaColonne::Nome(int lista) const {
  return ComboS1[lista]->currentData().toString().toStdString();
}

// Reads the column count back out of the entry's text, from what follows the first equals sign:
// "abc   N° Colonne=1500" gives 1500. A list without a selection has an empty text and gives 0.
// The format must match the one ElencaSistemiColonnari writes.
std::int64_t ConfrontaColonne::ColonneVoce(int lista) const {
  const QString t = ComboS1[lista]->currentText();
  const qsizetype uguale = t.indexOf(QLatin1Char('='));
  return uguale < 0
             ? 0
             : static_cast<std::int64_t>(ValoreIniziale(t.mid(uguale + 1, 12).toStdString()));
}

void ConfrontaColonne::ElencaSistemiColonnari() {
  // The texts must be taken before clear() empties the lists.
  const QString prima[2] = {ComboS1[0]->currentText(), ComboS1[1]->currentText()};
  // ComboS1_Click returns at once while this is set, so a half-filled list cannot reset the
  // panels.
  aggiornamento_ = true;
  for (int i : {0, 1}) ComboS1[i]->clear();
  for (const SistemaConfrontabile& v : ElencaSistemiConfrontabili(s_)) {
    const QString nome = QString::fromStdString(v.nome);
    for (int i : {0, 1})
      ComboS1[i]->addItem(nome + QStringLiteral("   N° Colonne=") + Str(v.colonne), nome);
  }
  // An empty first text means nothing was chosen yet, and both lists go to the last entry, or to
  // -1 when there are no systems. Otherwise the whole text is matched, column count included; an
  // entry that is no longer found leaves its list without a selection.
  for (int i : {0, 1})
    ComboS1[i]->setCurrentIndex(prima[0].isEmpty() ? ComboS1[i]->count() - 1
                                                   : ComboS1[i]->findText(prima[i]));
  aggiornamento_ = false;
}

void ConfrontaColonne::ComboS1_Click(int indice) {
  if (aggiornamento_) return;
  // Setting a null item deletes the old one. The counts on show belong to the earlier choice, so
  // any new choice clears them.
  for (int r = 0; r < MSFSegni->rowCount(); ++r)
    for (int c = 0; c < 2; ++c) MSFSegni->setItem(r, c, nullptr);
  Frame6->hide();
  Frame7->hide();
  ComboS1[1]->show();
  Labnome[8]->show();
  Frame2[2]->hide();
  // An earlier system may have been too large for bars, so they are all brought back before the
  // new limits decide again.
  for (QScrollBar* b : Scrol1) b->show();
  const auto op = OperazioneDaTesto(ComboS1[3]->currentText().toStdString());
  if (!op) return;
  if (SoloPrimoSistema(*op)) {
    ComboS1[1]->hide();
    Labnome[8]->hide();
  }
  // campo is the first field of the range pair to set up, 0 or 2, and -1 when the operation has no
  // range; lista is the system whose column count limits it. Only the comparison takes the limit
  // from the second system.
  int campo = -1, lista = 0;
  if (*op == OperazioneColonne::Confronta) {
    Frame6->show();
    Frame2[2]->setTitle(QStringLiteral("Secondo Sistema:"));
    Frame2[2]->show();
    campo = 0;
    lista = 1;
  } else if (*op == OperazioneColonne::Spezza) {
    Frame2[2]->setTitle(QStringLiteral("Spezza Colonne:"));
    Frame2[2]->show();
    campo = 0;
  } else if (*op == OperazioneColonne::SostituzioneSegni) {
    Frame7->show();
    campo = 2;
  }
  if (campo >= 0) {
    colonneIntervallo_ = ColonneVoce(lista);
    const bool barre = colonneIntervallo_ < kScrollMassimo;
    for (int i : {campo, campo + 1}) {
      Scrol1[i]->setVisible(barre);
      // Shrinking the range pulls a bar back to the new maximum, and its signal then corrects the
      // field as well.
      if (barre) Scrol1[i]->setRange(0, static_cast<int>(colonneIntervallo_));
    }
    // The values set next come from code, so CampoIntervalloCambiato must let them pass untouched.
    digitazione_ = false;
    if (barre) Scrol1[campo + 1]->setValue(static_cast<int>(colonneIntervallo_));
    // The field is written directly too, because a hidden bar is not moved and a bar already at
    // this value sends no signal.
    TextColUsc[campo + 1]->setText(QString::number(colonneIntervallo_));
  }
  // A new second system or a new operation opens the limits fully: with 1500 columns in the second
  // system every row becomes 0 to 1500. Changing the first system (indice 0) keeps what the user
  // entered.
  if (*op == OperazioneColonne::Confronta && indice != 0)
    for (int k = 0; k < 6; ++k) {
      TexPicche[k]->setText(QStringLiteral("0"));
      TexPiccheDue[k]->setText(QString::number(ColonneVoce(1)));
    }
}

// Copies the range and the point limits for every operation, whether their panel is showing or
// not; r.op tells which of them matter. The second name stays empty for operations on one system.
RichiestaOperazione ConfrontaColonne::Richiesta() const {
  RichiestaOperazione r;
  r.op = OperazioneDaTesto(ComboS1[3]->currentText().toStdString()).value_or(OperazioneColonne::Or);
  r.primo = Nome(0);
  if (!SoloPrimoSistema(r.op)) r.secondo = Nome(1);
  r.risultato = Text2->text().toStdString();
  ParametriOperazione& p = r.parametri;
  // The substitution has its own range pair, fields 2 and 3; the other operations share fields 0
  // and 1.
  const int campo = r.op == OperazioneColonne::SostituzioneSegni ? 2 : 0;
  p.da = Valore(TextColUsc[campo]);
  p.a = Valore(TextColUsc[campo + 1]);
  for (std::size_t k = 0; k < 6; ++k) {
    p.minimoPunti[k] = Valore(TexPicche[k]);
    p.massimoPunti[k] = Valore(TexPiccheDue[k]);
    p.consecutivi[k] = TexCons1[k]->text().trimmed().toStdString();
  }
  for (std::size_t i = 1; i <= 5; ++i) {
    // The fields count from 1 and the request's arrays from 0, so Tex1[1] goes to daSostituire[0].
    p.daSostituire[i - 1] = static_cast<int>(Valore(Tex1[i]));
    p.sostituti[i - 1] = static_cast<int>(Valore(Tex2[i]));
  }
  // The request points at this window's generator and must not outlive the window. The cast is
  // needed because the method is const while the pointer is not.
  p.caso = const_cast<Casuale*>(&caso_);
  return r;
}

// Returns true when the run may write the file: it does not exist yet, or the user answered 1 to
// the prompt. The error_code overload does not throw; a path that cannot be examined counts as
// absent.
bool ConfrontaColonne::VerificaFileRisultato(const std::string& nome) {
  std::error_code ec;
  if (!std::filesystem::exists(s_.dati.Percorso("kvz/" + nome + ".cna"), ec)) return true;
  Avviso a;
  a.codice = 100;
  a.titolo = "Nome sistema = " + nome + ".cna";
  a.righe = {std::string(), "File gia esistente  = " + nome + ".cna", "Sostituire il file?",
             std::string()};
  return MostraAvviso(s_, a) == 1;
}

void ConfrontaColonne::Avvia() {
  // The request is taken once, before any prompt, and the whole run works from this copy rather
  // than from the fields.
  RichiestaOperazione r = Richiesta();
  const bool solo = SoloPrimoSistema(r.op);
  if (!solo && (r.primo.empty() || r.secondo.empty())) {
    Avviso a;
    a.titolo = "Unisci sistemi:";
    a.righe = {std::string(), std::string(), "Apri prima i sistemi da voler confrontare.",
               std::string()};
    MostraAvviso(s_, a);
    return;
  }
  // The replace prompt comes last, so it is shown only for a name that has already been accepted.
  if (r.risultato.empty() || !NomeRisultatoAccettato(s_, r)) return;
  if (!VerificaFileRisultato(r.risultato)) return;
  // Has to come before the run: it clears an old stop request and locks the inputs, which would
  // otherwise react while Cedi pumps events.
  Occupato(true);
  Labnome[2]->setText(QString::fromStdString(r.risultato) + QStringLiteral(".cna"));
  // Returns only when the run has ended or been stopped; until then the window lives on the events
  // handled in Cedi.
  const RisultatoOperazione esito = EseguiOperazioneColonne(s_, r, *this);
  // Comes before the result is looked at, because it enables all the inputs again and would undo
  // the locking done below after a success.
  Occupato(false);
  // Any outcome other than Fatta, a stop included, clears the result labels and leaves the window
  // ready for another start.
  if (esito.esito != EsitoOperazione::Fatta) {
    AnnullaRisultato();
    return;
  }
  Labnome[3]->setText(Str(esito.colonne));
  Labnome[5]->setText(Str(esito.conta.eliminate));
  CommElimina[6]->show();
  // After a success the start button and the inputs stay locked, with the figures on show, until
  // NuovoCalcolo releases them.
  CommElimina[2]->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(ComboS1[0]), static_cast<QWidget*>(ComboS1[1]),
                     static_cast<QWidget*>(Text2)})
    w->setEnabled(false);
  // Lists the system just saved, so it can serve as input for the next operation.
  ElencaSistemiColonnari();
}

// Calls must come in pairs, true and then false: override cursors form a stack, and an unmatched
// call would leave the wait cursor on. The stop request is cleared on both, so one made in this
// run cannot end the next.
void ConfrontaColonne::Occupato(bool si) {
  inCorso_ = si;
  AzzeraArresto(s_);
  PictCalcolo->setValue(0);
  PictCalcolo->setVisible(si);
  ComAttesa->setVisible(si);
  CommElimina[5]->setVisible(si);
  CommElimina[2]->setEnabled(!si);
  CommElimina[3]->setEnabled(!si);
  for (QWidget* w : {static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Frame7),
                     static_cast<QWidget*>(FrameOperatore), static_cast<QWidget*>(Frame2[2]),
                     static_cast<QWidget*>(ComboS1[0]), static_cast<QWidget*>(ComboS1[1]),
                     static_cast<QWidget*>(Text2)})
    w->setEnabled(!si);
  if (si)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  // Paints the new state before the run takes over the thread.
  QApplication::processEvents();
}

// Works in thousandths, so that a 64-bit total fits the bar's int range: 250 of 2000 gives 125.
// The result is capped at 1000, and a total of 0 shows an empty bar instead of dividing by it.
void ConfrontaColonne::Progresso(std::int64_t fatto, std::int64_t totale) {
  PictCalcolo->setMaximum(1000);
  PictCalcolo->setValue(
      totale > 0 ? static_cast<int>(std::min<std::int64_t>(fatto * 1000 / totale, 1000)) : 0);
}

// Without this the run would block the thread, and neither "Annulla" nor Esc would be handled
// before its end.
void ConfrontaColonne::Cedi() { QApplication::processEvents(); }

// Only asks for the stop. The run is still on the call stack, so NuovoCalcolo finds inCorso_ true
// and keeps the inputs locked; Occupato(false) frees them once the run returns.
void ConfrontaColonne::Interrompi() {
  ChiediArresto(s_);
  NuovoCalcolo();
}

void ConfrontaColonne::NuovoCalcolo() {
  // Label 4 is left out because it holds a fixed caption; the other three hold results.
  for (int i : {2, 3, 5}) Labnome[i]->clear();
  CommElimina[2]->setEnabled(!inCorso_);
  CommElimina[3]->setEnabled(!inCorso_);
  CommElimina[6]->hide();
  ComboS1[0]->setEnabled(!inCorso_);
  ComboS1[1]->setEnabled(!inCorso_);
  Text2->setEnabled(!inCorso_);
}

void ConfrontaColonne::AnnullaRisultato() {
  for (int i : {2, 3, 5}) Labnome[i]->clear();
  CommElimina[5]->hide();
  CommElimina[2]->setEnabled(true);
  CommElimina[3]->setEnabled(true);
}

void ConfrontaColonne::MostraSegni() {
  const std::string nome = Nome(0);
  // The callback below pumps events, so the whole window is disabled to keep a click from starting
  // something else during the count.
  setEnabled(false);
  PictCalcolo->show();
  ComAttesa->show();
  QApplication::processEvents();
  const std::int64_t colonne = ColonneVoce(0);
  const auto conta = ContaSegniSistema(s_, nome, [&](std::int64_t j) {
    Progresso(j, colonne);
    QApplication::processEvents();
    return true;
  });
  // Without a result the grid stays as it is. Both the rows and the counts are indexed by the
  // number itself, and the limit of 90 keeps i inside the 91 rows.
  if (conta)
    for (int i = 1; i <= std::min(s_.gioco.NumeriGioco, 90); ++i) {
      MSFSegni->setItem(i, 0, new QTableWidgetItem(Str(i)));
      MSFSegni->setItem(
          i, 1, new QTableWidgetItem(QString::number((*conta)[static_cast<std::size_t>(i)])));
      for (int c = 0; c < 2; ++c) MSFSegni->item(i, c)->setTextAlignment(Qt::AlignCenter);
    }
  PictCalcolo->hide();
  ComAttesa->hide();
  setEnabled(true);
}

// Acts only on text the user typed, which eventFilter marks through digitazione_. With 1500
// columns, typing 1600 is turned into 1500, and an emptied field becomes 0.
void ConfrontaColonne::CampoIntervalloCambiato(int i) {
  if (!digitazione_) return;
  // Cleared while the field is corrected, since setText sends textChanged and would enter this
  // method again.
  digitazione_ = false;
  QLineEdit* e = TextColUsc[i];
  const std::int64_t v = Valore(e);
  if (v > colonneIntervallo_)
    e->setText(QString::number(colonneIntervallo_));
  else if (v < 1 && e->text() != QStringLiteral("0"))
    e->setText(QStringLiteral("0"));
  // isHidden() looks at the bar's own state, as set in ComboS1_Click, and not at whether the frame
  // around it is on screen.
  if (!Scrol1[i]->isHidden()) {
    // Unblocked, the bar would write its value back into the field and throw the cursor to the end
    // while the user is typing.
    const QSignalBlocker b(Scrol1[i]);
    Scrol1[i]->setValue(static_cast<int>(Valore(e)));
  }
  digitazione_ = true;
}

void ConfrontaColonne::LasciaIntervallo(int i) {
  // Clearing the lowest bit finds the pair from either end: 2 and 3 both give da = 2 and a = 3.
  const int da = i & ~1, a = da + 1;
  if (!Scrol1[i]->isHidden()) {
    // Keeps the range in order, and the end just left wins: with 10 to 5, leaving "Da" raises the
    // upper end to 10, leaving "A" lowers the lower end to 5. The bars' signals update the fields.
    if (i == da && Scrol1[a]->value() < Scrol1[da]->value())
      Scrol1[a]->setValue(Scrol1[da]->value());
    if (i == a && Scrol1[da]->value() > Scrol1[a]->value())
      Scrol1[da]->setValue(Scrol1[a]->value());
  } else if (Valore(TextColUsc[a]) < Valore(TextColUsc[da])) {
    // Without bars the lower end gives way, whichever field was left.
    TextColUsc[da]->setText(TextColUsc[a]->text());
  }
}

void ConfrontaColonne::LasciaCampo(QLineEdit* e) {
  for (int k = 0; k < 6; ++k) {
    if (e == TexPicche[k] || e == TexPiccheDue[k]) {
      // Rewritten from its parsed value, so the field shows the number that Richiesta will read.
      e->setText(Str(Valore(e)));
      return;
    }
    if (e == TexCons1[k]) {
      QString t = e->text().trimmed();
      if (t.isEmpty()) t = QStringLiteral("0123456").left(k + 1);
      QString cifre;
      // Walking the allowed digits instead of the text sorts them, drops repeats and removes 7 to
      // 9: "3910" becomes "013".
      for (QChar d : QStringLiteral("0123456"))
        if (t.contains(d)) cifre += d;
      e->setText(cifre);
      return;
    }
  }
  for (int i = 1; i <= 5; ++i)
    if (e == Tex1[i] || e == Tex2[i]) {
      // Only numbers from 1 to NumeriGioco can be substituted; 0 and larger ones are blanked.
      if (Valore(e) > s_.gioco.NumeriGioco || Valore(e) == 0) e->clear();
      return;
    }
}

// Moves within one column of fields and wraps at both ends; false means the field is in none of
// these columns and the key goes on. Adding 6 keeps the remainder positive: up from row 0 is (0 -
// 1 + 6) % 6 = 5.
bool ConfrontaColonne::Freccia(QLineEdit* e, int tasto) {
  const int passo = tasto == Qt::Key_Up ? -1 : 1;
  for (const auto* righe : {&TexPicche, &TexPiccheDue, &TexCons1}) {
    const auto it = std::find(righe->begin(), righe->end(), e);
    if (it == righe->end()) continue;
    const int k = static_cast<int>(it - righe->begin());
    (*righe)[static_cast<std::size_t>((k + passo + 6) % 6)]->setFocus();
    return true;
  }
  for (const auto* righe : {&Tex1, &Tex2}) {
    const auto it = std::find(righe->begin() + 1, righe->end(), e);
    if (it == righe->end()) continue;
    // Counted from 0 for the remainder and shifted back by 1, as slot 0 is unused: down from field
    // 5 has k = 4 and (4 + 1 + 5) % 5 + 1 = 1.
    const int k = static_cast<int>(it - righe->begin()) - 1;
    (*righe)[static_cast<std::size_t>((k + passo + 5) % 5 + 1)]->setFocus();
    return true;
  }
  return false;
}

bool ConfrontaColonne::eventFilter(QObject* o, QEvent* e) {
  // Null when the event comes from a scroll bar, which is filtered here only for its loss of
  // focus.
  auto* campo = qobject_cast<QLineEdit*>(o);
  const auto intervallo = std::find(TextColUsc.begin(), TextColUsc.end(), campo);
  const auto barra = std::find(Scrol1.begin(), Scrol1.end(), o);
  if (e->type() == QEvent::KeyPress && campo) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && Freccia(campo, k->key()))
      return true;
    if (intervallo != TextColUsc.end()) {
      const QString t = k->text();
      if (k->key() == Qt::Key_Space) {
        // Set first, so that the change to 0 counts as typed and the bar follows it.
        digitazione_ = true;
        campo->setText(QStringLiteral("0"));
        return true;
      }
      // Digits and Backspace mark the coming change as typed. Other printable characters are
      // swallowed on the next line, while keys without text, such as the left and right arrows,
      // still reach the field.
      digitazione_ = k->key() == Qt::Key_Backspace || (t.size() == 1 && t[0].isDigit());
      if (!digitazione_ && !t.isEmpty() && t[0].isPrint()) return true;
    }
  } else if (e->type() == QEvent::FocusOut) {
    // Range fields and bars share one check, so the pair is put in order whichever of them loses
    // the focus. The event is not consumed, as the widget needs it too.
    if (intervallo != TextColUsc.end())
      LasciaIntervallo(static_cast<int>(intervallo - TextColUsc.begin()));
    else if (barra != Scrol1.end())
      LasciaIntervallo(static_cast<int>(barra - Scrol1.begin()));
    else if (campo)
      LasciaCampo(campo);
  }
  return QDialog::eventFilter(o, e);
}

void ConfrontaColonne::closeEvent(QCloseEvent* e) {
  // The run is still executing inside Avvia, so the window must stay until it returns.
  if (inCorso_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void ConfrontaColonne::reject() {
  // Esc: "Annulla" while a run goes, "Chiudi" otherwise.
  if (inCorso_) {
    Interrompi();
    return;
  }
  // QDialog::closeEvent calls reject() on a visible dialog, so "Chiudi" and Esc both store the
  // position here.
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::reject();
}

void ApriConfrontaColonne(FinestraPrincipale& principale) {
  // The window lives on the stack for the length of exec(), so each opening starts with initial
  // fields and a newly seeded generator.
  ConfrontaColonne w(principale.stato(), &principale);
  w.exec();
}

}  // namespace zef::gui
