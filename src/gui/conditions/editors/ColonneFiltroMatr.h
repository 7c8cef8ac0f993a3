#pragma once
// "Inserisci Matrici Sistemi e Col. Vincenti:": where the filter columns to import come from.
// The filter-column window and the AND/OR box window open it alike.
#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace zef {

class ColonneFiltroMatr : public QDialog {
  Q_OBJECT
 public:
  explicit ColonneFiltroMatr(QWidget* parent = nullptr);

  // Shows the chooser modally: "Matrici", "Vincenti", "Sistemi", "File di Testo", or "" for
  // "Annulla" and the close box.
  static QString Scegli(QWidget* parent);

  std::array<QRadioButton*, 4> OptSistem{};
  std::array<QPushButton*, 2> Command1{};
  const QString& Risposta() const { return risposta_; }

 public slots:
  void Command1_Click(int indice);

 private:
  int scelta_ = 0;
  QString risposta_;
};

}  // namespace zef
