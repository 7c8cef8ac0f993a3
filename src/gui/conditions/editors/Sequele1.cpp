#include "gui/conditions/editors/Sequele1.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/conditions/core/CondizioniInGioco.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/state/Stato.h"
#include "gui/conditions/ApriCondizione.h"

namespace zef {

namespace {

constexpr int kCodiceFinestra = 14;
constexpr int kPosizione = 3;
constexpr int kColonnaAttiva = 8;

// Windows colour values are 0x00BBGGRR.
QColor DaBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
const QColor kStriscia[2] = {DaBgr(0xC0C0FF), DaBgr(0xC0E0FF)};

ModelloEditor::Opzioni OpzioniSequele1() {
  ModelloEditor::Opzioni o;
  o.modo = ModelloEditor::Modo::SulPosto;
  o.segna = ModelloEditor::Segna::SeCambiato;
  o.codiceFinestra = kCodiceFinestra;
  o.posizione = kPosizione;
  o.parte = [](const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) {
    CopiaCondizioni(da, a, CondizioniSequele1());
  };
  return o;
}

FinestraSequenze::Misure MisureSequele1() {
  FinestraSequenze::Misure m;
  m.larghezza = 15960;
  m.altezzaMinima = 10740;
  m.altezzaPannello = 0;
  m.altezzaSenzaPannello = 7450;
  m.contestoAiuto = 2539;
  return m;
}

QString Titolo() {
  QString t = QStringLiteral("Condizioni") + QString(11, QLatin1Char(' '));
  for (int v = 0; v <= 6; ++v) {
    if (v > 0) t += QString(8, QLatin1Char(' '));
    t += QString::number(v);
  }
  return t + QString(34, QLatin1Char(' '));
}

}  // namespace

Sequele1::Sequele1(Stato& s, QWidget* parent)
    : FinestraSequenze(s, OpzioniSequele1(), MisureSequele1(), Qt::Vertical, parent) {
  setObjectName(QStringLiteral("Sequele1"));
  setWindowTitle(Titolo());
  ImpostazioneCondizioni& imp = Modello().Lavoro();

  // Opening: the empty conditions are switched on.
  for (int r = 1; r <= kRigheSequele1; ++r) {
    const int c = CondizioneDaRiga(r);
    if (!ConValori(imp, c)) imp.CondizioneAttiva[static_cast<size_t>(c)] = 1;
    CopiaAttivazione_[static_cast<size_t>(r)] = imp.CondizioneAttiva[static_cast<size_t>(c)];
  }

  auto* area = new QWidget(this);
  area->setObjectName(QStringLiteral("AreaCondizioni"));
  MSFlFines2_ = new GrigliaCondizione(kRigheSequele1, 9, area);
  MSFlFines2_->setObjectName(QStringLiteral("MSFlFines2"));
  MSFlFines2_->LarghezzaColonna(0, 1500);
  for (int k = 1; k <= 7; ++k) MSFlFines2_->LarghezzaColonna(k, 400);
  MSFlFines2_->LarghezzaColonna(kColonnaAttiva, 1000);
  MSFlFines2_->AltezzaRighe(360);
  MSFlFines2_->AdattaAlleCelle();
  MSFlFines2_->move(Pixel(120), Pixel(120));
  for (int r = 0; r < kRigheSequele1; ++r) {
    MSFlFines2_->Testo(r, 0, QString::fromLatin1(EtichettaRigaSequele1(r + 1)));
    MSFlFines2_->Testo(r, kColonnaAttiva, QStringLiteral("Attivo"));
    for (int v = 0; v <= 6; ++v) MSFlFines2_->Testo(r, v + 1, QStringLiteral(" %1").arg(v));
  }
  QWidget* caselle = editori::ContenitoreCaselle(area, {kStriscia[0], kStriscia[1]});
  caselle->setGeometry(Pixel(5520), 0, Pixel(600 * 6 + 670) + 4,
                       Pixel(120 + 360 * kRigheSequele1) + 4);
  for (int n = 1; n <= kRigheSequele1; ++n)
    for (int i = 0; i <= 6; ++i) {
      QComboBox* cb = NuovoCombLivello(caselle, kStriscia[n % 2 == 1 ? 1 : 0],
                                       QStringLiteral("CombRec%1_%2").arg(n).arg(i));
      cb->move(Pixel(600 * i), Pixel(120 + 360 * (n - 1)) + 1);
      connect(cb, &QComboBox::activated, this, [this, n, i] { CombRec_Click(n, i); });
      CombRec_[static_cast<size_t>(n)][static_cast<size_t>(i)] = cb;
    }
  area->setFixedSize(Pixel(5520 + 600 * 6 + 670) + 4, Pixel(120 + 360 * kRigheSequele1) + 4);

  RiempiGriglie();
  for (int r = 1; r <= kRigheSequele1; ++r) {
    if (imp.CondizioneAttiva[static_cast<size_t>(CondizioneDaRiga(r))] == 1) {
      MSFlFines2_->Sfondo(r - 1, kColonnaAttiva, editori::Grigio());
      MSFlFines2_->Testo(r - 1, kColonnaAttiva, QStringLiteral("Attivo"));
    } else {
      MSFlFines2_->Testo(r - 1, kColonnaAttiva, QStringLiteral("Disattivo"));
    }
  }
  MSFlFines2_->Corrente(0, 1);

  // The right column: the statistics panel, the progress frame and the buttons.
  Pannello()->misura = [this](const Estrazione& e) {
    return misura_ ? (*misura_)(CondizioneDaRiga(MSFlFines2_->Riga() + 1), InEsame(e.numeri)) : -1;
  };
  Pannello()->distribuzione = [this](int v) -> std::optional<std::int64_t> {
    return ColonneConValore(stato().distribuzioni, CondizioneDaRiga(MSFlFines2_->Riga() + 1), v);
  };
  auto* destra = new QVBoxLayout;
  destra->addWidget(Pannello(), 1);
  destra->addStretch();
  auto* riga = new QHBoxLayout;
  riga->addWidget(FramSviluppo());
  riga->addStretch();
  riga->addWidget(ImageHelp(), 0, Qt::AlignBottom);
  destra->addLayout(riga);
  auto* pulsanti = new QGridLayout;
  pulsanti->addWidget(
      NuovoPulsante(2, QStringLiteral(" Statistiche sulle colonne vincenti "), this), 0, 0, 1, 2);
  pulsanti->addWidget(
      NuovoPulsante(6, QStringLiteral("  Impostazione di ricerca dell'archivio  "), this), 1, 0, 1,
      2);
  pulsanti->addWidget(NuovoPulsante(0, QStringLiteral("Annulla"), this), 2, 0);
  pulsanti->addWidget(NuovoPulsante(1, QStringLiteral("OK"), this), 2, 1);
  destra->addLayout(pulsanti);
  auto* tutto = new QHBoxLayout(this);
  tutto->setContentsMargins(0, 0, 8, 8);
  tutto->addWidget(area, 0, Qt::AlignTop);
  tutto->addLayout(destra, 1);
  CollegaAnnulla(Cancella(0));
  CollegaOk(Cancella(1));
  ControlloRecuperi = [this] { return ControllaRecuperi(); };

  connect(MSFlFines2_, &GrigliaCondizione::Tasto, this, &Sequele1::MSFlFines2_KeyPress);
  connect(MSFlFines2_, &GrigliaCondizione::Clic, this, [this] { MSFlFines2_Click(); });
  connect(MSFlFines2_, &GrigliaCondizione::Movimento, this, &Sequele1::MSFlFines2_MouseMove);
  connect(MSFlFines2_, &GrigliaCondizione::Fuoco, this, [this] { DopoModifica(); });
  connect(MSFlFines2_, &QTableWidget::currentCellChanged, this,
          [this] { MSFlFines2_RowColChange(); });

  // The panel stands beside the level lists; our grids' fonts make it wider than the design's.
  // On a screen narrower than that its grid gives up the width it lacks and scrolls sideways.
  const int piena = std::max(width(), area->width() + Pannello()->sizeHint().width() + 16);
  Pannello()->Griglia()->setMinimumWidth(0);
  setMinimumWidth(0);
  setMaximumWidth(piena);
  // The minimum set above holds instead of the layout's: as low as the layout allows, no lower.
  layout()->activate();
  setMinimumHeight(std::max(minimumHeight(), layout()->totalMinimumSize().height()));
  resize(piena, minimumHeight());
  ConcludiApertura();
}

int Sequele1::Marca(int c, int v) {
  return stato().condizioni.ValoriCondizione[static_cast<size_t>(c)][static_cast<size_t>(v)];
}

void Sequele1::ImpostaMarca(int c, int v, int m) {
  Modello().Lavoro().ValoriCondizione[static_cast<size_t>(c)][static_cast<size_t>(v)] =
      static_cast<uint8_t>(m);
}

void Sequele1::RiempiGriglie() {
  const ImpostazioneCondizioni& imp = stato().condizioni;
  for (int r = 0; r < kRigheSequele1; ++r) MSFlFines2_->Sfondo(r, 0, kStriscia[r % 2]);
  for (int n = 1; n <= kRigheSequele1; ++n) {
    const auto c = static_cast<size_t>(CondizioneDaRiga(n));
    for (int v = 0; v <= 6; ++v) {
      MSFlFines2_->Marca(n - 1, v + 1, imp.ValoriCondizione[c][static_cast<size_t>(v)]);
      const int lv = imp.LivelliRecupero[c][static_cast<size_t>(v)];
      if (lv >= 0 && lv <= 40)
        CombRec_[static_cast<size_t>(n)][static_cast<size_t>(v)]->setCurrentIndex(lv);
    }
  }
  MSFlFines2_->Corrente(0, 1);
  MSFlFines2_->setShowGrid(true);
}

void Sequele1::AzzeraLivelloCella(int v, int c) {
  if (Marca(c, v) != 2) return;
  const int n = MSFlFines2_->Riga() + 1;
  if (n >= 1 && n <= kRigheSequele1)
    CombRec_[static_cast<size_t>(n)][static_cast<size_t>(v)]->setCurrentIndex(0);
  Modello().Lavoro().LivelliRecupero[static_cast<size_t>(c)][static_cast<size_t>(v)] = 0;
}

void Sequele1::CambiaStatoValore() {
  const int r = MSFlFines2_->Riga(), k = MSFlFines2_->Colonna();
  if (k <= 0 || r < 0) return;
  Modello().Modifica();
  const int n = r + 1;
  if (k == kColonnaAttiva) {
    uint8_t& a = CopiaAttivazione_[static_cast<size_t>(n)];
    a = a == 1 ? 0 : 1;
    MSFlFines2_->Sfondo(r, k, a == 1 ? editori::Grigio() : QColor());
    MSFlFines2_->Testo(r, k, a == 1 ? QStringLiteral("Attiva") : QStringLiteral("Disattiva"));
    return;
  }
  const int v = k - 1, c = CondizioneDaRiga(n);
  // A forced state is written before the level is looked at: a recovery cell keeps its level.
  if (ModoAzione_ == 1) ImpostaMarca(c, v, 0);
  if (ModoAzione_ == 3) ImpostaMarca(c, v, 1);
  AzzeraLivelloCella(v, c);
  ImpostaMarca(c, v, MarcaDopoAzione(Marca(c, v), 0));
  MSFlFines2_->Marca(r, k, Marca(c, v));
}

void Sequele1::MSFlFines2_KeyPress(int, int modo) {
  if (modo >= 0) {
    ModoAzione_ = modo;
    CambiaStatoValore();
  }
  DopoModifica();
  if (MSFlFines2_->Colonna() < 7)
    MSFlFines2_->Corrente(MSFlFines2_->Riga(), MSFlFines2_->Colonna() + 1);
}

void Sequele1::MSFlFines2_Click() {
  if (MSFlFines2_->Colonna() == 0) return;
  if (ClicCheCambia(ModoAzione_)) CambiaStatoValore();
  DopoModifica();
}

void Sequele1::MSFlFines2_MouseMove(int pulsante) {
  const int k = MSFlFines2_->Colonna(), r = MSFlFines2_->Riga();
  if (k < 1 || k > 7 || r < 0 || pulsante == 0) {
    if (Modello().Modificato()) DopoModifica();
    ModoAzione_ = 0;
    return;
  }
  const int v = k - 1, c = CondizioneDaRiga(r + 1);
  const int nuova = pulsante == 1 ? 1 : 0;
  if (Marca(c, v) == nuova) return;
  ModoAzione_ = 10;
  AzzeraLivelloCella(v, c);
  ImpostaMarca(c, v, nuova);
  MSFlFines2_->Marca(r, k, nuova);
  Modello().Modifica();
}

void Sequele1::MSFlFines2_RowColChange() {
  const int r = MSFlFines2_->Riga();
  if (r < 0 || r == UltimaRigaValori_) return;
  UltimaRigaValori_ = r;
  AggiornaStatistiche();
}

void Sequele1::CombRec_Click(int n, int indice) {
  const int c = CondizioneDaRiga(n);
  const int p = CombRec_[static_cast<size_t>(n)][static_cast<size_t>(indice)]->currentIndex();
  int32_t& livello =
      stato().condizioni.LivelliRecupero[static_cast<size_t>(c)][static_cast<size_t>(indice)];
  if (p != livello && p >= 0) livello = p;
  // Row n becomes the current row, and with it the row of the statistics.
  MSFlFines2_->Corrente(n - 1, indice + 1);
  ImpostaMarca(c, indice, p < 1 ? 0 : 2);
  MSFlFines2_->Marca(n - 1, indice + 1, p < 1 ? 0 : 2);
  Modello().Modifica();
  DopoModifica();
}

void Sequele1::CommittaAttivazione() {
  ImpostazioneCondizioni& imp = Modello().Lavoro();
  for (int r = 1; r <= kRigheSequele1; ++r) {
    const int c = CondizioneDaRiga(r);
    imp.CondizioneAttiva[static_cast<size_t>(c)] = CopiaAttivazione_[static_cast<size_t>(r)];
    if (!ConValori(imp, c)) imp.CondizioneAttiva[static_cast<size_t>(c)] = 0;
  }
}

void Sequele1::DopoModifica() {
  if (!Ricalcola([this] { CommittaAttivazione(); })) return;
  ScegliCondizioneCorrente(stato(), MSFlFines2_->Riga() + 1);
  Pannello()->MostraDistribuzioneSistema();
}

bool Sequele1::ControllaRecuperi() {
  Stato& s = stato();
  const auto condizioni = CondizioniSequele1();
  if (auto c = ChiediRecuperiSenzaLivello(s, s.condizioni, condizioni)) {
    const auto riga =
        std::find(condizioni.begin(), condizioni.end(), c->condizione) - condizioni.begin();
    CombRec_[static_cast<size_t>(riga + 1)][static_cast<size_t>(c->valore)]->setFocus();
    return false;
  }
  CommittaAttivazione();
  PuliziaConferma(Modello().Lavoro(), condizioni, 0, 6);
  return true;
}

void Sequele1::PreparaStatistiche() {
  const int r = std::max(0, MSFlFines2_->Riga());
  Pannello()->ImpostaTitolo(MSFlFines2_->Testo(r, 0));
  ScegliCondizioneCorrente(stato(), r + 1);
  misura_.emplace(stato().pronostico.StatoNumeri, stato().gioco.NumeriGioco);
}

void ApriSequele1(Stato& s, QWidget* parent) {
  Sequele1 w(s, parent);
  w.exec();
  CursoreSuSviluppa();
}

}  // namespace zef
