#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>

#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/analysis/spoglio.h"
#include "gui/conditions/CondizioniInGioco.h"
#include "gui/cruciverba/Cruciverba.h"
#include "gui/forecast/Pronostico.h"
#include "gui/platform/Guida.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/Shell.h"
#include "gui/shell/APartenza.h"
#include "gui/shell/Forum.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/shell/VerificaAvvio.h"

namespace zef {

TEST(KVZZefiranto, AvvioEChiusuraSuCartellaVuota) {
  test::StatoDiProva p;
  APartenza partenza(p.s);
  KVZZefiranto* w = partenza.Avvia();
  ASSERT_NE(w, nullptr);
  w->show();
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(w->windowTitle(),
            QStringLiteral("Programma del Zefiranto   ...Nome sistema = kvz0.cna"));
  EXPECT_EQ(w->Pannelli[1]->text(), QStringLiteral("Previsione Colonne ="));
  EXPECT_EQ(p.s.colonne.CapacitaColonne, 14'000'000);
  EXPECT_EQ(p.s.ColonneIntegrali[48], 12'271'512);
  EXPECT_EQ(p.s.opzioni.CostoColonna, 5000);
  EXPECT_FALSE(p.s.esecuzione.ClickTabelloneDaIgnorare);
  p.Scrivi("kvz/kvz.kvz", "01 02 03 04 05 06\r\n");
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(w->Chiuso());
  EXPECT_EQ(p.s.colonne.CapacitaColonne, 0);
  EXPECT_EQ(p.Leggi("garv/varie.csv").substr(0, 10), " .5\r\n 0 \r\n");
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("kvz/kvz.kvz")));
  delete w;
}

TEST(KVZZefiranto, ChiusuraRifiutata) {
  struct Caso {
    int sviluppo;
    int modifiche;
    int risposta;
  };
  for (const Caso& c : std::initializer_list<Caso>{{1, 0, 0}, {0, 1, 3}, {0, 1, 120}}) {
    SCOPED_TRACE(testing::Message()
                 << "row " << c.sviluppo << ", " << c.modifiche << ", " << c.risposta);
    test::StatoDiProva p;
    KVZZefiranto w(p.s);
    ASSERT_TRUE(w.Carica(nullptr));
    w.show();
    p.s.esecuzione.SviluppoInCorso = c.sviluppo;
    p.s.esecuzione.ModificheNonSalvate = c.modifiche;
    p.avvisi.risposte.push_back(c.risposta);
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.Chiuso());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("garv/varie.csv")));
    EXPECT_EQ(p.s.esecuzione.ModificheNonSalvate, c.modifiche);
    p.s.esecuzione.SviluppoInCorso = 0;
    p.s.esecuzione.ModificheNonSalvate = 0;
    EXPECT_TRUE(w.close());
  }
}

// The main window shows the icon the menu entry installs, in each of its sizes.
// A run's lock and unlock reach the screen: the menu bar shown greys every title and shows them
// again, as a bar drawn afresh would.
TEST(KVZZefiranto, IMenuBloccatiSiVedonoSullaBarra) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  w.show();
  QApplication::processEvents();
  auto mostrata = [&w] {
    QApplication::processEvents();
    const QRect r(w.menuBar()->mapTo(&w, QPoint(0, 0)), w.menuBar()->size());
    return w.screen()->grabWindow(w.winId()).toImage().copy(r).convertToFormat(
        QImage::Format_RGB32);
  };
  auto disegnata = [&w] {
    return w.menuBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage libera = mostrata();
  ASSERT_FALSE(libera.isNull());
  EXPECT_EQ(libera, disegnata());
  p.s.calcolo.MenuBloccati = true;
  p.s.notifiche.Segnala(CambioTesti);
  const QImage bloccata = mostrata();
  for (int m = 0; m < KVZZefiranto::NumeroMenu; ++m)
    EXPECT_FALSE(w.MenuPrincipale(KVZZefiranto::Menu(m))->isEnabled()) << m;
  EXPECT_NE(bloccata, libera);
  EXPECT_EQ(bloccata, disegnata());
  p.s.calcolo.MenuBloccati = false;
  p.s.notifiche.Segnala(CambioTesti);
  EXPECT_EQ(mostrata(), libera);
  EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuSistemi)->isEnabled());
}

TEST(KVZZefiranto, IconaDelMenu) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  const QIcon icona = w.windowIcon();
  for (int lato : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage installata(
        QString::fromStdString((std::filesystem::path(ZEF_DATI_SORGENTE) / ".." / "installazione" /
                                "icone" / (std::to_string(lato) + ".png"))
                                   .string()));
    ASSERT_FALSE(installata.isNull()) << lato;
    // Compared premultiplied, as the pixmap keeps it: the antialiased edges then match exactly.
    const QImage mostrata = icona.pixmap(QSize(lato, lato), 1.0).toImage();
    EXPECT_EQ(mostrata.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              installata.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << lato;
  }
}

// The self-check of an installed program passes on a complete data folder (a system saved
// through the commands) and fails on one a shipped file is missing from.
TEST(KVZZefiranto, VerificaAvvio) {
  for (bool completa : {true, false}) {
    SCOPED_TRACE(testing::Message() << "completa=" << completa);
    test::StatoDiProva p;
    if (!completa) std::filesystem::remove(p.s.dati.Percorso("midi/carillon.mid"));
    KVZZefiranto w(p.s);
    ASSERT_TRUE(w.Carica(nullptr));
    w.show();
    std::string resoconto;
    EXPECT_EQ(VerificaAvvio(w, resoconto), completa) << resoconto;
    EXPECT_EQ(resoconto.find("file mancante: midi/carillon.mid\n") != std::string::npos, !completa);
    EXPECT_EQ(p.s.colonne.ColonneTotali, 28);
    EXPECT_GT(std::filesystem::file_size(p.s.dati.Percorso("kvz/verifica.cna")), 0u);
    EXPECT_TRUE(p.avvisi.mostrati.empty());
    p.s.esecuzione.ModificheNonSalvate = 0;
    EXPECT_TRUE(w.close());
  }
}

TEST(KVZZefiranto, PocaMemoriaFermaIlProgramma) {
  test::StatoDiProva p;
  p.s.colonne.LimiteByte = 150'000 * 6;
  KVZZefiranto w(p.s);
  EXPECT_FALSE(w.Carica(nullptr));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Poca memoria:");
  EXPECT_EQ(p.avvisi.mostrati[0].righe[1], "Memoria insufficiente per aprire");
  EXPECT_EQ(p.avvisi.mostrati[0].righe[2], "l'applicazione.");
}

TEST(KVZZefiranto, SfondoAPiastrelle) {
  QImage tessera(100, 80, QImage::Format_RGB32);
  tessera.fill(Qt::red);
  tessera.setPixel(0, 0, qRgb(0, 0, 255));
  QImage sfondo = ImmagineSfondo(tessera, QSize(1024, 768));
  ASSERT_EQ(sfondo.size(), QSize(1024, 768));
  for (int x = 0; x <= 1000; x += 100)
    for (int y = 0; y <= 720; y += 80)
      EXPECT_EQ(sfondo.pixel(x, y), qRgb(0, 0, 255)) << x << "," << y;
  EXPECT_EQ(sfondo.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_TRUE(ImmagineSfondo(QImage(), QSize(1024, 768)).isNull());

  test::StatoDiProva p;
  p.Scrivi("garv/foto.txt", "/non/esiste.png\r\n");
  APartenza partenza(p.s);
  KVZZefiranto* w = partenza.Avvia();
  ASSERT_NE(w, nullptr);  // a picture that cannot be loaded gives no background, nothing more
  w->close();
  delete w;
}

TEST(Forum, LoSplashNonSiChiudeDuranteLAvvio) {
  test::StatoDiProva p;
  Forum f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Informazioni su  KVZ-Zefiranto"));
  EXPECT_EQ(f.lblVersion->text(), QStringLiteral("Versione 3.0.12"));
  f.show();
  // The description with the address, on one line and whole.
  EXPECT_LE(f.lblDescription->fontMetrics().horizontalAdvance(f.lblDescription->text()),
            f.lblDescription->contentsRect().width());
  EXPECT_LT(f.lblDescription->height(), 2 * f.lblDescription->fontMetrics().lineSpacing());
  f.BloccaChiusura(true);  // the splash during the start-up
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());
  f.BloccaChiusura(false);
  EXPECT_TRUE(f.close());
}

// Stands in for the desktop's browser: records the addresses it is asked to open.
class Visore : public QObject {
  Q_OBJECT
 public:
  QStringList aperti;
 public slots:
  void Indirizzo(const QUrl& url) { aperti << url.toString(); }
};

// The topic on screen in the help window, or empty while it is closed.
std::string ArgomentoMostrato() {
  FinestraGuida* g = GuidaAperta();
  if (!g || !g->isVisible()) return std::string();
  return g->findChild<QTextBrowser*>(QStringLiteral("Pagina"))->source().toString().toStdString();
}

void F1(QWidget* a) { QTest::keyClick(a, Qt::Key_F1); }

TEST(KVZZefiranto, F1ApreLaGuidaAllArgomentoDellaFinestra) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  w.show();
  auto* pronostico = w.findChild<Pronostico*>(QStringLiteral("Pronostico"));
  auto* condizioni = w.findChild<CondizioniInGioco*>(QStringLiteral("CondizioniInGioco"));
  ASSERT_NE(pronostico, nullptr);
  ASSERT_NE(condizioni, nullptr);
  const std::string radice = "qrc:/guida/";
  // F1 on a control of a window of the work area, of a dialog, of the main window itself.
  F1(pronostico->findChild<QTableWidget*>());
  EXPECT_EQ(ArgomentoMostrato(), radice + "pronostico.html#pronostico");
  spoglio dialogo(p.s, &w);
  dialogo.show();
  F1(dialogo.findChild<QPushButton*>());
  EXPECT_EQ(ArgomentoMostrato(), radice + "spoglio.html#spoglio");
  EXPECT_EQ(GuidaAperta()->parentWidget(), &dialogo);
  dialogo.close();
  // A window of another namespace.
  p.avvisi.risposte = {1};  // the random sequence question of the crossword
  gui::Cruciverba schema(w);
  schema.show();
  F1(test::Controllo<QTableWidget>(schema, QStringLiteral("MsCruc")));
  EXPECT_EQ(ArgomentoMostrato(), radice + "cruciverba.html#cruciverba");
  schema.close();
  F1(&w);
  EXPECT_EQ(ArgomentoMostrato(), radice + "introduzione.html#finestra-principale");
  // The help picture of a window of the work area opens that window's topic, not the main one's.
  QTest::mouseClick(test::Controllo<QLabel>(*condizioni, QStringLiteral("ImageHelp")),
                    Qt::LeftButton);
  EXPECT_EQ(ArgomentoMostrato(), radice + "condizioni.html#condizioni-in-gioco");
  // The menu entry opens the topic of the window that has the keyboard, with no notice.
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  pronostico->findChild<QTableWidget*>()->setFocus();
  w.Comandi().Azione(comando::Help)->trigger();
  EXPECT_EQ(ArgomentoMostrato(), radice + "pronostico.html#pronostico");
  EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuHelp)
                  ->actions()
                  .contains(w.Comandi().Azione(comando::Help)));
  for (const Avviso& a : p.avvisi.mostrati) EXPECT_NE(a.titolo, "Help:");
}

TEST(KVZZefiranto, CalcolatriceEHomePage) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  QAction* calcolatrice = w.Comandi().Azione(comando::Calcolatrice);
  QAction* casa = w.Comandi().Azione(comando::HomePage);
  ASSERT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuUtilita)->actions().contains(calcolatrice));
  ASSERT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuHelp)->actions().contains(casa));

  // The program the setting names starts with its arguments, and the menu does not wait for it.
  const std::filesystem::path segno = p.s.dati.Percorso("avviata");
  p.Scrivi("garv/calcolatrice.txt", "touch " + segno.string() + "\r\n");
  calcolatrice->trigger();
  for (int i = 0; i < 500 && !std::filesystem::exists(segno); ++i) QTest::qWait(10);
  EXPECT_TRUE(std::filesystem::exists(segno));
  EXPECT_TRUE(p.avvisi.mostrati.empty());
  // None installed: a notice names the program looked for.
  EXPECT_FALSE(AvviaCalcolatrice({{"/nonesistente/calcolatrice", "-x"}}, p.avvisi));
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Calcolatrice:");
  EXPECT_EQ(p.avvisi.mostrati[0].righe[2], "/nonesistente/calcolatrice");

  // The home page is the maker's site of the setting, else the built-in one.
  Visore browser;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Indirizzo");
  casa->trigger();
  p.Scrivi("garv/sito.txt", "https://esempio.invalid/casa/\r\n");
  casa->trigger();
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  EXPECT_EQ(browser.aperti, (QStringList{QStringLiteral("https://www.zefiranto.it"),
                                         QStringLiteral("https://esempio.invalid/casa")}));
}

TEST(KVZZefiranto, FileTemporaneiEliminatiAllAvvioEAllaChiusura) {
  test::StatoDiProva p;
  p.Scrivi("~spool1.tmp", "x");
  p.Scrivi("nome~con~tilde.txt", "x");
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("~spool1.tmp")));
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("nome~con~tilde.txt")));
  p.Scrivi("~spool2.tmp", "x");
  p.s.esecuzione.ModificheNonSalvate = 0;
  ASSERT_TRUE(w.close());
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("~spool2.tmp")));
}

}  // namespace zef

#include "KVZZefirantoTest.moc"
