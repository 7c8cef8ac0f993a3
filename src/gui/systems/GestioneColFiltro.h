#pragma once
// "Gestione matrici   ...Colonne filtro:": picks a saved matrix of filter columns (".cac" of the
// filter-column window, ".car" of the AND/OR box window, both in "andor/") or a saved system
// (".cna" in "kvz/") whose columns become filter columns; deletes a matrix on request.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;

class GestioneColFiltro : public QDialog {
  Q_OBJECT
 public:
  // estensione: ".cac", ".car" or ".cna".
  GestioneColFiltro(Stato& stato, const QString& estensione, QWidget* parent = nullptr);

  // Shows the window modally; the chosen name with its extension ("prova.car"), or an empty text
  // when nothing was opened.
  static QString Scegli(Stato& stato, const QString& estensione, QWidget* parent);

  QTableWidget* MSFGestioneS = nullptr;
  QLineEdit* Text1 = nullptr;
  QPushButton* CommApri = nullptr;
  QPushButton* CommGestione = nullptr;
  QPushButton* CommApriEsci = nullptr;

  // The name handed back (PercorsoFile), empty unless an entry was opened.
  const QString& Scelto() const { return scelto_; }

 public slots:
  void CommApri_Click();
  void CommGestione_Click();

 protected:
  // Every way out keeps the window's place.
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Elenca();
  void MostraRiga(int riga);
  QString NomeCorrente();

  Stato& stato_;
  QString estensione_;
  bool matrici_ = true;
  bool listaInAggiornamento_ = false;
  QString scelto_;
};

}  // namespace zef
