#include "gui/conditions/editors/ColonneFiltroMatr.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zef {

namespace {
const char* const kOpzioni[4] = {"Matrici", "Colonne Vincenti", "Sistemi",
                                 "File Testo (solo colonne filtro)"};
const char* const kRisposte[4] = {"Matrici", "Vincenti", "Sistemi", "File di Testo"};
}  // namespace

ColonneFiltroMatr::ColonneFiltroMatr(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ColonneFiltroMatr"));
  setWindowTitle(QStringLiteral("Inserisci Matrici Sistemi e Col. Vincenti:"));
  setModal(true);
  auto* cornice = new QGroupBox(this);
  auto* lo = new QVBoxLayout(cornice);
  for (int i = 0; i < 4; ++i) {
    OptSistem[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(kOpzioni[i]), cornice);
    OptSistem[static_cast<size_t>(i)]->setObjectName(QStringLiteral("OptSistem_%1").arg(i));
    lo->addWidget(OptSistem[static_cast<size_t>(i)]);
    connect(OptSistem[static_cast<size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { scelta_ = i; });
  }
  auto* pulsanti = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    Command1[static_cast<size_t>(i)] =
        new QPushButton(i == 0 ? QStringLiteral("OK") : QStringLiteral("Annulla"), this);
    Command1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    pulsanti->addWidget(Command1[static_cast<size_t>(i)]);
    connect(Command1[static_cast<size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Command1_Click(i); });
  }
  auto* l = new QVBoxLayout(this);
  l->addWidget(cornice);
  l->addLayout(pulsanti);
  // The window title is the widest text: the window keeps it whole.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 5 / 4 + 160);
}

void ColonneFiltroMatr::Command1_Click(int indice) {
  risposta_ = indice == 0 ? QString::fromUtf8(kRisposte[scelta_]) : QString();
  indice == 0 ? accept() : reject();
}

QString ColonneFiltroMatr::Scegli(QWidget* parent) {
  ColonneFiltroMatr w(parent);
  w.exec();
  return w.Risposta();
}

}  // namespace zef
