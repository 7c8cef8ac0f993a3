/*
 * Checks that the registered crossword outputs and the scheme chooser each bring up their window.
 * One state, with a 6 by 6 grid and the PDF printer, serves the whole test. An answer is set up
 * before each call, and it notes that the window came up and rejects it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <optional>

#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/cruciverba/CruciverbaApri.h"
#include "gui/cruciverba/UsciteCruciverba.h"
#include "gui/printing/Stampanti.h"

namespace zef::gui {
namespace {

// Each toolbar key opens its window, modal, over the scheme window.
TEST(UsciteCruciverba, OgniTastoApreLaSuaFinestra) {
  test::StatoDiProva p;
  Stato& s = p.s;
  s.cruciverba.RigheCruciverba = s.cruciverba.ColonneCruciverba = 6;
  s.stampa.StampanteTabulato = "PDF";
  UsciteCruciverba uscite;
  RegistraUsciteCruciverba(uscite);
  for (const char* k : {"CruciverbaSpoglio", "Informazioni", "AnteprimaProspetto"}) {
    const QString finestra =
        QLatin1String(k) == QLatin1String("CruciverbaSpoglio") ? "CruciverbaSpoglio"
        : QLatin1String(k) == QLatin1String("Informazioni")    ? "CruciverbaInformazioni"
                                                               : "frm_PrinterPreview";
    // Declared inside the loop, so a window opened for one key cannot count for the next.
    bool aperta = false;
    auto resto = test::RispondiModali({{finestra, [&](QWidget* w) {
                                          aperta = true;
                                          static_cast<QDialog*>(w)->reject();
                                        }}});
    // Checked before the lookup because operator[] on a missing key would insert an empty entry
    // instead of failing.
    ASSERT_EQ(uscite.count(QLatin1String(k)), 1u) << k;
    uscite[QLatin1String(k)](s, nullptr, "schema");
    EXPECT_TRUE(aperta) << k;
  }
  // "Apri" is no output: the scheme manager answers with its choice, none when closed.
  EXPECT_EQ(uscite.count(QStringLiteral("Apri")), 0u);
  bool aperta = false;
  auto resto = test::RispondiModali({{QStringLiteral("CruciverbaApri"), [&](QWidget* w) {
                                        aperta = true;
                                        static_cast<QDialog*>(w)->reject();
                                      }}});
  // Rejecting the dialog must give an empty optional, so a caller can tell a closed window from a
  // chosen scheme.
  EXPECT_EQ(ScegliSchemaCruciverba(s, nullptr), std::nullopt);
  EXPECT_TRUE(aperta);
}

}  // namespace
}  // namespace zef::gui
