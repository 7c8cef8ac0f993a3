#include "gui/systems/GestioneSalva.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/base/CartellaDati.h"
#include "core/base/Cp1252.h"
#include "core/state/Stato.h"
#include "gui/platform/MisuraTesto.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/platform/Suggerimento.h"
#include "gui/platform/TastiCasella.h"

namespace zef {

namespace {

// Saved position slots of this window.
constexpr int kSinistra = 63;  // and 64, the top edge

}  // namespace

void CasellaNome::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  // Enter goes on to the default "OK"; Delete edits like Backspace.
  const int k = e->key();
  if (t.isEmpty() || k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Return ||
      k == Qt::Key_Enter || TastoStandardCasella(e)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const QChar c = t.at(0).toLower();
  const bool ammesso =
      t.size() == 1 && ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ');
  if (!ammesso) return;  // swallowed, the paste shortcut included
  if (c != t.at(0)) MostraSuggerimento(*this, QStringLiteral("I nomi si scrivono in minuscolo."));
  insert(QString(c));
}

GestioneSalva::GestioneSalva(Stato& stato, const std::string& proposta, QWidget* parent)
    : QDialog(parent), stato_(stato), risposta_(proposta), proposta_(proposta) {
  setObjectName(QStringLiteral("GestioneSalva"));
  setWindowTitle(QStringLiteral("Salva col nome:"));
  setModal(true);
  TextNome = new CasellaNome(this);
  TextNome->setObjectName(QStringLiteral("TextNome"));
  TextNome->setFont(QFont(QStringLiteral("Arial"), 10));
  // No longer than a name its files can take (the characters typed here are one byte each).
  TextNome->setMaxLength(static_cast<int>(kLunghezzaMassimaNome));
  TextNome->setText(QString::fromStdString(NomeLeggibile(proposta_)));
  TextNome->setContextMenuPolicy(Qt::NoContextMenu);
  TextNome->selectAll();  // typing replaces the offered name
  auto* pulsanti = new QHBoxLayout;
  const char* testi[2] = {"OK", "Annulla"};
  for (int i = 0; i < 2; ++i) {
    CommChiudi[i] = new QPushButton(QString::fromLatin1(testi[i]), this);
    pulsanti->addWidget(CommChiudi[i]);
    connect(CommChiudi[i], &QPushButton::clicked, this, [this, i] { CommChiudi_Click(i); });
  }
  CommChiudi[0]->setDefault(true);
  auto* l = new QVBoxLayout(this);
  l->addWidget(TextNome);
  l->addLayout(pulsanti);
  setMinimumWidth(LarghezzaPerTitolo(*this));  // the caption whole in the title bar
  RipristinaPosizione(*this, stato_, kSinistra);
}

void GestioneSalva::CommChiudi_Click(int indice) {
  std::string& r = risposta_;
  if (indice == 0) {
    const QString t = TextNome->text().trimmed();
    if (t.isEmpty()) {
      // An empty answer saves nothing: the user is told, and the prompt stays for a name.
      r.clear();
      Avviso a;
      a.titolo = "Nome mancante:";
      a.righe = {"", "Scrivere il nome col quale salvare,", "oppure premere Annulla.", ""};
      MostraAvviso(stato_, a);
      TextNome->setFocus();
      return;
    }
    // The offered name kept: its bytes, not what they read as.
    r = t == QString::fromStdString(NomeLeggibile(proposta_)) ? proposta_ : t.toStdString();
  } else {
    r.clear();
  }
  close();
}

std::optional<std::string> GestioneSalva::Risposta() const {
  if (risposta_.empty()) return std::nullopt;
  return risposta_;
}

void GestioneSalva::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, stato_, kSinistra);
  QDialog::closeEvent(e);
}

std::optional<std::string> ChiediNome(Stato& s, const std::string& proposta, QWidget* parent) {
  GestioneSalva d(s, proposta, parent);
  d.exec();
  return d.Risposta();
}

std::optional<std::string> RispostaNome(const MostraNome& mostra, Stato& s,
                                        const std::string& proposta, QWidget* parent) {
  if (mostra) return mostra(s, proposta, parent);
  if (proposta.empty()) return std::nullopt;
  return proposta;
}

}  // namespace zef
