#include "gui/platform/NomiAccessibili.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace zef {

namespace {

// Marks a name given here, so that a later tooltip may replace it but a name set by hand stays.
constexpr const char* kNomeDaSuggerimento = "zefNomeDaSuggerimento";

// A caption names a control already: captioned buttons, labels and frames keep their own name.
bool HaDidascalia(const QWidget& w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
    return !b->text().trimmed().isEmpty();
  return w.isWindow() || qobject_cast<const QLabel*>(&w) || qobject_cast<const QGroupBox*>(&w);
}

void NominaDaSuggerimento(QWidget& w) {
  if (HaDidascalia(w)) return;
  // Qt's button for the toolbar's hidden entries has neither caption nor tooltip.
  if (w.accessibleName().isEmpty() && w.objectName() == QLatin1String("qt_toolbar_ext_button")) {
    w.setAccessibleName(QStringLiteral("Altri comandi"));
    return;
  }
  const bool dato = w.property(kNomeDaSuggerimento).toBool();
  if (!w.accessibleName().isEmpty() && !dato) return;
  const QString nome = w.toolTip().trimmed();
  if (nome.isEmpty() && !dato) return;
  w.setAccessibleName(nome);
  w.setProperty(kNomeDaSuggerimento, !nome.isEmpty());
}

class NomiDaSuggerimenti : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::Polish || e->type() == QEvent::ToolTipChange) && o->isWidgetType())
      NominaDaSuggerimento(*static_cast<QWidget*>(o));
    return false;
  }
};

}  // namespace

void InstallaNomiAccessibili(QObject& applicazione) {
  static const char* const kChiave = "zefNomiAccessibili";
  if (applicazione.property(kChiave).toBool()) return;
  applicazione.installEventFilter(new NomiDaSuggerimenti(&applicazione));
  applicazione.setProperty(kChiave, true);
}

QString NomeControllo(const QWidget& w) {
  if (!w.accessibleName().isEmpty()) return w.accessibleName();
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
    QString t = b->text();
    t.remove(QLatin1Char('&'));
    return t.trimmed();
  }
  return {};
}

}  // namespace zef
