#pragma once
// What every condition editor window shares, without the window: the snapshot of its part of the
// condition setting taken on opening, the working copy (or the shared setting, for the editors
// that edit in place), whether anything changed, the immediate recalculation with the window's
// own code, and the two ways out: "OK" commits and marks the conditions as modified, "Annulla"
// and the close box put the snapshot back and discard a system developed meanwhile.
#include <cstdint>
#include <functional>

#include "core/development/SviluppoDaComando.h"
#include "core/state/ImpostazioneCondizioni.h"

namespace zef {

struct Stato;
class Avanzamento;

class ModelloEditor {
 public:
  enum class Modo {
    SulPosto,       // the window writes the shared setting at once
    CopiaDiLavoro,  // the window writes its copy; "OK" and each recalculation commit it
  };
  enum class Segna {
    SeCambiato,  // "OK" marks the conditions as modified only when its part differs
    Sempre,      // "OK" always marks them
    Mai,         // "OK" never marks them (bounds that only refine another window's condition)
  };
  struct Opzioni {
    Modo modo = Modo::SulPosto;
    Segna segna = Segna::SeCambiato;
    // The window's code in FinestraChiamante during its recalculation passes.
    int codiceFinestra = 0;
    // The pair of PosizioniFinestre (left at this index, top at the next) the window keeps its
    // place in; -1 for none.
    int posizione = -1;
    // Copies the window's part of a setting into another; empty: the whole setting.
    std::function<void(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a)> parte;
    // Rules a recalculation pass applies to the shared setting right after committing (switching
    // off what has nothing to check), never to the working copy. Empty: none.
    std::function<void(ImpostazioneCondizioni& condivisa)> dopoCommit;
    // The window's own rule of what "OK" counts as a change; empty: any difference in its part.
    std::function<bool(const ImpostazioneCondizioni& ora, const ImpostazioneCondizioni& iniziale)>
        diverso;
  };

  // Takes the snapshot: build the model before the window writes anything.
  ModelloEditor(Stato& s, Opzioni opzioni);

  const Opzioni& Impostazioni() const { return o_; }
  // The setting the window edits: its working copy, or the shared one.
  ImpostazioneCondizioni& Lavoro();
  // The setting as the window found it.
  const ImpostazioneCondizioni& Iniziale() const { return iniziale_; }
  // The window's part differs from the snapshot.
  bool Cambiato() const;

  // An edit waits for the next recalculation (Modificato).
  void Modifica() { modificato_ = true; }
  bool Modificato() const { return modificato_; }
  // A development ran from this window (SviluppoEseguito).
  bool SviluppoEseguito() const { return sviluppoEseguito_; }
  // "OK" was pressed (Confermato): a later close box closes as "OK" does.
  bool Confermato() const { return confermato_; }
  // A check at closing refused "OK": a later close box restores the snapshot.
  void RitiraConferma() { confermato_ = false; }

  // The working copy's part into the shared setting; nothing for an in-place window.
  void Committa();

  // The immediate recalculation after an edit: develops again (with the working copy committed)
  // until a pass runs without a change asking for another. primaDelGiro and dopoIlGiro are the
  // window's own steps around each pass. Modificato is cleared.
  void RicalcoloImmediato(Avanzamento& av, const std::function<void()>& primaDelGiro = {},
                          const std::function<void()>& dopoIlGiro = {},
                          const FunzioneSviluppo& sviluppa = {});

  // RicalcoloImmediato with condition n in play for the passes as the window says (attivazione),
  // not as the setting does: the working copy takes it before each pass, and after each pass the
  // shared setting has n's activation back as the window found it.
  void RicalcoloConAttivazione(Avanzamento& av, int n, std::uint8_t attivazione,
                               const std::function<void()>& primaDelGiro = {},
                               const std::function<void()>& dopoIlGiro = {},
                               const FunzioneSviluppo& sviluppa = {});

  // "OK" (true) or "Annulla" (false): the close that follows is asked for, and a running
  // recalculation stops.
  void Pulsante(bool ok);
  // A close asked while the window's recalculation runs is refused: the run stops and its loop
  // ends. True when refused.
  bool RifiutaDuranteCalcolo();
  // The close itself, once the window stored its position: "OK" runs the window's checks (false
  // keeps the window open, nothing committed), commits and marks; otherwise the snapshot goes
  // back. Answers whether the window closes.
  bool Chiudi(const std::function<bool()>& controlli = {});

 private:
  void CopiaParte(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) const;

  Stato& s_;
  Opzioni o_;
  ImpostazioneCondizioni iniziale_;
  ImpostazioneCondizioni copia_;
  bool modificato_ = false;
  bool sviluppoEseguito_ = false;
  bool confermato_ = false;
};

}  // namespace zef
