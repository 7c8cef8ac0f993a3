#include "gui/systems/Importa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "core/base/Cp1252.h"
#include "core/state/Stato.h"
#include "core/systems/TrasferimentoSistemi.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {

constexpr int kPosizione = 89;  // and 90, shared with the personal reduced-system manager
const QColor kCiano(0, 255, 255);
const QColor kBande[2] = {QColor(255, 192, 192), QColor(255, 224, 192)};

}  // namespace

std::function<std::string(QWidget*, const std::string&)> Importa::ScegliCartella =
    [](QWidget* w, const std::string& da) {
      // Through the URL: a QString would turn a Latin-1 name into another folder's.
      return PercorsoDaUrl(QFileDialog::getExistingDirectoryUrl(
          w, QStringLiteral("Scegli la cartella:"),
          QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(da)))));
    };

Importa::Importa(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("Importa"));
  setWindowTitle(QStringLiteral("Esporta,   Importa:"));
  setModal(true);

  auto* frame1 = new QGroupBox(this);
  auto* l1 = new QHBoxLayout(frame1);
  const char* opzioni[2] = {"Esporta", "Importa"};
  for (int i = 0; i < 2; ++i) {
    Option1[i] = new QRadioButton(QString::fromLatin1(opzioni[i]), frame1);
    Option1[i]->setObjectName(QStringLiteral("Option1%1").arg(i));
    l1->addWidget(Option1[i]);
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
  }
  Option1[0]->setChecked(true);
  Drive1 = new QLineEdit(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Drive1->setReadOnly(true);
  CommUnita = new QPushButton(QStringLiteral("Cartella..."), this);
  CommUnita->setObjectName(QStringLiteral("CommUnita"));
  CommUnita->setAutoDefault(false);
  connect(CommUnita, &QPushButton::clicked, this, [this] {
    const std::string c = ScegliCartella ? ScegliCartella(this, unita_) : std::string();
    if (!c.empty()) ImpostaCartella(c);
  });

  auto* frame2 = new QGroupBox(QStringLiteral("Apertura sistemi:"), this);
  MSFGestioneS = GrigliaElenco(frame2, {1000, 3000}, 350);
  // The kind word whole in its column.
  const int tipo =
      std::max(Pixel(1000),
               MSFGestioneS->fontMetrics().horizontalAdvance(QStringLiteral("Cruciverba")) + 12);
  MSFGestioneS->setColumnWidth(0, tipo);
  MSFGestioneS->setMinimumWidth(tipo + Pixel(3000) + 2 * MSFGestioneS->frameWidth() +
                                MSFGestioneS->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  MSFGestioneS->setMinimumHeight(Pixel(2600));
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(frame2);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  auto* l2 = new QVBoxLayout(frame2);
  l2->addWidget(MSFGestioneS);
  l2->addWidget(Text1);
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, &Importa::CommApri_Click);
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int riga, int colonna, int rigaPrima, int colonnaPrima) {
            if (listaInAggiornamento_) return;
            if (auto* it = MSFGestioneS->item(rigaPrima, colonnaPrima))
              it->setBackground(colonnaPrima == 0 ? QBrush(kBande[rigaPrima % 2]) : QBrush());
            if (auto* it = MSFGestioneS->item(riga, colonna)) it->setBackground(kCiano);
            auto* nome = MSFGestioneS->item(riga, 1);
            Text1->setText(nome ? nome->text() : QString());
          });

  CommApri = new QPushButton(QStringLiteral("Esporta"), this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommApri->setAutoDefault(false);
  connect(CommApri, &QPushButton::clicked, this, &Importa::CommApri_Click);
  CommVisInv = new QPushButton(QStringLiteral("Attendere Qualche secondo, Grazie .....!!"), this);
  CommVisInv->setObjectName(QStringLiteral("CommVisInv"));
  CommVisInv->hide();
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  CommChiudi = new QPushButton(QStringLiteral("OK"), this);
  CommChiudi->setObjectName(QStringLiteral("CommChiudi"));
  CommChiudi->setDefault(true);
  ComChiudi = new QPushButton(QStringLiteral("Annulla"), this);
  ComChiudi->setObjectName(QStringLiteral("ComChiudi"));
  ComChiudi->setAutoDefault(false);
  connect(CommChiudi, &QPushButton::clicked, this, &QDialog::close);
  connect(ComChiudi, &QPushButton::clicked, this, &QDialog::close);

  auto* unita = new QHBoxLayout;
  unita->addWidget(Drive1, 1);
  unita->addWidget(CommUnita);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(CommApri);
  pulsanti->addStretch();
  pulsanti->addWidget(CommChiudi);
  pulsanti->addWidget(ComChiudi);
  auto* l = new QVBoxLayout(this);
  l->addWidget(frame1);
  l->addLayout(unita);
  l->addWidget(frame2, 1);
  l->addWidget(Label1);
  l->addWidget(CommVisInv);
  l->addLayout(pulsanti);
  RipristinaPosizione(*this, s_, kPosizione);
  ImpostaCartella(QFile::encodeName(QDir::homePath()).toStdString());
  Option1_Click(0);
}

void Importa::ImpostaCartella(const std::string& cartella) {
  std::filesystem::path p = std::filesystem::path(cartella).lexically_normal();
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  unita_ = p.string();
  Drive1->setText(QString::fromStdString(NomeLeggibile(unita_)));
  Option1_Click(Option1[0]->isChecked() ? 0 : 1);
}

void Importa::Option1_Click(int indice) {
  Option1[indice]->setChecked(true);
  const bool esporta = indice == 0;
  Label1->setText(
      esporta ? QStringLiteral("Se non avete la stampante,in questa finestra potete copiare il "
                               "sistema in un dischetto, in modo da poterlo portare nella propria "
                               "ricevitoria, per farlo stampare e giocarlo.")
              : QStringLiteral("Importa Sistema da dischetto."));
  CommApri->setText(esporta ? QStringLiteral("Esporta") : QStringLiteral("Importa"));
  const std::vector<VoceTrasferimento> voci =
      esporta ? ElencaSistemiLocali(s_) : ElencaFileUnita(unita_);
  listaInAggiornamento_ = true;
  MSFGestioneS->clearContents();
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(voci.size())));
  for (int r = 0; r < MSFGestioneS->rowCount(); ++r)
    for (int c = 0; c < 2; ++c) {
      const VoceTrasferimento* v = r < static_cast<int>(voci.size()) ? &voci[r] : nullptr;
      auto* it = new QTableWidgetItem(v && c == 0 ? QString::fromStdString(v->tipo) : QString());
      if (v && c == 1) MettiNomeNellaCella(*it, v->nome);
      it->setTextAlignment(Qt::AlignCenter);
      if (c == 0) it->setBackground(kBande[r % 2]);
      MSFGestioneS->setItem(r, c, it);
    }
  listaInAggiornamento_ = false;
  MSFGestioneS->setCurrentCell(-1, -1);
  MSFGestioneS->setCurrentCell(0, 1);
}

void Importa::CommApri_Click() {
  const int r = MSFGestioneS->currentRow();
  if (MSFGestioneS->currentColumn() > 1) MSFGestioneS->setCurrentCell(r, 1);
  auto* tipo = MSFGestioneS->item(r, 0);
  auto* nome = MSFGestioneS->item(r, 1);
  if (!tipo || NomeDellaCella(nome).empty()) return;
  const VoceTrasferimento v{tipo->text().toStdString(), NomeDellaCella(nome)};
  const bool esporta = Option1[0]->isChecked();
  CommVisInv->show();
  QCoreApplication::processEvents();
  bool avvisato = false;
  const bool fatto = TrasferisciVoce(s_, v, unita_, esporta, &avvisato);
  CommVisInv->hide();
  if (!s_.avvisi || avvisato) return;
  if (!fatto) {
    // Any folder may fail (a full or protected medium): the failure is always told.
    s_.avvisi->Messaggio(" Errore Scrittura, lettura:",
                         "Controllare il dischetto\nPuo darsi che sia protetto da Scrittura.\n"
                         "ho che non sia inserito regolarmente",
                         64);
    return;
  }
  s_.avvisi->Messaggio(" Sistema trasferito:",
                       esporta ? "Sistema trasferito\nsull'unit\xc3\xa0 con successo."
                               : "Sistema trasferito\nNella Cartella del programma con successo.",
                       64);
}

bool Importa::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFGestioneS && e->type() == QEvent::KeyPress) {
    const int tasto = static_cast<QKeyEvent*>(e)->key();
    if (tasto == Qt::Key_Shift || tasto == Qt::Key_Control || tasto == Qt::Key_Alt ||
        tasto == Qt::Key_Meta)
      return false;
    // Every key but F1 transfers the current row, before an arrow moves on.
    if (tasto != Qt::Key_F1) CommApri_Click();
    return tasto == Qt::Key_F1;
  }
  return QDialog::eventFilter(o, e);
}

void Importa::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::closeEvent(e);
}

void MostraImporta(Stato& s, QWidget* proprietario) {
  Importa w(s, proprietario);
  w.exec();
}

}  // namespace zef
