#pragma once
// "Importa da testo..": columns of a text file added to the current system or made a new one;
// either way the system becomes re-elaborated and is saved with its columns.
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zef {

struct Stato;

class ImportaDaTesto : public QDialog {
  Q_OBJECT
 public:
  // nuovo: the File menu's "Nuovo" (false when the user kept the current system); salva: the
  // save of the current system with its columns, whatever the option says.
  ImportaDaTesto(Stato& s, std::function<bool()> nuovo, std::function<bool()> salva,
                 QWidget* parent = nullptr);

  // The file to import; a test answers instead of the open dialog.
  static std::function<QString(Stato&, QWidget*)> ScegliFile;

  QLabel* Label1 = nullptr;
  QCheckBox* CheckRical = nullptr;
  std::array<QRadioButton*, 2> OptAggiungi{};
  QPushButton* ComApriTesto = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* ComAttesa = nullptr;

 public slots:
  void ComApriTesto_Click();

 private:
  Stato& s_;
  std::function<bool()> nuovo_, salva_;
};

// The File menu's "Salva colonne su file di testo": the columns in memory to a chosen file.
void SalvaColonneSuTesto(Stato& s, QWidget* proprietario);
// The same, with the file already chosen (an empty path does nothing).
void EsportaColonneSuTesto(Stato& s, const QString& percorso);

}  // namespace zef
