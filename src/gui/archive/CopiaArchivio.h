#pragma once
// "Copia di riserva Dell'archivio:" / "Ripristina Archivio:": copies the archive to a folder the
// user chooses (any drive, a removable one too) and copies such a backup back over the archive.
#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace zef {

struct Stato;

class CopiaArchivio : public QDialog {
  Q_OBJECT
 public:
  // backup: the backup (true) or the restore.
  CopiaArchivio(Stato& s, bool backup, QWidget* parent = nullptr);
  bool Backup() const { return backup_; }
  QString Cartella() const { return cartella_; }

 public slots:
  // The folder lists moved to a folder (Dir1_Change and File1_PathChange).
  void ImpostaCartella(const QString& cartella);
  void Drive1_Change(int indice);
  void CommEseg_Click();
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& s_;
  bool backup_ = false;
  QString cartella_;
  QComboBox* Drive1 = nullptr;
  QTreeView* Dir1 = nullptr;
  QFileSystemModel* cartelle_ = nullptr;
  QListWidget* File1 = nullptr;
  QLabel* Percorso = nullptr;
  QPushButton* CommEseg = nullptr;
  QPushButton* Command1 = nullptr;
};

// The archive-menu entries: backup (true) or restore.
void MostraCopiaArchivio(Stato& s, QWidget* proprietario, bool backup);

}  // namespace zef
