#include "gui/systems/ImportaDaTesto.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state/Stato.h"
#include "core/systems/ColonneTesto.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/platform/DialoghiFile.h"
#include "gui/platform/IconeStile.h"
#include "gui/platform/Shell.h"

namespace zef {

namespace {

const char* kTestoAggiungi =
    "Le colonne verranno aggiunte al sistema in corso.. il pronostico del sistema non potr\xc3\xa0 "
    "essere modificato perch\xc3\xa9 il sistema sar\xc3\xa0 convertito alla rielaborazione.\n"
    "Il sistema e le colonne verranno salvate automaticamente";
const char* kTestoNuovo =
    "Le colonne caricate Verranno salvate con un nuovo nome. Verr\xc3\xa0 inserito un nome di "
    "default dal programma per le colonne caricate.\n"
    "Le colonne verranno salvate automaticamente.";

}  // namespace

std::function<QString(Stato&, QWidget*)> ImportaDaTesto::ScegliFile = [](Stato& s, QWidget* w) {
  return DialogoFileFiltro(s, w);
};

ImportaDaTesto::ImportaDaTesto(Stato& s, std::function<bool()> nuovo, std::function<bool()> salva,
                               QWidget* parent)
    : QDialog(parent), s_(s), nuovo_(std::move(nuovo)), salva_(std::move(salva)) {
  setObjectName(QStringLiteral("ImportaDaTesto"));
  setWindowTitle(QStringLiteral("Importa da testo.."));
  setModal(true);
  auto* cornice = new QGroupBox(this);
  Label1 = new QLabel(QString::fromUtf8(kTestoAggiungi), cornice);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  (new QVBoxLayout(cornice))->addWidget(Label1);
  auto* opzioni = new QGroupBox(this);
  auto* lo = new QVBoxLayout(opzioni);
  CheckRical = new QCheckBox(QStringLiteral("Rielaborazione Sistema:"), opzioni);
  CheckRical->setObjectName(QStringLiteral("CheckRical"));
  CheckRical->setChecked(true);
  // Imported columns are always re-elaborated: the box stays ticked.
  connect(CheckRical, &QCheckBox::clicked, CheckRical, [this] { CheckRical->setChecked(true); });
  lo->addWidget(CheckRical);
  const char* opz[2] = {"Aggiungi al Sistema:", "Nuovo Sistema:"};
  for (int i = 0; i < 2; ++i) {
    OptAggiungi[i] = new QRadioButton(QString::fromLatin1(opz[i]), opzioni);
    OptAggiungi[i]->setObjectName(QStringLiteral("OptAggiungi%1").arg(i));
    lo->addWidget(OptAggiungi[i]);
    connect(OptAggiungi[i], &QRadioButton::clicked, this, [this, i] {
      Label1->setText(QString::fromUtf8(i == 0 ? kTestoAggiungi : kTestoNuovo));
    });
  }
  OptAggiungi[0]->setChecked(true);
  ComApriTesto = new QPushButton(QStringLiteral("Apri sistema Testo  (.txt)"), this);
  ComApriTesto->setObjectName(QStringLiteral("ComApriTesto"));
  Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  ComAttesa = new QPushButton(QStringLiteral("Attendi:"), this);
  ComAttesa->setObjectName(QStringLiteral("ComAttesa"));
  ComAttesa->setIcon(IconaStandard(this, QStyle::SP_BrowserReload));
  ComAttesa->hide();
  connect(ComApriTesto, &QPushButton::clicked, this, &ImportaDaTesto::ComApriTesto_Click);
  connect(Command1, &QPushButton::clicked, this, &QDialog::close);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(ComApriTesto);
  pulsanti->addWidget(Command1);
  auto* l = new QVBoxLayout(this);
  l->addWidget(cornice);
  l->addWidget(opzioni);
  l->addLayout(pulsanti);
  l->addWidget(ComAttesa);
  setFixedWidth(std::max(Pixel(5055), sizeHint().width()));
}

void ImportaDaTesto::ComApriTesto_Click() {
  const QString percorso = ScegliFile ? ScegliFile(s_, this) : QString();
  if (percorso.isEmpty()) return;
  if (OptAggiungi[1]->isChecked() && nuovo_ && !nuovo_()) return;
  ComAttesa->show();
  QCoreApplication::processEvents();
  if (ImportaColonneTesto(s_, percorso.toStdString()) == EsitoColonneTesto::Fatto) {
    if (salva_) salva_();
    AbilitaMenuPrincipali(s_);
  }
  ComAttesa->hide();
}

void EsportaColonneSuTesto(Stato& s, const QString& percorso) {
  if (!percorso.isEmpty()) EsportaColonneTesto(s, percorso.toStdString());
}

void SalvaColonneSuTesto(Stato& s, QWidget* proprietario) {
  EsportaColonneSuTesto(s,
                        DialogoFile(proprietario, ModoDialogoFile::Salva, QStringLiteral("Salva "),
                                    QString::fromStdString(s.esecuzione.NomeSistema),
                                    QStringLiteral("File testo (*.txt)"),
                                    QString::fromStdString(s.dati.Percorso("kvz").string())));
}

}  // namespace zef
