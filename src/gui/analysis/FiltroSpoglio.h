#pragma once
// What the two check windows, the hit check and the crossword's, share: the keys and clicks of
// their board of drawn numbers, "P" on their buttons, and the rules of their run state.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/analysis/Spoglio.h"

class QDialog;
class QKeyEvent;
class QPushButton;
class QTableWidget;

namespace zef {

// Where the two windows' boards differ.
struct RegoleSpoglio {
  // "p" on the board draws a random column; else it alternates the number and moves on.
  bool pColonnaCasuale = true;
  // Return and Enter on the board start the check; else they go on to the window.
  bool invioAvvia = false;
  // Keys without text (the arrows) move to the next cell as any other key; else the board moves
  // by them itself.
  bool senzaTestoAvanza = false;
  // A mouse press on the board is taken, so that only the release marks the cell.
  bool premutoPreso = true;
};

// What the board asks of its window.
struct AzioniSpoglio {
  // The current cell's number: modo 0 alternates it, 1 marks it drawn, 2 not drawn.
  std::function<void(int modo)> segna;
  // A click on the current cell; "f" is the right button's.
  std::function<void(Qt::MouseButton pulsante)> clic;
  std::function<void()> colonnaCasuale;
  std::function<void()> avvia;
};

class FiltroSpoglio : public QObject {
 public:
  // Watches the board, its viewport and the buttons; pulsanti[1] is "Inizia spoglio". The run
  // state is the window's run's, which the core also sets.
  FiltroSpoglio(QDialog& finestra, StatoCorsa& stato, QTableWidget* tabellone,
                std::vector<QPushButton*> pulsanti, RegoleSpoglio regole, AzioniSpoglio azioni);

  bool InCorsa() const { return stato_ == StatoCorsa::Avvio; }
  // The stop button: only a running check stops.
  void Ferma() {
    if (InCorsa()) stato_ = StatoCorsa::Stop;
  }
  // The exit button: a running check only learns that the window is to close.
  void Esci();
  // Esc or the close box: true when a check runs, which then only learns that the window is to
  // close, and the window stays.
  bool UscitaRinviata() { return zef::UscitaRinviata(stato_); }
  // Once a run has returned: closes the window if a request to leave came during it, and says so.
  bool ChiudiDopoLaCorsa();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool Tasto(const QKeyEvent& k);
  QDialog& finestra_;
  StatoCorsa& stato_;
  QTableWidget* tabellone_;
  // Kept from the start: the board's own calls are not safe while it is destroyed.
  const QObject* vista_;
  std::vector<QPushButton*> pulsanti_;
  RegoleSpoglio regole_;
  AzioniSpoglio azioni_;
};

}  // namespace zef
