/*
 * Lets the user mark the values of a family of conditions on a grid of numbers, one kind at a
 * time, with the pen setting which mark a left click leaves. Edits go straight into
 * stato().condizioni, and Modello() is told of them through Modifica. Mouse and keys reach the
 * grid through eventFilter, which passes them to ApplicaClic and Trascina; VerificaRicalcolo then
 * runs the immediate recalculation if the development box is showing. tipo_ ties the parts
 * together: MostraTipo sets it and refreshes the reachable values, texts and colours, while marks,
 * levels and statistics are read for that kind.
 */
#include "gui/conditions/editors/EditoreGrigliaValori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/state/Stato.h"
#include "gui/conditions/editors/PannelloStatistiche.h"

namespace zef {

namespace {

// At 96 dpi a pixel is 15 twips. The division truncates, so 1000 twips give 66 pixels.
constexpr int Px(int twips) { return twips / 15; }

// In the grid cyan is mark 1, red is mark 2, white is an unmarked value within reach and green is
// a cell with no number. Cyan and red return on the pen button, and cyan also shows the current
// kind.
const QColor kCiano(0, 255, 255);
const QColor kRosso(255, 0, 0);
const QColor kBianco(255, 255, 255);
const QColor kVerde(0, 255, 0);
const QColor kIntestazioneA(255, 224, 192);
const QColor kIntestazioneB(255, 192, 192);

// The 41 level items; the list index is the level.
const char* const kVociLivello[] = {
    "----", " A",  " B",  " C",  " D",  " E",  " F",  " G",  " H",  " I",  " L",
    " M",   " N",  " O",  " P",  " Q",  " R",  " S",  " T ", " U",  " V",  "AA",
    "BB",   "CC",  "DD",  "EE",  "FF",  "GG",  "HH",  " II", " LL", "MM",  "NN",
    "OO",   "PP",  "QQ",  "RR",  "SS",  "TT ", "UU",  "VV"};

// An invalid colour, such as a default QColor(), means "back to normal": the whole palette is
// replaced by the style's standard one, so no earlier tint survives.
void Colora(QPushButton* b, const QColor& c) {
  QPalette p = b->palette();
  if (c.isValid())
    p.setColor(QPalette::Button, c);
  else
    p = b->style()->standardPalette();
  b->setPalette(p);
  b->setAutoFillBackground(true);
}

}  // namespace

EditoreGrigliaValori::EditoreGrigliaValori(Stato& s, const DescrittoreEditoreValori& d,
                                           QWidget* parent)
    : CorniceEditor(s,
                    [&d, &s] {
                      // The options are built while the base class is being constructed, before
                      // valoreMax_ and d_ exist, so the limit is worked out here on its own. Both
                      // callbacks keep d by reference, so the descriptor must live as long as the
                      // model can call them.
                      ModelloEditor::Opzioni o;
                      o.codiceFinestra = d.Codice;
                      o.posizione = d.Posizione;
                      const int mx = ValoreMassimo(d, s);
                      o.parte = [&d, mx](const ImpostazioneCondizioni& da,
                                         ImpostazioneCondizioni& a) {
                        CopiaParteEditore(da, a, d, mx);
                      };
                      o.confronta = [&d, mx](const ImpostazioneCondizioni& ora,
                                             const ImpostazioneCondizioni& prima) {
                        return CambiatoPerEditore(ora, prima, d, mx);
                      };
                      return o;
                    }(),
                    parent),
      d_(d) {
  setWindowTitle(QString::fromStdString(d_.Titolo));
  valoreMax_ = ValoreMassimo(d_, s);
  // Needed before CostruisciControlli, which paints the grid's base with it.
  sfondo_ = d_.SfondoGrigio ? QColor(224, 224, 224) : palette().color(QPalette::Button);
  CostruisciControlli();
  ControlloRecuperi = [this] { return ControllaRecuperi(); };

  auto& imp = s.condizioni;
  // Runs before the boxes are filled, so they show the activation as this call leaves it.
  // DisattivaTipiVuoti is its counterpart, used for a recalculation and at the end of
  // ControllaRecuperi.
  AttivaTipiVuoti(imp, d_, valoreMax_);
  caricamento_ = true;
  for (int t = 0; t < d_.Tipi(); ++t)
    CheckCol_[static_cast<std::size_t>(t)]->setChecked(
        imp.CondizioneAttiva[static_cast<std::size_t>(d_.Condizioni[static_cast<std::size_t>(t)])] == 1);
  caricamento_ = false;

  // Has to follow CostruisciControlli, because it touches the pen button and the level list.
  ImpostaPenna(11);
  tipo_ = RigaDelTipo(d_, s.esecuzione.CondizioneCorrente);
  if (MSFlexGrid1_) MSFlexGrid1_->setCurrentCell(tipo_, 0);
  // Called even though selecting a row in the list can already trigger it: an editor without a
  // kind list has no such signal, and a row that is already current sends none.
  MostraTipo(tipo_);
  MSFlexGrid2_->setCurrentCell(1, 1);

  // Immediate calculation needs the user's option and, unless the descriptor sets SempreImmediato,
  // a TipoSviluppo of 0.
  const bool immediato = s.opzioni.CalcoloImmediato == 1 &&
                         (d_.SempreImmediato || s.sviluppo.TipoSviluppo == 0);
  if (immediato) MostraRiquadroSviluppo();
  if (immediato && d_.TitoloDistribuzione)
    Pannello_->ImpostaTitolo(QString::fromStdString(TestoDistribuzione()));
  // The panel's measure must belong to the starting kind before Apertura is called.
  NuovaMisura();
  Pannello_->Apertura();
}

// Builds the grid on top, kinds, commands and buttons below it, then the development box, with the
// statistics panel on the right. The panel comes last because it is wired to buttons made earlier.
void EditoreGrigliaValori::CostruisciControlli() {
  auto* radice = new QHBoxLayout(this);
  radice->setContentsMargins(8, 8, 8, 8);
  auto* sinistra = new QVBoxLayout;
  radice->addLayout(sinistra);

  // The value grid: row 0 and column 0 are its headers.
  MSFlexGrid2_ = NuovaGriglia(this, QStringLiteral("MSFlexGrid2"), d_.Righe + 1, d_.Colonne + 1);
  // Without tracking, Qt reports moves only while a button is down. eventFilter relies on the
  // moves with no button to start the recalculation after a drag.
  MSFlexGrid2_->setMouseTracking(true);
  // The design's cells, widened where the font at hand needs more room.
  MSFlexGrid2_->setFrameShape(QFrame::NoFrame);
  const QFontMetrics fm(MSFlexGrid2_->font());
  // The header row counts as a row here. A design height of 3000 twips with 9 rows gives 200 / 10
  // = 20 pixels, kept unless the font's height plus 2 is larger.
  const int alto = std::max(Px(d_.AltezzaGriglia) / (d_.Righe + 1), fm.height() + 2);
  const int largo =
      std::max(Px(d_.LarghezzaGriglia) / (d_.Colonne + 1), fm.horizontalAdvance(QStringLiteral("8888")) + 4);
  const int largo0 = std::max(largo, fm.horizontalAdvance(QStringLiteral("----->")) + 4);
  for (int r = 0; r <= d_.Righe; ++r) MSFlexGrid2_->setRowHeight(r, alto);
  for (int c = 0; c <= d_.Colonne; ++c) MSFlexGrid2_->setColumnWidth(c, c == 0 ? largo0 : largo);
  // The size is the exact sum of the cells, which holds only because the frame was removed; a
  // frame would take room from them.
  MSFlexGrid2_->setFixedSize(largo0 + largo * d_.Colonne, alto * (d_.Righe + 1));
  {
    QPalette p = MSFlexGrid2_->palette();
    p.setColor(QPalette::Base, sfondo_);
    MSFlexGrid2_->setPalette(p);
  }
  // Headers: alternately down column 0, then along row 0.
  int alterna = 0;
  // The counter is not reset between the two loops. With 9 rows, column 0 uses 0 to 9 and the
  // first header of row 0 gets 10, so it takes kIntestazioneA.
  for (int r = 0; r <= d_.Righe; ++r, ++alterna) {
    MSFlexGrid2_->item(r, 0)->setBackground(alterna % 2 ? kIntestazioneB : kIntestazioneA);
    if (r > 0) MSFlexGrid2_->item(r, 0)->setText(QStringLiteral("--->"));
  }
  for (int c = 1; c <= d_.Colonne; ++c, ++alterna) {
    MSFlexGrid2_->item(0, c)->setBackground(alterna % 2 ? kIntestazioneB : kIntestazioneA);
    MSFlexGrid2_->item(0, c)->setText(QStringLiteral("v"));
  }
  // Both filters are needed: mouse events arrive at the viewport, key events at the table itself.
  MSFlexGrid2_->viewport()->installEventFilter(this);
  MSFlexGrid2_->installEventFilter(this);
  sinistra->addWidget(MSFlexGrid2_);

  auto* basso = new QHBoxLayout;
  sinistra->addLayout(basso);

  // Kind list with the activation boxes beside its rows.
  const int righeTipi = std::max(1, d_.Tipi());
  // With names there is one box for each row of the list; without them a single box is made and
  // placed among the commands further down. The constructor indexes CheckCol_ up to Tipi(), so a
  // descriptor without names may have one kind at most.
  if (!d_.NomiTipi.empty()) {
    auto* tipi = new QHBoxLayout;
    tipi->setSpacing(2);
    MSFlexGrid1_ = NuovaGriglia(this, QStringLiteral("MSFlexGrid1"), righeTipi, 1);
    MSFlexGrid1_->setColumnWidth(0, 115);
    for (int t = 0; t < righeTipi; ++t) {
      MSFlexGrid1_->item(t, 0)->setText(
          QString::fromStdString(d_.NomiTipi[static_cast<std::size_t>(t)]));
      MSFlexGrid1_->setRowHeight(t, 20);
    }
    MSFlexGrid1_->setFixedSize(117, 20 * righeTipi + 2);
    // The signal also fires when code moves the current cell, as ControllaRecuperi does. A
    // negative row means there is no current cell, and an unchanged row needs no reload.
    // MostraTipo goes first because the other two work on tipo_.
    connect(MSFlexGrid1_, &QTableWidget::currentCellChanged, this,
            [this](int r, int, int prima, int) {
              if (r < 0 || r == prima) return;
              MostraTipo(r);
              VerificaRicalcolo();
              AggiornaStatistiche();
            });
    tipi->addWidget(MSFlexGrid1_, 0, Qt::AlignTop);
    auto* caselle = new QVBoxLayout;
    caselle->setSpacing(0);
    caselle->setContentsMargins(0, 1, 0, 0);
    for (int t = 0; t < righeTipi; ++t) {
      auto* b = new QCheckBox(QStringLiteral("Attivazione"), this);
      b->setObjectName(QStringLiteral("CheckCol%1").arg(t));
      b->setFixedHeight(20);
      CheckCol_.push_back(b);
      caselle->addWidget(b);
    }
    caselle->addStretch();
    tipi->addLayout(caselle);
    basso->addLayout(tipi);
  } else {
    auto* b = new QCheckBox(QStringLiteral("Attivazione"), this);
    b->setObjectName(QStringLiteral("CheckCol0"));
    CheckCol_.push_back(b);
  }
  // clicked is sent for the user's clicks and not by setChecked, so filling the boxes from the
  // state does not count as a change.
  for (std::size_t t = 0; t < CheckCol_.size(); ++t)
    connect(CheckCol_[t], &QCheckBox::clicked, this,
            [this, t] { CheckCol_Click(static_cast<int>(t)); });

  // Pen, level, presets and scope.
  auto* comandi = new QGridLayout;
  comandi->setSpacing(3);
  // The position in this vector is the button's code in ComConRec_Click. Slot 0 is always filled;
  // the others stay null when the descriptor has no presets, hence the test before connecting.
  ComConRec_.resize(8, nullptr);
  ComConRec_[0] = NuovoPulsante(this, QStringLiteral("ComConRec0"), QStringLiteral("Presenze"), {}, 975, 360);
  Combos_ = new QComboBox(this);
  Combos_->setObjectName(QStringLiteral("Combos"));
  for (const char* v : kVociLivello) Combos_->addItem(QString::fromLatin1(v));
  {
    QFont f = Combos_->font();
    f.setBold(true);
    Combos_->setFont(f);
    QPalette p = Combos_->palette();
    p.setColor(QPalette::Button, QColor(255, 192, 192));
    Combos_->setPalette(p);
  }
  Combos_->setFixedWidth(60);
  Combos_->hide();
  comandi->addWidget(ComConRec_[0], 0, 0, 1, 3);
  comandi->addWidget(Combos_, 0, 3, 1, 2);
  const PulsantiEditore p = CreaPulsanti();
  comandi->addWidget(p.Aiuto, 1, 0);
  if (d_.Preimpostazioni) {
    struct Voce {
      int i, riga, colonna, span;
      const char *testo, *suggerimento;
    };
    // The first number is the slot and, for 1 to 5, also the Preimpostazione value that the click
    // casts to. It must not be renumbered to follow the screen order, where 4 stands before 3.
    for (const Voce& v : {Voce{1, 1, 2, 1, "P", " Pari "}, Voce{2, 1, 3, 1, "D", " Dispari "},
                          Voce{4, 1, 4, 1, "R", " Resti "}, Voce{3, 2, 2, 2, "Cancella", ""},
                          Voce{5, 2, 4, 1, "T", "Tutte "}, Voce{6, 2, 0, 1, "SB", " Solo bianche "},
                          Voce{7, 2, 1, 1, "TC", " Tutte le caselle "}}) {
      auto* b = NuovoPulsante(this, QStringLiteral("ComConRec%1").arg(v.i),
                              QString::fromLatin1(v.testo), QString::fromLatin1(v.suggerimento),
                              v.span == 2 ? 750 : 375, 315);
      ComConRec_[static_cast<std::size_t>(v.i)] = b;
      comandi->addWidget(b, v.riga, v.colonna, 1, v.span);
    }
    // The mode lives in the shared state and not in this window, so the pair of buttons must be
    // coloured from it on opening.
    const bool soloBianche = stato().stampa.ModoPresenze == 1;
    Colora(ComConRec_[6], soloBianche ? kRosso : QColor());
    Colora(ComConRec_[7], soloBianche ? QColor() : kRosso);
  }
  for (std::size_t i = 0; i < ComConRec_.size(); ++i)
    if (ComConRec_[i])
      connect(ComConRec_[i], &QPushButton::clicked, this,
              [this, i] { ComConRec_Click(static_cast<int>(i)); });
  connect(Combos_, &QComboBox::activated, this, [this](int i) { Combos_Click(i); });
  if (d_.NomiTipi.empty()) comandi->addWidget(CheckCol_[0], 3, 0, 1, 5);
  comandi->setRowStretch(4, 1);
  basso->addLayout(comandi);
  basso->addStretch();

  // Statistics, reset, Annulla, OK.
  auto* pulsanti = new QGridLayout;
  pulsanti->setSpacing(4);
  Cerca_ = p.Ricerca;
  pulsanti->addWidget(p.Statistiche, 0, 0);
  pulsanti->addWidget(p.Azzera, 0, 1);
  pulsanti->addWidget(p.Annulla, 1, 0);
  pulsanti->addWidget(p.Ok, 1, 1);
  pulsanti->addWidget(Cerca_, 2, 1);
  pulsanti->setRowStretch(3, 1);
  basso->addLayout(pulsanti);
  CollegaOk(p.Ok);
  // A fresh measure first, then the panel's own handling of the two buttons.
  connect(p.Statistiche, &QPushButton::clicked, this, [this] { NuovaMisura(); });
  connect(Cerca_, &QPushButton::clicked, this, [this] { NuovaMisura(); });
  connect(p.Azzera, &QPushButton::clicked, this, [this] { Azzera_Click(); });

  sinistra->addWidget(CreaRiquadroSviluppo());
  sinistra->addStretch();

  PannelloStatistiche::Impostazioni o;
  const ValoriMostrati v = ValoriStatistiche(d_, stato());
  o.primo = v.Primo;
  o.ultimo = v.Ultimo;
  Pannello_ = new PannelloStatistiche(stato(), o, this);
  // tipo_ is read at each call, so the panel follows the current kind without this function being
  // set again.
  Pannello_->distribuzione = [this](int valore) {
    return DistribuzioneValore(d_, stato(), tipo_, valore);
  };
  // Qt runs slots in the order they were connected, so this call must stay below the NuovaMisura
  // connections or the panel would work with the previous measure.
  Pannello_->CollegaPulsanti(p.Statistiche, Cerca_);
  connect(Pannello_, &PannelloStatistiche::Visibilita, this,
          [this](bool aperto) { Visibilita(aperto); });
  radice->addWidget(Pannello_);
}

void EditoreGrigliaValori::resizeEvent(QResizeEvent* e) { CorniceEditor::resizeEvent(e); }

// Makes t the current kind, brought into range first, and publishes it for the rest of the
// program: with PrimoIndice 5, row 2 becomes CondizioneCorrente 7. It leaves the activation boxes
// alone.
void EditoreGrigliaValori::MostraTipo(int t) {
  tipo_ = std::clamp(t, 0, d_.Tipi() - 1);
  stato().esecuzione.CondizioneCorrente = d_.PrimoIndice + tipo_;
  if (MSFlexGrid1_)
    for (int r = 0; r < MSFlexGrid1_->rowCount(); ++r)
      MSFlexGrid1_->item(r, 0)->setBackground(r == tipo_ ? kCiano : kBianco);
  const int32_t lv = stato().condizioni.LivelloCondizione[static_cast<std::size_t>(Condizione())];
  // A stored level outside 0..40 is shown as "----" but not altered. setCurrentIndex does not send
  // activated, so Combos_Click does not run.
  Combos_->setCurrentIndex(lv >= 0 && lv <= 40 ? lv : 0);
  MSFlexGrid2_->setUpdatesEnabled(false);
  // The limits come before the colours, because ColoraCella reads raggio_. Updates are held back
  // so that the grid is painted once.
  CalcolaLimiti();
  ColoraGriglia(true);
  MSFlexGrid2_->setUpdatesEnabled(true);
}

// Both the reachable values and the numbers in the cells depend on tipo_, so they are renewed
// together. A negative ValoreCella stands for a cell without a number and leaves it blank.
void EditoreGrigliaValori::CalcolaLimiti() {
  raggio_ = CalcolaRaggiungibili(d_, stato(), tipo_);
  for (int r = 1; r <= d_.Righe; ++r)
    for (int c = 1; c <= d_.Colonne; ++c) {
      const int v = ValoreCella(d_, tipo_, r, c);
      MSFlexGrid2_->item(r, c)->setText(v < 0 ? QString() : QString::number(v));
    }
}

// The order of the tests matters: a negative or too large value must be dealt with before
// MarcaValore is asked about it. With valoreMax_ 40, a cell holding 41 gets the background colour
// and its mark is never read. A mark outranks reachability, so a marked value out of reach keeps
// its cyan or red.
void EditoreGrigliaValori::ColoraCella(int r, int c) {
  if (r < 1 || c < 1) return;
  QTableWidgetItem* it = MSFlexGrid2_->item(r, c);
  const int v = ValoreCella(d_, tipo_, r, c);
  if (v < 0) {
    it->setBackground(kVerde);
    return;
  }
  if (v > valoreMax_) {
    it->setBackground(sfondo_);
    return;
  }
  const int m = MarcaValore(stato().condizioni, Condizione(), v);
  it->setBackground(m == 1 ? kCiano : m == 2 ? kRosso : raggio_.Contiene(v) ? kBianco : sfondo_);
}

void EditoreGrigliaValori::ColoraGriglia(bool) {
  for (int r = 1; r <= d_.Righe; ++r)
    for (int c = 1; c <= d_.Colonne; ++c) ColoraCella(r, c);
}

// Common path for mouse and keyboard. Mode 1 writes the pen's mark, mode 2 clears it, and another
// mode on a numbered cell only moves on. Row 0 and column 0 act on their whole column or row. A
// position of -1, meaning no current cell, is refused at the start.
void EditoreGrigliaValori::ApplicaClic(int r, int c, int modoClic) {
  if (r < 0 || c < 0 || r > d_.Righe || c > d_.Colonne) return;
  auto& imp = stato().condizioni;
  const int modo = stato().stampa.ModoPresenze;
  if (r == 0 || c == 0) {
    Modello().Modifica();
    if (r == 0 && c == 0) {
      if (d_.SpazzataSullaPrimaCella) MSFlexGrid2_->setCurrentCell(1, 0);
      return;
    }
    if (modoClic != 1 && modoClic != 2) return;
    // The values are collected as they come, including negatives for empty cells and numbers above
    // the limit, which is why Spazza also receives valoreMax_.
    std::vector<int> valori;
    if (r == 0)
      for (int rr = 1; rr <= d_.Righe; ++rr) valori.push_back(ValoreCella(d_, tipo_, rr, c));
    else
      for (int cc = 1; cc <= d_.Colonne; ++cc) valori.push_back(ValoreCella(d_, tipo_, r, cc));
    Spazza(imp, Condizione(), valori, valoreMax_, modoClic == 1, MarcaPenna(), raggio_, modo,
           c == 0);
    ColoraGriglia(false);
    if (r == 0)
      MSFlexGrid2_->setCurrentCell(d_.SpazzataSullaPrimaCella ? 1 : 0, c);
    else
      MSFlexGrid2_->setCurrentCell(r, d_.SpazzataSullaPrimaCella ? 1 : 0);
    return;
  }
  const int v = ValoreCella(d_, tipo_, r, c);
  // A cell beyond the marks reacts to nothing; an empty cell only passes the current cell on.
  if (v > valoreMax_) return;
  Modello().Modifica();
  if (v >= 0 && (modoClic == 1 || modoClic == 2)) {
    ImpostaMarca(imp, Condizione(), v, modoClic == 1 ? MarcaPenna() : 0);
    ColoraCella(r, c);
  }
  // Moves to the next cell as when reading a page. With 9 rows and 10 columns, (3,10) leads to
  // (4,1) and (9,10) wraps to (1,1).
  int nr = r, nc = c + 1;
  if (nc > d_.Colonne) nc = 1, nr = r + 1 > d_.Righe ? 1 : r + 1;
  MSFlexGrid2_->setCurrentCell(nr, nc);
}

// Paints while a button is held; left wins if both are down. Unlike a click it leaves the current
// cell where it is, and it does not recalculate, since that would happen at every cell crossed.
void EditoreGrigliaValori::Trascina(int r, int c, Qt::MouseButtons b) {
  if (r < 1 || c < 1) return;
  const int v = ValoreCella(d_, tipo_, r, c);
  if (v < 0 || v > valoreMax_) return;
  // Concerns dragging only; a click on zero still goes through ApplicaClic.
  if (v == 0 && !d_.TrascinaLoZero) return;
  auto& imp = stato().condizioni;
  if (b & Qt::LeftButton)
    ImpostaMarca(imp, Condizione(), v, MarcaPenna());
  else if (b & Qt::RightButton)
    ImpostaMarca(imp, Condizione(), v, 0);
  else
    return;
  Modello().Modifica();
  ColoraCella(r, c);
}

// Returning true keeps the event from the table, whose own selection and editing would otherwise
// compete with the marks.
bool EditoreGrigliaValori::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFlexGrid2_->viewport()) {
    if (e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex i = MSFlexGrid2_->indexAt(m->position().toPoint());
      if (!i.isValid()) return true;
      // The clicked cell becomes current first; ApplicaClic then moves on from it.
      MSFlexGrid2_->setCurrentCell(i.row(), i.column());
      MSFlexGrid2_->setFocus();
      const int modo = m->button() == Qt::LeftButton    ? 1
                       : m->button() == Qt::RightButton ? 2
                                                        : 4;
      ApplicaClic(i.row(), i.column(), modo);
      return true;
    }
    if (e->type() == QEvent::MouseMove) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QModelIndex i = MSFlexGrid2_->indexAt(m->position().toPoint());
      if (!i.isValid()) return true;
      const bool intestazione = i.row() == 0 || i.column() == 0;
      const Qt::MouseButtons b = m->buttons();
      // A move with no button held, or over a header, is taken as the end of a drag, and a pending
      // change is recalculated now.
      if (intestazione || !(b & (Qt::LeftButton | Qt::RightButton))) {
        if (Modello().Modificato()) VerificaRicalcolo();
      } else {
        Trascina(i.row(), i.column(), b);
      }
      return true;
    }
    // Qt delivers the second press of a quick pair as a double click, so two rapid clicks mark one
    // cell and do not run on to the next.
    if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)
      return true;
  }
  if (o == MSFlexGrid2_) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      const QString t = k->text();
      int modo = 0;
      if (k->key() == Qt::Key_Backspace || t == QLatin1String("-") ||
          t.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
        modo = 2;
      else if (k->key() == Qt::Key_Space || t == QLatin1String("+") ||
               t.compare(QLatin1String("s"), Qt::CaseInsensitive) == 0)
        modo = 1;
      // Keys with no meaning here go on to the table, so the arrows still move the current cell.
      if (modo == 0) return false;
      // Read before ApplicaClic, which moves the current cell.
      const int r = MSFlexGrid2_->currentRow(), c = MSFlexGrid2_->currentColumn();
      if (r >= 1 && c >= 1 && ValoreCella(d_, tipo_, r, c) < 0) {
        MSFlexGrid2_->setCurrentCell(0, 0);
        return true;
      }
      ApplicaClic(r, c, modo);
      // Brings the current cell back to the header after a sweep, whatever SpazzataSullaPrimaCella
      // chose, so the next key acts on the same row or column.
      if (r == 0 || c == 0) MSFlexGrid2_->setCurrentCell(r, c);
      return true;
    }
    // Recalculation waits for the release. Any key gets here, arrows included, but
    // VerificaRicalcolo does nothing if the model has no change.
    if (e->type() == QEvent::KeyRelease) {
      VerificaRicalcolo();
      return false;
    }
  }
  return CorniceEditor::eventFilter(o, e);
}

// Pen 11 is "Presenze" and pen 12 "Recupero". The level list is shown with pen 12 only.
void EditoreGrigliaValori::ImpostaPenna(int penna) {
  penna_ = penna;
  ComConRec_[0]->setText(penna == 12 ? QStringLiteral("Recupero") : QStringLiteral("Presenze"));
  Colora(ComConRec_[0], penna == 12 ? kRosso : kCiano);
  Combos_->setVisible(penna == 12);
}

void EditoreGrigliaValori::ComConRec_Click(int i) {
  auto& st = stato().stampa;
  if (i == 0) {
    ImpostaPenna(penna_ == 11 ? 12 : 11);
    return;
  }
  // These two only choose the mode for later sweeps and presets. No mark changes, so the model is
  // not told and nothing is recalculated.
  if (i == 6 || i == 7) {
    st.ModoPresenze = i == 6 ? 1 : 0;
    Colora(ComConRec_[6], i == 6 ? kRosso : QColor());
    Colora(ComConRec_[7], i == 7 ? kRosso : QColor());
    return;
  }
  Preimposta(stato().condizioni, Condizione(), valoreMax_, static_cast<Preimpostazione>(i),
             MarcaPenna(), raggio_, st.ModoPresenze);
  MSFlexGrid2_->setUpdatesEnabled(false);
  ColoraGriglia(false);
  MSFlexGrid2_->setUpdatesEnabled(true);
  Modello().Modifica();
  VerificaRicalcolo();
}

void EditoreGrigliaValori::Combos_Click(int i) {
  auto& lv = stato().condizioni.LivelloCondizione[static_cast<std::size_t>(Condizione())];
  // activated is sent even when the same item is picked again; the comparison keeps that from
  // counting as a change.
  if (i >= 0 && i != lv) {
    lv = i;
    Modello().Modifica();
    VerificaRicalcolo();
  }
  AggiornaStatistiche();
}

void EditoreGrigliaValori::CheckCol_Click(int i) {
  if (caricamento_ || i < 0 || i >= d_.Tipi()) return;
  const int n = d_.Condizioni[static_cast<std::size_t>(i)];
  stato().condizioni.CondizioneAttiva[static_cast<std::size_t>(n)] =
      CheckCol_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  Modello().Modifica();
  VerificaRicalcolo();
  AggiornaStatistiche();
}

void EditoreGrigliaValori::Azzera_Click() {
  AzzeraTipo(stato().condizioni, Condizione(), valoreMax_);
  MostraTipo(tipo_);
  Modello().Modifica();
  // The box is ticked here because MostraTipo does not touch it. It must be right before
  // VerificaRicalcolo, whose closing step copies the boxes back into CondizioneAttiva.
  caricamento_ = true;
  CheckCol_[static_cast<std::size_t>(tipo_)]->setChecked(true);
  caricamento_ = false;
  VerificaRicalcolo();
  AggiornaStatistiche();
}

void EditoreGrigliaValori::Visibilita(bool aperto) {
  // Lets the layout take account of the panel just shown or hidden; otherwise the old minimum size
  // could still hold back the resize. Opening never shrinks the window, while closing asks for the
  // design size again.
  layout()->activate();
  if (aperto)
    resize(std::max(width(), Px(d_.LarghezzaStatistiche)),
           std::max(height(), Px(d_.AltezzaStatistiche)));
  else
    resize(Px(d_.Larghezza), Px(d_.Altezza));
}

void EditoreGrigliaValori::NuovaMisura() { Pannello_->misura = MisuraStatistica(d_, stato(), tipo_); }

void EditoreGrigliaValori::AggiornaStatistiche() {
  NuovaMisura();
  Pannello_->AggiornaStatistiche();
}

void EditoreGrigliaValori::MostraDistribuzione() { Pannello_->MostraDistribuzioneSistema(); }

// Can be called freely after any action: it returns unless there is a change and the development
// box is visible. CondizioneCorrente is set in either case.
void EditoreGrigliaValori::VerificaRicalcolo() {
  stato().esecuzione.CondizioneCorrente = d_.PrimoIndice + tipo_;
  if (!Modello().Modificato() || !RiquadroSviluppoVisibile()) return;
  Modello().RicalcoloImmediato(
      *this,
      [this] {
        // Activation is altered only for the calculation. Disabling the list keeps the user from
        // switching kind through it in the meantime.
        DisattivaTipiVuoti(stato().condizioni, d_, valoreMax_);
        if (MSFlexGrid1_) MSFlexGrid1_->setEnabled(false);
        InizioGiro();
      },
      [this] {
        if (MSFlexGrid1_) MSFlexGrid1_->setEnabled(true);
        // The boxes hold the user's own choice, so the activation that DisattivaTipiVuoti may have
        // changed is restored from them.
        for (int t = 0; t < d_.Tipi(); ++t)
          stato().condizioni.CondizioneAttiva[static_cast<std::size_t>(
              d_.Condizioni[static_cast<std::size_t>(t)])] =
              CheckCol_[static_cast<std::size_t>(t)]->isChecked() ? 1 : 0;
        FineGiro();
      });
  MostraDistribuzione();
}

// Looks for recovery marks whose condition has no level and asks the user about each one found.
// False means the user wants to go back and correct it; true comes only after the search finds
// nothing more.
bool EditoreGrigliaValori::ControllaRecuperi() {
  auto& imp = stato().condizioni;
  int t = 0, v = 0;
  while (auto p = RecuperoSenzaLivello(imp, d_, valoreMax_, t, v)) {
    if (MSFlexGrid1_) MSFlexGrid1_->setCurrentCell(p->Riga, 0);
    // Repeats what the list's signal may have done, for editors with no list or when the row was
    // already current. The recovery pen then makes the level list visible, so it can take the
    // focus.
    MostraTipo(p->Riga);
    ImpostaPenna(12);
    Combos_->setFocus();
    const int risposta = AvvisoRecuperoSenzaLivello(stato());
    // Answer 1 stops with the offending kind on screen. For a find at row 1, value 7, answer 2
    // resumes at row 2, value 0, skipping the rest of that kind, and any other answer resumes at
    // row 1, value 8.
    if (risposta == 1) return false;
    if (risposta == 2)
      t = p->Riga + 1, v = 0;
    else
      t = p->Riga, v = p->Valore + 1;
  }
  // Done only once the search is over, so a return to editing leaves activations and levels
  // untouched.
  DisattivaTipiVuoti(imp, d_, valoreMax_);
  AzzeraLivelliSenzaRecupero(imp, d_, valoreMax_);
  return true;
}

}  // namespace zef
