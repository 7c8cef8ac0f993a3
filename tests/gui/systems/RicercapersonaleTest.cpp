#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "gui/Controlli.h"
#include "gui/systems/Ricerca.h"
#include "gui/systems/Ricercapersonale.h"

namespace zef {
namespace {

using test::Controllo;

const std::string kA = "03-08-15-16-22-410705-06-2016";  // 3 even, 4 interruptions
const std::string kB = "02-04-06-08-10-120109-06-2016";  // 6 even, 0 interruptions
const std::string kC = "01-03-05-07-09-120112-06-2016";  // 1 even, 1 interruption

struct Risposta {
  MostraNome prima = Ricercapersonale::MostraGestioneSalva;
  explicit Risposta(std::string nome) {
    Ricercapersonale::MostraGestioneSalva = [nome](Stato&, const std::string&, QWidget*) {
      return nome.empty() ? std::nullopt : std::optional<std::string>(nome);
    };
  }
  ~Risposta() { Ricercapersonale::MostraGestioneSalva = prima; }
};

TEST(Ricercapersonale, CondizioniSegnanoESalvano) {
  test::StatoDiProva p;
  p.Scrivi(kFileArchivio, kA + "\r\n" + kB + "\r\n" + kC + "\r\n");
  Ricercapersonale w(p.s);
  w.show();
  EXPECT_EQ(w.windowTitle(),
            QStringLiteral("Seleziona Archivio personale sulle Colonne Vincenti:"));
  EXPECT_EQ(w.NomeCorrente(), "archivio");
  auto* griglia = Controllo<QTableView>(w, QStringLiteral("MSFlColVinc"));
  ASSERT_EQ(griglia->model()->rowCount(), 3);
  EXPECT_EQ(griglia->model()->index(0, 1).data().toString(), QStringLiteral("03-08-15-16-22-41"));
  EXPECT_EQ(griglia->model()->index(0, 5).data().toInt(), 4);
  auto* salva = Controllo<QPushButton>(w, QStringLiteral("Cancella1"));
  EXPECT_FALSE(salva->isEnabled());
  // "Segni Pari" 6 or "Interruzioni" 1 mark the second and third draws, in cyan.
  w.CambiaCellaCondizione(0, 6);
  w.CambiaCellaCondizione(2, 1);
  EXPECT_FALSE(w.Segnata(0));
  EXPECT_TRUE(w.Segnata(1));
  EXPECT_TRUE(w.Segnata(2));
  EXPECT_EQ(griglia->model()->index(1, 1).data(Qt::BackgroundRole).value<QColor>(),
            QColor(0, 255, 255));
  EXPECT_TRUE(salva->isEnabled());
  // A click by hand unmarks a row; clearing the last condition unmarks every row.
  griglia->setCurrentIndex(griglia->model()->index(1, 0));
  w.MSFlColVinc_Click();
  EXPECT_FALSE(w.Segnata(1));
  EXPECT_TRUE(salva->isEnabled());
  w.CambiaCellaCondizione(0, 6);
  w.CambiaCellaCondizione(2, 1);
  EXPECT_FALSE(w.Segnata(2));
  EXPECT_FALSE(salva->isEnabled());
  // Keys on the condition grid: "s" toggles the current cell and moves right.
  auto* condizioni = Controllo<QTableWidget>(w, QStringLiteral("MSFlCondizione"));
  condizioni->setCurrentCell(0, 3);
  QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
  QApplication::sendEvent(condizioni, &s);
  EXPECT_TRUE(w.Segnata(0));
  EXPECT_EQ(condizioni->currentColumn(), 4);

  // Saved under a new name, the window shows the new archive with just those rows.
  {
    Risposta r("mio");
    salva->click();
  }
  EXPECT_EQ(p.Leggi("garv/mio.cna"), kA + "\r\n");
  EXPECT_EQ(w.NomeCorrente(), "mio");
  EXPECT_EQ(griglia->model()->rowCount(), 1);
  EXPECT_EQ(Controllo<QComboBox>(w, QStringLiteral("DataSchede"))->currentText(),
            QStringLiteral("mio"));
  // Saving over it asks first; "Annulla" with the box ticked leaves it.
  griglia->setCurrentIndex(griglia->model()->index(0, 0));
  w.MSFlColVinc_Click();
  {
    Risposta r("mio");
    p.avvisi.risposte = {12};
    salva->click();
  }
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[2], "Sostituire il file?");
  EXPECT_EQ(p.Leggi("garv/mio.cna"), kA + "\r\n");
  // The archive's own names are refused.
  for (const char* nome : {"archivio", "archivio2"}) {
    SCOPED_TRACE(testing::Message() << "nome=\"" << nome << "\"");
    p.avvisi.mostrati.clear();
    Risposta r(nome);
    salva->click();
    ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(*p.avvisi.mostrati[0].righe[1],
              "Non e possibile salvare un sistema col nome ''archivio''");
  }
  EXPECT_EQ(p.Leggi(kFileArchivio), kA + "\r\n" + kB + "\r\n" + kC + "\r\n");
}

TEST(Ricercapersonale, EliminaEArchivioProtetto) {
  test::StatoDiProva p;
  p.Scrivi(kFileArchivio, kA + "\r\n");
  p.Scrivi("garv/aaa.cna", kB + "\r\n");
  Ricercapersonale w(p.s);
  EXPECT_EQ(w.NomeCorrente(), "aaa");
  auto* elimina = Controllo<QPushButton>(w, QStringLiteral("Cancella3"));
  p.avvisi.risposte = {2};
  elimina->click();
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("garv/aaa.cna")));
  p.avvisi.risposte = {11};
  elimina->click();
  EXPECT_EQ(*p.avvisi.mostrati.back().titolo, "Conferma eliminazione. Nome Archivio = aaa.cna");
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso("garv/aaa.cna")));
  EXPECT_EQ(w.NomeCorrente(), "archivio");
  EXPECT_EQ(w.Righe(), 1);
  p.avvisi.mostrati.clear();
  elimina->click();
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(*p.avvisi.mostrati[0].righe[1],
            "Non e possibile eliminare l'archivio delle colonne vincenti.");
  EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso(kFileArchivio)));
}

TEST(Ricercapersonale, SiApreDalleImpostazioniDiRicerca) {
  test::StatoDiProva p;
  p.Scrivi(kFileArchivio, kA + "\r\n");
  Ricerca r(p.s);
  auto* crea = r.Cancella[3];
  ASSERT_TRUE(crea->isEnabled());
  bool aperta = false;
  auto resto = test::RispondiModali({{QStringLiteral("Ricercapersonale"), [&](QWidget* w) {
                                        aperta = true;
                                        p.Scrivi("garv/nuovo.cna", kA + "\r\n");
                                        w->close();
                                      }}});
  crea->click();
  EXPECT_TRUE(aperta);
  // On return the search settings list the archives again.
  EXPECT_GE(r.DataSchede->findText(QStringLiteral("nuovo")), 0);
}

}  // namespace
}  // namespace zef
