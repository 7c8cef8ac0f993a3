#include "gui/conditions/editors/livelli/Livellazione.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/conditions/core/SigleLivelli.h"
#include "core/state/Stato.h"
#include "gui/conditions/editors/livelli/FramSviluppo.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {

constexpr int kCodiceFinestra = 18;
constexpr int kPosizione = 23;
constexpr int kMinGruppo = 41, kMaxGruppo = 42, kSommaGruppo = 43;

const QColor kRosa(255, 192, 192), kPesca(255, 224, 192), kCiano(0, 255, 255),
    kCianoChiaro(128, 255, 255), kNero(0, 0, 0);

ModelloEditor::Opzioni OpzioniFinestra() {
  ModelloEditor::Opzioni o;
  o.codiceFinestra = kCodiceFinestra;
  o.posizione = kPosizione;
  o.parte = CopiaTabelleLivelli;
  return o;
}

// Digits only: the editor takes a whole number or nothing.
class EditorCifre : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("ListUna"));
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));
    return e;
  }
};

QString Numero(int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }
int64_t DaTesto(const QTableWidgetItem* it) {
  return it ? it->text().trimmed().toLongLong() : 0;  // "---" and "" read 0
}

QTableWidgetItem* Cella(const QString& t, bool modificabile = false) {
  auto* it = new QTableWidgetItem(t);
  it->setTextAlignment(Qt::AlignCenter);
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (modificabile) f |= Qt::ItemIsEditable;
  it->setFlags(f);
  return it;
}

// The letter of a level in the body of the group grid ("A" for 1 and for 21).
QString Lettera(int l) { return QString::fromStdString(SiglaLivello(l)).left(1); }

}  // namespace

Livellazione::Livellazione(Stato& s, QWidget* parent)
    : CorniceEditor(s, OpzioniFinestra(), parent) {
  setObjectName(QStringLiteral("livellazione"));
  setWindowTitle(QStringLiteral("Imposta livelli:"));
  ImpostazioneCondizioni& imp = Modello().Lavoro();
  inseriti_ = ContaLivelliInseriti(imp);
  LimitaLivelli(imp, inseriti_);  // after the snapshot: "Annulla" undoes the clamp

  FormaGriglia forma{.nome = QStringLiteral("MSFLivello"),
                     .righe = 40,
                     .colonne = 4,
                     .testata = true,
                     .selezione = QAbstractItemView::SingleSelection,
                     .modifica = QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::EditKeyPressed};
  MSFLivello_ = GrigliaElenco(this, forma);
  forma.nome = QStringLiteral("MSFLiv2");
  forma.colonne = 44;
  MSFLiv2_ = GrigliaElenco(this, forma);
  for (QTableWidget* g : {MSFLivello_, MSFLiv2_}) {
    g->verticalHeader()->setDefaultSectionSize(19);
    g->horizontalHeader()->setFixedHeight(30);
    g->setItemDelegate(new EditorCifre(g));
  }
  MSFLivello_->setHorizontalHeaderLabels({"", "Min", "Max", "Liv. inser."});
  MSFLivello_->setColumnWidth(0, 27);
  for (int c = 1; c <= 2; ++c) MSFLivello_->setColumnWidth(c, 50);
  MSFLivello_->setColumnWidth(3, 66);
  QStringList intestazioni{QStringLiteral("N°")};
  for (int l = 1; l <= 40; ++l) {
    const QString sigla = QString::fromStdString(SiglaLivello(l)).trimmed();
    intestazioni << (l <= 20 ? sigla : sigla.left(1) + "\n" + sigla.left(1));
  }
  intestazioni << "Min"
               << "Max"
               << "Somma\nLiv.";
  MSFLiv2_->setHorizontalHeaderLabels(intestazioni);
  MSFLiv2_->setColumnWidth(0, 22);
  for (int l = 1; l <= 40; ++l) MSFLiv2_->setColumnWidth(l, 14);
  for (int c = kMinGruppo; c <= kSommaGruppo; ++c) MSFLiv2_->setColumnWidth(c, 44);
  MSFLivello_->setFixedWidth(27 + 2 * 50 + 66 + 20);
  // The current cell reads light yellow, as the grids of this window always have.
  for (QTableWidget* g : {MSFLivello_, MSFLiv2_})
    g->setStyleSheet(QStringLiteral(
        "QTableWidget::item:selected { background: rgb(255, 255, 192); color: black; }"));
  RiempiGriglie();

  connect(MSFLivello_, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* it) { Registra(MSFLivello_, it); });
  connect(MSFLiv2_, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* it) { Registra(MSFLiv2_, it); });
  connect(MSFLiv2_, &QTableWidget::cellClicked, this,
          [this](int r, int c) { CambiaMembroGruppo(r, c); });
  MSFLiv2_->installEventFilter(this);

  auto* Label1 =
      new QLabel(QStringLiteral("Inserire per primo il valore Max, dopo il valore Min."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
  annulla->setObjectName(QStringLiteral("ComButt0"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("ComButt1"));
  ok->setAutoDefault(false);
  annulla->setAutoDefault(false);
  CollegaAnnulla(annulla);
  CollegaOk(ok);
  FramSviluppo_ = new FramSviluppo(s, this);
  FramSviluppo_->setVisible(s.opzioni.CalcoloImmediato == 1 && s.sviluppo.TipoSviluppo == 0);

  auto* griglie = new QHBoxLayout;
  griglie->addWidget(MSFLivello_);
  griglie->addWidget(MSFLiv2_, 1);
  auto* basso = new QHBoxLayout;
  basso->addWidget(annulla);
  basso->addWidget(ok);
  basso->addWidget(Label1, 1);
  basso->addWidget(FramSviluppo_);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(6, 6, 6, 6);
  griglie->setSpacing(4);
  l->addLayout(griglie, 1);
  l->addLayout(basso);
  setFixedWidth(1030);
  setMinimumHeight(529);
  resize(1030, 620);
}

void Livellazione::RiempiGriglie() {
  riempiendo_ = true;
  const ImpostazioneCondizioni& imp = Modello().Lavoro();
  for (int l = 1; l <= 40; ++l) {
    const int r = l - 1;
    auto* sigla = Cella(QString::fromStdString(SiglaLivello(l)).trimmed());
    sigla->setBackground(l % 2 == 1 ? kRosa : kPesca);
    MSFLivello_->setItem(r, 0, sigla);
    MSFLivello_->setItem(r, 1, Cella(Numero(imp.LivelloMin[l]), true));
    MSFLivello_->setItem(r, 2, Cella(Numero(imp.LivelloMax[l]), true));
    auto* ins = Cella(inseriti_[l] >= 1 ? Numero(inseriti_[l]) : QStringLiteral("---"));
    if (inseriti_[l] >= 1) ins->setBackground(kCianoChiaro);
    MSFLivello_->setItem(r, 3, ins);
  }
  for (int g = 1; g <= 40; ++g) {
    const int r = g - 1;
    auto* n = Cella(QString::number(g));
    n->setBackground(g % 2 == 1 ? kRosa : kPesca);
    MSFLiv2_->setItem(r, 0, n);
    for (int l = 1; l <= 40; ++l) {
      auto* c = Cella(inseriti_[l] > 0 ? Lettera(l) : QString());
      if (inseriti_[l] < 1 || imp.LivelliMescolati[l][g] == 0) {
        c->setBackground(kNero);
      } else {
        c->setBackground(kCiano);
      }
      if (inseriti_[l] > 0 && imp.LivelliMescolati[l][g] == 0) c->setBackground(QBrush());
      MSFLiv2_->setItem(r, l, c);
    }
    MostraGruppo(g);
  }
  riempiendo_ = false;
}

void Livellazione::MostraGruppo(int g) {
  const bool prima = riempiendo_;
  riempiendo_ = true;
  const ImpostazioneCondizioni& imp = Modello().Lavoro();
  const int r = g - 1;
  const int64_t somma = SommaGruppo(imp, inseriti_, g);
  MSFLiv2_->setItem(r, kMinGruppo, Cella(Numero(imp.MescolatiMin[g]), true));
  MSFLiv2_->setItem(r, kMaxGruppo, Cella(Numero(imp.MescolatiMax[g]), true));
  MSFLiv2_->setItem(r, kSommaGruppo, Cella(somma >= 0 ? Numero(somma) : QString()));
  riempiendo_ = prima;
}

void Livellazione::Registra(QTableWidget* griglia, QTableWidgetItem* it) {
  if (riempiendo_ || !it) return;
  const bool livelli = griglia == MSFLivello_;
  const int riga = it->row() + 1;
  const int colMin = livelli ? 1 : kMinGruppo;
  const int colMax = livelli ? 2 : kMaxGruppo;
  const int colonna = it->column();
  if (!LivelloValido(riga) || (colonna != colMin && colonna != colMax)) return;
  ImpostazioneCondizioni& imp = Modello().Lavoro();
  int32_t& mn = livelli ? imp.LivelloMin[static_cast<size_t>(riga)]
                        : imp.MescolatiMin[static_cast<size_t>(riga)];
  int32_t& mx = livelli ? imp.LivelloMax[static_cast<size_t>(riga)]
                        : imp.MescolatiMax[static_cast<size_t>(riga)];
  const int32_t primaMin = mn, primaMax = mx;
  const int64_t valore = it->text().trimmed().toLongLong();
  if (colonna == colMin) {
    RegistraMinimo(mn, mx, valore);
  } else {
    const int64_t limite = DaTesto(griglia->item(it->row(), livelli ? 3 : kSommaGruppo));
    RegistraMassimo(mn, mx, limite, valore);
  }
  riempiendo_ = true;
  griglia->item(it->row(), colMin)->setText(Numero(mn));
  griglia->item(it->row(), colMax)->setText(Numero(mx));
  riempiendo_ = false;
  if (mn == primaMin && mx == primaMax) return;
  Modello().Modifica();
  RicalcolaSeCambiato();
}

void Livellazione::CambiaMembroGruppo(int riga, int colonna) {
  const int g = riga + 1, l = colonna;
  ImpostazioneCondizioni& imp = Modello().Lavoro();
  if (!zef::CambiaMembroGruppo(imp, inseriti_, g, l)) return;
  if (inseriti_[l] >= 1) {
    riempiendo_ = true;
    QTableWidgetItem* c = MSFLiv2_->item(riga, colonna);
    if (c) c->setBackground(imp.LivelliMescolati[l][g] ? QBrush(kCiano) : QBrush(kNero));
    riempiendo_ = false;
  }
  MostraGruppo(g);
  Modello().Modifica();
  RicalcolaSeCambiato();
}

// Enter and Space switch the current cell's membership as a click does; the key then goes on to
// the grid, so on a Min or Max cell it still opens the editor.
bool Livellazione::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFLiv2_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)
      CambiaMembroGruppo(MSFLiv2_->currentRow(), MSFLiv2_->currentColumn());
  }
  return CorniceEditor::eventFilter(o, e);
}

void Livellazione::RicalcolaSeCambiato() {
  if (!Modello().Modificato() || FramSviluppo_->isHidden()) return;
  Modello().RicalcoloImmediato(
      *this, [this] { FramSviluppo_->Azzera(); }, [this] { FramSviluppo_->MostraColonne(); });
}

void Livellazione::Progresso(std::int64_t fatto, std::int64_t totale) {
  FramSviluppo_->Progresso(fatto, totale);
}

}  // namespace zef
