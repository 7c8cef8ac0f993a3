#include "gui/conditions/editors/FinestraSequenze.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "core/development/SviluppoDaComando.h"
#include "core/state/Stato.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"

namespace zef {

namespace {

// The outer heights of the design include the caption and the borders.
constexpr int kBordoTwips = 450;

int AltezzaInterna(int twips) { return std::max(0, Pixel(twips - kBordoTwips)); }

}  // namespace

FinestraSequenze::FinestraSequenze(Stato& s, ModelloEditor::Opzioni opzioni, Misure m,
                                   Qt::Orientation pannello, QWidget* parent)
    : CorniceEditor(s, std::move(opzioni), parent), m_(m) {
  // The design's 8-point sans serif: the grids' captions are sized for it.
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(8.25);
  setFont(f);
  setFixedWidth(Pixel(m_.larghezza));
  setMinimumHeight(AltezzaInterna(m_.altezzaMinima));
  setProperty("ContestoAiuto", m_.contestoAiuto);

  sviluppo_ = new editori::AreaSviluppo(this, s);
  sviluppo_->setFixedSize(Pixel(2520), Pixel(800));
  sviluppo_->hide();
  aiuto_ = new ImmagineHelp(this);

  PannelloStatistiche::Impostazioni pi;
  pi.forma = PannelloStatistiche::Forma::Righe;
  pi.primo = 0;
  pi.ultimo = 6;
  pi.altezzaRigaTwips = 380;
  pi.disposizione = pannello;
  pannello_ = new PannelloStatistiche(s, pi, this);
  connect(pannello_, &PannelloStatistiche::Visibilita, this, [this](bool aperto) {
    if (!aperto)
      resize(width(), AltezzaInterna(m_.altezzaSenzaPannello));
    else if (AltezzaSegueIlPannello() && height() < AltezzaInterna(m_.altezzaPannello))
      resize(width(), AltezzaInterna(m_.altezzaPannello));
    TieniNelloSchermo(*this);
  });
}

QPushButton* FinestraSequenze::NuovoPulsante(int i, const QString& testo, QWidget* padre) {
  auto* b = new QPushButton(testo, padre);
  b->setObjectName(QStringLiteral("Cancella%1").arg(i));
  b->setAutoDefault(false);
  cancella_[static_cast<size_t>(i)] = b;
  // The window's captions go before the panel's own pass.
  if (i == 2)
    connect(b, &QPushButton::clicked, this, [this] {
      if (!PannelloVisibile()) PreparaStatistiche();
    });
  return b;
}

void FinestraSequenze::Progresso(std::int64_t, std::int64_t) { sviluppo_->Aggiorna(); }

void FinestraSequenze::ConcludiApertura() {
  Stato& s = stato();
  pannello_->CollegaPulsanti(cancella_[2], cancella_[6]);
  if (s.opzioni.CalcoloImmediato == 1 && s.sviluppo.TipoSviluppo == 0) {
    sviluppo_->show();
    sviluppo_->MostraSistema();
  }
  PreparaStatistiche();
  pannello_->Apertura();
}

bool FinestraSequenze::Ricalcola(const std::function<void()>& primaDelGiro,
                                 const std::function<void()>& dopoIlGiro) {
  if (!Modello().Modificato() || sviluppo_->isHidden()) return false;
  Modello().RicalcoloImmediato(
      *this,
      [&] {
        if (primaDelGiro) primaDelGiro();
        PreparaBarraRicalcolo(stato());
        sviluppo_->Aggiorna();
        if (cancella_[6]) cancella_[6]->setEnabled(false);
      },
      [&] {
        // The count of the pass just ended, as the engine writes it while it runs.
        const DepositoColonne& d = stato().colonne;
        sviluppo_->MostraTesto(
            QStringLiteral("Sistema") +
            editori::ConSegno(d.ColonneRidotte >= 1 ? d.ColonneRidotte : d.ColonneCondizionate));
        if (cancella_[6]) cancella_[6]->setEnabled(true);
        if (dopoIlGiro) dopoIlGiro();
      });
  return true;
}

void FinestraSequenze::AggiornaStatistiche() {
  if (!PannelloVisibile()) return;
  PreparaStatistiche();
  pannello_->AggiornaStatistiche();
}

}  // namespace zef
