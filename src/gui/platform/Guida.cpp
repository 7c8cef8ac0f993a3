/*
 * Finds the help topic for a window and shows it in a single help window that is reused.
 * ArgomentoDi climbs from an object through its parents until ArgomentoDellaClasse finds a class
 * in the table, and gives a page with its anchor. MostraGuida takes such a topic, creates the
 * window or moves it under the right parent, and has Mostra load the page through IndirizzoGuida.
 * The window is held in one guarded pointer, shared by MostraGuida and GuidaAperta, which turns
 * null when a parent takes the window down with it.
 */
#include "gui/platform/Guida.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>

#include "gui/platform/PosizioneFinestra.h"

namespace zef {

namespace {

// A base class (CorniceEditor, FinestraStatistiche ...) stands for every window built on it that
// has no line of its own.
constexpr std::array kArgomenti{
    ArgomentoFinestra{"KVZZefiranto", "introduzione.html#finestra-principale"},
    ArgomentoFinestra{"Forum", "introduzione.html#informazioni"},
    ArgomentoFinestra{"PersonalizzaBarra", "introduzione.html#barra"},
    ArgomentoFinestra{"Avviso", "introduzione.html#avvisi"},
    ArgomentoFinestra{"FinestraGuida", "introduzione.html#guida"},
    // The forecast and the development.
    ArgomentoFinestra{"Pronostico", "pronostico.html#pronostico"},
    ArgomentoFinestra{"Sviluppatore", "pronostico.html#imposta-sistema"},
    ArgomentoFinestra{"StatComputer", "pronostico.html#pronostico-statistico"},
    // Systems and columns.
    ArgomentoFinestra{"ColonneSulVideo", "sistemi.html#colonne-video"},
    ArgomentoFinestra{"GestioneSistemi", "sistemi.html#gestione-sistemi"},
    ArgomentoFinestra{"GestioneSalva", "sistemi.html#salva"},
    ArgomentoFinestra{"FineApri", "sistemi.html#gestione-sistemi"},
    ArgomentoFinestra{"GestioneUnione", "sistemi.html#gestione-sistemi"},
    ArgomentoFinestra{"GestioneColFiltro", "condizioni.html#colonne-filtro"},
    ArgomentoFinestra{"Importa", "sistemi.html#importa"},
    ArgomentoFinestra{"ImportaDaTesto", "sistemi.html#testo"},
    ArgomentoFinestra{"ConfrontaColonne", "sistemi.html#confronta-colonne"},
    ArgomentoFinestra{"UnisciColonne", "sistemi.html#unisci"},
    ArgomentoFinestra{"Ricerca", "archivio.html#ricerca"},
    ArgomentoFinestra{"Ricercapersonale", "archivio.html#archivi-personali"},
    // Reduced systems.
    ArgomentoFinestra{"GestRidotti", "ridotti.html#immediati"},
    ArgomentoFinestra{"gestRidotti2", "ridotti.html#automatici"},
    ArgomentoFinestra{"Ridotti", "ridotti.html#personali"},
    ArgomentoFinestra{"GestRidottiP", "ridotti.html#inserisci-personale"},
    ArgomentoFinestra{"GestioneRidotto", "ridotti.html#personali"},
    // Conditions.
    ArgomentoFinestra{"CondizioniInGioco", "condizioni.html#condizioni-in-gioco"},
    ArgomentoFinestra{"EditoreGriglia", "condizioni.html#editori-griglia"},
    ArgomentoFinestra{"EditoreRighe", "condizioni.html#editori-righe"},
    ArgomentoFinestra{"FinestraSequenze", "condizioni.html#editori-schemi"},
    ArgomentoFinestra{"CorniceIntervalli", "condizioni.html#editori-intervalli"},
    ArgomentoFinestra{"CorniceEditor", "condizioni.html#editori"},
    ArgomentoFinestra{"ColonneFiltro", "condizioni.html#colonne-filtro"},
    ArgomentoFinestra{"ColonneFiltroUguali", "condizioni.html#colonne-filtro"},
    ArgomentoFinestra{"ColonneFiltroMatr", "condizioni.html#colonne-filtro"},
    ArgomentoFinestra{"ColFilUscite", "condizioni.html#colonne-filtro"},
    ArgomentoFinestra{"IntervalloColonne", "condizioni.html#colonne-filtro"},
    ArgomentoFinestra{"ColAndOr", "condizioni.html#quadri"},
    ArgomentoFinestra{"Livellazione", "condizioni.html#livelli"},
    ArgomentoFinestra{"Links", "condizioni.html#link"},
    ArgomentoFinestra{"InsCondizione", "condizioni.html#nati-stanchi"},
    ArgomentoFinestra{"PicchettoS", "condizioni.html#picchetto"},
    ArgomentoFinestra{"PicchettoSomma", "condizioni.html#picchetto"},
    ArgomentoFinestra{"RendimentoCondizione", "condizioni.html#rendimento"},
    ArgomentoFinestra{"RendimentoCondizioni", "condizioni.html#faccio-tutto-io"},
    ArgomentoFinestra{"GestioneCondiz", "condizioni.html#faccio-tutto-io"},
    ArgomentoFinestra{"video", "condizioni.html#condizioni-sistema"},
    ArgomentoFinestra{"DebuGG", "condizioni.html#debug"},
    // Printing.
    ArgomentoFinestra{"ImpostaStampa", "stampa.html#schedine"},
    ArgomentoFinestra{"ImSuperStar", "stampa.html#superstar"},
    ArgomentoFinestra{"InposCedolina", "stampa.html#cedolina"},
    ArgomentoFinestra{"StampaTab", "stampa.html#tabulato"},
    ArgomentoFinestra{"PannelloCreazone", "stampa.html#taratura"},
    ArgomentoFinestra{"GestionePanello", "stampa.html#taratura"},
    ArgomentoFinestra{"F_Anteprima", "stampa.html#anteprima"},
    ArgomentoFinestra{"F_SelPagine", "stampa.html#anteprima"},
    ArgomentoFinestra{"FinestraAnteprima", "stampa.html#anteprima"},
    // Hit check and analyses.
    ArgomentoFinestra{"spoglio", "spoglio.html#spoglio"},
    ArgomentoFinestra{"Comfronto", "spoglio.html#grafico-vincite"},
    ArgomentoFinestra{"Comfronto2", "spoglio.html#distribuzione-vincite"},
    ArgomentoFinestra{"Tortaa", "spoglio.html#distribuzione-segni"},
    ArgomentoFinestra{"Confrontiamo", "spoglio.html#confronto-archivio"},
    // Archive and statistics.
    ArgomentoFinestra{"ColonneUscite", "archivio.html#aggiornamento"},
    ArgomentoFinestra{"ColonneUsciteTutte", "archivio.html#visualizza"},
    ArgomentoFinestra{"Collegamento", "archivio.html#download"},
    ArgomentoFinestra{"CollegamentoAgg", "archivio.html#aggiornamento-programma"},
    ArgomentoFinestra{"CopiaArchivio", "archivio.html#copia"},
    ArgomentoFinestra{"FinestraStatistiche", "statistiche.html#frequenze"},
    ArgomentoFinestra{"StatAnalisi3", "statistiche.html#cicli"},
    ArgomentoFinestra{"StatAmbi", "statistiche.html#ambi-terni"},
    ArgomentoFinestra{"StatEsportaPronostico", "statistiche.html#esporta"},
    ArgomentoFinestra{"NumeriSpia", "statistiche.html#spia"},
    ArgomentoFinestra{"StatRitardatari", "statistiche.html#ritardatari"},
    ArgomentoFinestra{"StatisticheS", "statistiche.html#ritardi"},
    ArgomentoFinestra{"StatAnalisi", "statistiche.html#combinazioni"},
    ArgomentoFinestra{"StatAnalisi2", "statistiche.html#combinazioni-2"},
    // The retailer.
    ArgomentoFinestra{"StampaSingola", "ricevitoria.html#banco"},
    ArgomentoFinestra{"Quote", "ricevitoria.html#quote"},
    ArgomentoFinestra{"DatiClienti", "ricevitoria.html#partecipanti"},
    ArgomentoFinestra{"Montepremi", "ricevitoria.html#montepremi"},
    ArgomentoFinestra{"CedolinaConDisegno", "ricevitoria.html#piramidi"},
    ArgomentoFinestra{"CedolinaConDisApri", "ricevitoria.html#piramidi"},
    // The crossword.
    ArgomentoFinestra{"Cruciverba", "cruciverba.html#cruciverba"},
    ArgomentoFinestra{"Cruciverba3", "cruciverba.html#sviluppo"},
    ArgomentoFinestra{"CruciverbaSpoglio", "cruciverba.html#spoglio"},
    ArgomentoFinestra{"CruciverbaApri", "cruciverba.html#schemi"},
    ArgomentoFinestra{"CruciverbaInformazioni", "cruciverba.html#cedolina"},
};

// Goes from the class itself up through its bases and takes the first with a line in the table.
// The nearest class wins whatever the order of the table, so a window with its own line is not
// caught by its base's. The text returned is a literal of the table and needs no freeing.
const char* ArgomentoDellaClasse(const QMetaObject* m) {
  // className is the name recorded by Q_OBJECT: a class without that macro appears here under its
  // nearest base that has it, and a line for it would not be found.
  for (; m; m = m->superClass()) {
    // Windows live in several namespaces; the table names them without.
    QLatin1String nome(m->className());
    // "zef::FinestraGuida" has its last "::" at 3, so the name is cut from 5 on and leaves
    // "FinestraGuida". A name without "::" is compared as it is.
    if (const qsizetype i = nome.lastIndexOf(QLatin1String("::")); i >= 0)
      nome = nome.sliced(i + 2);
    // The match is exact and minds capitals: "video" and "spoglio" must stay in small letters in
    // the table, as their classes are written.
    for (const ArgomentoFinestra& a : kArgomenti)
      if (nome == QLatin1String(a.classe)) return a.argomento;
  }
  // Past QObject there are no more bases; the caller then tries the parent object.
  return nullptr;
}

// Guarded, because the help is a child of the window it was opened over and is deleted with it.
// The pointer then reads as null and the next request builds a new window.
QPointer<FinestraGuida> guida;

}  // namespace

// The table is constant and lives as long as the program, so the span can be kept.
std::span<const ArgomentoFinestra> ArgomentiFinestre() { return kArgomenti; }

QUrl IndirizzoGuida(const QString& argomento) {
  // "spoglio.html#spoglio" becomes "qrc:/guida/spoglio.html#spoglio", whose fragment "spoglio" is
  // the anchor that Mostra scrolls to.
  return QUrl(QStringLiteral("qrc:/guida/") + argomento);
}

QString ArgomentoDi(const QObject* o) {
  // Objects that are not widgets, such as layouts or actions, are passed over but their parents
  // are still followed. The climb does not stop at a window's edge: a dialog with no line of its
  // own takes the topic of the widget that owns it. A null object goes straight to the start page.
  for (; o; o = o->parent())
    if (o->isWidgetType())
      if (const char* a = ArgomentoDellaClasse(o->metaObject())) return QString::fromLatin1(a);
  return QString::fromLatin1(kPaginaIniziale);
}

// Qt::Window makes this a window of its own even with a parent, which still owns it.
FinestraGuida::FinestraGuida(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FinestraGuida"));
  setWindowTitle(QStringLiteral("Guida:"));
  Indietro = new QPushButton(QStringLiteral("< Indietro"), this);
  Indietro->setObjectName(QStringLiteral("Indietro"));
  Avanti = new QPushButton(QStringLiteral("Avanti >"), this);
  Avanti->setObjectName(QStringLiteral("Avanti"));
  Inizio = new QPushButton(QStringLiteral("Inizio"), this);
  Inizio->setObjectName(QStringLiteral("Inizio"));
  auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  chiudi->setObjectName(QStringLiteral("Chiudi"));

  // The contents are a page of their own, so the list of topics lives once, in indice.html.
  Sommario = new QTextBrowser(this);
  Sommario->setObjectName(QStringLiteral("Sommario"));
  // A click in the contents only sends anchorClicked, so the contents stay put and the page opens
  // on the other side.
  Sommario->setOpenLinks(false);
  Sommario->setSource(IndirizzoGuida(QStringLiteral("indice.html")));
  Pagina = new QTextBrowser(this);
  Pagina->setObjectName(QStringLiteral("Pagina"));
  // Links between help pages are still followed; those to outside addresses are not handed to the
  // desktop.
  Pagina->setOpenExternalLinks(false);

  auto* divisore = new QSplitter(this);
  divisore->addWidget(Sommario);
  divisore->addWidget(Pagina);
  // The contents keep a stretch of 0, so the page takes the width gained when the window grows.
  // The sizes below are the starting shares.
  divisore->setStretchFactor(1, 3);
  divisore->setSizes({240, 660});

  auto* tasti = new QHBoxLayout;
  tasti->addWidget(Indietro);
  tasti->addWidget(Avanti);
  tasti->addWidget(Inizio);
  tasti->addStretch();
  tasti->addWidget(chiudi);
  auto* l = new QVBoxLayout(this);
  l->addLayout(tasti);
  l->addWidget(divisore, 1);

  // Links in the contents are relative, so they are resolved against the contents' own address:
  // from "qrc:/guida/indice.html", "stampa.html#cedolina" gives "qrc:/guida/stampa.html#cedolina".
  connect(Sommario, &QTextBrowser::anchorClicked, Pagina,
          [this](const QUrl& u) { Pagina->setSource(Sommario->source().resolved(u)); });
  connect(Indietro, &QPushButton::clicked, Pagina, &QTextBrowser::backward);
  connect(Avanti, &QPushButton::clicked, Pagina, &QTextBrowser::forward);
  connect(Inizio, &QPushButton::clicked, this,
          [this] { Pagina->setSource(IndirizzoGuida(QString::fromLatin1(kPaginaIniziale))); });
  // Closing only hides the window, as nothing here asks for it to be deleted: the page and the
  // history are there at the next request.
  connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
  connect(Pagina, &QTextBrowser::backwardAvailable, Indietro, &QWidget::setEnabled);
  connect(Pagina, &QTextBrowser::forwardAvailable, Avanti, &QWidget::setEnabled);
  // No page is loaded yet, so there is no history and neither signal has been sent; from here on
  // the browser's signals keep the buttons right.
  Indietro->setEnabled(false);
  Avanti->setEnabled(false);
}

void FinestraGuida::Mostra(const QString& argomento) {
  const QUrl u = IndirizzoGuida(argomento);
  Pagina->setSource(u);
  // Asked again for the page on screen, the browser keeps where the user scrolled to.
  if (!u.fragment().isEmpty()) Pagina->scrollToAnchor(u.fragment());
}

FinestraGuida* MostraGuida(QWidget* richiedente, const QString& argomento) {
  // The modal window comes first, even before the one that asked: Qt blocks input to windows
  // outside it, and only as its child can the help be used.
  QWidget* sopra = QApplication::activeModalWidget();
  // window() gives the top-level window, so for a widget inside an MDI child this is the main
  // window, not the child.
  if (!sopra && richiedente) sopra = richiedente->window();
  // Geometry is set only when the window is new or changes parent; asked again from the same
  // place, it stays where the user put it.
  if (!guida || guida->parentWidget() != sopra) {
    // A change of parent must repeat Qt::Window, or the help would be embedded in the new parent
    // as a plain child. It also hides the window, which show() below makes up for.
    if (!guida)
      guida = new FinestraGuida(sopra);
    else
      guida->setParent(sopra, Qt::Window);
    // Over the window that asked, on its screen.
    const QScreen* schermo = sopra ? sopra->screen() : QGuiApplication::primaryScreen();
    // Without a screen a plain 1024 by 768 stands in, which gives a help of 960 by 688.
    const QRect area = schermo ? schermo->availableGeometry() : QRect(0, 0, 1024, 768);
    // At most 960 by 720, less on a small screen: with 1280 by 720 available the height is 640,
    // leaving room for the title bar.
    QRect r(0, 0, qMin(960, area.width() - 40), qMin(720, area.height() - 80));
    r.moveCenter(sopra ? sopra->frameGeometry().center() : area.center());
    guida->setGeometry(r);
  }
  guida->Mostra(argomento);
  guida->show();
  // Done at each request, after the window is shown, also when the geometry was left alone above.
  TieniNelloSchermo(*guida);
  // A help already open may lie behind other windows, and show() alone does not bring it forward.
  guida->raise();
  guida->activateWindow();
  return guida;
}

// Null before the first request, and again once the window has been deleted with its parent.
FinestraGuida* GuidaAperta() { return guida; }

}  // namespace zef
