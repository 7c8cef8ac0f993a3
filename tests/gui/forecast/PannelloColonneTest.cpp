// The forecast window's counts and cost, and the status bar, after every command that changes the
// columns of the system in use: they show the new count as soon as the command has done it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/ProspettoDiProva.h"
#include "core/TestStato.h"
#include "core/base/Avanzamento.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/Stato.h"
#include "gui/Controlli.h"
#include "gui/forecast/Pronostico.h"
#include "gui/shell/BarraStrumenti.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/systems/ColonneSulVideo.h"
#include "gui/systems/GestioneSistemi.h"
#include "gui/systems/MenuSistemi.h"

namespace zef {
namespace {

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  KVZZefiranto w{p.s};
  Pronostico* f = nullptr;
  Banco() {
    EXPECT_TRUE(w.Carica(nullptr));
    w.show();
    s.opzioni.CostoColonna = 5000;  // 0,50 a column
    f = w.Finestre().Trova<Pronostico>();
  }
  ~Banco() {
    s.esecuzione.ModificheNonSalvate = 0;
    w.close();
  }
  void Premi(const char* chiave) { w.Bar()->Pulsante(QString::fromLatin1(chiave))->trigger(); }
  // Runs f on the modal window of type T that the command opens, once it shows.
  template <typename T>
  void AllApertura(std::function<void(T&)> azione, const std::function<void()>& comando) {
    bool fatto = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (T* m = qobject_cast<T*>(QApplication::activeModalWidget()); m && m->isVisible()) {
        timer.stop();
        fatto = true;
        azione(*m);
      }
    });
    timer.start(5);
    comando();
    EXPECT_TRUE(fatto);
    // Back in the event loop: a closed window is released before the next command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// What the user reads: "Col. condizionate", "Lire, Euro" (unless costo is null: the cost then is
// the integral system's) and the status bar's last panel. Counts are compared without the blank
// of the sign, which some commands write and others do not.
void Mostra(const Banco& b, int colonne, const char* costo) {
  EXPECT_EQ(test::Controllo<QLabel>(*b.f, QStringLiteral("Labba4"))->text().trimmed().toStdString(),
            std::to_string(colonne));
  if (costo) {
    EXPECT_EQ(test::Controllo<QLabel>(*b.f, QStringLiteral("Labba2"))->text().toStdString(), costo);
  }
  const QString finali = b.w.Pannelli[4]->text();
  EXPECT_TRUE(finali.startsWith(QStringLiteral("Colonne finali = "))) << finali.toStdString();
  EXPECT_EQ(finali.mid(17).trimmed().toStdString(), std::to_string(colonne));
}

TEST(PannelloColonne, SegueOgniCambioDelleColonne) {
  Banco b;
  ASSERT_NE(b.f, nullptr);
  for (int n = 1; n <= 7; ++n) b.s.pronostico.StatoNumeri[n] = 1;
  {
    SCOPED_TRACE("sviluppo dal pronostico");
    test::Controllo<QPushButton>(*b.f, QStringLiteral("CalcSviluppo0"))->click();
    Mostra(b, 7, "3,50");
  }
  {
    SCOPED_TRACE("colonne eliminate e tenute a finestra aperta");
    b.AllApertura<gui::ColonneSulVideo>(
        [&](gui::ColonneSulVideo& v) {
          v.Form_Activate();
          v.SelezionaRighe(2, 4);
          v.TastiColViveo_Click(1);
          Mostra(b, 7, "3,50");  // the grid only, until the changes are kept
          b.p.avvisi.risposte = {1};
          v.TastiColViveo_Click(5);  // "S. In Corso" asks first: Sì
          ASSERT_EQ(b.s.colonne.ColonneTotali, 4);
          Mostra(b, 4, "2,00");
          // Another deletion, left unkept on closing.
          v.TastiColViveo_Click(1);
          b.p.avvisi.risposte = {2};
          v.TastiColViveo_Click(11);
        },
        [&] { b.Premi("ColonneVideo"); });
    Mostra(b, 4, "2,00");
  }
  {
    SCOPED_TRACE("colonne eliminate e tenute alla chiusura");
    b.AllApertura<gui::ColonneSulVideo>(
        [&](gui::ColonneSulVideo& v) {
          v.Form_Activate();
          v.TastiColViveo_Click(1);
          b.p.avvisi.risposte = {1};
          v.TastiColViveo_Click(11);
        },
        [&] { b.Premi("ColonneVideo"); });
    Mostra(b, 3, "1,50");
  }
  {
    SCOPED_TRACE("salvato, poi un pronostico diverso scarta il sistema");
    b.s.esecuzione.NomeSistema = "tre";
    b.s.opzioni.SalvaColonne = 1;
    ASSERT_TRUE(SalvaSistemaCorrente(b.w));
    test::Controllo<QPushButton>(*b.f, QStringLiteral("CalcSviluppo13"))
        ->click();  // every number in play
    EXPECT_EQ(b.s.colonne.ColonneTotali, 0);
    Mostra(b, 0, nullptr);
  }
  {
    SCOPED_TRACE("sviluppo dalla barra");
    test::Controllo<QPushButton>(*b.f, QStringLiteral("CalcSviluppo14"))->click();
    for (int n = 1; n <= 8; ++n) b.s.pronostico.StatoNumeri[n] = 1;
    b.Premi("SviluppaLeColonne");
    Mostra(b, 28, "14,00");
  }
  {
    SCOPED_TRACE("apertura di un sistema salvato");
    b.p.avvisi.risposte = {2};  // the developed system is not saved
    b.AllApertura<GestioneSistemi>(
        [&](GestioneSistemi& g) {
          g.CheckAprChiudi->setChecked(true);
          for (int r = 0; r < g.MSFGestioneS->rowCount(); ++r)
            if (g.MSFGestioneS->item(r, 1) &&
                g.MSFGestioneS->item(r, 1)->text() == QStringLiteral("tre"))
              g.MSFGestioneS->setCurrentCell(r, 1);
          g.CommApri_Click();
          if (g.isVisible()) g.reject();
        },
        [&] { b.Premi("Apri"); });
    ASSERT_EQ(b.s.colonne.ColonneTotali, 3);
    Mostra(b, 3, "1,50");
  }
  {
    SCOPED_TRACE("Nuovo");
    b.p.avvisi.risposte = {2};
    b.Premi("Nuovo");
    EXPECT_EQ(b.s.colonne.ColonneTotali, 0);
    Mostra(b, 0, nullptr);
  }
}

// The prospectus, printed from another window, writes the cost of the developed columns at the
// price in force: the forecast window shows that cost at once.
TEST(PannelloColonne, IlCostoDelProspettoSiVede) {
  Banco b;
  ASSERT_NE(b.f, nullptr);
  for (int n = 1; n <= 7; ++n) b.s.pronostico.StatoNumeri[n] = 1;
  test::Controllo<QPushButton>(*b.f, QStringLiteral("CalcSviluppo0"))->click();
  Mostra(b, 7, "3,50");
  b.s.opzioni.CostoColonna = 10000;  // a new price, set in the options
  RegistratorePagine r;
  test::StampaProspettoSu(b.s, r);
  Mostra(b, 7, "7,00");
}

}  // namespace
}  // namespace zef
