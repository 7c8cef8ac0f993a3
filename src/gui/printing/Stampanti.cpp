#include "gui/printing/Stampanti.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <map>
#include <memory>

namespace zef::gui {

namespace {

struct Registro {
  std::map<QString, std::unique_ptr<QPrinter>> stampanti;
  QString corrente;
  QString filePdf;
};

Registro& R() {
  static Registro r;
  return r;
}

QPrinter& Stampante(const QString& nome) {
  auto& r = R();
  auto it = r.stampanti.find(nome);
  if (it != r.stampanti.end()) return *it->second;
  std::unique_ptr<QPrinter> p;
  if (nome == kStampantePdf) {
    p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageSize(QPageSize(QPageSize::A4));
  } else {
    p = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(nome), QPrinter::HighResolution);
  }
  p->setPageOrientation(QPageLayout::Portrait);
  QPrinter& ref = *p;
  r.stampanti[nome] = std::move(p);
  return ref;
}

}  // namespace

QStringList ElencoStampanti() {
  QStringList l = QPrinterInfo::availablePrinterNames();
  l.removeAll(kStampantePdf);
  l.append(kStampantePdf);
  return l;
}

void ScegliStampante(const std::string& nome) {
  const QString n = QString::fromStdString(nome);
  const QStringList l = ElencoStampanti();
  R().corrente = l.contains(n) ? n : l.back();
}

QString NomeStampanteCorrente() {
  if (R().corrente.isEmpty()) R().corrente = ElencoStampanti().front();
  return R().corrente;
}

QPrinter& StampanteCorrente() { return Stampante(NomeStampanteCorrente()); }

void ImpostaFilePdf(const QString& file) { R().filePdf = file; }
QString FilePdf() { return R().filePdf; }

bool MostraProprietaStampante(QWidget* genitore, const std::string& nome) {
  const QString n = QString::fromStdString(nome).trimmed();
  if (n.isEmpty() || !ElencoStampanti().contains(n)) return false;
  QPageSetupDialog d(&Stampante(n), genitore);
  return d.exec() == QDialog::Accepted;
}

QSizeF AreaStampabileMm() {
  const QPageLayout l = StampanteCorrente().pageLayout();
  return l.paintRect(QPageLayout::Millimeter).size();
}

SceltaStampante StampantiDellaPiattaforma() {
  return {[] { return NomeStampanteCorrente().toStdString(); },
          [](const std::string& n) { ScegliStampante(n); }};
}

}  // namespace zef::gui
