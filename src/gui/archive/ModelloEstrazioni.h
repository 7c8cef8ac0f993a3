#pragma once
// The draws of the archive editor with their measures: one row per draw, oldest first; the
// current cell shows light cyan.
#include <QAbstractTableModel>
#include <vector>

#include "core/archive/EditorArchivio.h"

namespace zef {

class ModelloEstrazioni : public QAbstractTableModel {
  Q_OBJECT
 public:
  // colonne: 65 for the editor, 3 (date, numbers, bonus) for the viewer.
  explicit ModelloEstrazioni(int colonne, QObject* parent = nullptr);

  void Imposta(std::vector<EstrazioneEditor> righe);
  void Aggiungi(EstrazioneEditor e);
  void TogliUltima();
  const std::vector<EstrazioneEditor>& Righe() const { return righe_; }
  // The text of a cell (column 0 date, 1 numbers, 2 bonus, 3.. measures).
  QString Testo(int riga, int colonna) const;
  void ImpostaCorrente(const QModelIndex& i);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& i, int ruolo) const override;
  QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;

 private:
  int colonne_;
  std::vector<EstrazioneEditor> righe_;
  QPersistentModelIndex corrente_;
};

}  // namespace zef
