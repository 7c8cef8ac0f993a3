#include "gui/printing/slips/ImmaginiCedolina.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>

#include "core/state/Stato.h"
#include "gui/platform/Twip.h"
#include "gui/printing/preview/PerAnteprima.h"
#include "gui/printing/preview/RenderPagina.h"
#include "gui/printing/preview/StampanteComandi.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {}  // namespace

ImmaginiCedolina::ImmaginiCedolina(Stato& stato, QWidget* finestra, QWidget* ricevuta,
                                   LimitiImmagine limiti, int centroX, int alto, int lunghezzaTesto)
    : QObject(finestra), stato_(stato), limiti_(limiti), centroX_(centroX), alto_(alto) {
  CombFoto = new QComboBox(finestra);
  CombFoto->setObjectName(QStringLiteral("CombFoto"));
  connect(CombFoto, &QComboBox::activated, this, [this](int i) {
    Mostra(i);
    emit ImmagineScelta(ImmagineCorrente);
  });
  List3 = new QListWidget(finestra);
  List3->setObjectName(QStringLiteral("List3"));
  List3->setFrameShape(QFrame::NoFrame);
  List3->setStyleSheet(QStringLiteral("QListWidget { background: #FFFFC0; }"));
  List3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One line high: a sideways bar would take the whole line and hide the category.
  List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List3->installEventFilter(this);
  List3->viewport()->installEventFilter(this);
  ImagCheVoglio = new QLabel(ricevuta);
  ImagCheVoglio->setObjectName(QStringLiteral("ImagCheVoglio"));
  ImagCheVoglio->setScaledContents(true);
  TexScritta = new QLineEdit(ricevuta);
  TexScritta->setObjectName(QStringLiteral("TexScritta"));
  TexScritta->setAlignment(Qt::AlignCenter);
  TexScritta->setMaxLength(lunghezzaTesto);
  TexScritta->installEventFilter(this);
}

void ImmaginiCedolina::ElencaCategorie() {
  for (const char* c : kCategorieImmagini) List3->addItem(QString::fromUtf8(c));
  // One line high: the arrows of its scroll bar step through the categories.
  List3->setFixedHeight(List3->sizeHintForRow(0));
  categoria = LeggiFileCartella(stato_);
  // With no category chosen yet and no picture of its own in "immagini", the first category is
  // the one in use: the box shows it, so its pictures are the ones shown.
  if (categoria.empty() && zef::ElencaImmagini(stato_, categoria).empty())
    categoria = kCategorieImmagini[0];
  if (categoria.empty()) return;
  const auto t = List3->findItems(QString::fromStdString(categoria), Qt::MatchExactly);
  if (!t.isEmpty()) List3->setCurrentItem(t.front());
}

void ImmaginiCedolina::LeggiImposta(bool nuova) {
  if (nuova) {
    for (auto& n : imposta.NomiImmagini) n.clear();
    for (auto& t : imposta.TestiImmagini) t.clear();
  }
  LeggiImpostaCartella(stato_, categoria, imposta);
  const auto lunghezza = static_cast<std::size_t>(TexScritta->maxLength());
  for (auto& t : imposta.TestiImmagini)
    if (t.size() > lunghezza) t.resize(lunghezza);
}

void ImmaginiCedolina::ElencaImmagini() {
  const std::vector<std::string> nomi = zef::ElencaImmagini(stato_, categoria);
  for (auto& n : imposta.NomiImmagini) n.clear();
  CombFoto->clear();
  for (std::size_t k = 0; k < nomi.size() && k < imposta.NomiImmagini.size(); ++k) {
    CombFoto->addItem(QString::number(k));
    imposta.NomiImmagini[k] = nomi[k];
  }
  if (CombFoto->count() == 0) CombFoto->addItem(QStringLiteral("0"));
  Mostra(0);
}

void ImmaginiCedolina::Mostra(int i) {
  if (i < 0 || i >= CombFoto->count()) i = 0;
  CombFoto->setCurrentIndex(i);
  ImmagineCorrente = std::clamp(i, 0, kSlotImmagini - 1);
  MostraImmagine();
}

void ImmaginiCedolina::MostraImmagine() {
  const auto i = static_cast<std::size_t>(ImmagineCorrente);
  TexScritta->setText(QString::fromStdString(imposta.TestiImmagini[i]));
  const std::string& nome = imposta.NomiImmagini[i];
  if (nome.empty()) return;
  QImageReader lettore(QString::fromStdString(
      stato_.dati.Percorso(CartellaCategoria(categoria) + "/" + nome).string()));
  lettore.setAllocationLimit(64);  // MB: a damaged header must not ask for gigabytes
  const QImage img = lettore.read();
  if (img.isNull()) return;  // the previous picture stays
  const Misura2D m = AdattaImmagine({static_cast<std::int64_t>(img.width()) * kTwipPerPixel,
                                     static_cast<std::int64_t>(img.height()) * kTwipPerPixel},
                                    limiti_);
  ImagCheVoglio->setPixmap(QPixmap::fromImage(img));
  ImagCheVoglio->setGeometry(Pixel(static_cast<int>(centroX_ - m.larghezza / 2)), Pixel(alto_),
                             Pixel(static_cast<int>(m.larghezza)),
                             Pixel(static_cast<int>(m.altezza)));
  ImagCheVoglio->show();
}

void ImmaginiCedolina::Salva() {
  ScriviImpostaCartella(stato_, categoria, imposta);
  ScriviFileCartella(stato_, categoria);
}

void ImmaginiCedolina::PrendiCategoriaSelezionata() {
  if (!List3->currentItem()) return;
  categoria = List3->currentItem()->text().toStdString();
  LeggiImposta(true);
}

bool ImmaginiCedolina::eventFilter(QObject* o, QEvent* e) {
  if ((o == List3 && e->type() == QEvent::KeyRelease) ||
      (o == List3->viewport() && e->type() == QEvent::MouseButtonRelease))
    QMetaObject::invokeMethod(this, &ImmaginiCedolina::CategoriaRilasciata, Qt::QueuedConnection);
  if (o == TexScritta && e->type() == QEvent::FocusOut)
    imposta.TestiImmagini[static_cast<std::size_t>(ImmagineCorrente)] =
        TexScritta->text().trimmed().toStdString();
  return QObject::eventFilter(o, e);
}

QFont FontCedolina(const char* nome, double punti, bool grassetto) {
  QFont f(FontSostitutivo(nome));
  f.setPointSizeF(punti);
  f.setBold(grassetto);
  return f;
}

void ColoreTestoCedolina(QWidget* w, std::uint32_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, ColoreBgr(bgr));
  p.setColor(QPalette::Text, ColoreBgr(bgr));
  w->setPalette(p);
}

void ColoreSfondoCedolina(QWidget* w, std::uint32_t bgr) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ColoreBgr(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QTableWidget* TavolozzaColori(QWidget* genitore,
                              const std::array<std::array<std::uint32_t, 5>, 8>& colori) {
  auto* t = GrigliaElenco(
      genitore, {.nome = QStringLiteral("MSFlexColore"), .righe = 8, .colonne = 5, .barre = false});
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c < 5; ++c) t->setColumnWidth(c, Pixel(300));
  for (int r = 0; r < 8; ++r) {
    t->setRowHeight(r, Pixel(340));
    for (int c = 0; c < 5; ++c) {
      auto* cella = new QTableWidgetItem;
      cella->setBackground(
          ColoreBgr(colori[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      t->setItem(r, c, cella);
    }
  }
  return t;
}

bool StampaRicevuta(Stato& s, QWidget& finestra, float x, float y, bool anteprima,
                    const std::function<void(bool visibili)>& comandi, QWidget* ricevuta) {
  StampanteComandi stampante(s, &finestra);
  if (!stampante.Pronta()) return false;
  ZadaRodez& z = stampante.cEasy();
  z.Anteprima(anteprima);
  s.stampa.corsa.SistemaInStampa = "In Stampa";
  // The picture shows the receipt, not the text caret of the box that has the focus.
  QPointer<QWidget> fuoco = QApplication::focusWidget();
  if (fuoco && finestra.isAncestorOf(fuoco))
    fuoco->clearFocus();
  else
    fuoco = nullptr;
  comandi(false);
  QApplication::processEvents();
  z.PrintPicture(x, y, CatturaForm(ricevuta ? *ricevuta : finestra), 0, 0);
  z.EndDoc();
  s.stampa.corsa.SistemaInStampa.clear();
  comandi(true);
  if (fuoco) fuoco->setFocus();
  return stampante.Stampata();
}

}  // namespace zef::gui
