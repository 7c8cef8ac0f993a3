#include "gui/archive/ColonneUscite.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/Archivio.h"
#include "core/archive/ScaricaArchivio.h"
#include "core/conditions/analysis/StatisticheValori.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/Stato.h"
#include "gui/archive/GraficoValori.h"
#include "gui/archive/ModelloEstrazioni.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Twip.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {

constexpr int kPosizione = 55;  // and 56, the top edge

enum class Gruppo { Data, Numeri, Valori, Somme, Piccoli };

Gruppo GruppoDi(int colonna) {
  switch (colonna) {
    case 0:
      return Gruppo::Data;
    case 1:
      return Gruppo::Numeri;
    case 2:
    case 3:
    case 4:
    case 5:
    case 12:
    case 13:
    case 16:
    case 17:
    case 18:
    case 19:
    case 29:
    case 55:
    case 60:
      return Gruppo::Valori;
    case 51:
    case 52:
    case 53:
    case 54:
    case 56:
    case 57:
      return Gruppo::Somme;
    default:
      return Gruppo::Piccoli;
  }
}

// The number a cell's text begins with, 0 for none.
int ValoreCella(const QString& t) {
  int v = 0, i = 0;
  while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
  for (; i < t.size() && t[i].isDigit() && v < 100000; ++i) v = v * 10 + t[i].digitValue();
  return v;
}

QString Intero(std::int64_t v) { return QLatin1Char(' ') + QString::number(v); }

double NumeroCella(const QTableWidgetItem* it) {
  if (!it) return 0;
  QString t = it->text().trimmed();
  t.replace(QLatin1Char('.'), QString()).replace(QLatin1Char(','), QLatin1Char('.'));
  return t.toDouble();
}

}  // namespace

ColonneUscite::ColonneUscite(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("ColonneUscite"));
  setWindowTitle(QStringLiteral("Aggiornamento archivio:"));
  setModal(true);
  auto* esporta = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), this);
  connect(esporta, &QShortcut::activated, this, &ColonneUscite::EsportazioneSito);

  modello_ = new ModelloEstrazioni(kColonneEditorArchivio, this);
  MSFlexGrid6 = VistaElenco(this, modello_,
                            {.nome = QStringLiteral("MSFlexGrid6"),
                             .testata = true,
                             .selezione = QAbstractItemView::ContiguousSelection,
                             .testateRighe = true});
  MSFlexGrid6->horizontalHeader()->setDefaultSectionSize(Pixel(1250));
  MSFlexGrid6->horizontalHeader()->setMinimumHeight(Pixel(450));
  MSFlexGrid6->verticalHeader()->setDefaultSectionSize(Pixel(240));
  MSFlexGrid6->setColumnWidth(0, Pixel(1000));
  MSFlexGrid6->setColumnWidth(1, Pixel(1600));
  MSFlexGrid6->setColumnWidth(2, Pixel(900));
  MSFlexGrid6->setColumnWidth(3, Pixel(900));
  // No heading and no numbers cut: a column is at least as wide as its texts.
  const QFontMetrics fm = MSFlexGrid6->fontMetrics();
  MSFlexGrid6->setColumnWidth(
      1, std::max(Pixel(1600), fm.horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 16));
  MSFlexGrid6->setColumnWidth(
      0, std::max(Pixel(1000), fm.horizontalAdvance(QStringLiteral("00-00-0000")) + 16));
  for (int c = 0; c < kColonneEditorArchivio; ++c)
    MSFlexGrid6->setColumnWidth(c, std::max(MSFlexGrid6->columnWidth(c),
                                            MSFlexGrid6->horizontalHeader()->sectionSizeHint(c)));
  QPalette tavolozza = MSFlexGrid6->palette();
  tavolozza.setColor(QPalette::Highlight, QColor(0, 255, 255));
  tavolozza.setColor(QPalette::HighlightedText, Qt::black);
  MSFlexGrid6->setPalette(tavolozza);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  MSFlexGrid1 = GrigliaElenco(Frame1, {.nome = QStringLiteral("MSFlexGrid1"),
                                       .righe = 0,
                                       .colonne = 6,
                                       .testata = true,
                                       .selezione = QAbstractItemView::ExtendedSelection});
  MSFlexGrid1->setHorizontalHeaderLabels({QStringLiteral("Val."), QStringLiteral("Usciti"),
                                          QStringLiteral("Frequenza"), QStringLiteral("Ritardo"),
                                          QStringLiteral("Rit.Max"), QStringLiteral("Ciclo")});
  MSFlexGrid1->verticalHeader()->setDefaultSectionSize(Pixel(240));
  const int larghezze[6] = {400, 560, 810, 610, 620, 510};
  int totale = 0;
  for (int c = 0; c < 6; ++c) {
    // Wide enough for the heading's text as well.
    const int w =
        std::max(Pixel(larghezze[c]), MSFlexGrid1->horizontalHeader()->sectionSizeHint(c));
    MSFlexGrid1->setColumnWidth(c, w);
    totale += w;
  }
  MSFlexGrid1->setMinimumWidth(totale + 22);
  auto* l1 = new QVBoxLayout(Frame1);
  l1->addWidget(MSFlexGrid1);
  connect(MSFlexGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &ColonneUscite::MSFlexGrid1_Click);

  FramGrande = new QGroupBox(this);
  FramGrande->setObjectName(QStringLiteral("FramGrande"));
  FramGrande->setFixedHeight(Pixel(2400) - 20);
  auto* cifre = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
  auto campo = [&](const QString& nome, int lunghezza) {
    auto* e = new QLineEdit(FramGrande);
    e->setObjectName(nome);
    e->setMaxLength(lunghezza);
    e->setValidator(cifre);
    e->setAlignment(Qt::AlignCenter);
    e->setFixedWidth(lunghezza == 4 ? 48 : 32);
    return e;
  };
  auto* entrata = new QGridLayout;
  entrata->setHorizontalSpacing(4);
  entrata->addWidget(new QLabel(QStringLiteral("Data:"), FramGrande), 0, 0, 1, 3);
  const char* etichette[3] = {"G.", "M:", "A:"};
  for (int i = 0; i < 3; ++i) {
    TextNumUsc[static_cast<std::size_t>(i)] =
        campo(QStringLiteral("TextNumUsc%1").arg(i), i == 2 ? 4 : 2);
    entrata->addWidget(new QLabel(QString::fromLatin1(etichette[i]), FramGrande), 1, i);
    entrata->addWidget(TextNumUsc[static_cast<std::size_t>(i)], 2, i);
  }
  entrata->setColumnMinimumWidth(3, 12);
  entrata->addWidget(new QLabel(QStringLiteral("C. V."), FramGrande), 1, 4, 1, 6);
  entrata->setColumnMinimumWidth(10, 12);
  entrata->addWidget(new QLabel(QStringLiteral("Zusatzzahl"), FramGrande), 1, 11);
  for (int i = 1; i <= 7; ++i) {
    TextNumCol[static_cast<std::size_t>(i)] = campo(QStringLiteral("TextNumCol%1").arg(i), 2);
    entrata->addWidget(TextNumCol[static_cast<std::size_t>(i)], 2, i == 7 ? 11 : 3 + i,
                       Qt::AlignLeft);
  }
  const char* pulsanti[4] = {"Elimina", "Aggiungi", "Annulla", "OK"};
  auto* lp = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(pulsanti[i]), FramGrande);
    b->setObjectName(QStringLiteral("AggElim%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { AggElim_Click(i); });
    AggElim[static_cast<std::size_t>(i)] = b;
    lp->addWidget(b);
  }
  entrata->addLayout(lp, 3, 0, 1, 12);
  entrata->setColumnStretch(12, 1);
  grafico_ = new GraficoValori(FramGrande);
  ImageHelp = new ImmagineHelp(FramGrande);
  auto* lg = new QHBoxLayout(FramGrande);
  lg->addLayout(entrata);
  lg->addStretch(1);
  lg->addWidget(grafico_);
  lg->addWidget(ImageHelp, 0, Qt::AlignTop);

  auto* l = new QGridLayout(this);
  // The entry band runs under the statistics too: beside it they made the window wider than a
  // 1024-pixel screen.
  l->addWidget(MSFlexGrid6, 0, 0);
  l->addWidget(Frame1, 0, 1);
  l->addWidget(FramGrande, 1, 0, 1, 2);
  l->setColumnStretch(0, 1);
  l->setRowStretch(0, 1);
  // Never smaller than the designed 13900 x 8000 twips, nor than the controls need.
  setMinimumSize(QSize(Pixel(13900), Pixel(8000)).expandedTo(l->minimumSize()));
  resize(minimumSize());
  RipristinaPosizione(*this, s_, kPosizione);

  connect(MSFlexGrid6->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& ora) {
            modello_->ImpostaCorrente(ora);
            if (ora.isValid() && ora.column() != ColonnaStatistica) MostraStatisticaColonna();
          });
  connect(MSFlexGrid6->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { MostraStatisticaColonna(); });

  CaricaEstrazioni();
}

void ColonneUscite::CaricaEstrazioni() {
  CaricamentoEditor c = zef::CaricaEstrazioni(s_);
  saltate_ = c.saltate;
  UltimaRigaEsclusa_ = c.UltimaRigaEsclusa;
  rigaDanneggiata_ = c.rigaDanneggiata;
  letto_ = c.letto;
  modello_->Imposta(std::move(c.righe));
  VaiARiga(modello_->rowCount() - 1, 1);
  if (letto_ && rigaDanneggiata_ == 0) return;
  // Saving would write back only the rows read: the rest of the archive would be lost.
  AggElim[0]->setEnabled(false);
  AggElim[1]->setEnabled(false);
  // The read notice named the file already.
  if (c.illeggibile) return;
  Avviso a;
  a.codice = 113;
  a.titolo = "Archivio danneggiato:";
  if (!letto_) {
    a.righe = {"Impossibile leggere l'archivio", "garv\\archivio.cna.", "",
               "Non si possono aggiungere o eliminare colonne."};
  } else {
    a.righe = {
        "La riga " + std::to_string(rigaDanneggiata_) + " dell'archivio non e una colonna valida.",
        "Sono mostrate le colonne fino alla riga precedente.", "",
        "Non si possono aggiungere o eliminare colonne."};
  }
  MostraAvviso(s_, a);
}

void ColonneUscite::VaiARiga(int riga, int colonna) {
  if (riga < 0) {
    modello_->ImpostaCorrente({});
    MostraStatisticaColonna();
    return;
  }
  const QModelIndex i = modello_->index(riga, colonna);
  MSFlexGrid6->setCurrentIndex(i);
  MSFlexGrid6->scrollTo(i, QAbstractItemView::PositionAtTop);
  // The date and the numbers stay in view.
  if (colonna <= 1) MSFlexGrid6->horizontalScrollBar()->setValue(0);
}

void ColonneUscite::AggElim_Click(int indice) {
  switch (indice) {
    case 0: {
      const int n = modello_->rowCount();
      if (n < 1) return;
      VaiARiga(n - 1, 0);
      Avviso a;
      a.codice = 103;
      a.titolo = "Eliminazione:";
      a.righe = {"", "",
                 "Eliminare la colonna con Data = " + modello_->Testo(n - 1, 0).toStdString(), ""};
      if (MostraAvviso(s_, a) == 2) return;
      modello_->TogliUltima();
      VaiARiga(n - 2, 1);
      ArchivioModificato = 1;
      break;
    }
    case 1: {
      CampiEstrazione campi;
      for (std::size_t i = 0; i < 3; ++i) campi.data[i] = TextNumUsc[i]->text().toStdString();
      for (std::size_t i = 0; i < 7; ++i) campi.numeri[i] = TextNumCol[i + 1]->text().toStdString();
      if (const auto errore = VerificaEstrazione(campi)) {
        // The fault found takes the place of the two guesses of the general hint.
        Avviso a;
        a.codice = 113;
        a.titolo = "Informazione:";
        a.righe = {errore->testo, "", "Inserire nel campo data la data = Es. 16  6  2016",
                   "Inserire la colonna vincente progressivamente."};
        MostraAvviso(s_, a);
        QLineEdit* campo = errore->campo < 3
                               ? TextNumUsc[static_cast<std::size_t>(errore->campo)]
                               : TextNumCol[static_cast<std::size_t>(errore->campo - 2)];
        campo->setFocus();
        campo->selectAll();
        return;
      }
      const auto riga = ValidaEstrazione(campi);
      EstrazioneEditor e;
      e.celle = *riga;
      // A draw typed here is measured with every delay at 0.
      RitardiProgressivi ritardi{};
      e.misure = CalcolaMisureEstrazione(*NumeriDellaRiga(riga->numeri), ritardi);
      modello_->Aggiungi(std::move(e));
      VaiARiga(modello_->rowCount() - 1, 1);
      ArchivioModificato = 1;
      for (QLineEdit* t : TextNumUsc) t->clear();
      for (std::size_t i = 1; i <= 7; ++i) TextNumCol[i]->clear();
      break;
    }
    case 2:
      SalvaAllaChiusura = false;
      close();
      break;
    case 3:
      SalvaAllaChiusura = true;
      close();
      break;
    default:
      break;
  }
}

void ColonneUscite::reject() { close(); }

void ColonneUscite::EsportazioneSito() {
  // Only a whole archive is published: rows cut short by a damaged line would drop the rest.
  if (!letto_ || rigaDanneggiata_ != 0) return;
  Avviso a;
  a.codice = 103;
  a.titolo = "Salvataggi\xc3\xb2 colonne vincenti per Internet:";
  a.righe = {"", "Salvare le colonne vincenti", "per poterle inserire in internet.", ""};
  if (MostraAvviso(s_, a) != 1) return;
  std::vector<RigaEditorArchivio> righe;
  righe.reserve(modello_->Righe().size());
  for (const EstrazioneEditor& x : modello_->Righe()) righe.push_back(x.celle);
  if (!zef::EsportazioneSito(
          s_, saltate_, righe,
          QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString()))
    return;
  SalvaAllaChiusura = false;
  close();
}

void ColonneUscite::closeEvent(QCloseEvent* e) {
  if (ArchivioModificato == 1 && SalvaAllaChiusura) {
    Avviso a;
    a.codice = 120;
    a.titolo = "Colonne vincenti:";
    a.righe = {"", "Salvare le modifiche", "alle colonne vincenti?", ""};
    const int r = MostraAvviso(s_, a);
    if (r != 1 && r != 2) {
      e->ignore();
      return;
    }
    if (r == 1) {
      std::vector<RigaEditorArchivio> righe;
      righe.reserve(modello_->Righe().size());
      for (const EstrazioneEditor& x : modello_->Righe()) righe.push_back(x.celle);
      FileNonLeggibile nonLetto;
      if (!RiscriviArchivio(s_, saltate_, righe, &nonLetto)) {
        // The archive stays as it was: the editor keeps its rows, so nothing typed is lost.
        if (AvvisoInsiemeNonLetto(s_, nonLetto)) {
          e->ignore();
          return;
        }
        Avviso n;
        n.codice = 113;
        n.titolo = "Archivio non salvato:";
        n.righe = {"", "Le modifiche alle colonne vincenti non sono state salvate:",
                   "l'archivio resta com'era.", ""};
        MostraAvviso(s_, n);
        e->ignore();
        return;
      }
      ContaEstrazioniArchivio(s_);
      // The search settings put the working subset together again when they close.
      MostraRicerca(s_, this, AperturaRicerca::DopoModificaArchivio);
    }
  }
  // Once closed, the close box never saves.
  SalvaAllaChiusura = false;
  MemorizzaPosizione(*this, s_, kPosizione);
  e->accept();
  done(QDialog::Rejected);
}

void ColonneUscite::IntervalloStatistica(int& prima, int& ultima) const {
  const int n = modello_->rowCount();
  prima = 0;
  ultima = n - 1;
  const QModelIndexList sel = MSFlexGrid6->selectionModel()->selectedIndexes();
  if (sel.isEmpty()) return;
  int a = n, b = -1;
  for (const QModelIndex& i : sel) {
    a = std::min(a, i.row());
    b = std::max(b, i.row());
  }
  if (a < b) {
    prima = a;
    ultima = b;
  }
}

void ColonneUscite::StatisticaSerie(int colonna, int primo, int ultimo, int taglio) {
  int prima = 0, ultima = -1;
  IntervalloStatistica(prima, ultima);
  const int per = colonna == 1 ? 6 : 1;
  std::vector<int> valori;
  valori.reserve(static_cast<std::size_t>(std::max(0, ultima - prima + 1) * per));
  std::array<std::int64_t, 7> grafico{};
  for (int r = prima; r <= ultima; ++r) {
    const QString t = modello_->Testo(r, colonna);
    if (colonna == 1) {
      for (int k = 0; k < 6; ++k) valori.push_back(ValoreCella(t.mid(3 * k, 2)));
    } else {
      const int v = ValoreCella(t);
      valori.push_back(v);
      if (v >= 0 && v <= 6) ++grafico[static_cast<std::size_t>(v)];
    }
  }
  const StatisticheValori st = StatisticheDiSerie(primo, ultimo, valori, per);
  MSFlexGrid1->setSortingEnabled(false);
  MSFlexGrid1->setRowCount(ultimo - primo + 1);
  for (int v = primo; v <= ultimo; ++v) {
    const int r = v - primo;
    const StatisticaValore& x = st.Valore(v);
    const QString ciclo =
        QString::fromStdString(
            TestoDueDecimali(st.Ciclo(v)).substr(0, static_cast<std::size_t>(taglio)))
            .trimmed();
    const QString testi[6] = {Intero(v),
                              Intero(x.usciti),
                              QString::fromStdString(TestoDueDecimali(st.Frequenza(v))),
                              Intero(x.ritardo),
                              Intero(x.ritardoMassimo),
                              ciclo};
    for (int c = 0; c < 6; ++c) {
      auto* it = new QTableWidgetItem(testi[c]);
      it->setTextAlignment(Qt::AlignCenter);
      MSFlexGrid1->setItem(r, c, it);
    }
    QTableWidgetItem* cc = MSFlexGrid1->item(r, 5);
    const ColoreCiclo colore = ColoreDelCiclo(ciclo.toStdString());
    if (colore != ColoreCiclo::Normale) {
      cc->setForeground(colore == ColoreCiclo::Rosso ? QColor(255, 0, 0) : QColor(255, 128, 0));
      QFont f = cc->font();
      f.setBold(true);
      cc->setFont(f);
    }
  }
  Frame1->setTitle(modello_->headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString() +
                   QStringLiteral("   --    Num.Col.") + Intero(st.concorsi));
  if (GruppoDi(colonna) == Gruppo::Piccoli)
    grafico_->Imposta(grafico);
  else
    grafico_->Azzera();
}

void ColonneUscite::MostraStatisticaColonna() {
  const QModelIndex corrente = MSFlexGrid6->currentIndex();
  const int colonna = corrente.isValid() ? corrente.column() : 1;
  ColonnaStatistica = colonna;
  switch (GruppoDi(colonna)) {
    case Gruppo::Data:
      Frame1->hide();
      return;
    case Gruppo::Numeri:
      Frame1->show();
      StatisticaSerie(1, 1, 48, 7);
      return;
    case Gruppo::Valori:
    case Gruppo::Piccoli:
      Frame1->show();
      StatisticaSerie(colonna, 0, 48, 5);
      return;
    case Gruppo::Somme:
      Frame1->show();
      StatisticaSerie(colonna, 0, 280, 4);
      return;
  }
}

void ColonneUscite::MSFlexGrid1_Click(int colonna) {
  OrdineStatistiche = OrdineStatistiche < 4 ? 4 : 3;
  const int righe = MSFlexGrid1->rowCount();
  std::vector<std::vector<QTableWidgetItem*>> tabella(static_cast<std::size_t>(righe));
  for (int r = 0; r < righe; ++r)
    for (int c = 0; c < 6; ++c)
      tabella[static_cast<std::size_t>(r)].push_back(MSFlexGrid1->takeItem(r, c));
  const bool discendente = OrdineStatistiche == 4;
  std::stable_sort(tabella.begin(), tabella.end(), [&](const auto& a, const auto& b) {
    const double x = NumeroCella(a[static_cast<std::size_t>(colonna)]);
    const double y = NumeroCella(b[static_cast<std::size_t>(colonna)]);
    return discendente ? x > y : x < y;
  });
  for (int r = 0; r < righe; ++r)
    for (int c = 0; c < 6; ++c)
      MSFlexGrid1->setItem(r, c, tabella[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void MostraColonneUscite(Stato& s, QWidget* proprietario) {
  {
    ColonneUscite w(s, proprietario);
    w.exec();
  }
  ContaEstrazioniArchivio(s);
  CalcolaRitardiNumeri(s);
}

}  // namespace zef
