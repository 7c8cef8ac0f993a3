#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "gui/Controlli.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/APartenza.h"
#include "gui/shell/BarraStrumenti.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef {

// A key spelt as a string does not build: the registry takes only the key constants.
template <typename K>
concept ChiaveDelRegistro = requires(RegistroComandi& c, K k, QPushButton* b) {
  c.Esegui(k);
  c.Azione(k);
  c.MostraSuPulsante(b, k);
  c.Vista(k, nullptr);
  c.Collegato(k);
  c.ApriFinestra(k);
  c.CollegaFinestra(k, nullptr, [](QWidget*) {});
};
static_assert(ChiaveDelRegistro<ChiaveComando>);
static_assert(!ChiaveDelRegistro<const char*> && !ChiaveDelRegistro<QString>);

TEST(RegistroComandi, IMenuMostranoIComandiInOrdine) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  struct Voce {
    KVZZefiranto::Menu menu;
    std::vector<const char*> testi;  // "-" a separator
  };
  const Voce attese[] = {
      {KVZZefiranto::MenuSistemi,
       {"Nuovo", "Apri", "Apri sistemi versione precedente", "Salva", "Salva col nome",
        "Import\\Export", "-", "Salva colonne su file di testo", "Importa colonne da file di testo",
        "-", "Esci"}},
      {KVZZefiranto::MenuElaborazione,
       {"Imposta sistema", "Pronostico statistico", "Sviluppa Colonne", "Condizioni sul sistema",
        "Cruciverba", "-", "Condizioni uno", "-", "Inserisci Picchetto"}},
      {KVZZefiranto::MenuAnalizza,
       {"Colonne sul video", "Spoglio", "Distribuzione segni", "Grafico vincite",
        "Distribuzione vincite", "Confronto Sistema Archivio"}},
      {KVZZefiranto::MenuUtilita,
       {"Editor ridotti", "Dividi in quote", "Musica midi", "Inserisci sfondo", "Togli sfondo", "-",
        "Unisci sistemi", "Confronta Colonne", "Calcolatrice"}},
      {KVZZefiranto::MenuElaboraCondizioni,
       {"Nati Stanchi...", "Faccio Tutto io...", "-", "Rendimento Condizioni"}},
      {KVZZefiranto::MenuArchivio,
       {"Aggiornamento archivio", "Aggiornamento tramite Internet", "-", "Backup Archivio",
        "Ripristina Archivio", "-", "Visualizza tutto l'archivio", "Impostazioni di Ricerca"}},
      {KVZZefiranto::MenuStatistiche,
       {"Debug della colonna Vincente", "Ritardi", "Analisi sulle Combinazioni",
        "Analisi sulle Combinazioni 2", "Frequenza Numeri in Cicli", "Frequenza dei 49 Numeri",
        "Numeri Spia", "Analisi SuperStar + Jolly", "Tutti gli Ambi", "Tutti i Terni", "-",
        "Giochiamo sui Ritardi"}},
      {KVZZefiranto::MenuStampa,
       {"Taratura stampante", "Stampa schedine", "Stampa tabulato", "Imposta stampa", "-",
        "Import\\Export", "Prospetto Montepremio"}},
      {KVZZefiranto::MenuRicevitoria,
       {"Ridotti Immediati", "Schedine da Banco", "Ridotti Automatici", "Ridotti a Piramide",
        "Partecipanti", "-"}},
      {KVZZefiranto::MenuHelp,
       {"Help", "Controlla aggiornameto Programma", "Home Page", "Informazioni su: KVZ-Ostrana"}},
  };
  for (const Voce& v : attese) {
    const QList<QAction*> azioni = w.MenuPrincipale(v.menu)->actions();
    ASSERT_EQ(azioni.size(), static_cast<qsizetype>(v.testi.size())) << v.menu;
    for (std::size_t i = 0; i < v.testi.size(); ++i) {
      if (QLatin1String(v.testi[i]) == QLatin1String("-")) {
        EXPECT_TRUE(azioni[i]->isSeparator());
        continue;
      }
      EXPECT_EQ(azioni[i]->text(), QString::fromUtf8(v.testi[i]));
      EXPECT_FALSE(azioni[i]->isIconVisibleInMenu());
    }
  }
  struct Tasto {
    ChiaveComando chiave;
    int tasto;
  };
  for (const Tasto& t :
       {Tasto{comando::Apri, Qt::Key_F3}, Tasto{comando::Esci, Qt::Key_F2},
        Tasto{comando::ImpostaSistema, Qt::Key_F11}, Tasto{comando::SviluppaColonne, Qt::Key_F5},
        Tasto{comando::ColonneVideo, Qt::Key_F6}, Tasto{comando::Spoglio, Qt::Key_F7},
        Tasto{comando::StampaSchedine, Qt::Key_F8}, Tasto{comando::DistVincite, Qt::Key_F4},
        Tasto{comando::AggiornaArchivio, Qt::Key_F9}, Tasto{comando::Cruciverba, Qt::Key_F12},
        Tasto{comando::RidottiImmediati, (Qt::CTRL | Qt::Key_A).toCombined()},
        Tasto{comando::Nuovo, 0}})
    EXPECT_EQ(w.Comandi().Azione(t.chiave)->shortcut(), QKeySequence(t.tasto)) << t.chiave;
  w.close();
}

TEST(RegistroComandi, UnaPassataDecideCioCheEAbilitato) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  RegistroComandi& c = w.Comandi();
  QAction* stampa = c.Azione(comando::StampaSchedine);
  // The menu entry and the toolbar button show the same command.
  EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuStampa)->actions().contains(stampa));
  QAction* pulsante = w.Bar()->Pulsante(QStringLiteral("StampaSchedine"));
  EXPECT_FALSE(stampa->isEnabled());
  EXPECT_FALSE(pulsante->isEnabled());
  p.s.calcolo.MenuSistemaAbilitati = true;
  p.s.notifiche.Segnala(CambioComandi);
  EXPECT_TRUE(stampa->isEnabled());
  EXPECT_TRUE(pulsante->isEnabled());
  // Every entry is shown and does something: the menu is the way to its window.
  for (const DefinizioneComando& d : DefinizioniComandi())
    if (*d.chiave) {
      EXPECT_TRUE(c.Azione(ChiaveComando{d.chiave})->isVisible()) << d.chiave;
    }
  // The menu entries that are also buttons are the same command.
  EXPECT_TRUE(w.MenuPrincipale(KVZZefiranto::MenuRicevitoria)
                  ->actions()
                  .contains(c.Azione(comando::CedolinaConDis)));
  EXPECT_FALSE(c.Azione(comando::CondizioniSistema)->isEnabled());
  EXPECT_TRUE(c.Azione(comando::Cruciverba)->isEnabled());
  // Unknown keys are nothing; running them does nothing.
  EXPECT_EQ(c.Azione(ChiaveComando{"Inesistente"}), nullptr);
  c.Esegui(ChiaveComando{"Inesistente"});
  // Binding a key no command has is a fault of the program, not a silent no-op.
  QObject estraneo;
  EXPECT_THROW(c.Collega(ChiaveComando{"Inesistente"}, &estraneo, [] {}), std::logic_error);

  // A command runs once, not inside another nor during a run, except the stop; a failing one
  // ends with a notice that names it and its fault, and the windows are told.
  int eseguiti = 0;
  std::uint32_t cambi = 0;
  Ascolto ascolto(p.s.notifiche, [&](std::uint32_t x) { cambi |= x; });
  QObject contesto;
  c.Collega(comando::Informazioni, &contesto, [&] {
    ++eseguiti;
    c.Esegui(comando::Informazioni);
    p.s.esecuzione.ComandoInCorso = 1;
    throw std::runtime_error("guasto");
  });
  p.avvisi.mostrati.clear();
  c.Esegui(comando::Informazioni);
  EXPECT_EQ(eseguiti, 1);
  EXPECT_EQ(p.s.esecuzione.ComandoInCorso, 0);
  EXPECT_TRUE(cambi & CambioComandi);
  // A button's abbreviated caption is named by its tooltip.
  c.Collega(comando::StatisticheArchivio, &contesto, [] { throw std::out_of_range("indice 91"); });
  c.Esegui(comando::StatisticheArchivio);
  using Righe = std::array<std::optional<std::string>, 4>;
  ASSERT_EQ(p.avvisi.mostrati.size(), 2u);
  for (const auto& [avviso, righe] :
       {std::pair{p.avvisi.mostrati[0],
                  Righe{"Errore imprevisto:", "Informazioni su: KVZ-Ostrana", "guasto", ""}},
        std::pair{p.avvisi.mostrati[1],
                  Righe{"Errore imprevisto:", "Statistiche sull'archivio", "indice 91", ""}}}) {
    EXPECT_EQ(avviso.codice, 113);
    EXPECT_EQ(avviso.titolo, "Errore:");
    EXPECT_EQ(avviso.righe, righe);
  }
  p.s.esecuzione.SviluppoInCorso = 1;
  c.Esegui(comando::Informazioni);
  EXPECT_EQ(eseguiti, 1);
  c.Collega(comando::InterrompiElaborazione, &contesto, [&] { eseguiti += 10; });
  c.Esegui(comando::InterrompiElaborazione);
  EXPECT_EQ(eseguiti, 11);
  p.s.esecuzione.SviluppoInCorso = 0;
  c.Aggiorna();

  // A push button shows the command; gone with its context, the command does nothing.
  QPushButton b;
  c.MostraSuPulsante(&b, comando::StatisticheArchivio);
  EXPECT_EQ(b.text(), QStringLiteral("St.A"));
  EXPECT_EQ(b.toolTip(), QStringLiteral("Statistiche sull'archivio"));
  EXPECT_TRUE(b.isEnabled());
  {
    QObject breve;
    c.Collega(comando::ImpostaStampa, &breve, [&] { eseguiti += 100; });
  }
  c.Esegui(comando::ImpostaStampa);
  EXPECT_EQ(eseguiti, 11);
  w.close();
}

// The program as started: every command of the table is done by something.
TEST(RegistroComandi, OgniComandoHaChiLoEsegue) {
  test::StatoDiProva p;
  APartenza partenza(p.s);
  KVZZefiranto* w = partenza.Avvia();
  ASSERT_NE(w, nullptr);
  for (const DefinizioneComando& d : DefinizioniComandi()) {
    if (*d.chiave) {
      EXPECT_TRUE(w->Comandi().Collegato(ChiaveComando{d.chiave})) << d.chiave;
    }
  }
  w->close();
  delete w;
}

// A window of another area opens by its key: over the caller's window, whatever the commands'
// state and also from inside a running command; an unbound key or a dead binding opens nothing.
TEST(RegistroComandi, UnaFinestraSiApreDallaSuaChiave) {
  test::StatoDiProva p;
  RegistroComandi c(p.s);
  QObject contesto;
  QWidget proprietario;
  std::vector<QWidget*> aperte;
  EXPECT_FALSE(c.ApriFinestra(comando::Spoglio));
  c.CollegaFinestra(comando::Spoglio, &contesto, [&](QWidget* o) { aperte.push_back(o); });
  // The command of that key is off without a system; the window opens all the same.
  ASSERT_FALSE(c.Azione(comando::Spoglio)->isEnabled());
  EXPECT_TRUE(c.ApriFinestra(comando::Spoglio, &proprietario));
  c.Collega(comando::Informazioni, &contesto,
            [&] { EXPECT_TRUE(c.ApriFinestra(comando::Spoglio)); });
  c.Esegui(comando::Informazioni);
  EXPECT_EQ(aperte, (std::vector<QWidget*>{&proprietario, nullptr}));
  // A new binding replaces the old one; one whose context is gone opens nothing.
  {
    QObject breve;
    c.CollegaFinestra(comando::Spoglio, &breve, [&](QWidget*) { aperte.clear(); });
  }
  EXPECT_FALSE(c.ApriFinestra(comando::Spoglio));
  EXPECT_EQ(aperte.size(), 2u);
}

// The slip printing from the menu writes the receipt hand-off first: when it cannot, the window
// is not opened over the receipt of whatever was handed off before, and the disk's error is told.
TEST(RegistroComandi, StampaSchedineSenzaCedolinaScrittaNonSiApre) {
  test::StatoDiProva p;
  KVZZefiranto w(p.s);
  ASSERT_TRUE(w.Carica(nullptr));
  p.s.calcolo.MenuSistemaAbilitati = true;
  p.s.notifiche.Segnala(CambioComandi);
  bool aperta = false;
  auto resto = test::RispondiModali({{QStringLiteral("zef::gui::ImpostaStampa"), [&](QWidget* f) {
                                        aperta = true;
                                        f->close();
                                      }}});
  p.avvisi.mostrati.clear();
  const test::StratoGuasto guasto(1);
  p.s.dati.UsaStrato(guasto);
  w.Comandi().Esegui(comando::StampaSchedine);
  p.s.dati.UsaStrato(StratoDisco());
  resto->clear();  // the responder stops, whatever it met
  EXPECT_FALSE(aperta);
  ASSERT_EQ(p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(p.avvisi.mostrati[0].titolo, "Disco pieno:");
}

}  // namespace zef
