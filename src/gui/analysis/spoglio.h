#pragma once
// The hit-check window "Spoglio:": the drawn column on a board, the current system or every saved
// system scored against it, as bars and as a grid of winning slips, and the archive's draws.
#include <QDialog>
#include <array>

#include "core/analysis/Spoglio.h"
#include "core/base/Casuale.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;
class QTableWidget;

namespace zef {

struct Stato;
class KVZZefiranto;
class GraficoSpoglio;
class ModelloVincite;

class spoglio : public QDialog {
  Q_OBJECT
 public:
  explicit spoglio(Stato& stato, QWidget* parent = nullptr);
  ~spoglio() override;

  QTableWidget* MSFSpoglio;
  std::array<QPushButton*, 10> SpoglioVai{};
  std::array<QPushButton*, 4> CommArc{};
  QCheckBox* Check1;
  QScrollBar* HScroll2;
  QLabel* Label3;
  QLabel* LabArch;
  QGroupBox* Frame1;
  QTableView* MSFVincite;
  GraficoSpoglio* Grafico;

  const CorsaSpoglio& Corsa() const { return corsa_; }
  CorsaSpoglio& Corsa() { return corsa_; }
  const ArchivioSpoglio& Archivio() const { return archivio_; }
  // The button dispatcher and the arrows of the archive draws.
  void SpoglioVai_Click(int indice);
  void CommArc_Click(int indice);
  // Board input: a mouse release on the cell of (riga, colonna), or a key on the current cell.
  void TabelloneClic(int riga, int colonna, Qt::MouseButton pulsante);
  void TabelloneTasto(int carattere);
  void ColoraTabellone();
  int PulsanteMouse = 0;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void IniziaSpoglio();
  void Avanza();
  void AbilitaComandi(bool si, bool ancheVista);
  void AggiornaVista();
  void MostraArchivio();
  Stato& stato_;
  CorsaSpoglio corsa_;
  ArchivioSpoglio archivio_;
  ModelloVincite* modello_;
  Casuale caso_;
  int ModoSegno = 0;
};

// Opens the window modally over the main window (menu "Spoglio", F7).
void ApriSpoglio(KVZZefiranto& principale);

}  // namespace zef
