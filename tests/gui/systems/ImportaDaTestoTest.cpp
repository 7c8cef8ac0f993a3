#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/forecast/Pronostico.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"
#include "gui/systems/ImportaDaTesto.h"

namespace zef {
namespace {

using test::Controllo;

struct FileScelto {
  decltype(ImportaDaTesto::ScegliFile) prima = ImportaDaTesto::ScegliFile;
  explicit FileScelto(QString f) {
    ImportaDaTesto::ScegliFile = [f](Stato&, QWidget*) { return f; };
  }
  ~FileScelto() { ImportaDaTesto::ScegliFile = prima; }
};

// The imported system is saved with its columns whatever the option says, and the option stays
// the user's also while the window is open (the options file is written at the program's close).
TEST(ImportaDaTesto, DalMenuUnNuovoSistemaSalvatoConLeColonne) {
  for (const int salvaColonne : {0, 1}) {
    SCOPED_TRACE(salvaColonne);
    test::StatoDiProva p;
    p.Scrivi("kvz/colonne.txt", "05-12-33-40-41-48\r\n1 2 3 4 5 6\r\n");
    FileScelto f(QString::fromStdString(p.s.dati.Percorso("kvz/colonne.txt").string()));
    KVZZefiranto w(p.s);
    ASSERT_TRUE(w.Carica(nullptr));
    p.s.opzioni.SalvaColonne = salvaColonne;
    auto* voce = w.findChild<QAction*>(QStringLiteral("VoceImportaDaTesto"));
    ASSERT_NE(voce, nullptr);
    ASSERT_TRUE(voce->isEnabled());
    bool vista = false;
    auto resto = test::RispondiModali(
        {{QStringLiteral("ImportaDaTesto"), [&](QWidget* d) {
            vista = true;
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Importa da testo.."));
            EXPECT_EQ(p.s.opzioni.SalvaColonne, salvaColonne);
            auto* rical = Controllo<QCheckBox>(*d, QStringLiteral("CheckRical"));
            rical->click();
            EXPECT_TRUE(rical->isChecked());
            Controllo<QRadioButton>(*d, QStringLiteral("OptAggiungi1"))->click();
            EXPECT_TRUE(Controllo<QLabel>(*d, QStringLiteral("Label1"))
                            ->text()
                            .startsWith(QStringLiteral("Le colonne caricate")));
            Controllo<QPushButton>(*d, QStringLiteral("ComApriTesto"))->click();
            EXPECT_EQ(p.s.opzioni.SalvaColonne, salvaColonne);
            d->close();
          }}});
    voce->trigger();
    ASSERT_TRUE(vista);
    EXPECT_EQ(p.s.esecuzione.NomeSistema, "kvz0");
    EXPECT_EQ(p.s.colonne.ColonneTotali, 2);
    EXPECT_EQ(p.s.sviluppo.ModoRielaborazione, 1);
    EXPECT_EQ(p.s.pronostico.StatoNumeri[33], 1);
    EXPECT_EQ(p.s.opzioni.SalvaColonne, salvaColonne);
    // Saved at once, with its columns.
    EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/kvz0.cna")));
    EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/kvz0.sse")));

    // The export gives the columns back as text.
    EsportaColonneSuTesto(p.s,
                          QString::fromStdString(p.s.dati.Percorso("kvz/uscita.txt").string()));
    EXPECT_EQ(p.Leggi("kvz/uscita.txt"), "05 12 33 40 41 48 \r\n01 02 03 04 05 06 \r\n");
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("VoceSalvaColonneTesto"))->isEnabled());
  }
}

// Into a new system: the previous one, saved from the question of "Nuovo", keeps to the option.
TEST(ImportaDaTesto, IlSistemaPrecedenteSiSalvaComeDiceLOpzione) {
  for (const int salvaColonne : {0, 1}) {
    SCOPED_TRACE(salvaColonne);
    test::StatoDiProva p;
    p.Scrivi("kvz/colonne.txt", "05-12-33-40-41-48\r\n");
    FileScelto f(QString::fromStdString(p.s.dati.Percorso("kvz/colonne.txt").string()));
    KVZZefiranto w(p.s);
    ASSERT_TRUE(w.Carica(nullptr));
    p.s.opzioni.SalvaColonne = salvaColonne;
    for (int n = 1; n <= 7; ++n) p.s.pronostico.StatoNumeri[n] = 1;
    w.Comandi().Esegui(comando::SviluppaColonne);
    ASSERT_EQ(p.s.colonne.ColonneTotali, 7);
    p.s.esecuzione.NomeSistema = "vecchio";
    p.s.esecuzione.ModificheNonSalvate = 1;
    p.avvisi.risposte.push_back(1);  // "Salvare il sistema?": yes
    auto resto = test::RispondiModali(
        {{QStringLiteral("ImportaDaTesto"), [&](QWidget* d) {
            Controllo<QRadioButton>(*d, QStringLiteral("OptAggiungi1"))->click();
            Controllo<QPushButton>(*d, QStringLiteral("ComApriTesto"))->click();
            d->close();
          }}});
    w.findChild<QAction*>(QStringLiteral("VoceImportaDaTesto"))->trigger();
    EXPECT_TRUE(resto->empty());
    EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/vecchio.sse")));
    EXPECT_EQ(std::filesystem::exists(p.s.dati.Percorso("kvz/vecchio.cna")), salvaColonne == 1);
    EXPECT_TRUE(std::filesystem::exists(p.s.dati.Percorso("kvz/kvz0.cna")));
  }
}

// A file refused at its second line leaves the numbers met before marked as played: the forecast
// window, open beside the import, shows their integral count as soon as the import ends.
TEST(ImportaDaTesto, IlPronosticoMostraINumeriDiUnFileRifiutato) {
  test::StatoDiProva p;
  p.Scrivi("kvz/colonne.txt", "1 2 3 4 5 6\r\n7 8 9 10 11 60\r\n");
  FileScelto f(QString::fromStdString(p.s.dati.Percorso("kvz/colonne.txt").string()));
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  w.show();
  auto* pronostico = w.Finestre().Trova<Pronostico>();
  ASSERT_NE(pronostico, nullptr);
  auto* integrali = Controllo<QLabel>(*pronostico, QStringLiteral("Labba1"));
  EXPECT_NE(integrali->text().trimmed(), QStringLiteral("462"));
  auto resto = test::RispondiModali(
      {{QStringLiteral("ImportaDaTesto"), [&](QWidget* d) {
          Controllo<QPushButton>(*d, QStringLiteral("ComApriTesto"))->click();
          ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
          EXPECT_EQ(*p.avvisi.mostrati[0].titolo, "Sistema non Idoneo:");
          EXPECT_EQ(integrali->text().trimmed(), QStringLiteral("462"));  // 6 of 11
          d->close();
        }}});
  w.findChild<QAction*>(QStringLiteral("VoceImportaDaTesto"))->trigger();
  EXPECT_TRUE(resto->empty());
  EXPECT_EQ(integrali->text().trimmed(), QStringLiteral("462"));
  p.s.esecuzione.ModificheNonSalvate = 0;
}

}  // namespace
}  // namespace zef
