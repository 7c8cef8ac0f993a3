/*
 * Shows two grids side by side, the client database on the left and the participants of one system
 * or scheme on the right, and copies people from left to right. Rows travel as RigaPersona
 * vectors: the grids are filled from the files, and saving, sorting and printing read the cells
 * back. Each grid has its own modified flag, which decides whether closing asks to save.
 * Programmatic changes to the client grid are wrapped in caricamento_, so that they are not
 * mistaken for the user's typing.
 */
#include "gui/retailer/DatiClienti.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Avvisi.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/Stato.h"
#include "gui/platform/DataBreve.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/Twip.h"
#include "gui/printing/Stampanti.h"
#include "gui/printing/preview/cPrinterPreview.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

// When set, it receives the recorded pages in place of the preview, and the page is opened at 210
// x 297 instead of from the program state.
std::function<void(RegistratorePagine&)> DatiClienti::StampaDocumento;

namespace {

// Must match the headings, the width table and the field arrays in ImpostaRiga and Ordina, all in
// the order number, name, telephone, address, note.
constexpr int kColonne = 5;

// A cell without an item reads as empty text, so callers need no null check.
QString Cella(const QTableWidget* g, int r, int c) {
  const QTableWidgetItem* i = g->item(r, c);
  return i ? i->text() : QString();
}

// Shown after a failed write. The caller leaves its modified flag set, so the edits stay pending.
void AvvisoScrittura(Stato& s, const std::string& cosa) {
  Avviso a;
  a.titolo = "Disco pieno:";
  a.righe[1] = "Impossibile salvare " + cosa + ".";
  a.righe[2] = "Le modifiche restano nella finestra.";
  MostraAvviso(s, a);
}

}  // namespace

DatiClienti::DatiClienti(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(QStringLiteral("Partecipanti:"));
  // The names are typed in; the participants are only listed.
  MSFlNomiClienti = GrigliaElenco(
      this, {.nome = QStringLiteral("MSFlNomiClienti"),
             .colonne = kColonne,
             .testata = true,
             .selezione = QAbstractItemView::SingleSelection,
             .modifica = QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed});
  MSFlPartec = GrigliaElenco(this, {.nome = QStringLiteral("MSFlPartec"),
                                    .colonne = kColonne,
                                    .testata = true,
                                    .selezione = QAbstractItemView::SingleSelection});
  ImpostaGriglia(MSFlNomiClienti);
  ImpostaGriglia(MSFlPartec);
  // Lets eventFilter take the Delete key before the grid handles it.
  MSFlNomiClienti->installEventFilter(this);

  static const char* const kPulsanti[] = {"Inserisci Riga", "Elimina Riga", "Salva Database",
                                          "Elimina Riga", "Chiudi"};
  // The index is the code passed to ComPulsanti_Click: 0 to 2 act on the clients, 3 deletes a
  // participant, 4 closes.
  for (int i = 0; i < 5; ++i) {
    ComPulsanti[i] = new QPushButton(QString::fromUtf8(kPulsanti[i]), this);
    ComPulsanti[i]->setObjectName(QStringLiteral("ComPulsanti%1").arg(i));
    connect(ComPulsanti[i], &QPushButton::clicked, this, [this, i] { ComPulsanti_Click(i); });
  }
  for (int i = 0; i < 2; ++i) {
    ComStampa[i] = new QPushButton(QStringLiteral("Stampa"), this);
    ComStampa[i]->setObjectName(QStringLiteral("ComStampa%1").arg(i));
    connect(ComStampa[i], &QPushButton::clicked, this, [this, i] { ComStampa_Click(i); });
  }
  ComSalva = new QPushButton(QStringLiteral("Salva Scheda"), this);
  ComSalva->setObjectName(QStringLiteral("ComSalva"));
  connect(ComSalva, &QPushButton::clicked, this, [this] { ComSalva_Click(); });
  ComInserisci = new QPushButton(QStringLiteral(">  Inserisci  ^"), this);
  ComInserisci->setObjectName(QStringLiteral("ComInserisci"));
  connect(ComInserisci, &QPushButton::clicked, this, [this] { ComInserisci_Click(); });
  DataSchede = new QComboBox(this);
  DataSchede->setObjectName(QStringLiteral("DataSchede"));
  Label1 = new QLabel(this);
  Label2 = new QLabel(QStringLiteral("Scheda del Sistema:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));

  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(new QLabel(QStringLiteral("Database:"), this));
  sinistra->addWidget(MSFlNomiClienti, 1);
  auto* ps = new QHBoxLayout;
  for (int i : {0, 1, 2}) ps->addWidget(ComPulsanti[i]);
  ps->addWidget(ComStampa[0]);
  ps->addStretch();
  sinistra->addLayout(ps);
  auto* destra = new QVBoxLayout;
  auto* testa = new QHBoxLayout;
  testa->addWidget(Label2);
  testa->addStretch();
  testa->addWidget(DataSchede);
  destra->addLayout(testa);
  destra->addWidget(MSFlPartec, 1);
  auto* pd = new QHBoxLayout;
  pd->addWidget(ComSalva);
  pd->addWidget(ComPulsanti[3]);
  pd->addWidget(ComStampa[1]);
  pd->addStretch();
  pd->addWidget(Label1);
  auto* help = new ImmagineHelp(this);
  pd->addWidget(help);
  pd->addWidget(ComPulsanti[4]);
  destra->addLayout(pd);
  auto* centro = new QVBoxLayout;
  centro->addStretch();
  centro->addWidget(ComInserisci);
  centro->addStretch();
  auto* h = new QHBoxLayout(this);
  h->addLayout(sinistra, 1);
  h->addLayout(centro);
  h->addLayout(destra, 1);
  resize(1200, 520);

  // Editing a client cell and confirming it marks the database.
  connect(MSFlNomiClienti, &QTableWidget::itemChanged, this, [this] {
    // Fires for changes made by code as well as by typing, hence the caricamento_ test.
    if (!caricamento_) DatabaseModificato_ = true;
  });
  connect(MSFlNomiClienti, &QTableWidget::cellDoubleClicked, this,
          [this] { ComInserisci_Click(); });
  connect(MSFlPartec, &QTableWidget::cellDoubleClicked, this, [this] { ComPulsanti_Click(3); });
  connect(MSFlNomiClienti->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { Ordina(MSFlNomiClienti, c); });
  connect(MSFlPartec->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { Ordina(MSFlPartec, c); });

  std::vector<RigaPersona> clienti;
  // Read after itemChanged is connected, so only the flag inside Riempi keeps the first load from
  // marking the database as modified.
  LeggiClienti(s_, clienti);
  Riempi(MSFlNomiClienti, clienti);
  if (clienti.empty()) {
    caricamento_ = true;
    // Riempi leaves one blank row for an empty database. It gets number 1 here, under the flag, so
    // that an untouched window closes without a question.
    MSFlNomiClienti->item(1 - 1, 0)->setText(QStringLiteral("1"));
    caricamento_ = false;
  }
  MSFlNomiClienti->setCurrentCell(0, 1);

  // The chooser: the saved systems and schemes, and the current system's entry.
  for (const std::string& v : ElencaSchedePartecipanti(s_))
    DataSchede->addItem(QString::fromStdString(v));
  const QString corrente =
      QString::fromStdString(s_.esecuzione.NomeSistema) + QStringLiteral(".sse");
  // MatchFixedString ignores case, so an entry differing from the current system's name only in
  // case is reused and not added twice.
  int i = DataSchede->findText(corrente, Qt::MatchFixedString);
  if (i < 0) {
    DataSchede->addItem(corrente);
    i = DataSchede->count() - 1;
  }
  DataSchede->setCurrentIndex(i);
  // Called directly because the combo's signal is connected only on the next line. Connecting
  // earlier would run DataSchede_Click while the chooser is still being set up.
  CaricaScheda();
  connect(DataSchede, &QComboBox::currentIndexChanged, this, [this] { DataSchede_Click(); });
  Label1->setText(QStringLiteral("  .sse = Sistemi\n   .sck = Cruciverba\n"));
}

void DatiClienti::ImpostaGriglia(QTableWidget* g) {
  g->setHorizontalHeaderLabels({QString(), QStringLiteral("Nome e Cognome"),
                                QStringLiteral("Telefono"), QStringLiteral("Indirizzo"),
                                QStringLiteral("Note")});
  QFont f = g->horizontalHeader()->font();
  f.setPointSize(10);
  f.setBold(true);
  g->horizontalHeader()->setFont(f);
  static const int kLarghezze[] = {350, 2000, 1200, 1670, 4900};
  for (int c = 0; c < kColonne; ++c) g->setColumnWidth(c, Pixel(kLarghezze[c]));
  g->verticalHeader()->setDefaultSectionSize(Pixel(300));
  g->setSelectionBehavior(QAbstractItemView::SelectItems);
  // The current cell in light cyan.
  g->setStyleSheet(
      QStringLiteral("QTableWidget::item:selected { background: #00FFFF; color: black; }"));
  // Starts with one row of real items, since other methods dereference item(0, c) without a check.
  g->setRowCount(1);
  for (int c = 0; c < kColonne; ++c) g->setItem(0, c, new QTableWidgetItem);
}

// Row r must already exist. setItem hands the new item to the grid, which deletes the one it
// replaces, and it also raises itemChanged, so callers working on the client grid set caricamento_
// first.
void DatiClienti::ImpostaRiga(QTableWidget* g, int r, const RigaPersona& p) {
  const std::string* v[] = {&p.numero, &p.nome, &p.telefono, &p.indirizzo, &p.note};
  for (int c = 0; c < kColonne; ++c) {
    auto* it = new QTableWidgetItem(QString::fromStdString(*v[c]));
    // The number column is filled by code alone, so typing in it is blocked.
    if (c == 0) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    g->setItem(r, c, it);
  }
}

void DatiClienti::Riempi(QTableWidget* g, const std::vector<RigaPersona>& righe) {
  caricamento_ = true;
  g->setRowCount(0);
  // Never fewer than one row: Ordina, ComPulsanti_Click and ComInserisci_Click count on row 0
  // being there.
  g->setRowCount(std::max<int>(1, static_cast<int>(righe.size())));
  if (righe.empty()) ImpostaRiga(g, 0, RigaPersona{});
  for (size_t i = 0; i < righe.size(); ++i) ImpostaRiga(g, static_cast<int>(i), righe[i]);
  caricamento_ = false;
}

// Returns every row in display order, including a blank placeholder row, so the result is never
// empty while the grid keeps its one-row minimum.
std::vector<RigaPersona> DatiClienti::Righe(const QTableWidget* g) const {
  std::vector<RigaPersona> r;
  for (int i = 0; i < g->rowCount(); ++i)
    r.push_back({Cella(g, i, 0).toStdString(), Cella(g, i, 1).toStdString(),
                 Cella(g, i, 2).toStdString(), Cella(g, i, 3).toStdString(),
                 Cella(g, i, 4).toStdString()});
  return r;
}

void DatiClienti::CaricaScheda() {
  const std::string voce = DataSchede->currentText().toStdString();
  // Remembered so that DataSchede_Click can tell a real change of entry from the one already
  // loaded.
  voceCaricata_ = DataSchede->currentIndex();
  // Drops the four-character extension: "Prova.sse" has 9 characters and gives "Prova". An entry
  // shorter than 4 gives an empty name, where the subtraction would otherwise wrap around.
  NomeScheda_ = voce.size() >= 4 ? voce.substr(0, voce.size() - 4) : std::string();
  FileScheda_ = FileSchedaDaVoce(voce);
  std::vector<RigaPersona> righe;
  // Without a file the vector stays empty and the grid shows one blank row.
  if (!FileScheda_.empty()) {
    CreaSchedaVuota(s_, FileScheda_);
    LeggiScheda(s_, FileScheda_, righe);
  }
  Riempi(MSFlPartec, righe);
  Label2->setText(QStringLiteral("Scheda Partecipanti del Sistema: = ") +
                  QString::fromStdString(NomeScheda_));
}

void DatiClienti::MostraUltimaRiga() {
  MSFlPartec->scrollToBottom();
  MSFlPartec->setCurrentCell(MSFlPartec->rowCount() - 1, 1);
}

// Puts 1, 2, 3 and so on in the first column, following the current order. The flag's earlier
// value is restored, not simply cleared, so a caller already inside a guarded block stays guarded.
void DatiClienti::Rinumera(QTableWidget* g) {
  const bool prima = caricamento_;
  caricamento_ = true;
  for (int r = 0; r < g->rowCount(); ++r) g->item(r, 0)->setText(QString::number(r + 1));
  caricamento_ = prima;
}

bool DatiClienti::ChiediEliminazione(QTableWidget* g) {
  // With no current row the answer is no, so the caller can pass currentRow() to removeRow without
  // checking it.
  if (g->currentRow() < 0) return false;
  Avviso a;
  a.codice = 103;
  a.titolo = "Eliminazione:";
  a.righe[2] = "Eliminare la Riga N° =  " + Cella(g, g->currentRow(), 0).toStdString();
  // Answer 2 refuses; any other answer lets the deletion go on.
  return MostraAvviso(s_, a) != 2;
}

// Returns true only when the rows were written. The flag is cleared last, so a refused or failed
// save is still asked about at closing.
bool DatiClienti::SalvaDatabase() {
  if (!SalvabileOAvviso(s_, kFileClienti)) return false;
  if (!SalvaClienti(s_, Righe(MSFlNomiClienti))) {
    AvvisoScrittura(s_, "il database");
    return false;
  }
  DatabaseModificato_ = false;
  return true;
}

bool DatiClienti::SalvaScheda() {
  // With no file there is nothing to write. This counts as success, so it does not keep the window
  // from closing.
  if (FileScheda_.empty()) return true;
  if (!SalvabileOAvviso(s_, FileScheda_)) return false;
  // The zef:: prefix is required: inside the class the plain name finds this method and hides the
  // free function.
  if (!zef::SalvaScheda(s_, FileScheda_, Righe(MSFlPartec))) {
    AvvisoScrittura(s_, "la scheda");
    return false;
  }
  SchedaModificata_ = false;
  return true;
}

void DatiClienti::ComSalva_Click() { SalvaScheda(); }

void DatiClienti::ComPulsanti_Click(int indice) {
  QTableWidget* g = indice == 3 ? MSFlPartec : MSFlNomiClienti;
  switch (indice) {
    case 0: {
      // Adding a blank row is not yet a change; the database is marked once the user types into
      // it.
      caricamento_ = true;
      const int r = g->rowCount();
      g->insertRow(r);
      ImpostaRiga(g, r, {std::to_string(r + 1), "", "", "", ""});
      caricamento_ = false;
      g->setCurrentCell(r, 1);
      // Opens the name cell for typing straight away.
      g->editItem(g->item(r, 1));
      break;
    }
    case 1:
    case 3: {
      if (!ChiediEliminazione(g)) return;
      caricamento_ = true;
      // The last remaining row is emptied, number included, instead of removed, which keeps the
      // one-row minimum.
      if (g->rowCount() == 1)
        for (int c = 0; c < kColonne; ++c) g->item(0, c)->setText(QString());
      else
        g->removeRow(g->currentRow());
      caricamento_ = false;
      // Closes the gap in the numbers: deleting row 1 of 2 leaves a row numbered 2, which becomes
      // 1. A single row just emptied is skipped, so its number stays blank.
      if (g->rowCount() > 1 || !Cella(g, 0, 0).isEmpty()) Rinumera(g);
      (indice == 1 ? DatabaseModificato_ : SchedaModificata_) = true;
      break;
    }
    case 2:
      SalvaDatabase();
      break;
    case 4:
      // Goes through closeEvent, so unsaved changes are asked about.
      close();
      break;
    default:
      break;
  }
}

void DatiClienti::ComInserisci_Click() {
  const int r = MSFlNomiClienti->currentRow();
  if (r < 0) return;
  const RigaPersona c = Righe(MSFlNomiClienti)[static_cast<size_t>(r)];
  // A client without a name is not copied; the participants grid just moves to its last row.
  if (c.nome.empty()) {
    MostraUltimaRiga();
    return;
  }
  // Compares the four text fields and leaves out the number, which depends on the position in each
  // grid. Every identical row found asks again, and answer 2 at any of them stops the insertion.
  for (const RigaPersona& p : Righe(MSFlPartec)) {
    if (p.nome != c.nome || p.telefono != c.telefono || p.indirizzo != c.indirizzo ||
        p.note != c.note)
      continue;
    Avviso a;
    a.codice = 106;
    a.titolo = "Partecipante fià inserito:";
    a.righe[1] = "E stato gia inserito questo partecipante,";
    a.righe[2] = "Si desidera inserirlo un'altra volta.";
    if (MostraAvviso(s_, a) == 2) return;
  }
  int ultima = MSFlPartec->rowCount() - 1;
  // A last row without a name is the placeholder and is filled in place. With three named rows,
  // ultima goes from 2 to 3, a row is inserted there and it gets number 4; on an empty list ultima
  // stays 0 and the number is 1.
  if (!Cella(MSFlPartec, ultima, 1).isEmpty()) MSFlPartec->insertRow(++ultima);
  ImpostaRiga(MSFlPartec, ultima,
              {std::to_string(ultima + 1), c.nome, c.telefono, c.indirizzo, c.note});
  // Set by hand because itemChanged is connected for the client grid only.
  SchedaModificata_ = true;
  MostraUltimaRiga();
}

void DatiClienti::DataSchede_Click() {
  if (DataSchede->currentIndex() == voceCaricata_) return;
  // The question must come before CaricaScheda, which replaces FileScheda_, the file the old rows
  // belong to. Any answer but 1 drops the edits, and the new entry is loaded without a way to
  // cancel.
  if (SchedaModificata_) {
    Avviso a;
    a.codice = 103;
    a.titolo = "Scheda Modificata:";
    a.righe[1] = "La scheda col nome = " + NomeScheda_;
    a.righe[2] = "E stata modificata.";
    a.righe[3] = "Salvare le modifiche apportate.";
    if (MostraAvviso(s_, a) == 1) SalvaScheda();
    SchedaModificata_ = false;
  }
  CaricaScheda();
  MostraUltimaRiga();
}

void DatiClienti::Ordina(QTableWidget* g, int colonna) {
  if (colonna < 0 || colonna >= kColonne) return;
  // Each grid remembers a direction for each column, so sorting by one column leaves the others'
  // next direction as it was.
  int& verso = (g == MSFlPartec ? ordineScheda_ : ordineClienti_)[static_cast<size_t>(colonna)];
  auto righe = Righe(g);
  auto valore = [colonna](const RigaPersona& p) -> const std::string& {
    const std::string* v[] = {&p.numero, &p.nome, &p.telefono, &p.indirizzo, &p.note};
    return *v[colonna];
  };
  const bool discendente = verso == 1;
  // Stable, so rows with equal values keep the order of an earlier sort on another column.
  std::stable_sort(righe.begin(), righe.end(), [&](const RigaPersona& a, const RigaPersona& b) {
    const QString x = QString::fromStdString(valore(a)), y = QString::fromStdString(valore(b));
    bool nx = false, ny = false;
    const double dx = x.trimmed().toDouble(&nx), dy = y.trimmed().toDouble(&ny);
    // Two numeric cells compare by value, so 9 comes before 10, while as text "10" would come
    // first. Leading zeros don't count either: 0612 and 612 are equal and keep their order.
    // Otherwise the text is compared.
    const bool minore = nx && ny ? dx < dy : x < y;
    const bool maggiore = nx && ny ? dy < dx : y < x;
    return discendente ? maggiore : minore;
  });
  // Flips the direction for the next click on the same heading.
  verso = discendente ? 0 : 1;
  const bool prima = caricamento_;
  caricamento_ = true;
  // Rewrites the rows in place, each with its old number. Sorting sets no modified flag, though a
  // later save writes the rows in the new order.
  for (size_t i = 0; i < righe.size(); ++i) ImpostaRiga(g, static_cast<int>(i), righe[i]);
  caricamento_ = prima;
}

void DatiClienti::ComStampa_Click(int indice) {
  const QTableWidget* g = indice == 1 ? MSFlPartec : MSFlNomiClienti;
  // Must precede the message, whose title shows the name of the current printer.
  ScegliStampante(s_.stampa.StampanteTabulato);
  Avviso a;
  a.codice = 105;
  a.titolo = "Stampante in corso... " + NomeStampanteCorrente().toStdString();
  a.righe[1] = "Accettarsi che la carta sia inserita";
  a.righe[2] = "è che la stampante sia accesa.";
  a.righe[3] = "Premere 'Sì' Per Procedere con la Stampa.";
  if (MostraAvviso(s_, a) != 1) return;
  const std::string titolo = indice == 1 ? "           Scheda Partecipanti al Sistema = " +
                                               DataSchede->currentText().toStdString()
                                         : "                     Database Partecipanti";
  const std::string oggi = DataBreve(QDate::currentDate());
  cPrinterPreview d;
  d.Orientation(1);
  if (StampaDocumento ? !d.StartDoc(210, 297) : !d.StartDoc(s_)) return;
  // Prints what the grid shows now, unsaved edits and sort order included.
  StampaElencoPersone(d, titolo, oggi, Righe(g));
  d.EndDoc();
  if (StampaDocumento)
    StampaDocumento(d);
  else
    d.PrintReport(s_, this);
}

bool DatiClienti::eventFilter(QObject* o, QEvent* e) {
  // Delete empties the current cell; it marks nothing.
  if (o == MSFlNomiClienti && e->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    // The guard keeps itemChanged from marking the database when the cell is emptied.
    if (QTableWidgetItem* it = MSFlNomiClienti->currentItem()) {
      caricamento_ = true;
      it->setText(QString());
      caricamento_ = false;
    }
    return true;
  }
  return QDialog::eventFilter(o, e);
}

// Returns false when the window must stay open: on answer 3, or on answer 1 when the save fails.
// Other answers give up the edits. The two questions are independent, so if the database is saved
// and the second is cancelled, the next attempt asks only about the participants.
bool DatiClienti::ChiediPrimaDiChiudere() {
  if (DatabaseModificato_) {
    Avviso a;
    a.codice = 120;
    a.titolo = "Database Modificatato:";
    a.righe[1] = "Il database e stata modificata.";
    a.righe[2] = "Salvare le modifiche apportate.";
    const int r = MostraAvviso(s_, a);
    if (r == 3 || (r == 1 && !SalvaDatabase())) return false;
  }
  if (SchedaModificata_) {
    Avviso a;
    a.codice = 120;
    a.titolo = "Scheda Modificata:";
    a.righe[1] = "La scheda col nome = " + NomeScheda_;
    a.righe[2] = "E stata modificata.";
    a.righe[3] = "Salvare le modifiche apportate.";
    const int r = MostraAvviso(s_, a);
    if (r == 3 || (r == 1 && !SalvaScheda())) return false;
  }
  return true;
}

// Reached with Esc, which closes a QDialog without going through closeEvent, so the question is
// needed here too.
void DatiClienti::reject() {
  if (ChiediPrimaDiChiudere()) QDialog::reject();
}

void DatiClienti::closeEvent(QCloseEvent* e) {
  // QDialog's own close would reject() and ask a second time.
  if (!ChiediPrimaDiChiudere()) {
    e->ignore();
    return;
  }
  // The qualified call skips this class's reject(), so the question already answered is not
  // repeated.
  QDialog::reject();
  e->accept();
}

void ApriDatiClienti(Stato& s, QWidget* parent) {
  DatiClienti d(s, parent);
  // Modal: returns once the window is closed, and the dialog is then destroyed with its grids.
  d.exec();
}

}  // namespace zef::gui
