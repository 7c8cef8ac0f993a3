#pragma once
// The preview window of a page recorder: one page at a time, zoom 20 % .. 200 % of the printer
// page, first/previous/next/last page, print the document or the page shown. It owns its recorder;
// closing the window discards the recorded document and its spool.
#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "gui/printing/preview/cPrinterPreview.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace zef {
struct Stato;
}

namespace zef::gui {

class FinestraAnteprima : public QDialog {
  Q_OBJECT
 public:
  // stampante: the printer the window starts on and keeps its choice in; without it, the
  // listing's printer of the state.
  FinestraAnteprima(Stato& stato, bool sceltaStampante, QWidget* parent,
                    std::optional<std::string> stampante = std::nullopt);
  ~FinestraAnteprima() override;

  // Shows the recorded document from the page the recorder is on (page 1 after ShowReport).
  void MostraDocumento();

  std::int16_t Zoom() const { return zoom_; }
  // A print of the whole document went through ("StampaTutto").
  bool Stampato() const { return stampato_; }
  QAction* Pulsante(const QString& chiave) const;
  QLineEdit* Text1 = nullptr;   // pages of the document
  QLineEdit* Text2 = nullptr;   // page shown
  QComboBox* Combo1 = nullptr;  // printers (general preview only)
  QLabel* PCT = nullptr;        // the page picture
  QPushButton* Command1 = nullptr;

 public slots:
  void Bar_ButtonClick(const QString& chiave);
  void Combo1_Click();

 protected:
  void showEvent(QShowEvent* e) override;
  virtual cPrinterPreview& Documento() = 0;

 private:
  void CaricaElencoStampanti();
  void ApplicaZoom();
  void MostraNumeri();

  Stato& stato_;
  std::optional<std::string> stampante_;
  std::int16_t zoom_ = 100;
  bool spoolAvvisato_ = false;
  bool stampato_ = false;
  QToolBar* bar_;
  QScrollArea* scorrimento_;
  std::map<QString, QAction*> pulsanti_;
};

// "Anteprima di Stampa:    KVZ-Sambrello": the general preview of slips and fixed-layout printouts.
class frm_PrinterPreview : public FinestraAnteprima {
  Q_OBJECT
 public:
  // A slip print hands the printer it starts on (see FinestraAnteprima).
  explicit frm_PrinterPreview(Stato& stato, QWidget* parent = nullptr,
                              std::optional<std::string> stampante = std::nullopt);
  cPrinterPreview Preview;

 protected:
  cPrinterPreview& Documento() override { return Preview; }
};

// "Anteprima Tabulato:": the preview of the tabulation listing.
class Frm_P2 : public FinestraAnteprima {
  Q_OBJECT
 public:
  explicit Frm_P2(Stato& stato, QWidget* parent = nullptr);
  cPrinterPreview Preview2;

 protected:
  cPrinterPreview& Documento() override { return Preview2; }
};

}  // namespace zef::gui
