#include "gui/shell/Forum.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/platform/Shell.h"

namespace zef {
namespace {

QPixmap IconaProgramma() {
  QPixmap p(64, 64);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(103, 156, 134));
  g.setPen(QPen(Qt::darkGreen, 2));
  g.drawEllipse(4, 4, 56, 56);
  g.setPen(Qt::white);
  QFont f("Liberation Sans", 26, QFont::Bold);
  g.setFont(f);
  g.drawText(p.rect(), Qt::AlignCenter, "Z");
  return p;
}

}  // namespace

QString Forum::TestoVersione() {
  return QStringLiteral("Versione %1.%2.%3")
      .arg(ZEF_VERSIONE_MAJOR)
      .arg(ZEF_VERSIONE_MINOR)
      .arg(ZEF_VERSIONE_REVISION);
}

Forum::Forum(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Informazioni su  KVZ-Zefiranto"));
  setWindowIcon(QIcon(IconaProgramma()));
  auto* v = new QVBoxLayout(this);
  auto* testa = new QHBoxLayout;
  picIcon = new QLabel;
  picIcon->setPixmap(IconaProgramma());
  testa->addWidget(picIcon);
  auto* titoli = new QVBoxLayout;
  lblTitle = new QLabel(QStringLiteral("KVZ-Zefiranto"));
  lblTitle->setFont(QFont("Liberation Sans", 18, QFont::Bold));
  lblVersion = new QLabel(TestoVersione());
  titoli->addWidget(lblTitle);
  titoli->addWidget(lblVersion);
  testa->addLayout(titoli, 1);
  v->addLayout(testa);
  lblDescription =
      new QLabel(QStringLiteral("Sistemi, condizioni e schedine per il gioco 6 su 48  -  %1")
                     .arg(QString::fromLatin1(kIndirizzoProduttore)));
  // One line: wrapped, the address would break in the middle.
  lblDescription->setWordWrap(false);
  lblDescription->setCursor(Qt::PointingHandCursor);
  lblDescription->installEventFilter(this);
  v->addWidget(lblDescription);
  auto* crediti =
      new QLabel(QStringLiteral("KVZ-Sambrello   Zefiranto\nProgrammazione e sviluppo: KVZ"));
  v->addWidget(crediti);
  v->addStretch(1);
  auto* pulsanti = new QHBoxLayout;
  ComAttesa = new QPushButton(QStringLiteral("Attendi:"));
  ComAttesa->setAutoDefault(false);
  cmdOK = new QPushButton(QStringLiteral("OK"));
  pulsanti->addWidget(ComAttesa);
  pulsanti->addStretch(1);
  pulsanti->addWidget(cmdOK);
  v->addLayout(pulsanti);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  resize(Pixel(6900), Pixel(4800));
}

void Forum::closeEvent(QCloseEvent* e) {
  if (bloccata_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void Forum::keyPressEvent(QKeyEvent* e) {
  // Esc would close the splash behind the close handler's back.
  if (e->key() == Qt::Key_Escape && bloccata_) return;
  QDialog::keyPressEvent(e);
}

bool Forum::eventFilter(QObject* o, QEvent* e) {
  if (o == lblDescription && e->type() == QEvent::MouseButtonRelease) {
    ApriDocumento(this, QString::fromLatin1(kIndirizzoProduttore));
    return true;
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace zef
