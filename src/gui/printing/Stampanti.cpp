#include "gui/printing/Stampanti.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "core/state/Stato.h"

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
  // The print system is asked again only after a while: every window with a printer list asked it
  // as it opened, a wait of seconds where the print server is slow to answer.
  static QStringList nomi;
  static QElapsedTimer chiesto;
  constexpr qint64 kValidoMs = 30'000;
  if (!chiesto.isValid() || chiesto.hasExpired(kValidoMs)) {
    nomi = QPrinterInfo::availablePrinterNames();
    chiesto.start();
  }
  QStringList l = nomi;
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
  QString nome = f.dir().filePath(QStringLiteral("%1-%2.pdf")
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

bool SeriePdfAperta() { return !R().seriePdf.isEmpty(); }

void AvvisaPdfScritti(Stato& s, const QStringList& scritti) {
  if (scritti.isEmpty() || !s.avvisi) return;
  const QFileInfo primo(scritti.front());
  const QString testo =
      (scritti.size() > 1 ? QStringLiteral("%1 file salvati nella cartella:\n").arg(scritti.size())
                          : QStringLiteral("File salvato nella cartella:\n")) +
      QDir::toNativeSeparators(primo.absolutePath()) + QLatin1Char('\n') + primo.fileName() +
      (scritti.size() > 1 ? QStringLiteral(" .. ") + QFileInfo(scritti.back()).fileName()
                          : QString());
  s.avvisi->Messaggio("Stampa su PDF:", testo.toStdString(), 64);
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

namespace {

// The usual paper codes and the page sizes they stand for.
struct Formato {
  std::int16_t codice;
  QPageSize::PageSizeId id;
};
constexpr Formato kFormati[] = {
    {1, QPageSize::Letter},
    {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},
    {5, QPageSize::Legal},
    {6, QPageSize::Statement},
    {7, QPageSize::Executive},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
    {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},
    {14, QPageSize::Folio},
    {20, QPageSize::Comm10E},
    {27, QPageSize::EnvelopeDL},
    {28, QPageSize::EnvelopeC5},
    {31, QPageSize::EnvelopeC6},
    {37, QPageSize::EnvelopeMonarch},
};
constexpr std::int16_t kFormatoProprio = 256;
// Quality -1 draft .. -4 high as resolutions.
constexpr int kRisoluzioni[] = {150, 300, 600, 1200};

}  // namespace

std::string ParametriStampanteCorrente::NomeDispositivo() const {
  return NomeStampanteCorrente().toStdString();
}

bool ParametriStampanteCorrente::ImpostaFormatoCarta(std::int16_t codice) {
  for (const Formato& f : kFormati)
    if (f.codice == codice) return StampanteCorrente().setPageSize(QPageSize(f.id));
  return false;
}

std::int16_t ParametriStampanteCorrente::FormatoCarta() const {
  const QPageSize::PageSizeId id = StampanteCorrente().pageLayout().pageSize().id();
  for (const Formato& f : kFormati)
    if (f.id == id) return f.codice;
  return kFormatoProprio;
}

bool ParametriStampanteCorrente::ImpostaCopie(std::int16_t copie) {
  if (copie < 1) return false;
  StampanteCorrente().setCopyCount(copie);
  return true;
}

std::int16_t ParametriStampanteCorrente::Copie() const {
  return static_cast<std::int16_t>(std::clamp(StampanteCorrente().copyCount(), 1, 32767));
}

bool ParametriStampanteCorrente::ImpostaQualita(std::int16_t qualita) {
  if (qualita == 0 || qualita < -4) return false;
  // A new resolution must not lose the sheet's size and orientation.
  QPrinter& pr = StampanteCorrente();
  const QPageLayout layout = pr.pageLayout();
  pr.setResolution(qualita < 0 ? kRisoluzioni[-qualita - 1] : qualita);
  pr.setPageLayout(layout);
  return true;
}

std::int16_t ParametriStampanteCorrente::Qualita() const {
  const int dpi = StampanteCorrente().resolution();
  for (int i = 0; i < 4; ++i)
    if (kRisoluzioni[i] == dpi) return static_cast<std::int16_t>(-i - 1);
  return static_cast<std::int16_t>(std::clamp(dpi, 1, 32767));
}

bool ParametriStampanteCorrente::ImpostaColore(std::int16_t modo) {
  if (modo != 1 && modo != 2) return false;
  StampanteCorrente().setColorMode(modo == 2 ? QPrinter::Color : QPrinter::GrayScale);
  return true;
}

std::int16_t ParametriStampanteCorrente::Colore() const {
  return StampanteCorrente().colorMode() == QPrinter::Color ? 2 : 1;
}

bool ParametriStampanteCorrente::ImpostaOrientamento(std::int16_t orientamento) {
  if (orientamento != 1 && orientamento != 2) return false;
  return StampanteCorrente().setPageOrientation(orientamento == 2 ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
}

std::int16_t ParametriStampanteCorrente::Orientamento() const {
  return StampanteCorrente().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

bool ParametriStampanteCorrente::MostraProprieta(const std::string& nome) {
  return MostraProprietaStampante(genitore_, nome);
}

bool ParametriStampanteCorrente::MostraImpostazione(const std::string& nome) {
  // Of what the dialog offers only the orientation is taken.
  const ParametriSalvati prima = LeggiParametri(*this);
  const QPageLayout layout = StampanteCorrente().pageLayout();
  if (!MostraProprietaStampante(genitore_, nome)) return false;
  const std::int16_t orientamento = Orientamento();
  StampanteCorrente().setPageLayout(layout);
  ImpostaCopie(prima.copie);
  ImpostaQualita(prima.qualita);
  ImpostaColore(prima.colore);
  ImpostaOrientamento(orientamento);
  return true;
}

SceltaStampante StampantiDellaPiattaforma() {
  return {[] { return NomeStampanteCorrente().toStdString(); },
          [](const std::string& n) { ScegliStampante(n); }};
}

}  // namespace zef::gui
