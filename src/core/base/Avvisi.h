#pragma once
// Notices and questions: the core says what to ask; the windows (or a test's queue) answer.
// Mode codes and answers follow the notice dialog: 100..106 two buttons, 112..114 one button,
// 120 three buttons; answers 1, 2, 3, 10 + button when "do not show again" is ticked, or the mode
// code itself when the dialog is closed with its close box.
#include <array>
#include <cerrno>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zef {

struct Avviso {
  int codice = 113;
  std::optional<std::string> titolo;  // nullopt: the caption stays what it was
  // The four text lines; nullopt leaves a line as the previous notice left it.
  std::array<std::optional<std::string>, 4> righe;
};

// The notice of a report or export that could not be written, with the file and the reason.
inline Avviso AvvisoFileNonScritto(const std::string& file, const std::string& errore) {
  return {113, "Errore di scrittura:", {"", "Il file non è stato scritto:", file, errore}};
}

// The notice of a file that is there but could not be read (its errno, 0 for values that are not
// what the file holds there): never the notice of a failed write.
inline Avviso AvvisoFileNonLetto(const std::string& file, int errore) {
  std::string motivo;
  switch (errore) {
    case EACCES:
    case EPERM:
      motivo = "Accesso negato";
      break;
    case EISDIR:
      motivo = "Al posto del file c'e una cartella";
      break;
    case ENOMEM:
      motivo = "Memoria insufficiente";
      break;
    case 0:
      motivo = "Valori non validi: il file resta com'e";
      break;
    default:
      motivo = "Errore del disco N° = " + std::to_string(errore);
  }
  return {113, "Errore di lettura:", {"", "Lettura non riuscita:", file, motivo}};
}

class Avvisi {
 public:
  virtual ~Avvisi() = default;
  virtual int Mostra(const Avviso& avviso) = 0;
  // The platform's plain message box with Yes/No: true for Yes.
  virtual bool ChiediSiNo(const std::string& titolo, const std::string& testo) = 0;
  // The platform's plain message box with one OK button; stile 16 critical, 48 exclamation,
  // 64 information.
  virtual void Messaggio(const std::string& titolo, const std::string& testo, int stile) {}
};

// Answers from a queue and records every notice; with the queue empty it answers as the close
// box would. Tests use it so that nothing modal blocks them.
class CodaAvvisi : public Avvisi {
 public:
  std::deque<int> risposte;
  std::deque<bool> risposteSiNo;
  std::vector<Avviso> mostrati;
  std::vector<std::string> domandeSiNo;

  int Mostra(const Avviso& avviso) override {
    mostrati.push_back(avviso);
    if (risposte.empty()) return avviso.codice == 114 ? 113 : avviso.codice;
    int r = risposte.front();
    risposte.pop_front();
    return r;
  }
  std::vector<std::string> messaggi;
  void Messaggio(const std::string& titolo, const std::string& testo, int) override {
    messaggi.push_back(titolo + "\n" + testo);
  }
  bool ChiediSiNo(const std::string& titolo, const std::string& testo) override {
    domandeSiNo.push_back(titolo + "\n" + testo);
    if (risposteSiNo.empty()) return false;
    bool r = risposteSiNo.front();
    risposteSiNo.pop_front();
    return r;
  }
};

}  // namespace zef
