#pragma once
// The archive editor's small bar chart: how often each value 0..6 of a measure came out, the
// most frequent value's bar 1100 twips high, the count above each bar and a scale of percent.
#include <QWidget>
#include <array>
#include <cstdint>

namespace zef {

class GraficoValori : public QWidget {
  Q_OBJECT
 public:
  explicit GraficoValori(QWidget* parent = nullptr);

  void Imposta(const std::array<std::int64_t, 7>& conteggi);
  void Azzera() { Imposta({}); }
  const std::array<std::int64_t, 7>& Conteggi() const { return conteggi_; }
  // The height of bar v in twips; 0 for a hidden bar.
  int AltezzaTwip(int v) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::array<std::int64_t, 7> conteggi_{};
};

}  // namespace zef
