#pragma once
// The printers of the program: the installed CUPS queues in the platform's order, then "PDF", a
// printer that writes a file. One of them is the current printer, the one that printing uses.
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <string>

#include "core/printing/ImpostazioniStampa.h"
#include "core/printing/RegistratoreComandi.h"

class QPrinter;
class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

inline const QString kStampantePdf = QStringLiteral("PDF");

// The printers of the print system (asked again once 30 s have passed) and "PDF" last.
QStringList ElencoStampanti();
// Makes the printer of that exact name current; with no such name the last of the list stays
// current, as walking the list would leave it.
void ScegliStampante(const std::string& nome);
QString NomeStampanteCorrente();
QPrinter& StampanteCorrente();

// Where "PDF" writes; empty asks the user with a save dialog when a job starts.
void ImpostaFilePdf(const QString& file);
QString FilePdf();

// A batch of jobs to "PDF" under one name chosen once: while a series is open every job writes
// the next numbered file beside it ("sistemi.pdf" gives sistemi-001.pdf, sistemi-002.pdf ...).
void ApriSeriePdf(const QString& file);
// The file the next "PDF" job writes: the next of the series, else FilePdf(); empty asks.
QString ProssimoFilePdf();
// Ends the series; the files its jobs wrote, in order.
QStringList ChiudiSeriePdf();
bool SeriePdfAperta();
// Tells where "PDF" wrote: the folder and the first and last file names.
void AvvisaPdfScritti(Stato& s, const QStringList& scritti);

// The page-setup dialog of the named printer; what the user confirms is applied to it.
bool MostraProprietaStampante(QWidget* genitore, const std::string& nome);

// The printers as the core's confirmation of a slip print run asks for them.
SceltaStampante StampantiDellaPiattaforma();

// The command recorder's printer settings on the current printer, whichever it is at the call.
class ParametriStampanteCorrente : public ParametriStampante {
 public:
  explicit ParametriStampanteCorrente(QWidget* genitore) : genitore_(genitore) {}
  std::string NomeDispositivo() const override;
  bool ImpostaFormatoCarta(std::int16_t codice) override;
  std::int16_t FormatoCarta() const override;
  bool ImpostaCopie(std::int16_t copie) override;
  std::int16_t Copie() const override;
  bool ImpostaQualita(std::int16_t qualita) override;
  std::int16_t Qualita() const override;
  bool ImpostaColore(std::int16_t modo) override;
  std::int16_t Colore() const override;
  bool ImpostaOrientamento(std::int16_t orientamento) override;
  std::int16_t Orientamento() const override;
  bool MostraProprieta(const std::string& nome) override;
  bool MostraImpostazione(const std::string& nome) override;

 private:
  QWidget* genitore_;
};

// Printable area of the current printer in millimetres (width, height).
QSizeF AreaStampabileMm();

}  // namespace zef::gui
