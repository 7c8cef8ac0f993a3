#include "gui/platform/RegistroComandi.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/shell/ProcedureComuni.h"
#include "core/state/Stato.h"
#include "gui/platform/FinestraPrincipale.h"

namespace zef {

namespace {

// --- when a command is enabled ---
bool ConSistema(const Stato& s) { return s.calcolo.MenuSistemaAbilitati; }
bool MenuLiberi(const Stato& s) { return !s.calcolo.MenuBloccati; }
bool PulsantiLiberi(const Stato& s) { return !s.calcolo.PulsantiPronosticoBloccati; }
bool SoloCalcoloAbilitato(const Stato& s) { return s.comandi.SoloCalcoloAbilitato; }
bool CondizioniSistemaAbilitate(const Stato& s) { return s.comandi.CondizioniSistemaAbilitato; }
bool MusicaChiusa(const Stato& s) { return !s.comandi.MusicaAperta; }
// The select-all and clear-all buttons follow the board: off while it is locked or a run has it.
bool SelezioneLibera(const Stato& s) {
  return s.comandi.SelezioneAbilitata && !s.calcolo.PronosticoBloccato && s.calcolo.Frame1Abilitato;
}

constexpr int kNessuno = -1;
constexpr int kSistemi = FinestraPrincipale::MenuSistemi;
constexpr int kElaborazione = FinestraPrincipale::MenuElaborazione;
constexpr int kAnalizza = FinestraPrincipale::MenuAnalizza;
constexpr int kUtilita = FinestraPrincipale::MenuUtilita;
constexpr int kElaboraCondizioni = FinestraPrincipale::MenuElaboraCondizioni;
constexpr int kArchivio = FinestraPrincipale::MenuArchivio;
constexpr int kStatistiche = FinestraPrincipale::MenuStatistiche;
constexpr int kStampa = FinestraPrincipale::MenuStampa;
constexpr int kRicevitoria = FinestraPrincipale::MenuRicevitoria;
constexpr int kHelp = FinestraPrincipale::MenuHelp;

// The blanks inside the tooltips are part of them.
const std::vector<DefinizioneComando> kComandi = {
    // "&Sistemi"
    {comando::Nuovo, "Nuovo", " Nuovo sistema ", 0, kSistemi, nullptr, false},
    {comando::Apri, "Apri", " Apri nuovo sistema ", Qt::Key_F3, kSistemi, nullptr, false},
    {comando::ApriPrecedente, "Apri sistemi versione precedente", "", 0, kSistemi, nullptr, false},
    {comando::Salva, "Salva", " Salva sistema ", 0, kSistemi, nullptr, false},
    {comando::SalvaColNome, "Salva col nome", "", 0, kSistemi, nullptr, false},
    {comando::Importa, "Import\\Export", "", 0, kSistemi, nullptr, false},
    {"", "-", "", 0, kSistemi, nullptr, false},
    {comando::SalvaColonneTesto, "Salva colonne su file di testo", "", 0, kSistemi, ConSistema,
     false},
    {comando::ImportaDaTesto, "Importa colonne da file di testo", "", 0, kSistemi, nullptr, false},
    {"", "-", "", 0, kSistemi, nullptr, false},
    {comando::Esci, "Esci", "", Qt::Key_F2, kSistemi, nullptr, false},
    // "&Elaborazione"
    {comando::ImpostaSistema, "Imposta sistema", "", Qt::Key_F11, kElaborazione, MenuLiberi, false},
    {comando::PronosticoStatistico, "Pronostico statistico", "", 0, kElaborazione, nullptr, false},
    {comando::SviluppaColonne, "Sviluppa Colonne", "", Qt::Key_F5, kElaborazione, MenuLiberi,
     false},
    {comando::CondizioniSistema, "Condizioni sul sistema", "", 0, kElaborazione,
     CondizioniSistemaAbilitate, false},
    // The toolbar's and the forecast window's too.
    {comando::Cruciverba, "Cruciverba", "  Cruciverba  ", Qt::Key_F12, kElaborazione,
     PulsantiLiberi, false},
    {"", "-", "", 0, kElaborazione, nullptr, false},
    {comando::Sequele1, "Condizioni uno", " Condizioni uno ", 0, kElaborazione, MenuLiberi, false},
    {"", "-", "", 0, kElaborazione, nullptr, false},
    {comando::PicchettoS, "Inserisci Picchetto", "", 0, kElaborazione, MenuLiberi, false},
    // "A&nalizza sistema"
    {comando::ColonneVideo, "Colonne sul video", " Colonne sul video ", Qt::Key_F6, kAnalizza,
     ConSistema, false},
    {comando::Spoglio, "Spoglio", " Spoglio ", Qt::Key_F7, kAnalizza, ConSistema, false},
    {comando::Torta, "Distribuzione segni", " Distribuzione segni ", 0, kAnalizza, ConSistema,
     false},
    {comando::GraficoVincite, "Grafico vincite", "", 0, kAnalizza, ConSistema, false},
    {comando::DistVincite, "Distribuzione vincite", " Distribuzione vincite ", Qt::Key_F4,
     kAnalizza, ConSistema, false},
    {comando::ConfrontoArchivio, "Confronto Sistema Archivio", "", 0, kAnalizza, ConSistema, false},
    // "&Utilità"
    {comando::EditorRidotti, "Editor ridotti", "", 0, kUtilita, nullptr, false},
    {comando::DividiInQuote, "Dividi in quote", "", 0, kUtilita, nullptr, false},
    {comando::MusicaMidiMenu, "Musica midi", "", 0, kUtilita, MusicaChiusa, false},
    {comando::InserisciSfondo, "Inserisci sfondo", "", 0, kUtilita, nullptr, false},
    {comando::TogliSfondo, "Togli sfondo", "", 0, kUtilita, nullptr, false},
    {"", "-", "", 0, kUtilita, nullptr, false},
    {comando::UnisciSistemi, "Unisci sistemi", "", 0, kUtilita, nullptr, false},
    {comando::ConfrontaColonne, "Confronta Colonne", "", 0, kUtilita, nullptr, false},
    {comando::Calcolatrice, "Calcolatrice", "", 0, kUtilita, nullptr, false},
    // "Elabora Condi&zioni"
    {comando::NatiStanchi, "Nati Stanchi...", "", 0, kElaboraCondizioni, ConSistema, false},
    {comando::FaccioTuttoIo, "Faccio Tutto io...", "", 0, kElaboraCondizioni, nullptr, false},
    {"", "-", "", 0, kElaboraCondizioni, nullptr, false},
    {comando::RendimentoCondizioni, "Rendimento Condizioni", "", 0, kElaboraCondizioni, nullptr,
     false},
    // "&Archivio"
    {comando::AggiornaArchivio, "Aggiornamento archivio", "", Qt::Key_F9, kArchivio, MenuLiberi,
     false},
    {comando::Collegamen, "Aggiornamento tramite Internet", " Aggiornamento tramite Internet  ", 0,
     kArchivio, MenuLiberi, false},
    {"", "-", "", 0, kArchivio, nullptr, false},
    {comando::BackupArchivio, "Backup Archivio", "", 0, kArchivio, MenuLiberi, false},
    {comando::RipristinaArchivio, "Ripristina Archivio", "", 0, kArchivio, MenuLiberi, false},
    {"", "-", "", 0, kArchivio, nullptr, false},
    {comando::ArchivioTutto, "Visualizza tutto l'archivio", "", 0, kArchivio, nullptr, false},
    {comando::ImpostazioniRicerca, "Impostazioni di Ricerca", "", 0, kArchivio, nullptr, false},
    // "Statist&iche"
    {comando::DebugColonnaVincente, "Debug della colonna Vincente", "", 0, kStatistiche, nullptr,
     false},
    {comando::StatRitardi, "Ritardi", "", 0, kStatistiche, nullptr, false},
    {comando::AnalisiCombinazioni, "Analisi sulle Combinazioni", "", 0, kStatistiche, nullptr,
     false},
    {comando::AnalisiCombinazioni2, "Analisi sulle Combinazioni 2", "", 0, kStatistiche, nullptr,
     false},
    {comando::FrequenzaCicli, "Frequenza Numeri in Cicli", "", 0, kStatistiche, nullptr, false},
    {comando::Frequenza49, "Frequenza dei 49 Numeri", "", 0, kStatistiche, nullptr, false},
    {comando::NumeriSpia, "Numeri Spia", "", 0, kStatistiche, nullptr, false},
    {comando::AnalisiSuperStar, "Analisi SuperStar + Jolly", "", 0, kStatistiche, nullptr, false},
    {comando::TuttiGliAmbi, "Tutti gli Ambi", "", 0, kStatistiche, nullptr, false},
    {comando::TuttiITerni, "Tutti i Terni", "", 0, kStatistiche, nullptr, false},
    {"", "-", "", 0, kStatistiche, nullptr, false},
    {comando::GiochiamoRitardi, "Giochiamo sui Ritardi", "", 0, kStatistiche, nullptr, false},
    // "S&tampa"
    {comando::TaraturaStampante, "Taratura stampante", "", 0, kStampa, nullptr, false},
    {comando::StampaSchedine, "Stampa schedine", "  Stampa schedine  ", Qt::Key_F8, kStampa,
     ConSistema, false},
    {comando::StampaTabulato, "Stampa tabulato", "  Stampa tabulato  ", 0, kStampa, ConSistema,
     false},
    {comando::ImpostaStampa, "Imposta stampa", "", 0, kStampa, nullptr, false},
    {"", "-", "", 0, kStampa, nullptr, false},
    {comando::ImportaStampa, "Import\\Export", "", 0, kStampa, nullptr, false},
    {comando::Montepremi, "Prospetto Montepremio", "", 0, kStampa, nullptr, false},
    // "&Ricevitoria": the first and the fourth entry are the forecast window's button and the
    // toolbar's button too.
    {comando::RidottiImmediati, "Ridotti Immediati", "", (Qt::CTRL | Qt::Key_A).toCombined(),
     kRicevitoria, PulsantiLiberi, false},
    {comando::SchedineDaBanco, "Schedine da Banco", "", 0, kRicevitoria, nullptr, false},
    {comando::RidottiAutomatici, "Ridotti Automatici", "", 0, kRicevitoria, nullptr, false},
    {comando::CedolinaConDis, "Ridotti a Piramide", "  Ridotti a piramide  ", 0, kRicevitoria,
     nullptr, false},
    {comando::Partecipanti, "Partecipanti", "", 0, kRicevitoria, nullptr, false},
    {"", "-", "", 0, kRicevitoria, nullptr, false},
    // "&Help"
    {comando::Help, "Help", "", 0, kHelp, nullptr, true},
    {comando::ControllaAggiornamento, "Controlla aggiornameto Programma", "", 0, kHelp, nullptr,
     false},
    {comando::HomePage, "Home Page", "", 0, kHelp, nullptr, false},
    {comando::Informazioni, "Informazioni su: KVZ-Ostrana", "", 0, kHelp, nullptr, false},
    // Only on the toolbar.
    {comando::ConfrontoStema, "Confronto sistema", " Confronto sistema ", 0, kNessuno, ConSistema,
     false},
    {comando::Probabilita, "Grafico vincita", " Grafico vincita ", 0, kNessuno, ConSistema, false},
    {comando::Ridotti, "Ridotti personali", "  Ridotti personali  ", 0, kNessuno, nullptr, false},
    {comando::Archivio, "Archivio", "  Archivio  ", 0, kNessuno, nullptr, false},
    {comando::SoloCalcolo, "Solo Calcolo", "  Solo Calcolo  ", 0, kNessuno, SoloCalcoloAbilitato,
     false},
    {comando::SviluppaLeColonne, "Sviluppa Le Colonne", "  Sviluppa Le Colonne  ", 0, kNessuno,
     nullptr, false},
    {comando::Statistiches, "Statistiche sul Sistema", "  Statistiche sul Sistema  ", 0, kNessuno,
     CondizioniSistemaAbilitate, false},
    {comando::Quote, "Dividi in Quote", "  Dividi in Quote  ", 0, kNessuno, nullptr, false},
    {comando::Chiudi, "Chiudi", "  Chiudi   ", 0, kNessuno, nullptr, false},
    // The forecast window's buttons.
    {comando::SviluppaPronostico, "Sviluppa Le Colonne", "", 0, kNessuno, PulsantiLiberi, false},
    {comando::RidottoPersonale, "Inserisci ridotto personale", "", 0, kNessuno, PulsantiLiberi,
     false},
    {comando::InterrompiElaborazione, "Interrompi Elaborazione", "", 0, kNessuno, nullptr, true},
    {comando::ApriPronostico, "Apri", "", 0, kNessuno, PulsantiLiberi, false},
    {comando::ImpostaSistemaPronostico, "Imposta sistema", "", 0, kNessuno, PulsantiLiberi, false},
    {comando::StatistichePronostico, "St.S", "Statistiche sul pronostico", 0, kNessuno, nullptr,
     false},
    {comando::PronosticoCasuale, "Pronostico statistico + casuale", "", 0, kNessuno, nullptr,
     false},
    {comando::SequeleSistema, "Sequele sul sistema", "", 0, kNessuno, nullptr, true},
    {comando::StatisticheArchivio, "St.A", "Statistiche sull'archivio", 0, kNessuno, nullptr,
     false},
    {comando::MusicaMidi, "Musica Midi", "", 0, kNessuno, nullptr, false},
    {comando::TuttiInGioco, "+", "Tutti i numeri in gioco", 0, kNessuno, SelezioneLibera, false},
    {comando::NessunoInGioco, "-", "Nessun numero in gioco", 0, kNessuno, SelezioneLibera, false},
};

}  // namespace

const std::vector<DefinizioneComando>& DefinizioniComandi() { return kComandi; }

const DefinizioneComando* TrovaDefinizione(ChiaveComando chiave) {
  if (chiave == comando::Separatore) return nullptr;
  for (const DefinizioneComando& d : kComandi)
    if (chiave == ChiaveComando{d.chiave}) return &d;
  return nullptr;
}

RegistroComandi::RegistroComandi(Stato& s, QObject* parent)
    : QObject(parent), s_(s), ascolto_(s.notifiche, [this](std::uint32_t) { Aggiorna(); }) {
  setObjectName(QStringLiteral("RegistroComandi"));
  for (const DefinizioneComando& d : kComandi) {
    if (*d.chiave == 0) continue;
    const ChiaveComando chiave{d.chiave};
    auto* a = new QAction(QString::fromUtf8(d.testo), this);
    a->setObjectName(QStringLiteral("Voce") + QLatin1String(d.chiave));
    a->setData(QString::fromLatin1(d.chiave));
    if (*d.suggerimento) a->setToolTip(QString::fromUtf8(d.suggerimento));
    if (d.tasto) a->setShortcut(QKeySequence(d.tasto));
    // The toolbar's pictures stay off the menus.
    a->setIconVisibleInMenu(false);
    connect(a, &QAction::triggered, this, [this, chiave] { Esegui(chiave); });
    comandi_.push_back({&d, a, nullptr, {}});
  }
  Aggiorna();
}

RegistroComandi::Comando* RegistroComandi::Trova(ChiaveComando chiave) {
  for (Comando& c : comandi_)
    if (chiave == ChiaveComando{c.def->chiave}) return &c;
  return nullptr;
}

QAction* RegistroComandi::Azione(ChiaveComando chiave) const {
  for (const Comando& c : comandi_)
    if (chiave == ChiaveComando{c.def->chiave}) return c.azione;
  return nullptr;
}

void RegistroComandi::Collega(ChiaveComando chiave, QObject* contesto,
                              std::function<void()> esegui) {
  Comando* c = Trova(chiave);
  if (!c) throw std::logic_error(std::string("no command has the key ") + chiave.testo);
  c->contesto = contesto;
  c->esegui = std::move(esegui);
}

bool RegistroComandi::Collegato(ChiaveComando chiave) const {
  for (const Comando& c : comandi_)
    if (chiave == ChiaveComando{c.def->chiave}) return c.esegui && c.contesto;
  return false;
}

bool RegistroComandi::Abilitato(const DefinizioneComando& d) const {
  // While columns are read or written nothing may touch them: every command waits. While a
  // development runs only the stop is live.
  if (s_.sistemi.OperazioneColonneInCorso) return false;
  if (s_.esecuzione.SviluppoInCorso == 1 && !d.duranteSviluppo) return false;
  return !d.abilitato || d.abilitato(s_);
}

void RegistroComandi::Esegui(ChiaveComando chiave) {
  Comando* c = Trova(chiave);
  // The state, not the action: a notice may not have reached the views yet.
  if (!c || !Abilitato(*c->def) || !c->esegui || !c->contesto) return;
  // Reached again through the event loop of a running command: only the stop is live.
  if (!c->def->duranteSviluppo && inCorso_ > 0) return;
  const std::function<void()> esegui = c->esegui;  // the command may rebind itself
  ++inCorso_;
  bool guasto = false;
  try {
    esegui();
  } catch (const std::exception& e) {
    guasto = true;
    // A fault nobody caught: the user is told what failed, not left with a command that did
    // nothing. The tooltip is the fuller name where the caption is a button's abbreviation.
    const DefinizioneComando& d = *c->def;
    AvvisoErroreImprevisto(s_, *d.suggerimento ? d.suggerimento : d.testo, e.what());
  }
  --inCorso_;
  ComandoConcluso(s_, guasto);
}

void RegistroComandi::MostraSuPulsante(QAbstractButton* pulsante, ChiaveComando chiave) {
  Comando* c = Trova(chiave);
  if (!pulsante || !c) return;
  QAction* a = c->azione;
  pulsante->setText(a->text());
  if (*c->def->suggerimento) pulsante->setToolTip(a->toolTip());
  pulsante->setEnabled(a->isEnabled());
  connect(a, &QAction::changed, pulsante, [pulsante, a] { pulsante->setEnabled(a->isEnabled()); });
  connect(pulsante, &QAbstractButton::clicked, a, [this, chiave] { Esegui(chiave); });
}

QAction* RegistroComandi::Vista(ChiaveComando chiave, QObject* parent) {
  Comando* c = Trova(chiave);
  if (!c) return nullptr;
  QAction* a = c->azione;
  auto* v = new QAction(a->text(), parent);
  v->setObjectName(QStringLiteral("Bar_") + QLatin1String(chiave.testo));
  v->setData(QString::fromLatin1(chiave.testo));
  v->setToolTip(a->toolTip());
  v->setEnabled(a->isEnabled());
  connect(a, &QAction::changed, v, [v, a] { v->setEnabled(a->isEnabled()); });
  connect(v, &QAction::triggered, this, [this, chiave] { Esegui(chiave); });
  return v;
}

void RegistroComandi::Aggiorna() {
  for (Comando& c : comandi_) c.azione->setEnabled(Abilitato(*c.def));
}

void RegistroComandi::CollegaFinestra(ChiaveComando chiave, QObject* contesto,
                                      std::function<void(QWidget*)> apri) {
  for (Finestra& f : finestre_)
    if (f.chiave == chiave) {
      f.contesto = contesto;
      f.apri = std::move(apri);
      return;
    }
  finestre_.push_back({chiave, contesto, std::move(apri)});
}

bool RegistroComandi::ApriFinestra(ChiaveComando chiave, QWidget* proprietario) {
  for (const Finestra& f : finestre_)
    if (f.chiave == chiave) {
      if (!f.contesto || !f.apri) return false;
      const std::function<void(QWidget*)> apri = f.apri;  // the window may rebind itself
      apri(proprietario);
      return true;
    }
  return false;
}

std::vector<ChiaveComando> RegistroComandi::ChiaviFinestre() const {
  std::vector<ChiaveComando> v;
  for (const Finestra& f : finestre_)
    if (f.contesto && f.apri) v.push_back(f.chiave);
  return v;
}

}  // namespace zef
