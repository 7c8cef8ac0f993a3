#include "gui/conditions/editors/ValoriColonnaFiltro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <algorithm>

#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/platform/Shell.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

using namespace editori;

ValoriColonnaFiltro::ValoriColonnaFiltro(QWidget* parent, int larghezzaEtichetta,
                                         int larghezzaValore, int altezzaRiga)
    : QWidget(parent) {
  MSFColFilRis = GrigliaSemplice(this, QStringLiteral("MSFColFilRis"), 2, 8);
  MSFColFilRis->installEventFilter(this);
  MSFColFilRis->viewport()->installEventFilter(this);
  MSFColFilRis->viewport()->setMouseTracking(true);
  const int etichetta =
      std::max(Pixel(larghezzaEtichetta),
               MSFColFilRis->fontMetrics().horizontalAdvance(QStringLiteral("Consecutivi")) + 12);
  const int valore = Pixel(larghezzaValore);
  const int h = std::max(Pixel(altezzaRiga), MSFColFilRis->fontMetrics().height() + 6);
  MSFColFilRis->setColumnWidth(0, etichetta);
  for (int c = 1; c <= 7; ++c) MSFColFilRis->setColumnWidth(c, valore);
  auto* l = new QGridLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setHorizontalSpacing(0);
  l->setVerticalSpacing(1);
  // The label column as wide as the grid's, so that each level list stands under its value.
  l->setColumnMinimumWidth(0, etichetta + MSFColFilRis->frameWidth());
  l->setColumnStretch(8, 1);
  l->addWidget(MSFColFilRis, 0, 0, 1, 8, Qt::AlignLeft);
  for (int tipo = 0; tipo <= 1; ++tipo) {
    MSFColFilRis->setRowHeight(tipo, h);
    const QColor fondo = tipo == 0 ? Rosa() : Arancio();
    // A row of boxes as one piece of the grid, of their own fixed size.
    QWidget* caselle = ContenitoreCaselle(this, {fondo});
    caselle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* lc = new QHBoxLayout(caselle);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);
    l->addWidget(caselle, 1 + tipo, 1, 1, 7);
    Cella(MSFColFilRis, tipo, 0,
          tipo == 0 ? QStringLiteral("Punti") : QStringLiteral("Consecutivi"), fondo);
    for (int v = 0; v <= 6; ++v) {
      Cella(MSFColFilRis, tipo, v + 1, ConSegno(v), Bianco());
      QComboBox* c = CasellaLivelli(
          caselle, QStringLiteral("%1_%2").arg(tipo == 0 ? "CombRec" : "CombRec2").arg(v), fondo);
      c->setFixedWidth(valore);
      livelli_[static_cast<size_t>(tipo)][static_cast<size_t>(v)] = c;
      lc->addWidget(c);
      connect(c, &QComboBox::activated, this,
              [this, tipo, v](int indice) { Livello_Click(tipo, v, indice); });
    }
  }
  MSFColFilRis->setFixedSize(etichetta + 7 * valore + 2 * MSFColFilRis->frameWidth(),
                             2 * h + 2 * MSFColFilRis->frameWidth());
  MSFColFilRis->setCurrentCell(0, 1);
}

void ValoriColonnaFiltro::ImpostaValori(const ColonnaEvidenziata& v) {
  v_ = v;
  caricamento_ = true;
  for (int tipo = 0; tipo <= 1; ++tipo)
    for (int x = 0; x <= 6; ++x) {
      ImpostaMarca(tipo, x, v_.Stato(tipo)[static_cast<size_t>(x)]);
      Livello(tipo, x)->setCurrentIndex(std::clamp<int>(
          v_.LivelloValore[static_cast<size_t>(tipo)][static_cast<size_t>(x)], 0, 40));
    }
  caricamento_ = false;
}

bool ValoriColonnaFiltro::QualcheValore() const {
  for (size_t x = 0; x < 7; ++x)
    if (v_.StatoPunti[x] != 0 || v_.StatoConsecutivi[x] != 0) return true;
  return false;
}

QComboBox* ValoriColonnaFiltro::Livello(int tipo, int valore) const {
  return livelli_.at(static_cast<size_t>(tipo)).at(static_cast<size_t>(valore));
}

void ValoriColonnaFiltro::ImpostaMarca(int tipo, int valore, uint8_t marca) {
  v_.Stato(tipo)[static_cast<size_t>(valore)] = marca;
  Sfondo(MSFColFilRis, tipo, valore + 1, ColoreMarca(marca, Bianco()));
}

void ValoriColonnaFiltro::TogliLivelloValore(int tipo, int valore) {
  if (v_.Stato(tipo)[static_cast<size_t>(valore)] != 2) return;
  caricamento_ = true;
  Livello(tipo, valore)->setCurrentIndex(0);
  caricamento_ = false;
  v_.LivelloValore[static_cast<size_t>(tipo)][static_cast<size_t>(valore)] = 0;
}

void ValoriColonnaFiltro::CambiaStatoValore(int tipo, int valore, Azione a) {
  TogliLivelloValore(tipo, valore);
  uint8_t s = v_.Stato(tipo)[static_cast<size_t>(valore)];
  if (a == Consenti) s = 0;
  if (a == Rifiuta) s = 1;
  ImpostaMarca(tipo, valore, s == 1 ? 0 : 1);
}

void ValoriColonnaFiltro::Clic(int tipo, int valore) {
  if (tipo < 0 || tipo > 1 || valore < 0 || valore > 6) return;
  MSFColFilRis->setCurrentCell(tipo, valore + 1);
  CambiaStatoValore(tipo, valore, Commuta);
  emit Cambiato();
}

void ValoriColonnaFiltro::Livello_Click(int tipo, int valore, int indice) {
  if (caricamento_) return;
  v_.LivelloValore[static_cast<size_t>(tipo)][static_cast<size_t>(valore)] = std::max(0, indice);
  MSFColFilRis->setCurrentCell(tipo, valore + 1);
  ImpostaMarca(tipo, valore, indice < 1 ? 0 : 2);
  emit Cambiato();
}

bool ValoriColonnaFiltro::eventFilter(QObject* o, QEvent* e) {
  QTableWidget* g = MSFColFilRis;
  if (o == g && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->text().isEmpty() && k->key() != Qt::Key_Backspace) return false;  // arrows, Tab
    const int r = g->currentRow(), c = g->currentColumn();
    if (r < 0) return true;
    switch (TastoDellaCella(*k)) {
      case TastoCella::Escludi:
        if (c > 0) CambiaStatoValore(r, c - 1, Rifiuta);
        break;
      case TastoCella::Consenti:
        if (c > 0) CambiaStatoValore(r, c - 1, Consenti);
        break;
      case TastoCella::Recupero:
        if (c > 0) CambiaStatoValore(r, c - 1, Commuta);
        break;
      case TastoCella::Altro:
        break;
    }
    // Every key moves one value right and writes the row.
    if (c < 7) g->setCurrentCell(r, c + 1);
    emit Cambiato();
    return true;
  }
  auto* m = o == g->viewport() ? dynamic_cast<QMouseEvent*>(e) : nullptr;
  if (!m) return QWidget::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
      const QModelIndex prima = g->currentIndex();
      if (!CellaSottoIlPuntatore(g, *m)) return true;
      const int r = g->currentRow(), c = g->currentColumn();
      if (r != ultimaRiga_) {
        ultimaRiga_ = r;
        emit RigaCambiata(r);
      }
      const bool sinistro = m->buttons() & Qt::LeftButton, destro = m->buttons() & Qt::RightButton;
      if (c < 1) return true;
      if ((e->type() == QEvent::MouseButtonPress && destro) ||
          (e->type() == QEvent::MouseMove && (sinistro || destro) &&
           (trascinato_ || g->currentIndex() != prima))) {
        // Dragging paints every cell passed.
        trascinato_ = true;
        TogliLivelloValore(r, c - 1);
        ImpostaMarca(r, c - 1, sinistro ? 1 : 0);
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // A drag ends without toggling the cell under the mouse; a plain left click toggles.
      if (trascinato_) {
        trascinato_ = false;
        emit Cambiato();
      } else if (m->button() == Qt::LeftButton && g->currentColumn() > 0) {
        Clic(g->currentRow(), g->currentColumn() - 1);
      }
      return true;
    }
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return QWidget::eventFilter(o, e);
  }
}

}  // namespace zef
