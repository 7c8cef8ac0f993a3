#include "gui/printing/Stampanti.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <map>
#include <memory>
#include <utility>

namespace zef::gui {

namespace {

struct Registro {
  std::map<QString, std::unique_ptr<QPrinter>> stampanti;
  QString corrente;
  QString filePdf;
  QString seriePdf;  // the name the series is numbered after; empty when none is open
  QStringList scrittiPdf;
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

void ApriSeriePdf(const QString& file) {
  R().seriePdf = file;
  R().scrittiPdf.clear();
}

QString ProssimoFilePdf() {
  auto& r = R();
  if (r.seriePdf.isEmpty()) return r.filePdf;
  const QFileInfo f(r.seriePdf);
  const QString radice = f.completeSuffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
                             ? f.completeBaseName()
                             : f.fileName();
  const QString nome = f.dir().filePath(QStringLiteral("%1-%2.pdf")
                                            .arg(radice)
                                            .arg(r.scrittiPdf.size() + 1, 3, 10, QLatin1Char('0')));
  r.scrittiPdf.append(nome);
  return nome;
}

QStringList ChiudiSeriePdf() {
  auto& r = R();
  r.seriePdf.clear();
  QStringList scritti;
  for (const QString& f : std::exchange(r.scrittiPdf, {}))
    if (QFileInfo::exists(f)) scritti.append(f);
  return scritti;
}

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
