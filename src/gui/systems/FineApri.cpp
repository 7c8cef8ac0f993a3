#include "gui/systems/FineApri.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/state/Stato.h"
#include "core/systems/ColonneSistema.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"

namespace zef {

namespace {

constexpr int kSinistra = 65;  // and 66, the top edge

}  // namespace

FineApri::FineApri(Stato& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
  setObjectName(QStringLiteral("FineApri"));
  const auto& s = stato_;
  setWindowTitle(QString::fromStdString("Carica sistema = " + s.esecuzione.NomeSistema + ".cna"));
  auto* cornice = new QGroupBox(this);
  auto* lc = new QVBoxLayout(cornice);
  for (QLabel*& l : LabCarSal) {
    l = new QLabel(cornice);
    lc->addWidget(l);
  }
  LabCarSal[0]->setText(
      QString::fromStdString("Salvataggio sistema \n" + s.esecuzione.NomeSistema + "\n ATTENDI"));
  LabCarSal[1]->setText(QString::number(s.colonne.ColonneTotali));
  CommAnn = new QPushButton(QStringLiteral("Annulla"), this);
  CommAnn->setToolTip(QStringLiteral(" Annulla Caricamento Colonne "));
  connect(CommAnn, &QPushButton::clicked, this, [this] { AnnullaCaricamentoColonne(stato_); });
  auto* l = new QVBoxLayout(this);
  l->addWidget(cornice);
  l->addWidget(CommAnn);
  RipristinaPosizione(*this, stato_, kSinistra);
}

void FineApri::Progresso(std::int64_t fatto, std::int64_t) {
  const auto& d = stato_.colonne;
  LabCarSal[2]->setText(QString::number(d.ColonneTotali - d.ColonneInMemoria + fatto));
}

void FineApri::Cedi() { QCoreApplication::processEvents(); }

void FineApri::closeEvent(QCloseEvent* e) {
  if (stato_.sistemi.OperazioneColonneInCorso) {
    e->ignore();
    return;
  }
  MemorizzaPosizione(*this, stato_, kSinistra);
  QDialog::closeEvent(e);
}

}  // namespace zef
