#include "gui/conditions/editors/EditorSchemi.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/CondizioniInGioco.h"
#include "core/conditions/core/ContaCondizioni.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

const QColor kStriscia[2] = {QColor(255, 224, 192), QColor(255, 192, 192)};
constexpr int kAttiva = 7;

ModelloEditor::Opzioni OpzioniSchemi(const EditorSchemi::Descrizione& d) {
  ModelloEditor::Opzioni o;
  o.modo = ModelloEditor::Modo::CopiaDiLavoro;
  o.segna = ModelloEditor::Segna::Sempre;
  o.codiceFinestra = d.codiceFinestra;
  o.posizione = d.posizione;
  const TipoSchemi t = d.tipo;
  o.parte = [t](const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) {
    CopiaSchemi(da, a, t);
  };
  o.dopoCommit = [t](ImpostazioneCondizioni& condivisa) { SpegniSchemiVuoti(condivisa, t); };
  return o;
}

QString TestoCella(TipoSchemi t, int codice) {
  switch (codice) {
    case 0:
      return QStringLiteral("D");
    case 1:
      return QStringLiteral("P");
    case 2:
      return t == TipoSchemi::Sequele ? QStringLiteral("PD") : QString();
    default:
      return QString();
  }
}

}  // namespace

EditorSchemi::EditorSchemi(Stato& s, const Descrizione& d, QWidget* parent)
    : FinestraSequenze(s, OpzioniSchemi(d), d.misure, Qt::Horizontal, parent), d_(d) {
  setObjectName(QString::fromLatin1(d.nome));
  setWindowTitle(QString::fromLatin1(d.titolo));

  // Opening: the empty conditions switched on, in the shared setting and in the copy.
  for (int k = 1; k <= 11; ++k)
    if (SchemaVuoto(s.condizioni, d_.tipo, k)) {
      const auto c = static_cast<size_t>(CondizioneSchema(d_.tipo, k));
      ImpostaCondizioneAttiva(s, static_cast<int>(c), 1);
      Copia().CondizioneAttiva[c] = 1;
    }

  auto* area = new QWidget(this);
  const int alto = 20;
  auto* intestazione =
      new QLabel(QStringLiteral("        1         2        3        4        5        6 "), area);
  intestazione->setObjectName(QStringLiteral("Label1_0"));
  intestazione->move(Pixel(120) + Pixel(150), 3);
  MSFColFil_ = new GrigliaCondizione(11, 7, area);
  MSFColFil_->setObjectName(QStringLiteral("MSFColFil"));
  MSFColFil_->LarghezzaColonna(0, 150);
  for (int p = 1; p <= 6; ++p) MSFColFil_->LarghezzaColonna(p, 450);
  MSFColFil_->move(Pixel(120), alto);
  MSFColFilRis_ = new GrigliaCondizione(11, 8, area);
  MSFColFilRis_->setObjectName(QStringLiteral("MSFColFilRis"));
  for (int v = 0; v <= 6; ++v) MSFColFilRis_->LarghezzaColonna(v, 450);
  MSFColFilRis_->LarghezzaColonna(kAttiva, 700);
  MSFColFilRis_->move(Pixel(3100), alto);
  auto* livello = new QLabel(QStringLiteral("Livello -->    0          1           2            3  "
                                            "         4            5           6 "),
                             area);
  livello->setObjectName(QStringLiteral("Label1_1"));
  livello->move(Pixel(7050) - 58, 3);
  MSFlCancella_ = new GrigliaCondizione(11, 1, area);
  MSFlCancella_->setObjectName(QStringLiteral("MSFlCancella"));
  MSFlCancella_->LarghezzaColonna(0, 700);
  QFont piccolo = font();
  piccolo.setPointSizeF(7.5);
  MSFlCancella_->setFont(piccolo);
  MSFlCancella_->move(Pixel(11420), alto);
  for (GrigliaCondizione* g : {MSFColFil_, MSFColFilRis_, MSFlCancella_}) {
    g->SfondoGriglia(palette().color(QPalette::Button));
    g->AltezzaRighe(360);
    g->AdattaAlleCelle();
  }
  for (int r = 0; r < 11; ++r) {
    MSFlCancella_->Testo(r, 0, QStringLiteral("<--Canc."));
    MSFlCancella_->Sfondo(r, 0, kStriscia[r % 2]);
    MSFColFil_->Sfondo(r, 0, kStriscia[r % 2]);
    for (int v = 0; v <= 6; ++v) MSFColFilRis_->Testo(r, v, QStringLiteral(" %1").arg(v));
    MSFColFilRis_->Testo(r, kAttiva, QStringLiteral("Attiva"));
  }
  QWidget* caselle = editori::ContenitoreCaselle(area, {kStriscia[0], kStriscia[1]});
  for (int k = 1; k <= 11; ++k)
    for (int v = 0; v <= 6; ++v) {
      QComboBox* cb = NuovoCombLivello(caselle, kStriscia[k % 2 == 1 ? 0 : 1],
                                       QStringLiteral("CombRec%1_%2").arg(k).arg(v));
      cb->move(Pixel(7050 + 600 * v), alto + Pixel(360 * (k - 1)) + 2);
      connect(cb, &QComboBox::activated, this, [this, k, v] { CombRec_Click(k, v); });
      CombRec_[static_cast<size_t>(k)][static_cast<size_t>(v)] = cb;
    }
  editori::RaccogliCaselle(caselle);
  area->setFixedSize(Pixel(12200), alto + Pixel(360 * 11) + 6);
  RiempiGriglie();
  MSFlCancella_->Corrente(0, 0);
  MSFColFil_->Corrente(0, 1);
  MSFColFilRis_->Corrente(0, 0);

  Pannello()->misura = [this](const Estrazione& e) {
    return MisuraSchema(Copia(), d_.tipo, RigaCorrente_ + 1, InEsame(e.numeri));
  };
  Pannello()->distribuzione = [this](int v) -> std::optional<std::int64_t> {
    return ColonneConValore(stato().distribuzioni, CondizioneSchema(d_.tipo, RigaCorrente_ + 1), v);
  };
  LabSeg_ = new QLabel(this);
  LabSeg_->setObjectName(QStringLiteral("LabSeg"));
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(NuovoPulsante(2, QStringLiteral(" Analisi statistica "), this));
  pulsanti->addWidget(
      NuovoPulsante(6, QStringLiteral("  Impostazione di ricerca dell'archivio  "), this));
  pulsanti->addWidget(LabSeg_);
  pulsanti->addStretch();
  pulsanti->addWidget(FramSviluppo());
  pulsanti->addWidget(ImageHelp());
  pulsanti->addWidget(NuovoPulsante(0, QString::fromLatin1(d.annulla), this));
  pulsanti->addWidget(NuovoPulsante(1, QStringLiteral("OK"), this));
  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(4, 6, 6, 6);
  tutto->addWidget(area);
  tutto->addLayout(pulsanti);
  tutto->addWidget(Pannello(), 1);
  tutto->addStretch();
  CollegaAnnulla(Cancella(0));
  CollegaOk(Cancella(1));
  ControlloRecuperi = [this] { return ControllaRecuperi(); };

  connect(MSFColFil_, &GrigliaCondizione::Tasto, this, &EditorSchemi::MSFColFil_KeyPress);
  connect(MSFColFil_, &GrigliaCondizione::Clic, this, &EditorSchemi::MSFColFil_Click);
  connect(MSFColFil_, &GrigliaCondizione::Movimento, this, [this] { MSFColFil_->setFocus(); });
  connect(MSFColFil_, &QTableWidget::currentCellChanged, this, [this] {
    if (InAggiornamento_ || MSFColFil_->Riga() < 0 || MSFColFil_->Riga() == RigaCorrente_) return;
    RigaCorrente_ = MSFColFil_->Riga();
    DopoModifica();
  });
  connect(MSFColFil_, &GrigliaCondizione::Fuoco, this, [this] {
    RigaCorrente_ = std::max(0, MSFColFil_->Riga());
    DopoModifica();
  });
  connect(MSFColFilRis_, &GrigliaCondizione::Tasto, this, &EditorSchemi::MSFColFilRis_KeyPress);
  connect(MSFColFilRis_, &GrigliaCondizione::Clic, this, [this] { MSFColFilRis_Click(); });
  connect(MSFColFilRis_, &GrigliaCondizione::Movimento, this,
          &EditorSchemi::MSFColFilRis_MouseMove);
  connect(MSFColFilRis_, &QTableWidget::currentCellChanged, this, [this] {
    const int r = MSFColFilRis_->Riga();
    if (InAggiornamento_ || r < 0 || r == UltimaRigaValori_) return;
    UltimaRigaValori_ = r;
    RigaCorrente_ = r;
    DopoModifica();
  });
  connect(MSFColFilRis_, &GrigliaCondizione::Fuoco, this, [this] {
    RigaCorrente_ = std::max(0, MSFColFilRis_->Riga());
    DopoModifica();
  });
  connect(MSFlCancella_, &GrigliaCondizione::Clic, this,
          [this] { MSFlCancella_Click(MSFlCancella_->Riga()); });

  resize(width(), minimumHeight());
  ConcludiApertura();
}

uint8_t& EditorSchemi::Valore(int k, int v) {
  return Copia()
      .ValoriCondizione[static_cast<size_t>(CondizioneSchema(d_.tipo, k))][static_cast<size_t>(v)];
}

int32_t& EditorSchemi::Livello(int k, int v) {
  return Copia()
      .LivelliRecupero[static_cast<size_t>(CondizioneSchema(d_.tipo, k))][static_cast<size_t>(v)];
}

uint8_t& EditorSchemi::Attivazione(int k) {
  return Copia().CondizioneAttiva[static_cast<size_t>(CondizioneSchema(d_.tipo, k))];
}

void EditorSchemi::MostraCella(int k, int p) {
  const int codice = RigaSchema(Copia(), d_.tipo, k)[static_cast<size_t>(p)];
  if (codice <= (d_.tipo == TipoSchemi::Sequele ? 3 : 2))
    MSFColFil_->Testo(k - 1, p, TestoCella(d_.tipo, codice));
}

void EditorSchemi::RiempiGriglie() {
  InAggiornamento_ = true;
  for (int k = 1; k <= 11; ++k) {
    const bool attiva = Attivazione(k) == 1;
    MSFColFilRis_->Sfondo(k - 1, kAttiva, attiva ? editori::Grigio() : QColor());
    MSFColFilRis_->Testo(k - 1, kAttiva,
                         attiva ? QStringLiteral("Attiva") : QStringLiteral("Disattiva"));
    for (int v = 0; v <= 6; ++v) {
      const int m = Valore(k, v);
      MSFColFilRis_->Sfondo(k - 1, v, editori::ColoreMarca(m, QColor()));
      CombRec_[static_cast<size_t>(k)][static_cast<size_t>(v)]->setCurrentIndex(
          std::clamp(Livello(k, v), 0, 40));
    }
    for (int p = 1; p <= 6; ++p) MostraCella(k, p);
  }
  InAggiornamento_ = false;
}

void EditorSchemi::CambiaSegno() {
  const int r = MSFColFil_->Riga(), p = MSFColFil_->Colonna();
  if (r < 0 || p < 1 || p > 6) return;
  const int k = r + 1;
  auto& riga = RigaSchema(Copia(), d_.tipo, k);
  if (d_.tipo == TipoSchemi::PariDispari) {
    Modello().Modifica();
    riga[static_cast<size_t>(p)] =
        static_cast<uint8_t>(SegnoSchemaDopoAzione(riga[static_cast<size_t>(p)], ModoAzione_));
  } else {
    const EsitoSequela e = CambiaSegnoSequela(riga, p, ModoAzione_);
    if (e == EsitoSequela::Rifiutata) {
      Avviso a;
      a.codice = 113;
      a.titolo = "Informazione";
      a.righe = {std::string(" "), std::string("Le Sequele vanno inserite"),
                 std::string("progressivamente incominciando dalla"),
                 std::string("prima casella a sinistra:")};
      MostraAvviso(stato(), a);
      return;
    }
    Modello().Modifica();
  }
  MostraCella(k, p);
}

void EditorSchemi::AzzeraLivelloCella(int c, int k) {
  if (c < 0 || c > 6 || k < 1 || k > 11) return;
  InAggiornamento_ = true;
  if (Valore(k, c) == 2) {
    CombRec_[static_cast<size_t>(k)][static_cast<size_t>(c)]->setCurrentIndex(0);
    Livello(k, c) = 0;
  }
  InAggiornamento_ = false;
}

void EditorSchemi::CambiaStatoValore() {
  const int r = MSFColFilRis_->Riga(), c = MSFColFilRis_->Colonna();
  if (r < 0 || c < 0) return;
  const int k = r + 1;
  // The patterns drop the level of a recovery value first; the sequele only on a plain toggle.
  if (d_.tipo == TipoSchemi::PariDispari) AzzeraLivelloCella(c, k);
  Modello().Modifica();
  if (c == kAttiva) {
    uint8_t& a = Attivazione(k);
    a = a == 1 ? 0 : 1;
    MSFColFilRis_->Sfondo(r, c, a == 1 ? editori::Grigio() : QColor());
    MSFColFilRis_->Testo(r, c, a == 1 ? QStringLiteral("Attiva") : QStringLiteral("Disattiva"));
    return;
  }
  uint8_t& m = Valore(k, c);
  if (ModoAzione_ == 1) m = 0;
  if (ModoAzione_ == 3) m = 1;
  if (d_.tipo == TipoSchemi::Sequele) AzzeraLivelloCella(c, k);
  m = static_cast<uint8_t>(MarcaDopoAzione(m, 0));
  MSFColFilRis_->Marca(r, c, m);
}

void EditorSchemi::MSFColFil_KeyPress(int ascii, int) {
  const bool sequele = d_.tipo == TipoSchemi::Sequele;
  int modo = -1;
  bool azione = true;
  switch (ascii) {
    case 8:
    case 'C':
    case 'c':
      modo = sequele ? 4 : 3;
      break;
    case 'D':
    case 'd':
      modo = 2;
      break;
    case 'P':
    case 'p':
      modo = 1;
      break;
    case 'T':
    case 't':
      if (sequele)
        modo = 3;
      else
        azione = false;
      break;
    case 'F':
    case 'f':
      break;
    default:
      azione = false;
      break;
  }
  if (azione) {
    if (modo >= 0) ModoAzione_ = modo;
    CambiaSegno();
  }
  if (MSFColFil_->Colonna() < 6)
    MSFColFil_->Corrente(MSFColFil_->Riga(), MSFColFil_->Colonna() + 1);
  RigaCorrente_ = std::max(0, MSFColFil_->Riga());
  DopoModifica();
  MSFColFil_->setFocus();
}

void EditorSchemi::MSFColFil_Click(int pulsante) {
  UltimoPulsante_ = pulsante;
  ModoAzione_ = UltimoPulsante_ > 1 ? (d_.tipo == TipoSchemi::Sequele ? 4 : 3) : 0;
  CambiaSegno();
  RigaCorrente_ = std::max(0, MSFColFil_->Riga());
  DopoModifica();
  MSFColFil_->setFocus();
}

void EditorSchemi::MSFColFilRis_KeyPress(int, int modo) {
  if (modo >= 0) {
    ModoAzione_ = modo;
    CambiaStatoValore();
  }
  if (MSFColFilRis_->Colonna() < kAttiva)
    MSFColFilRis_->Corrente(MSFColFilRis_->Riga(), MSFColFilRis_->Colonna() + 1);
  RigaCorrente_ = std::max(0, MSFColFilRis_->Riga());
  DopoModifica();
  MSFColFilRis_->setFocus();
}

void EditorSchemi::MSFColFilRis_Click() {
  if (ClicCheCambia(ModoAzione_)) {
    CambiaStatoValore();
    RigaCorrente_ = std::max(0, MSFColFilRis_->Riga());
  }
  DopoModifica();
}

void EditorSchemi::MSFColFilRis_MouseMove(int pulsante) {
  const int r = MSFColFilRis_->Riga(), c = MSFColFilRis_->Colonna();
  if (r < 0 || c < 0 || c == kAttiva || pulsante == 0) {
    ModoAzione_ = 0;
    return;
  }
  const int k = r + 1, nuova = pulsante == 1 ? 1 : 0;
  if (Valore(k, c) == nuova) return;
  ModoAzione_ = 10;
  AzzeraLivelloCella(c, k);
  Valore(k, c) = static_cast<uint8_t>(nuova);
  MSFColFilRis_->Marca(r, c, nuova);
  Modello().Modifica();
}

void EditorSchemi::CombRec_Click(int k, int indice) {
  if (InAggiornamento_) return;
  const int n = CombRec_[static_cast<size_t>(k)][static_cast<size_t>(indice)]->currentIndex();
  if (n >= 0) Livello(k, indice) = n;
  MSFColFilRis_->Corrente(k - 1, indice);
  Valore(k, indice) = n < 1 ? 0 : 2;
  MSFColFilRis_->Marca(k - 1, indice, n < 1 ? 0 : 2);
  RigaCorrente_ = k - 1;
  Modello().Modifica();
  DopoModifica();
}

void EditorSchemi::MSFlCancella_Click(int riga) {
  if (riga < 0 || riga > 10) return;
  const int k = riga + 1;
  for (int v = 0; v <= 6; ++v) {
    Valore(k, v) = 0;
    Livello(k, v) = 0;
  }
  auto& schema = RigaSchema(Copia(), d_.tipo, k);
  for (size_t p = 1; p <= 6; ++p) schema[p] = d_.tipo == TipoSchemi::Sequele ? 3 : 2;
  Attivazione(k) = 1;
  RiempiGriglie();
  RigaCorrente_ = riga;
  Modello().Modifica();
  DopoModifica();
}

void EditorSchemi::DopoModifica() {
  Ricalcola([this] {
    ControllaSchemi(Copia(), d_.tipo, false);
    RiempiGriglie();
  });
  AggiornaStatistiche();
}

bool EditorSchemi::ControllaRecuperi() {
  ImpostazioneCondizioni& c = Copia();
  const std::array<int, 11> condizioni = CondizioniSchemi(d_.tipo);
  if (auto x = ChiediRecuperiSenzaLivello(stato(), c, condizioni)) {
    const int k = Condizione(x->condizione).RigaSchema;
    CombRec_[static_cast<size_t>(k)][static_cast<size_t>(x->valore)]->setFocus();
    return false;
  }
  ControllaSchemi(c, d_.tipo, true);
  PuliziaConferma(c, condizioni, 0, 6);
  if (d_.tipo == TipoSchemi::Sequele) AggiornaLunghezzeSequele(c);
  return true;
}

void EditorSchemi::PreparaStatistiche() {
  const QString testo = QString::fromStdString(TestoSchema(Copia(), d_.tipo, RigaCorrente_ + 1));
  LabSeg_->setText(testo.trimmed());
  Pannello()->ImpostaTitolo(testo);
}

namespace {

EditorSchemi::Descrizione DescrizioneCondizTre() {
  FinestraSequenze::Misure m;
  m.larghezza = 12705;
  m.altezzaMinima = 6165;
  m.altezzaPannello = 9345;
  m.altezzaSenzaPannello = 5950;
  m.contestoAiuto = 2468;
  return {TipoSchemi::PariDispari, "Pari e dispari:", "CondizTre", 11, 51, m, "Annulla"};
}

EditorSchemi::Descrizione DescrizioneSequeleDue() {
  FinestraSequenze::Misure m;
  m.larghezza = 12840;
  m.altezzaMinima = 6015;
  m.altezzaPannello = 9450;
  m.altezzaSenzaPannello = 6015;
  m.contestoAiuto = 2067;
  return {TipoSchemi::Sequele, "Sequele pari dispari", "SequeleDue", 13, 43, m, " Annulla "};
}

}  // namespace

CondizTre::CondizTre(Stato& s, QWidget* parent) : EditorSchemi(s, DescrizioneCondizTre(), parent) {}

SequeleDue::SequeleDue(Stato& s, QWidget* parent)
    : EditorSchemi(s, DescrizioneSequeleDue(), parent) {}

}  // namespace zef
