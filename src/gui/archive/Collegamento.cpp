/*
 * Downloads the published version text and draws archive, then merges the new draws into the local
 * archive in two stages. The constructor loads the local archive and the key of its last draw;
 * unless both that and the site setting are usable, the dialog is never run. One command fetches
 * the version text first and the archive second, writes the merged rows to a work file and keeps
 * them in memory. StatoArchivioScaricato_ carries the outcome to closeEvent, which replaces the
 * archive only when it is 1. Closing is refused while a command is running.
 */
#include "gui/archive/Collegamento.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <filesystem>

#include "core/archive/Archivio.h"
#include "core/archive/ScaricaArchivio.h"
#include "core/base/ScritturaSicura.h"
#include "core/shell/ProcedureComuni.h"
#include "core/state/Stato.h"
#include "gui/platform/ColoriLeggibili.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/ScaricaHttp.h"
#include "gui/platform/Shell.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {

constexpr int kPosizione = 75;  // and 76, the top edge

void Notizia(Stato& s, const std::string& titolo, std::array<std::string, 4> righe) {
  Avviso a;
  a.codice = 113;
  a.titolo = titolo;
  for (std::size_t i = 0; i < 4; ++i) a.righe[i] = righe[i];
  MostraAvviso(s, a);
}

}  // namespace

Collegamento::Collegamento(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("Collegamento"));
  setWindowTitle(QStringLiteral("Download da Internet:"));
  setModal(true);
  http_ = new ScaricaHttp(this);

  Command2 = new QPushButton(QStringLiteral("Scarica:"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, &Collegamento::Command2_Click);
  Frams = new QGroupBox(QStringLiteral("Aggiornameto:"), this);
  Frams->setObjectName(QStringLiteral("Frams"));
  Frams->setEnabled(false);
  CheckToto = new QCheckBox(QStringLiteral("Archivio (Colonne vincenti)"), Frams);
  CheckToto->setObjectName(QStringLiteral("CheckToto"));
  CheckToto->setChecked(true);
  // Connected after the box is checked, so the initial state emits nothing to the button. Until
  // pronta_ is set, the test in Command2_Click is what stops a click, not the button's state.
  connect(CheckToto, &QCheckBox::toggled, Command2, &QPushButton::setEnabled);
  auto* lf = new QVBoxLayout(Frams);
  lf->addWidget(CheckToto);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAutoFillBackground(true);
  Label2->setStyleSheet(SfondoConTesto(QColor(255, 255, 192)));
  Label2->setWordWrap(true);
  Label2->setMinimumHeight(40);
  Label2->hide();
  TextInf = new QTextEdit(this);
  TextInf->setObjectName(QStringLiteral("TextInf"));
  TextInf->setReadOnly(true);
  TextInf->setMaximumHeight(70);
  TextInf->hide();
  Label3 = new QLabel(QStringLiteral("        Home  Page       "), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setStyleSheet(
      QStringLiteral("color: blue; background: white; text-decoration: underline;"));
  Label3->setCursor(Qt::PointingHandCursor);
  Label3->installEventFilter(this);
  ImageHelp = new ImmagineHelp(this);
  Barra = new QProgressBar(this);
  Barra->setObjectName(QStringLiteral("Barra"));
  Barra->setRange(0, 100);
  Barra->setValue(0);
  // Multiplying before dividing keeps the fraction: 50 bytes of 200 give 5000 / 200 = 25. A total
  // that is zero or negative leaves the bar at 0 and avoids the division.
  connect(http_, &ScaricaHttp::Avanzamento, this, [this](qint64 ricevuti, qint64 totale) {
    Barra->setValue(totale > 0 ? static_cast<int>(ricevuti * 100 / totale) : 0);
  });
  Interrompi = new QPushButton(QStringLiteral("Interrompi"), this);
  Interrompi->setObjectName(QStringLiteral("Interrompi"));
  Interrompi->setAutoDefault(false);
  Interrompi->setEnabled(false);
  connect(Interrompi, &QPushButton::clicked, this, [this] {
    // Set before the fetch is stopped, so the retry loops find it when Scarica returns and make no
    // second try. Stopping during the version text also skips the archive fetch.
    interrotto_ = true;
    http_->Interrompi();
  });
  Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, &Collegamento::close);

  auto* l = new QGridLayout(this);
  l->addWidget(Frams, 0, 0);
  auto* lb = new QVBoxLayout;
  lb->addWidget(Command2);
  lb->addWidget(Interrompi);
  lb->addWidget(Command1);
  l->addLayout(lb, 0, 1);
  l->addWidget(Barra, 1, 0, 1, 2);
  l->addWidget(Label2, 2, 0, 1, 2);
  l->addWidget(TextInf, 3, 0, 1, 2);
  auto* lh = new QHBoxLayout;
  lh->addWidget(Label3);
  lh->addStretch(1);
  lh->addWidget(ImageHelp);
  l->addLayout(lh, 4, 0, 1, 2);
  setMinimumWidth(420);
  RipristinaPosizione(*this, s_, kPosizione);

  // A site setting the disk would not give has had its read notice: no fetch goes elsewhere.
  const std::optional<std::string> sito = SitoProduttore(s_);
  // pronta_ is set only at the end of the constructor, so both early returns leave a dialog that
  // MostraCollegamento does not run.
  if (!sito) return;
  sito_ = *sito;
  LeggiRigheDati(s_, kFileArchivio, archivio_);
  ChiaveUltimaEstrazione_ = ChiaveUltimaEstrazione(archivio_);
  // True for an empty key as well as for one made only of spaces. Without a last draw there is no
  // point from which to join the downloaded ones.
  if (ChiaveUltimaEstrazione_.find_first_not_of(' ') == std::string::npos) {
    Notizia(s_, "Archivio:",
            {"", "Troppe colonne mancanti in Archivio", "Per scaricare da internet L'archivio",
             "prima reinstallare il Programma."});
    return;
  }
  pronta_ = true;
  Frams->setEnabled(true);
}

bool Collegamento::eventFilter(QObject* o, QEvent* e) {
  // A label has no clicked signal, hence the filter. The event still goes on to the base class.
  if (o == Label3 && e->type() == QEvent::MouseButtonRelease)
    ApriDocumento(this, QString::fromStdString(sito_), s_.avvisi);
  return QDialog::eventFilter(o, e);
}

// Returns the body, or nullopt when the fetch failed, with the reason left in errore. An empty
// body is still a value, so callers must test the optional and not the text.
std::optional<std::string> Collegamento::Scarica(const char* percorso, int* errore) {
  const auto corpo =
      http_->Scarica(QString::fromStdString(IndirizzoPubblicato(sito_, percorso)), errore);
  if (!corpo) return std::nullopt;
  return corpo->toStdString();
}

namespace {

// The notice of a text that could not be fetched or kept: what failed, with its number, and what
// to do. erroreFile: the errno of a fetched text that could not be written.
void AvvisoScaricaFallito(Stato& s, const std::string& titolo, const std::string& riga1,
                          const std::string& riga2, int errore, int erroreFile, const char* file) {
  const auto perche = SpiegaErroreScarica(errore, erroreFile, file);
  // A write error takes precedence over the fetch error: with errore 0 and erroreFile 13 the row
  // shows 13.
  Notizia(s, titolo,
          {riga1,
           riga2 + ", Errore N\xc2\xb0=  " + std::to_string(erroreFile ? erroreFile : errore) + ":",
           perche[0], perche[1]});
}

}  // namespace

void Collegamento::ScaricaVersione() {
  int errore = 0, erroreFile = 0;
  // At most two tries; failing to write the text counts as a failed try, like failing to fetch it.
  // The limit is tested only from the second try on, so one met by an earlier download does not
  // block the first.
  for (int tentativo = 0;
       tentativo < 2 && !interrotto_ && !(tentativo && http_->FermatoDalLimite()); ++tentativo) {
    Label2->setText(
        QStringLiteral("Controllo per nuovo aggiornamento del Programma Zefiranto in corso..."));
    const auto testo = Scarica(kPercorsoVersionePubblicata, &errore);
    // Kept as received, until the window closes.
    erroreFile = 0;
    if (testo && ScriviFileSicuro(s_.dati.Strato(), s_.dati.Percorso(kFileVersioneScaricata),
                                  *testo, nullptr, &erroreFile)) {
      const std::string avviso = TestoAvvisoScaricato(*testo);
      TextInf->setPlainText(QString::fromStdString(avviso));
      // Tells Command2_Click whether there is a text to show once the whole command has ended.
      TextInf->setProperty("avviso", !avviso.empty());
      return;
    }
  }
  AvvisoScaricaFallito(s_, "Aggiornamento fallito", "Non e stato possibile controllare se ci",
                       "sono aggiornamenti disponibili", errore, erroreFile,
                       kFileVersioneScaricata);
}

void Collegamento::ScaricaArchivio() {
  int errore = 0, erroreFile = 0;
  std::optional<std::string> testo;
  // No second try after a limit (too large, too long): it would end the same way.
  for (int tentativo = 0;
       tentativo < 2 && !testo && !interrotto_ && !(tentativo && http_->FermatoDalLimite());
       ++tentativo) {
    Label2->setText(QStringLiteral("Aggiornamento dell'archivio (Colonne vincenti) in corso..."));
    testo = Scarica(kPercorsoArchivioPubblicato, &errore);
    erroreFile = 0;
    // Dropping the text after a failed write makes the loop try again, and after the last try
    // leads to the failure notice.
    if (testo && !ScriviFileSicuro(s_.dati.Strato(), s_.dati.Percorso(kFileArchivioScaricato),
                                   *testo, nullptr, &erroreFile))
      testo.reset();
  }
  if (!testo) {
    AvvisoScaricaFallito(
        s_, "Aggiornamento archivio fallito.", "Non e stato possibile effettuare l'aggiornamento",
        "dell'archivio (Colonne vincenti)", errore, erroreFile, kFileArchivioScaricato);
    return;
  }
  // Draws merged into an archive that could not be read would stand for the whole of it.
  if (!SalvabileOAvviso(s_, kFileArchivio)) return;
  // Merges against the rows and key read when the window opened, which this function does not
  // reassign, so a repeated command does not build on the previous merge.
  UnioneArchivio u = UnisciArchivioScaricato(archivio_, *testo, ChiaveUltimaEstrazione_);
  switch (u.esito) {
    case UnioneArchivio::Esito::NessunaNovita:
      Notizia(s_, "Aggiornamento non disponibile.", {"", "", "Aggiornamento non disponibile.", ""});
      return;
    case UnioneArchivio::Esito::ChiaveAssente:
      Notizia(s_, "Aggiornamento non disponibile.",
              {"", "L'ultima colonna vincente dell'archivio",
               "non si trova fra quelle scaricate:", "l'archivio non e stato cambiato."});
      return;
    case UnioneArchivio::Esito::TestoGuasto:
      Notizia(s_, "Aggiornamento archivio fallito.",
              {"", "Il file scaricato e danneggiato:",
               u.rigaGuasta > 0
                   ? "la riga " + std::to_string(u.rigaGuasta) + " non e una colonna vincente."
                   : "il file e troppo grande.",
               "l'archivio non e stato cambiato."});
      return;
    case UnioneArchivio::Esito::Unito:
      break;
  }
  StatoArchivioScaricato_ = 1;
  if (!ScriviRigheFile(s_, kFileArchivioLavoro, u.righe)) {
    // Any value but 1 makes Command2_Click report the archive as not downloaded and keeps
    // closeEvent from applying it.
    StatoArchivioScaricato_ = 10;
    return;
  }
  // Moved only after the work file is written, since that write still reads u.righe. closeEvent
  // passes these rows on when it applies the archive.
  unito_ = std::move(u.righe);
  Label2->setText(
      QStringLiteral("Aggiornamento effettuato regolarmente dell'archivio (Colonne vincenti)."));
}

void Collegamento::Command2_Click() {
  if (ScaricamentoInCorso_ || !pronta_) return;
  ScaricamentoInCorso_ = true;
  interrotto_ = false;
  // Clears the result of an earlier run, so if this one fails, closing applies nothing, even when
  // the earlier one had succeeded.
  StatoArchivioScaricato_ = 0;
  unito_.clear();
  Label2->show();
  Frams->setEnabled(false);
  Command2->setEnabled(false);
  Command1->setEnabled(false);
  Interrompi->setEnabled(true);
  Barra->setValue(0);
  // The time limit is the whole command's, however the server answers.
  http_->scadenza = QDeadlineTimer(http_->durataMassimaMs);
  ScaricaVersione();
  ScaricaArchivio();
  // Lifts the limit again, so that it binds only the two downloads above.
  http_->scadenza = QDeadlineTimer(QDeadlineTimer::Forever);
  if (TextInf->property("avviso").toBool()) TextInf->show();
  ScaricamentoInCorso_ = false;
  Interrompi->setEnabled(false);
  Command1->setEnabled(true);
  Label2->setText(StatoArchivioScaricato_ == 1
                      ? QStringLiteral("Archivio scaricato regolarmente.\n")
                      : QStringLiteral("Archivio non scaricato.\n"));
  Frams->setEnabled(true);
  // The button was disabled for the run, so its state is taken again from the box.
  Command2->setEnabled(CheckToto->isChecked());
}

void Collegamento::mousePressEvent(QMouseEvent* e) {
  TextInf->hide();
  QDialog::mousePressEvent(e);
}

// Sends Esc through closeEvent, so the running-download test and the applying of the archive hold
// for it too.
void Collegamento::reject() { close(); }

void Collegamento::closeEvent(QCloseEvent* e) {
  if (ScaricamentoInCorso_) {
    e->ignore();
    return;
  }
  MemorizzaPosizione(*this, s_, kPosizione);
  RimuoviFileScaricati(s_);
  bool applicato = false;
  if (StatoArchivioScaricato_ == 1) {
    FileNonLeggibile nonLetto;
    applicato = ApplicaArchivioLavoro(s_, unito_, &nonLetto);
    // The general notice appears only if AvvisoInsiemeNonLetto returns false, so a set that could
    // not be read is not reported twice.
    if (!applicato && !AvvisoInsiemeNonLetto(s_, nonLetto))
      Notizia(s_, "Aggiornamento archivio fallito.",
              {"", "Non e stato possibile scrivere",
               "il nuovo archivio:", "l'archivio non e stato cambiato."});
  }
  ContaEstrazioniArchivio(s_);
  e->accept();
  // Ends the modal loop before the search window opens; that window takes this dialog's parent as
  // owner, because the dialog itself is about to be destroyed.
  done(QDialog::Rejected);
  if (applicato) MostraRicerca(s_, parentWidget());
}

void MostraCollegamento(Stato& s, QWidget* proprietario) {
  {
    // The inner block destroys the dialog before the counts and delays below are recomputed. They
    // are recomputed even if the dialog was not ready to run.
    Collegamento w(s, proprietario);
    if (w.Pronta()) w.exec();
  }
  ContaEstrazioniArchivio(s);
  CalcolaRitardiNumeri(s);
}

}  // namespace zef
