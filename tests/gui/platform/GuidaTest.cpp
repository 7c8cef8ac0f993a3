// The help pages compiled into the program: every topic a window opens exists, every link between
// the pages leads somewhere, and the help window walks them.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/platform/Guida.h"

namespace zef {
namespace {

struct Pagina {
  QSet<QString> ancore;
  QStringList collegamenti;
};

// What the browser makes of a page: the anchors it can scroll to and the links it shows.
Pagina Leggi(const QString& nome) {
  QFile f(QStringLiteral(":/guida/") + nome);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
  QTextDocument d;
  d.setHtml(QString::fromUtf8(f.readAll()));
  Pagina p;
  for (QTextBlock b = d.begin(); b != d.end(); b = b.next())
    for (auto i = b.begin(); !i.atEnd(); ++i) {
      const QTextCharFormat c = i.fragment().charFormat();
      for (const QString& a : c.anchorNames()) p.ancore.insert(a);
      if (!c.anchorHref().isEmpty() && !p.collegamenti.contains(c.anchorHref()))
        p.collegamenti << c.anchorHref();
    }
  return p;
}

QStringList Pagine() {
  return QDir(QStringLiteral(":/guida")).entryList({QStringLiteral("*.html")});
}

// "pagina.html#ancora" (or "#ancora" inside `da`) is a page of the help with that anchor.
::testing::AssertionResult Esiste(const QString& argomento, const QString& da = QString()) {
  const qsizetype cancelletto = argomento.indexOf(QLatin1Char('#'));
  QString pagina = cancelletto < 0 ? argomento : argomento.left(cancelletto);
  if (pagina.isEmpty()) pagina = da;
  if (!Pagine().contains(pagina))
    return ::testing::AssertionFailure() << "no page " << pagina.toStdString();
  if (cancelletto >= 0 && !Leggi(pagina).ancore.contains(argomento.mid(cancelletto + 1)))
    return ::testing::AssertionFailure() << "no anchor " << argomento.toStdString();
  return ::testing::AssertionSuccess();
}

TEST(Guida, OgniArgomentoDelleFinestreEsiste) {
  ASSERT_GE(Pagine().size(), 12);
  EXPECT_TRUE(Esiste(QString::fromLatin1(kPaginaIniziale)));
  QSet<QString> classi;
  for (const ArgomentoFinestra& a : ArgomentiFinestre()) {
    EXPECT_TRUE(Esiste(QString::fromLatin1(a.argomento))) << a.classe;
    EXPECT_FALSE(classi.contains(QString::fromLatin1(a.classe))) << "twice: " << a.classe;
    classi.insert(QString::fromLatin1(a.classe));
  }
}

// A class name of the table that matches no window would leave that window on the start page.
TEST(Guida, OgniClasseDellaTabellaEUnaFinestra) {
  QSet<QString> classi;
  const QRegularExpression dichiarazione(QStringLiteral(R"(^class (\w+)\b[^;]*$)"),
                                         QRegularExpression::MultilineOption);
  QDirIterator i(QStringLiteral(QT_TESTCASE_SOURCEDIR "/src/gui"), {QStringLiteral("*.h")},
                 QDir::Files, QDirIterator::Subdirectories);
  while (i.hasNext()) {
    QFile f(i.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (auto m = dichiarazione.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
      classi.insert(m.next().captured(1));
  }
  ASSERT_TRUE(classi.contains(QStringLiteral("FinestraGuida")));
  for (const ArgomentoFinestra& a : ArgomentiFinestre())
    EXPECT_TRUE(classi.contains(QString::fromLatin1(a.classe))) << a.classe;
}

TEST(Guida, OgniCollegamentoPortaAUnaPagina) {
  for (const QString& pagina : Pagine()) {
    const Pagina p = Leggi(pagina);
    EXPECT_FALSE(p.collegamenti.isEmpty() && pagina != QLatin1String("indice.html"))
        << pagina.toStdString() << " links to nothing";
    for (const QString& c : p.collegamenti)
      EXPECT_TRUE(Esiste(c, pagina)) << "in " << pagina.toStdString();
  }
  // The contents reach every page.
  const QStringList sommario = Leggi(QStringLiteral("indice.html")).collegamenti;
  for (const QString& pagina : Pagine()) {
    if (pagina != QLatin1String("indice.html")) {
      EXPECT_TRUE(sommario.contains(pagina)) << pagina.toStdString();
    }
  }
}

TEST(Guida, ArgomentoDallaFinestraCheContieneIlControllo) {
  QWidget senza;
  auto* campo = new QLabel(&senza);
  EXPECT_EQ(ArgomentoDi(campo), QString::fromLatin1(kPaginaIniziale));
  EXPECT_EQ(ArgomentoDi(nullptr), QString::fromLatin1(kPaginaIniziale));
  // The help window's own topic, for F1 pressed inside it.
  FinestraGuida g;
  EXPECT_EQ(ArgomentoDi(test::Controllo<QTextBrowser>(g, QStringLiteral("Pagina"))),
            QStringLiteral("introduzione.html#guida"));
}

TEST(Guida, FinestraConSommarioIndietroEAvanti) {
  QWidget proprietario;
  proprietario.show();
  FinestraGuida* g = MostraGuida(&proprietario, QStringLiteral("spoglio.html#spoglio"));
  ASSERT_NE(g, nullptr);
  auto* pagina = test::Controllo<QTextBrowser>(*g, QStringLiteral("Pagina"));
  auto* sommario = test::Controllo<QTextBrowser>(*g, QStringLiteral("Sommario"));
  auto* indietro = test::Controllo<QPushButton>(*g, QStringLiteral("Indietro"));
  auto* avanti = test::Controllo<QPushButton>(*g, QStringLiteral("Avanti"));
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->parentWidget(), &proprietario);
  EXPECT_EQ(pagina->source(), QUrl(QStringLiteral("qrc:/guida/spoglio.html#spoglio")));
  EXPECT_TRUE(pagina->toPlainText().contains(QStringLiteral("Inizia spoglio")));
  EXPECT_TRUE(sommario->toPlainText().contains(QStringLiteral("Cruciverba")));
  EXPECT_FALSE(indietro->isEnabled());

  // One window: the next topic shows in it.
  EXPECT_EQ(MostraGuida(&proprietario, QStringLiteral("cruciverba.html#sviluppo")), g);
  EXPECT_TRUE(indietro->isEnabled());
  QTest::mouseClick(indietro, Qt::LeftButton);
  EXPECT_EQ(pagina->source().fileName(), QStringLiteral("spoglio.html"));
  QTest::mouseClick(avanti, Qt::LeftButton);
  EXPECT_EQ(pagina->source().fileName(), QStringLiteral("cruciverba.html"));
  // A topic of the contents opens in the page.
  emit sommario->anchorClicked(QUrl(QStringLiteral("ricevitoria.html#quote")));
  EXPECT_EQ(pagina->source(), QUrl(QStringLiteral("qrc:/guida/ricevitoria.html#quote")));
  QTest::mouseClick(test::Controllo<QPushButton>(*g, QStringLiteral("Inizio")), Qt::LeftButton);
  EXPECT_EQ(pagina->source().fileName(), QString::fromLatin1(kPaginaIniziale));
  QTest::mouseClick(test::Controllo<QPushButton>(*g, QStringLiteral("Chiudi")), Qt::LeftButton);
  EXPECT_FALSE(g->isVisible());
  EXPECT_EQ(GuidaAperta(), g);
}

TEST(Guida, SopraUnaFinestraModaleLaGuidaLeAppartiene) {
  QWidget principale;
  principale.show();
  FinestraGuida* g = MostraGuida(&principale, QString::fromLatin1(kPaginaIniziale));
  QDialog modale(&principale);
  modale.setModal(true);
  QTimer::singleShot(0, &modale, [&] {
    // A window outside the modal one would get neither the mouse nor the keys.
    EXPECT_EQ(MostraGuida(&modale, QStringLiteral("spoglio.html#spoglio")), g);
    EXPECT_EQ(g->parentWidget(), &modale);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(g->isWindow());
    modale.accept();
  });
  modale.exec();
}

// On a 1280 x 1024 and a 1024 x 768 screen the help opens on the screen of the window that asked,
// whole.
TEST(Guida, StaNelloSchermoDellaFinestra) {
  for (const QRect area : test::AreeSchermiDiProva()) {
    QWidget proprietario;
    proprietario.setGeometry(
        QRect(area.topLeft() + QPoint(area.width() - 300, 40), QSize(280, 200)));
    proprietario.show();
    FinestraGuida* g = MostraGuida(&proprietario, QString::fromLatin1(kPaginaIniziale));
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.contains(g->frameGeometry())) << area.width();
    EXPECT_GE(g->width(), 600);
  }
}

}  // namespace
}  // namespace zef
