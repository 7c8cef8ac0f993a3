// A window opened and closed as a user closes it (Escape, its close box, "No" or "Annulla" to
// every question) changes nothing: on a saved, developed system every command of the registry,
// every window other windows open by key and every entry of the "Condizioni" menu leaves the
// status bar, the counts, the enabled commands and, saved again, the system's files as they were.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/TestStato.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/shell/NomeSistema.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/Controlli.h"
#include "gui/ServerHttpProva.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/shell/KVZZefiranto.h"

namespace zef::test {
namespace {

// What the user sees of the system and what its files hold.
struct Fotografia {
  std::map<std::string, std::string> valori;
  bool operator==(const Fotografia&) const = default;
};

Fotografia Fotografa(StatoDiProva& p, KVZZefiranto& m) {
  Fotografia f;
  const Stato& s = p.s;
  for (size_t i = 0; i < s.schermo.PannelloStato.size(); ++i)
    f.valori["pannello " + std::to_string(i)] = s.schermo.PannelloStato[i];
  // A count shows with or without the blank of its sign place, as the writer of the moment has it.
  for (size_t i = 0; i < s.schermo.Labba.size(); ++i)
    f.valori["Labba " + std::to_string(i)] =
        QString::fromStdString(s.schermo.Labba[i]).trimmed().toStdString();
  f.valori["titolo"] = s.schermo.TitoloPrincipale;
  f.valori["nome"] = s.esecuzione.NomeSistema;
  f.valori["costo"] = s.esecuzione.CostoSistema;
  const auto& c = s.colonne;
  f.valori["colonne"] = std::to_string(c.ColonneInMemoria) + " " + std::to_string(c.ColonneTotali) +
                        " " + std::to_string(c.ColonneCondizionate) + " " +
                        std::to_string(c.ColonneRidotte);
  for (const DefinizioneComando& d : DefinizioniComandi())
    if (*d.chiave)
      if (const QAction* a = m.Comandi().Azione(ChiaveComando{d.chiave}))
        f.valori[std::string("abilitato ") + d.chiave] = a->isEnabled() ? "si" : "no";
  for (const auto& e : std::filesystem::directory_iterator(s.dati.Percorso("kvz"))) {
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream b;
    b << in.rdbuf();
    // The participants window opens on the system's sheet and makes it, empty, when missing.
    if (e.path().extension() == ".par" && b.str().empty()) continue;
    f.valori["file " + e.path().filename().string()] = b.str();
  }
  return f;
}

std::string Differenze(const Fotografia& prima, const Fotografia& dopo) {
  std::string d;
  for (const auto& [k, v] : prima.valori) {
    const auto i = dopo.valori.find(k);
    if (i == dopo.valori.end())
      d += "\n  " + k + " sparito";
    else if (i->second != v) {
      // Around the first difference: a file's change may lie far from its start.
      const auto [a, b] = std::mismatch(v.begin(), v.end(), i->second.begin(), i->second.end());
      const size_t da = static_cast<size_t>(std::max<std::ptrdiff_t>(0, a - v.begin() - 30));
      d += "\n  " + k + ": \"" + v.substr(da, 80) + "\" -> \"" + i->second.substr(da, 80) + "\"";
    }
  }
  for (const auto& [k, v] : dopo.valori)
    if (!prima.valori.count(k)) d += "\n  " + k + " nuovo";
  return d;
}

// Closes every modal window as a user would: Escape first, the close box when Escape leaves it
// open. Remembers the windows that Escape alone did not close.
class Chiusore {
 public:
  Chiusore(const QSet<QWidget*>& prima, const CodaAvvisi& avvisi)
      : avvisi_(avvisi),
        prima_(avvisi.mostrati.size()),
        osserva_(prima, [this](QWidget& w, int tick) { Guarda(w, tick); }) {}
  std::set<std::string> nonChiuseDaEsc;

 private:
  // Escape again every tenth of a second or so (a window busy with its first computation may
  // not take it yet); after a second the close box.
  void Guarda(QWidget& w, int tick) {
    if (tick < 200 && tick % 20 == 2) {
      QWidget* bersaglio = QApplication::focusWidget();
      if (!bersaglio || bersaglio->window() != &w) bersaglio = &w;
      QKeyEvent giu(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QKeyEvent su(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(bersaglio, &giu);
      QApplication::sendEvent(bersaglio, &su);
    } else if (tick == 200) {
      // A window that asks first ("Chiudere..?") stays open on the question's "No".
      if (avvisi_.mostrati.size() == prima_)
        nonChiuseDaEsc.insert(std::string(w.metaObject()->className()) + " \"" +
                              w.windowTitle().toStdString() + "\"");
      w.close();
    } else if (tick > 300) {
      w.hide();
    }
  }
  const CodaAvvisi& avvisi_;
  const size_t prima_;
  OsservaModali osserva_;
};

QSet<QWidget*> Aperte(KVZZefiranto& m) {
  QSet<QWidget*> aperte;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) aperte.insert(w);
  for (QMdiSubWindow* w : m.Area()->subWindowList())
    if (w->isVisible()) aperte.insert(w);
  return aperte;
}

// Commands whose purpose is to change the system or to leave: a new or another system, a
// development, the save itself, the stop, another program.
const std::set<std::string> kCambianoDiProposito = {"Esci",
                                                    "Chiudi",
                                                    "Nuovo",
                                                    "Salva",
                                                    "SalvaColNome",
                                                    "Calcolatrice",
                                                    "HomePage",
                                                    "Help",
                                                    "SviluppaLeColonne",
                                                    "SviluppaPronostico",
                                                    "InterrompiElaborazione",
                                                    "TuttiInGioco",
                                                    "NessunoInGioco",
                                                    "PronosticoCasuale",
                                                    "SoloCalcolo",
                                                    "SviluppaColonne"};

struct Banco {
  StatoDiProva p;
  ServerHttpProva server;
  KVZZefiranto m{p.s};
  AvanzamentoDiProva av;

  Banco() {
    p.Scrivi("garv/archivio.cna",
             "01-02-03-04-05-060701-01-2016\r\n07-08-09-10-11-121308-01-2016\r\n"
             "03-07-11-20-30-401409-01-2016\r\n");
    p.Scrivi("garv/sito.txt", server.Indirizzo().toStdString());
    m.setGeometry(QRect(0, 0, 1280, 1024));
    EXPECT_TRUE(m.Carica(nullptr));
    m.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    p.s.pronostico.StatoNumeri.fill(0);
    for (int n : {3, 7, 11, 19, 24, 33, 38, 45}) p.s.pronostico.StatoNumeri[n] = 1;
    AvviaSviluppo(p.s, av);
    p.s.opzioni.SalvaColonne = 1;
    p.s.esecuzione.NomeSistema = "prova";
    p.s.stampa.QuoteSistema = 0;  // shares never set
    EXPECT_TRUE(SalvaSistema(p.s, av));
    // Opened again from its files, as "Apri" leaves it.
    EXPECT_TRUE(LeggiSistema(p.s, av));
    CapitoloNome(p.s);
    MostraPronostico(p.s);
    p.s.notifiche.Segnala(CambioTutto);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // Runs apri, closes what it opened as a user would, saves, and tells what changed.
  void Prova(const std::string& origine, const std::function<void()>& apri) {
    const Fotografia prima = Fotografa(p, m);
    ASSERT_NE(prima.valori.at("colonne"), "0 0 0 0");
    const QSet<QWidget*> aperte = Aperte(m);
    std::set<std::string> nonChiuse;
    {
      Chiusore chiusore(aperte, p.avvisi);
      apri();
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      for (QWidget* w : Aperte(m))
        if (!aperte.contains(w)) w->close();
      // The music player is a panel of the forecast window, closed by its own button.
      if (auto* b = m.findChild<QAbstractButton*>(QStringLiteral("CloseMid")); b && b->isVisible())
        b->click();
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      nonChiuse = chiusore.nonChiuseDaEsc;
    }
    for (const std::string& w : nonChiuse) ADD_FAILURE() << origine << ": Escape non chiude " << w;
    m.Comandi().Esegui(comando::Salva);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    const Fotografia dopo = Fotografa(p, m);
    EXPECT_TRUE(prima == dopo) << origine << Differenze(prima, dopo);
  }
};

TEST(ChiusuraSenzaCambi, OgniComandoEFinestra) {
  std::vector<std::pair<std::string, std::function<void(Banco&)>>> vie;
  for (const DefinizioneComando& d : DefinizioniComandi()) {
    if (!*d.chiave || kCambianoDiProposito.count(d.chiave)) continue;
    const char* chiave = d.chiave;
    vie.emplace_back(chiave, [chiave](Banco& b) { b.m.Comandi().Esegui(ChiaveComando{chiave}); });
  }
  {
    Banco banco;
    for (ChiaveComando k : banco.m.Comandi().ChiaviFinestre()) {
      vie.emplace_back(std::string("finestra ") + k.testo,
                       [k](Banco& b) { b.m.Comandi().ApriFinestra(k); });
    }
    QMenu* menu = banco.m.MenuPrincipale(KVZZefiranto::MenuCondizioni);
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || !a->isEnabled() || a->menu()) continue;
      const QString testo = a->text();
      vie.emplace_back("Condizioni > " + testo.toStdString(), [testo](Banco& b) {
        for (QAction* x : b.m.MenuPrincipale(KVZZefiranto::MenuCondizioni)->actions())
          if (x->text() == testo) x->trigger();
      });
    }
  }
  for (const auto& [origine, apri] : vie) {
    Banco b;
    b.Prova(origine, [&, &f = apri] { f(b); });
  }
}

}  // namespace
}  // namespace zef::test
