#pragma once
// The two twin windows of the user's own parities: the odd/even patterns (conditions 51..61) and
// the odd/even sequele (23..33). Eleven rows, each with its six positions or items, its values,
// its activation, its seven level lists and its clear cell, all edited on a working copy that
// "OK" and each immediate recalculation commit. What differs between the two is data.
#include <QComboBox>
#include <QLabel>
#include <array>

#include "core/development/EditoriSequenze.h"
#include "gui/conditions/editors/FinestraSequenze.h"
#include "gui/conditions/editors/GrigliaCondizione.h"

namespace zef {

class EditorSchemi : public FinestraSequenze {
  Q_OBJECT
 public:
  struct Descrizione {
    TipoSchemi tipo;
    const char* titolo;
    const char* nome;  // object name
    int codiceFinestra;
    int posizione;
    Misure misure;
    const char* annulla;  // caption of "Annulla"
  };
  EditorSchemi(Stato& s, const Descrizione& d, QWidget* parent = nullptr);

  int RigaCorrente() const { return RigaCorrente_; }

 protected:
  void PreparaStatistiche() override;

 private:
  ImpostazioneCondizioni& Copia() { return Modello().Lavoro(); }
  uint8_t& Valore(int k, int v);
  int32_t& Livello(int k, int v);
  uint8_t& Attivazione(int k);
  void RiempiGriglie();
  void CambiaSegno();
  void CambiaStatoValore();
  void AzzeraLivelloCella(int c, int k);
  void MSFColFil_KeyPress(int ascii, int modoValori);
  void MSFColFil_Click(int pulsante);
  void MSFColFilRis_KeyPress(int ascii, int modoValori);
  void MSFColFilRis_Click();
  void MSFColFilRis_MouseMove(int pulsante);
  void CombRec_Click(int k, int indice);
  void MSFlCancella_Click(int riga);
  void DopoModifica();
  bool ControllaRecuperi();
  void MostraCella(int k, int p);

  Descrizione d_;
  GrigliaCondizione* MSFColFil_ = nullptr;
  GrigliaCondizione* MSFColFilRis_ = nullptr;
  GrigliaCondizione* MSFlCancella_ = nullptr;
  QLabel* LabSeg_ = nullptr;
  std::array<std::array<QComboBox*, 7>, 12> CombRec_{};
  int RigaCorrente_ = 0;
  int ModoAzione_ = 0;
  int UltimoPulsante_ = 0;
  int UltimaRigaValori_ = 0;
  bool InAggiornamento_ = false;
};

// "Pari e dispari:" (conditions 51..61) and "Sequele pari dispari" (23..33).
class CondizTre : public EditorSchemi {
  Q_OBJECT
 public:
  explicit CondizTre(Stato& s, QWidget* parent = nullptr);
};

class SequeleDue : public EditorSchemi {
  Q_OBJECT
 public:
  explicit SequeleDue(Stato& s, QWidget* parent = nullptr);
};

}  // namespace zef
