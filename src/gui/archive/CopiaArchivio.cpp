/*
 * One dialog serves two tasks, chosen at construction by backup_. The drive box and the folder
 * tree both lead to ImpostaCartella, which keeps cartella_, the label, the tree and the file list
 * in step. CommEseg_Click hands cartella_ to the core function of the task and acts on its result:
 * success gives a notice and closes the window, while the other outcomes leave it open for another
 * try.
 */
#include "gui/archive/CopiaArchivio.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

#include "core/archive/CopiaArchivio.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Only a root keeps its final slash after cleanPath: "C:/" and "C:/dati" with the name "a.txt"
// give "C:/a.txt" and "C:/dati/a.txt".
QString Unisci(const QString& cartella, const QString& nome) {
  return cartella.endsWith(QLatin1Char('/')) ? cartella + nome : cartella + QLatin1Char('/') + nome;
}

// Fills the two middle lines of a four-line notice; an empty riga3 just leaves its line blank.
void Notizia(Stato& s, const std::string& titolo, const std::string& riga2,
             const std::string& riga3) {
  Avviso a;
  a.codice = 113;
  a.titolo = titolo;
  a.righe = {"", riga2, riga3, ""};
  MostraAvviso(s, a);
}

}  // namespace

CopiaArchivio::CopiaArchivio(Stato& s, bool backup, QWidget* parent)
    : QDialog(parent), s_(s), backup_(backup) {
  setObjectName(QStringLiteral("CopiaArchivio"));
  setModal(true);
  setWindowTitle(backup_ ? QStringLiteral("Copia di riserva Dell'archivio:")
                         : QStringLiteral("Ripristina Archivio:"));

  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  // Volumes that are not ready, such as a drive without a disc, are left out of the box.
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady()) Drive1->addItem(v.rootPath());
  cartelle_ = new QFileSystemModel(this);
  cartelle_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  cartelle_->setRootPath(QDir::rootPath());
  Dir1 = new QTreeView(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Dir1->setModel(cartelle_);
  // Column 0 is the name; without the size, type and date columns and the header, a plain folder
  // tree remains.
  for (int c = 1; c < cartelle_->columnCount(); ++c) Dir1->hideColumn(c);
  Dir1->header()->hide();
  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  Percorso = new QLabel(this);
  Percorso->setObjectName(QStringLiteral("Percorso"));
  Percorso->setWordWrap(true);
  CommEseg = new QPushButton(QStringLiteral("Copia"), this);
  CommEseg->setObjectName(QStringLiteral("CommEseg"));
  // Buttons in a dialog are auto-default unless told otherwise, and Enter pressed elsewhere in the
  // window could then start the copy.
  CommEseg->setAutoDefault(false);
  Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setAutoDefault(false);
  connect(CommEseg, &QPushButton::clicked, this, &CopiaArchivio::CommEseg_Click);
  connect(Command1, &QPushButton::clicked, this, &CopiaArchivio::close);
  connect(Dir1, &QTreeView::clicked, this,
          [this](const QModelIndex& i) { ImpostaCartella(cartelle_->filePath(i)); });
  connect(Drive1, &QComboBox::activated, this, &CopiaArchivio::Drive1_Change);
  // The model reads the folders in the background: the chosen one is shown once it is read.
  connect(cartelle_, &QFileSystemModel::directoryLoaded, this, [this](const QString& letta) {
    // The folders above the chosen one count too, as "C:/" does for "C:/dati/x": reading each of
    // them can add rows and shift the place in the tree.
    if (!cartella_.startsWith(letta)) return;
    const QModelIndex i = cartelle_->index(cartella_);
    if (i.isValid()) Dir1->scrollTo(i);
  });

  auto* l = new QGridLayout(this);
  l->addWidget(Drive1, 0, 0);
  l->addWidget(Dir1, 1, 0);
  l->addWidget(File1, 0, 1, 2, 1);
  l->addWidget(Percorso, 2, 0, 1, 2);
  auto* lp = new QHBoxLayout;
  lp->addStretch(1);
  lp->addWidget(CommEseg);
  lp->addWidget(Command1);
  l->addLayout(lp, 3, 0, 1, 2);
  resize(560, 380);
  // Runs last because it writes to the label, the tree, the list and the button made above.
  ImpostaCartella(QString::fromStdString(s_.dati.Percorso("").string()));
}

void CopiaArchivio::ImpostaCartella(const QString& cartella) {
  // The cleaned form has plain slashes and no dots, like the paths the folder model reports, so
  // the prefix test in the directoryLoaded handler can work.
  cartella_ = QDir::cleanPath(cartella);
  Percorso->setText(cartella_);
  const QModelIndex i = cartelle_->index(cartella_);
  if (i.isValid()) {
    Dir1->setCurrentIndex(i);
    Dir1->scrollTo(i);
  }
  File1->clear();
  // An empty filter list lets every file through; a restore looks for the one backup name only.
  const QStringList schema =
      backup_ ? QStringList() : QStringList{QString::fromLatin1(kNomeCopiaArchivio)};
  const QStringList file = QDir(cartella_).entryList(schema, QDir::Files, QDir::Name);
  File1->addItems(file);
  // In a restore the button shows only while the folder holds the backup file. For a backup it
  // stays visible, since an empty folder is a good target as well.
  if (!backup_) CommEseg->setVisible(!file.isEmpty());
}

// An unreadable drive only gives a notice: cartella_, the label, the tree and the file list keep
// the former folder.
void CopiaArchivio::Drive1_Change(int indice) {
  const QString radice = Drive1->itemText(indice);
  if (QDir(radice).isReadable()) {
    ImpostaCartella(radice);
    return;
  }
  Notizia(s_, "Unita non Valida:", "Unita non Valida: = " + radice.toStdString(), "");
}

void CopiaArchivio::CommEseg_Click() {
  const std::filesystem::path cartella = cartella_.toStdString();
  if (backup_) {
    if (CopiaDiRiserva(s_, cartella) != EsitoCopia::Fatta) {
      Notizia(s_, "Copia Fallita", "Copia Non effettuata:", "Riprova:");
      return;
    }
    // Reads the folder again so that the list includes the new copy.
    ImpostaCartella(cartella_);
    Notizia(s_, "Copia:", "Copia effettuata con successo:",
            Unisci(cartella_, QStringLiteral("Archivio.cna")).toStdString());
    close();
    return;
  }
  // The restore gets its address, and only the Fallita case looks at it afterwards.
  FileNonLeggibile nonLetto;
  switch (RipristinaArchivio(s_, cartella, &nonLetto)) {
    // Ends without a notice of its own, and the window stays open.
    case EsitoCopia::Vuoto:
      return;
    case EsitoCopia::NonArchivio:
      // The two escaped bytes are the letter è in UTF-8, whatever encoding the compiler takes the
      // source for.
      Notizia(s_, "Errore:", "Ripristino non effettuato:",
              "L'archivio in questione non \xc3\xa8 del Zefiranto.");
      return;
    case EsitoCopia::Fallita:
      // The more precise notice is tried first; the general one follows only when
      // AvvisoInsiemeNonLetto returns false.
      if (!AvvisoInsiemeNonLetto(s_, nonLetto))
        Notizia(s_, "Copia Fallita", "Copia Non effettuata:", "Riprova:");
      return;
    case EsitoCopia::Fatta:
      ImpostaCartella(cartella_);
      Notizia(s_, "Ripristico:", "Ripristino effettuato con successo:",
              QDir::cleanPath(QString::fromStdString(s_.dati.Percorso("").string())).toStdString() +
                  "/garv/Archivio.cna");
      close();
      return;
  }
}

// Escape takes the same way out as the button and the close box, through closeEvent.
void CopiaArchivio::reject() { close(); }

void CopiaArchivio::closeEvent(QCloseEvent* e) {
  e->accept();
  done(QDialog::Rejected);
}

void MostraCopiaArchivio(Stato& s, QWidget* proprietario, bool backup) {
  CopiaArchivio w(s, backup, proprietario);
  w.exec();
}

}  // namespace zef
