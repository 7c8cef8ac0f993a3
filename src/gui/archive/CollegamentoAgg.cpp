#include "gui/archive/CollegamentoAgg.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/archive/ScaricaArchivio.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"
#include "gui/platform/Applicazione.h"
#include "gui/platform/ColoriLeggibili.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/ScaricaHttp.h"
#include "gui/platform/Shell.h"

namespace zef {

namespace {

constexpr int kPosizione = 75;  // and 76, shared with the download window

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CollegamentoAgg::CollegamentoAgg(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("CollegamentoAgg"));
  setWindowTitle(QStringLiteral("Controlla aggiornamento Programma"));
  setModal(true);
  http_ = new ScaricaHttp(this);
  const std::optional<std::string> letto = SitoProduttore(s_);
  pronta_ = letto.has_value();
  sito_ = letto.value_or(std::string());
  const std::string& sito = sito_;
  auto* Frame1 = new QGroupBox(this);
  Label2 = new QLabel(Frame1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setStyleSheet(SfondoConTesto(QColor(255, 255, 192)));
  Label2->setMinimumHeight(110);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3 = new QLabel(
      Q("Per scaricare l'aggiornamento del programma andare sul sito ufficiale:   " + sito +
        "/aggiornamento.html"),
      Frame1);
  Label1 = new QLabel(Q("Pagina  Aggiornamento " + sito + "/aggiornamento.html"), Frame1);
  for (QLabel* l : {Label1, Label3}) {
    l->setStyleSheet(QStringLiteral("color: blue; background: white;"));
    l->setCursor(Qt::PointingHandCursor);
    l->setWordWrap(true);
    l->installEventFilter(this);
  }
  Label3->setObjectName(QStringLiteral("Label3"));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->hide();
  auto* lf = new QVBoxLayout(Frame1);
  lf->addWidget(Label2);
  lf->addWidget(Label3);
  lf->addWidget(Label1);
  Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  connect(Command1, &QPushButton::clicked, this, &CollegamentoAgg::close);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Frame1);
  l->addWidget(Command1, 0, Qt::AlignRight);
  setMinimumWidth(520);
  RipristinaPosizione(*this, s_, kPosizione);
}

void CollegamentoAgg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!controllato_) QTimer::singleShot(0, this, &CollegamentoAgg::Controlla);
}

void CollegamentoAgg::Controlla() {
  if (controllato_ || !pronta_) return;
  controllato_ = true;
  std::string versione;
  int errore = 0, erroreFile = 0;
  bool letto = false;
  for (int tentativo = 0; tentativo < 2 && !letto; ++tentativo) {
    erroreFile = 0;
    Label2->setText(
        QStringLiteral("Controllo per nuovo aggiornamento del Programma Zefiranto in corso..."));
    const auto corpo =
        http_->Scarica(Q(IndirizzoPubblicato(sito_, kPercorsoVersionePubblicata)), &errore);
    if (corpo && ScriviFileSicuro(s_.dati.Strato(), s_.dati.Percorso(kFileVersioneScaricata),
                                  corpo->toStdString(), nullptr, &erroreFile)) {
      versione = corpo->toStdString();
      letto = true;
    }
  }
  if (!letto && s_.avvisi) {
    const auto perche = SpiegaErroreScarica(errore, erroreFile, kFileVersioneScaricata);
    s_.avvisi->Messaggio(kTitoloApplicazione,
                         "Aggiornamento fallito\n\nNon e stato possibile controllare se ci\n"
                         "sono aggiornamenti disponibili:\nErrore N\xc2\xb0=  " +
                             std::to_string(erroreFile ? erroreFile : errore) + "\n" + perche[0] +
                             "\n" + perche[1] + "\n",
                         0);
  }
  const std::string& sito = sito_;
  const std::int64_t pubblicata = letto ? VersionePubblicata(versione) : -1;
  disponibile_ = pubblicata >= 1 && pubblicata != NumeroVersioneProgramma();
  if (disponibile_) {
    Label2->setText(
        Q("Aggiornamento Programma..  Disponibile..! \n\nNuovo Aggiornamento del "
          "programma\nQuesta Versione N\xc2\xb0=  " +
          std::to_string(NumeroVersioneProgramma()) + "\nNuova Versione  N\xc2\xb0=   " +
          std::to_string(pubblicata) + "\nScaricarla dal sito: " + sito + "\n"));
    Label3->setText(Q("Per scaricare l'aggiornamento del programma andare sul sito:   " + sito +
                      "/aggiornamento.html"));
  } else {
    Label2->setText(QStringLiteral(
        "Aggiornamento Programma.. Non Disponibile..! \n\nPer il momento non ci sono\n"
        "Aggiornamenti disponibili per questo programma.\n"));
    Label3->setText(Q("Sito ufficiale:   " + sito));
    Label1->show();
  }
}

bool CollegamentoAgg::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && (o == Label1 || o == Label3)) {
    const std::string& sito = sito_;
    const bool pagina = o == Label1 || disponibile_;
    ApriDocumento(this, Q(pagina ? sito + "/aggiornamento.html" : sito), s_.avvisi);
  }
  return QDialog::eventFilter(o, e);
}

void CollegamentoAgg::reject() { close(); }

void CollegamentoAgg::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  e->accept();
  done(QDialog::Rejected);
}

void MostraCollegamentoAgg(Stato& s, QWidget* proprietario) {
  CollegamentoAgg w(s, proprietario);
  if (w.Pronta()) w.exec();
}

}  // namespace zef
