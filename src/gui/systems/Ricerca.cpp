#include "gui/systems/Ricerca.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/archive/Archivio.h"
#include "core/archive/Ricerca.h"
#include "core/archive/TabelleRitardi.h"
#include "core/base/FileTesto.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/systems/Ricercapersonale.h"

namespace zef {

namespace {

constexpr int kSinistra = 71;  // and 72, the top edge
// The year table and the bars stop at this many draws.
constexpr int kMassimoBarre = 20000;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string DataDi(const std::vector<std::string>& a, std::int64_t p) {
  if (p < 1 || p > static_cast<std::int64_t>(a.size())) return {};
  const std::string& r = a[static_cast<size_t>(p - 1)];
  return r.size() > 19 ? r.substr(19, 10) : std::string();
}

}  // namespace

Ricerca::Ricerca(Stato& stato, QWidget* parent, AperturaRicerca apertura)
    : QDialog(parent),
      stato_(stato),
      archivioIntero_(apertura == AperturaRicerca::DopoModificaArchivio) {
  setObjectName(QStringLiteral("Ricerca"));
  setWindowTitle(
      QStringLiteral("Impostazione di Ricerca   -  Sull'archivio delle colonne vincenti:"));
  setModal(true);
  const char* mesi[12] = {"gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                          "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  const char* giorni[7] = {"Lunedi",  "Martedi", "Mercoledi", "Giovedi",
                           "Venerdi", "Sabato",  "Domenica"};
  const char* cornici[4] = {"Estrazioni del mese:", "Concorso mensile:", "Giorni della settimana",
                            "Archivi Personali::"};
  for (int i = 0; i < 4; ++i) Frame1[i] = new QGroupBox(QString::fromUtf8(cornici[i]), this);
  auto* lm = new QGridLayout(Frame1[0]);
  for (int i = 1; i <= 12; ++i) {
    CheMese[i] = new QCheckBox(QString::fromUtf8(mesi[i - 1]), Frame1[0]);
    lm->addWidget(CheMese[i], (i - 1) % 6, (i - 1) / 6);
  }
  auto* lo = new QGridLayout(Frame1[1]);
  for (int i = 1; i <= 14; ++i) {
    CheSettimane[i] =
        new QCheckBox(QString::number(i) + QString::fromUtf8("° Concorso Mensile"), Frame1[1]);
    lo->addWidget(CheSettimane[i], (i - 1) % 7, (i - 1) / 7);
  }
  auto* lg = new QVBoxLayout(Frame1[2]);
  for (int i = 1; i <= 7; ++i) {
    CheGiorno[i] = new QCheckBox(QString::fromUtf8(giorni[i - 1]), Frame1[2]);
    lg->addWidget(CheGiorno[i]);
  }
  auto conta = [this] { ContaConcorsiSelezionati(); };
  for (int i = 1; i <= 12; ++i) connect(CheMese[i], &QCheckBox::toggled, this, conta);
  for (int i = 1; i <= 14; ++i) connect(CheSettimane[i], &QCheckBox::toggled, this, conta);
  for (int i = 1; i <= 7; ++i) connect(CheGiorno[i], &QCheckBox::toggled, this, conta);

  auto* frame2 = new QGroupBox(QStringLiteral("Concorsi da Esaminare:"), this);
  auto* l2 = new QVBoxLayout(frame2);
  OptEsaminare[1] = new QRadioButton(QStringLiteral("Tutti i concorsi in Archivio"), frame2);
  OptEsaminare[2] = new QRadioButton(QStringLiteral("Selezione dei concorsi"), frame2);
  for (int i = 1; i <= 2; ++i) {
    l2->addWidget(OptEsaminare[i]);
    connect(OptEsaminare[i], &QRadioButton::toggled, this, [this] { AbilitaSelezione(); });
  }

  Frame3 = new QGroupBox(QStringLiteral("Confronta colonne vincenti N°:"), this);
  auto* l3 = new QGridLayout(Frame3);
  const char* etichette[6] = {"",
                              "",
                              "Estrazione iniziale Anno:",
                              "Estrazione finale   Anno:",
                              "Estrazioni  Nell'intervallo:",
                              "Seleziona Archivio:"};
  for (int i = 0; i < 6; ++i) Label1[i] = new QLabel(QString::fromUtf8(etichette[i]), this);
  for (int i = 0; i < 4; ++i) LabelEstrazioni[i] = new QLabel(this);
  LabelEstrazioni[3]->setText(QStringLiteral("Concorsi in gioco "));
  for (int i = 0; i < 2; ++i) {
    Scrol1[i] = new QScrollBar(Qt::Horizontal, Frame3);
    Scrol1[i]->setPageStep(1);
    TextColUsc[i] = new QLineEdit(QStringLiteral("0"), Frame3);
    TextColUsc[i]->setValidator(nullptr);
    l3->addWidget(Label1[2 + i], i * 2, 0);
    l3->addWidget(LabelEstrazioni[i], i * 2, 1);
    l3->addWidget(Label1[i], i * 2, 2);
    l3->addWidget(Scrol1[i], i * 2 + 1, 0, 1, 2);
    l3->addWidget(TextColUsc[i], i * 2 + 1, 2);
    connect(Scrol1[i], &QScrollBar::valueChanged, this, [this, i](int v) {
      TextColUsc[i]->setText(QString::number(v));
      ContaConcorsiSelezionati();
    });
    // Typed positions are held inside the archive; a first above the last moves the last.
    connect(TextColUsc[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
      Intervallo(i, static_cast<std::int64_t>(ValoreIniziale(t.toStdString())));
    });
    connect(TextColUsc[i], &QLineEdit::editingFinished, this, [this, i] {
      if (i == 0 && Scrol1[1]->value() < Scrol1[0]->value())
        Scrol1[1]->setValue(Scrol1[0]->value());
      if (i == 1 && Scrol1[1]->value() < Scrol1[0]->value())
        Scrol1[0]->setValue(Scrol1[1]->value());
    });
  }
  l3->addWidget(Label1[4], 4, 0);
  l3->addWidget(LabelEstrazioni[2], 4, 1);
  l3->addWidget(LabelEstrazioni[3], 5, 0, 1, 3);

  auto* la = new QVBoxLayout(Frame1[3]);
  DataSchede = new QComboBox(Frame1[3]);
  DataSchede->setEditable(true);
  la->addWidget(Label1[5]);
  la->addWidget(DataSchede);

  const char* comandi[2] = {"Seleziona Tutto", "Deseleziona Tutto"};
  for (int i = 0; i < 2; ++i) {
    CommApri[i] = new QPushButton(QString::fromLatin1(comandi[i]), this);
    connect(CommApri[i], &QPushButton::clicked, this, [this, i] {
      for (int k = 1; k <= 12; ++k) CheMese[k]->setChecked(i == 0);
      for (int k = 1; k <= 14; ++k) CheSettimane[k]->setChecked(i == 0);
      for (int k = 1; k <= 7; ++k) CheGiorno[k]->setChecked(i == 0);
    });
  }
  const char* pulsanti[4] = {"OK", "Annulla", "Aprimi questo Archivio", "Crea Archivio Personale"};
  for (int i = 0; i < 4; ++i) {
    Cancella[i] = new QPushButton(QString::fromLatin1(pulsanti[i]), this);
    connect(Cancella[i], &QPushButton::clicked, this, [this, i] { Cancella_Click(i); });
  }
  la->addWidget(Cancella[2]);
  la->addWidget(Cancella[3]);

  auto* griglia = new QGridLayout(this);
  griglia->addWidget(Frame1[0], 0, 0);
  griglia->addWidget(Frame1[1], 0, 1);
  griglia->addWidget(Frame1[2], 0, 2);
  griglia->addWidget(Frame3, 1, 0, 1, 2);
  griglia->addWidget(frame2, 1, 2);
  griglia->addWidget(Frame1[3], 2, 2);
  auto* basso = new QHBoxLayout;
  basso->addWidget(CommApri[0]);
  basso->addWidget(CommApri[1]);
  basso->addStretch();
  basso->addWidget(Cancella[0]);
  basso->addWidget(Cancella[1]);
  griglia->addLayout(basso, 2, 0, 1, 2);

  // Opening: the archive, the bars, the saved settings, the count, the personal archives.
  RipristinaPosizione(*this, stato_, kSinistra);
  concorsiAllApertura_ = stato_.ConcorsiInGioco;
  caricamento_ = true;
  LeggiRigheDati(stato_, kFileArchivio, archivio_, SIZE_MAX);
  const int righe = static_cast<int>(std::min<std::size_t>(archivio_.size(), kMassimoBarre));
  Label1[1]->setText(Q("Anno " + DataDi(archivio_, static_cast<std::int64_t>(archivio_.size()))));
  for (int i = 0; i < 2; ++i) Scrol1[i]->setRange(0, righe);
  Scrol1[1]->setValue(righe);
  Applica(LeggiImpostazioniRicerca(stato_));
  caricamento_ = false;
  ContaConcorsiSelezionati();
  if (!OptEsaminare[1]->isChecked() && !OptEsaminare[2]->isChecked())
    OptEsaminare[1]->setChecked(true);
  for (const std::string& n : ElencaArchiviPersonali(stato_)) DataSchede->addItem(Q(n));
  AbilitaSelezione();
}

void Ricerca::Applica(const ImpostazioniRicerca& r) {
  for (int i = 1; i <= 12; ++i) CheMese[i]->setChecked(r.Mesi[i]);
  for (int i = 1; i <= 14; ++i) CheSettimane[i]->setChecked(r.Ordinali[i]);
  for (int i = 1; i <= 7; ++i) CheGiorno[i]->setChecked(r.Giorni[i]);
  OptEsaminare[1]->setChecked(r.Tutti);
  OptEsaminare[2]->setChecked(r.Selezione);
  if (r.Primo == 0 && r.Ultimo == 0) return;  // no saved range: the whole archive
  for (int i = 0; i < 2; ++i) {
    const std::int64_t v = i == 0 ? r.Primo : r.Ultimo;
    TextColUsc[i]->setText(QStringLiteral(" ") + QString::number(v));
    if (v <= Scrol1[i]->maximum()) Scrol1[i]->setValue(static_cast<int>(v));
    TextColUsc[i]->setText(QStringLiteral(" ") + QString::number(v));
  }
}

void Ricerca::Intervallo(int indice, std::int64_t valore) {
  const auto righe = static_cast<std::int64_t>(archivio_.size());
  if (valore > righe) valore = righe;
  if (valore < 1) valore = 0;
  TextColUsc[indice]->setText(QString::number(valore));
  Scrol1[indice]->setValue(
      static_cast<int>(std::min<std::int64_t>(valore, Scrol1[indice]->maximum())));
}

ImpostazioniRicerca Ricerca::Impostazioni() const {
  ImpostazioniRicerca r;
  for (int i = 1; i <= 12; ++i) r.Mesi[i] = CheMese[i]->isChecked();
  for (int i = 1; i <= 14; ++i) r.Ordinali[i] = CheSettimane[i]->isChecked();
  for (int i = 1; i <= 7; ++i) r.Giorni[i] = CheGiorno[i]->isChecked();
  r.Tutti = OptEsaminare[1]->isChecked();
  r.Selezione = OptEsaminare[2]->isChecked();
  r.Primo = static_cast<std::int64_t>(ValoreIniziale(TextColUsc[0]->text().toStdString()));
  r.Ultimo = static_cast<std::int64_t>(ValoreIniziale(TextColUsc[1]->text().toStdString()));
  return r;
}

void Ricerca::ContaConcorsiSelezionati() {
  if (caricamento_) return;
  const ImpostazioniRicerca r = Impostazioni();
  ImpostaConcorsiInGioco(stato_, static_cast<std::int32_t>(SelezionaConcorsi(archivio_, r).size()));
  LabelEstrazioni[3]->setText(
      Q("Concorsi in Gioco = " + TestoNumeroSenzaCoda(stato_.ConcorsiInGioco)));
  Label1[0]->setText(Q("Anno " + DataDi(archivio_, std::max<std::int64_t>(r.Primo, 1))));
  Label1[1]->setText(Q("Anno " + DataDi(archivio_, r.Ultimo == 0 ? 1 : r.Ultimo)));
  LabelEstrazioni[0]->setText(Q(TestoConcorsoAnno(archivio_, r.Primo)));
  LabelEstrazioni[1]->setText(Q(TestoConcorsoAnno(archivio_, r.Ultimo)));
  LabelEstrazioni[2]->setText(Q(TestoNumeroSenzaCoda(r.Ultimo - r.Primo + 1)));
}

void Ricerca::AbilitaSelezione() {
  const bool selezione = !OptEsaminare[1]->isChecked();
  Frame3->setEnabled(selezione);
  for (int i = 0; i < 3; ++i) Frame1[i]->setEnabled(selezione);
  for (QPushButton* b : CommApri) b->setEnabled(selezione);
}

void Ricerca::Cancella_Click(int indice) {
  Stato& s = stato_;
  switch (indice) {
    case 0: {
      archivioIntero_ = false;
      const ImpostazioniRicerca r = Impostazioni();
      ScriviArchivioInGioco(s, r);
      SalvaImpostazioniRicerca(s, r);
      if (r.Tutti) CopiaArchivioIntero(s);
      archivioCambiato_ = true;
      close();
      break;
    }
    case 1:
      ImpostaConcorsiInGioco(s, concorsiAllApertura_);
      close();
      break;
    case 2: {
      const std::string nome = DataSchede->currentText().trimmed().toStdString();
      if (!nome.empty()) {
        // The subset changes only once the personal archive has been read whole.
        if (ApriArchivioPersonale(s, nome)) {
          archivioIntero_ = false;
          Avviso a;
          a.codice = 113;
          a.titolo = "Archivio Cambiato:";
          a.righe[1] = "Archivio cambiato.";
          a.righe[2] = "da questo momento il programma usera ";
          a.righe[3] = "questo archivio per fare Statistiche =  " + nome;
          MostraAvviso(s, a);
        } else {
          ImpostaConcorsiInGioco(s, concorsiAllApertura_);
        }
      }
      archivioCambiato_ = true;
      close();
      break;
    }
    case 3:
      MostraRicercapersonale(s, this);
      DataSchede->clear();
      for (const std::string& n : ElencaArchiviPersonali(s)) DataSchede->addItem(Q(n));
      break;
    default:
      break;
  }
}

void Ricerca::closeEvent(QCloseEvent* e) {
  Stato& s = stato_;
  MemorizzaPosizione(*this, s, kSinistra, 2400);
  // The close box counts as "Annulla": the subset was not rewritten, so its count comes back.
  if (!archivioCambiato_ && !archivioIntero_) ImpostaConcorsiInGioco(s, concorsiAllApertura_);
  if (s.ConcorsiInGioco == 0 || archivioIntero_) CopiaArchivioIntero(s);
  CalcolaRitardiNumeri(s);
  if (archivioCambiato_) TabelleRitardiArchivio(s);
  QDialog::closeEvent(e);
}

void MostraRicerca(Stato& s, QWidget* proprietario, AperturaRicerca apertura) {
  Ricerca r(s, proprietario, apertura);
  r.exec();
}

}  // namespace zef
