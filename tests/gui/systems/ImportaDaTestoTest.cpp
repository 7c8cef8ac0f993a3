#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/TestStato.h"
#include "gui/Controlli.h"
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

TEST(ImportaDaTesto, DalMenuUnNuovoSistemaSalvatoConLeColonne) {
  test::StatoDiProva p;
  p.Scrivi("kvz/colonne.txt", "05-12-33-40-41-48\r\n1 2 3 4 5 6\r\n");
  FileScelto f(QString::fromStdString(p.s.dati.Percorso("kvz/colonne.txt").string()));
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  auto* voce = w.findChild<QAction*>(QStringLiteral("VoceImportaDaTesto"));
  ASSERT_NE(voce, nullptr);
  ASSERT_TRUE(voce->isEnabled());
  const int salvaColonne = p.s.opzioni.SalvaColonne;
  bool vista = false;
  auto resto =
      test::RispondiModali({{QStringLiteral("ImportaDaTesto"), [&](QWidget* d) {
                               vista = true;
                               EXPECT_EQ(d->windowTitle(), QStringLiteral("Importa da testo.."));
                               auto* rical = Controllo<QCheckBox>(*d, QStringLiteral("CheckRical"));
                               rical->click();
                               EXPECT_TRUE(rical->isChecked());
                               Controllo<QRadioButton>(*d, QStringLiteral("OptAggiungi1"))->click();
                               EXPECT_TRUE(Controllo<QLabel>(*d, QStringLiteral("Label1"))
                                               ->text()
                                               .startsWith(QStringLiteral("Le colonne caricate")));
                               Controllo<QPushButton>(*d, QStringLiteral("ComApriTesto"))->click();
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
  EsportaColonneSuTesto(p.s, QString::fromStdString(p.s.dati.Percorso("kvz/uscita.txt").string()));
  EXPECT_EQ(p.Leggi("kvz/uscita.txt"), "05 12 33 40 41 48 \r\n01 02 03 04 05 06 \r\n");
  EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("VoceSalvaColonneTesto"))->isEnabled());
}

}  // namespace
}  // namespace zef
