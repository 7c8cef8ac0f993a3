#include "core/conditions/core/ContaCondizioni.h"

#include <algorithm>

#include "core/conditions/core/ElenchiCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/conditions/core/ValutatoreRiferimento.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// A column whose positions have the parities of the pattern (bit p - 1: even).
ColonnaInEsame ColonnaConParita(int bits) {
  ColonnaInEsame c{};
  for (int p = 1; p <= 6; ++p) c[p] = 2 * p - 1 + ((bits >> (p - 1)) & 1);
  return c;
}

bool SlotDiParita(int n) {
  return (n >= 1 && n <= 4) || (n >= 9 && n <= 11) || (n >= 15 && n <= 22);
}

// One count in row at value v; a value outside the row is skipped.
template <typename Riga>
void Conta1(Riga& riga, int64_t v) {
  if (v >= 0 && v < static_cast<int64_t>(riga.size())) ++riga[static_cast<size_t>(v)];
}

}  // namespace

ContatoreCondizioni::ContatoreCondizioni(const ImpostazioneCondizioni& imp,
                                         const StatoArchivio& archivio,
                                         const std::array<int32_t, 91>& PostoPronostico,
                                         int32_t NumeriGioco, int righePariDispari,
                                         int NumeroSequeleInGioco, bool motore)
    : imp_(&imp),
      archivio_(&archivio),
      posto_(PostoPronostico),
      numeriGioco_(NumeriGioco),
      righePariDispari_(std::clamp(righePariDispari, 0, 11)),
      sequele_(std::clamp(NumeroSequeleInGioco, 0, 11)),
      motore_(motore) {
  for (int b = 0; b < 64; ++b) {
    const ColonnaInEsame c = ColonnaConParita(b);
    for (int n = 1; n <= 22; ++n)
      if (SlotDiParita(n)) slotParita_[b][n] = static_cast<uint8_t>(ValoreForma(n, c, imp));
    for (int n = 34; n <= 37; ++n)
      slotParita_[b][n - 11] = static_cast<uint8_t>(ValoreForma(n, c, imp));
    for (int k = 1; k <= righePariDispari_; ++k)
      corrispondenze_[b][k] =
          static_cast<uint8_t>(CorrispondenzePariDispari(imp.SchemiPariDispari[k], c));
    for (int k = 1; k <= sequele_; ++k)
      sequele_v_[b][k] =
          static_cast<uint8_t>(OccorrenzeSequela(imp.SchemiSequele[k], static_cast<uint8_t>(b)));
  }
}

void ContatoreCondizioni::Conta(DistribuzioniSistema& d, const ColonnaInEsame& c) const {
  auto& slot = d.DistribCondizioni;
  const uint8_t bits = BitsParita(c);
  const auto& parita = slotParita_[bits];

  const Consecutivi cons = ContaConsecutivi(c);
  Conta1(slot[41], cons.Totali);
  Conta1(slot[42], cons.Massimo);

  const SimmetrieSomme simm = CalcolaSimmetrie(c);
  Conta1(d.DistribDiffSomme[0], simm.DifferenzaMinSomme);
  Conta1(d.DistribDiffSomme[1], simm.DifferenzaMaxSomme);

  const AnalisiCifre cifre = AnalizzaCifre(c);
  Conta1(slot[34], cifre.DecineDiverse);
  Conta1(slot[40], cifre.UnitaDiverse);
  Conta1(d.DistribDecinePiuUnita, DecinePiuUnita(cifre));
  Conta1(d.DistribSommeCifre[0], cifre.SommaDecine);
  Conta1(d.DistribSommeCifre[1], cifre.SommaUnita);
  Conta1(d.DistribSommeCifre[2], cifre.SommaDecine + cifre.SommaUnita);
  Conta1(d.DistribCifre[10], cifre.NumeroCifre());
  for (int k = 0; k <= 9; ++k) Conta1(d.DistribCifre[k], cifre.PresenzeCifra[k]);
  if (motore_)
    for (int k = 1; k <= 6; ++k) {
      Conta1(d.DistribCifrePosizione[2 * k - 2], cifre.DecinaPosizione[k]);
      Conta1(d.DistribCifrePosizione[2 * k - 1], cifre.UnitaPosizione[k]);
    }

  for (int s = 23; s <= 26; ++s) Conta1(slot[s], parita[s]);
  const auto sequenze = SequenzeColonna(c);
  for (int k = 1; k <= 4; ++k) Conta1(slot[26 + k], sequenze[k]);
  if (motore_) {
    Conta1(slot[35], UgualiVincenti(c, imp_->NumeriUguVerticale, numeriGioco_));
    Conta1(slot[36], VicinoVincenti(c, imp_->NumeriUguVerticale, numeriGioco_));
  }

  auto& dist = d.DistribDistanze;
  for (int k = 1; k <= 6; ++k) Conta1(dist[0], c[k]);
  Conta1(dist[2], DistanzaEstrema(c));
  Conta1(dist[3], DistanzaMinima(c));
  Conta1(dist[1], DistanzaMassima(c));
  Conta1(dist[10], DistanzaMedia(c));
  for (int k = 1; k <= 6; ++k) Conta1(dist[3 + k], c[k]);
  Conta1(dist[12], BaricentroTotale(c));
  Conta1(dist[13], BaricentroPari(c));
  Conta1(dist[14], BaricentroDispari(c));
  for (int p = 1; p <= 15; ++p) Conta1(dist[14 + p], DistanzaTraPosizioni(c, p));

  const int32_t somma = SommaColonna(c);
  for (int dv = 2; dv <= 9; ++dv) Conta1(d.DistribResti[dv - 2], RestoDiviso(int64_t{somma}, dv));

  Conta1(d.DistribSomme[0], somma);
  Conta1(d.DistribSomme[1], SommaPari(c));
  Conta1(d.DistribSomme[2], SommaDispari(c));
  Conta1(d.DistribSomme[3], SommaRitardi(c, archivio_->RitardoCorrente));

  // The shape conditions that the gaps fix, from one reading of the gaps.
  const std::array<int32_t, 7> g = Distanze(c);
  const AnalisiDistanze distanze = AnalizzaDistanze(g);
  for (int n = 1; n <= 22; ++n) {
    int64_t v = parita[n];
    switch (n) {
      case 5:
        v = Consecutivi4(g);
        break;
      case 6:
        v = Consecutivi3(g);
        break;
      case 7:
        v = GapUguali(g, 1);
        break;
      case 8:
        v = GapUgualiSenzaSovrapposti(g, 1);
        break;
      case 12:
        v = distanze.Gemelli;
        break;
      case 13:
        v = GapUguali(g, 2);
        break;
      case 14:
        v = GapUgualiSenzaSovrapposti(g, 2);
        break;
      default:
        break;
    }
    Conta1(slot[n], v);
  }
  Conta1(slot[37], ConsecutiviPronostico(c, posto_, 4));
  Conta1(slot[38], ConsecutiviPronostico(c, posto_, 3));
  Conta1(slot[39], ConsecutiviPronostico(c, posto_, 2));

  for (int k = 1; k <= righePariDispari_; ++k)
    Conta1(d.DistribPariDispari[k], corrispondenze_[bits][k]);

  const int64_t ambata = SommaRitardoAmbata(c, archivio_->RitardoAmbata);
  if (ambata < 301) Conta1(d.DistribRitardoAmbata, ambata);
  const std::array<int64_t, 16> ambi = RitardiAmbiColonna(c, archivio_->RitardoAmbo);
  for (int p = 1; p <= 15; ++p) Conta1(d.DistribRitardiAmbi[static_cast<size_t>(p)], ambi[p]);

  for (int k = 1; k <= sequele_; ++k) Conta1(d.DistribSequele[k], sequele_v_[bits][k]);
}

ContatoreCondizioni ContatoreDelloStato(const Stato& s, bool motore) {
  const int N = std::clamp(s.gioco.NumeriGioco, 0, 90);
  std::array<int32_t, 91> posto{};
  int32_t k = 5;
  for (int n = 1; n <= N; ++n)
    if (s.pronostico.StatoNumeri[n] == 1 || s.pronostico.StatoNumeri[n] == 2) posto[n] = ++k;
  ElenchiControllo el;
  ElencaCondizioniAttive(s.condizioni, s.pronostico.NumeroFisse, N, el);
  return ContatoreCondizioni(s.condizioni, s.archivio, posto, N,
                             motore ? el.NumeroRighePariDispari : el.NumeroSchemiPariDispari,
                             el.NumeroSequeleInGioco, motore);
}

void ContaCondizioniColonna(Stato& s, const ColonnaInEsame& c) {
  ContatoreDelloStato(s, false).Conta(s.distribuzioni, c);
}

int64_t ColonneConValore(const DistribuzioniSistema& d, int n, int v) {
  auto Leggi = [v](const auto& riga) -> int64_t {
    return v >= 0 && static_cast<size_t>(v) < riga.size() ? riga[static_cast<size_t>(v)] : 0;
  };
  const auto& slot = d.DistribCondizioni;
  switch (n) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
    case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
    case 22:
      return Leggi(slot[static_cast<size_t>(n)]);
    case 38: case 39: case 40: case 41: case 48: case 49: case 50:
      return Leggi(slot[static_cast<size_t>(n - 11)]);
    case 45:
      return Leggi(slot[34]);
    case 62:
      return Leggi(slot[40]);
    case 34: case 35: case 36: case 37:
      return Leggi(slot[static_cast<size_t>(n - 11)]);
    case 63: case 64:
      return Leggi(slot[static_cast<size_t>(n - 22)]);
    case 110:
      return Leggi(d.DistribCifre[10]);
    case 115:
      return Leggi(d.DistribDistanze[2]);
    case 116:
      return Leggi(d.DistribDistanze[3]);
    case 117:
      return Leggi(d.DistribDistanze[1]);
    case 118:
      return Leggi(d.DistribDistanze[10]);
    default:
      break;
  }
  if (n >= 100 && n <= 107) return v < n - 98 ? Leggi(d.DistribResti[static_cast<size_t>(n - 100)]) : 0;
  if (n >= 119 && n <= 124) return Leggi(d.DistribDistanze[static_cast<size_t>(n - 115)]);
  if (n >= 125 && n <= 127) return Leggi(d.DistribDistanze[static_cast<size_t>(n - 113)]);
  if (n >= 128 && n <= 130) return Leggi(d.DistribSommeCifre[static_cast<size_t>(n - 128)]);
  if (n == 108 || n == 109) return Leggi(d.DistribDiffSomme[static_cast<size_t>(n - 108)]);
  if (n >= 111 && n <= 114) return Leggi(d.DistribSomme[static_cast<size_t>(n - 111)]);
  if (n == 141) return Leggi(d.DistribRitardoAmbata);
  if (n >= 145 && n <= 159) return Leggi(d.DistribDistanze[static_cast<size_t>(n - 130)]);
  if (n >= 131 && n <= 140) return Leggi(d.DistribCifre[static_cast<size_t>(n - 131)]);
  if (n >= 23 && n <= 33) return Leggi(d.DistribSequele[static_cast<size_t>(n - 22)]);
  if (n >= 51 && n <= 61) return Leggi(d.DistribPariDispari[static_cast<size_t>(n - 50)]);
  return 0;
}

}  // namespace zef
