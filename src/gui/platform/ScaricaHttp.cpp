#include "gui/platform/ScaricaHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>

namespace zef {

namespace {

// The most a reply holds unread.
constexpr qint64 kBlocco = 64 << 10;

}  // namespace

std::array<std::string, 2> SpiegaErroreScarica(int errore, int erroreFile,
                                               const std::string& file) {
  if (erroreFile)
    return {"Il file " + file + " non si puo scrivere.",
            "Controllare spazio e permessi della cartella."};
  const std::string n = std::to_string(errore);
  const std::string tardi = "Riprovare piu tardi.";
  const std::string rete = "Controllare il collegamento a Internet e riprovare.";
  switch (errore) {
    case QNetworkReply::ConnectionRefusedError:
      return {"Il server ha rifiutato il collegamento.", tardi};
    case QNetworkReply::RemoteHostClosedError:
      return {"Il server ha chiuso il collegamento.", tardi};
    case QNetworkReply::HostNotFoundError:
      return {"Server non trovato: manca il collegamento a Internet?", rete};
    case QNetworkReply::TimeoutError:
      return {"Il server non risponde: tempo scaduto.", rete};
    case QNetworkReply::OperationCanceledError:
      return {"Scaricamento interrotto.", "Premere di nuovo il pulsante per riprovare."};
    case QNetworkReply::SslHandshakeFailedError:
      return {"Collegamento sicuro non riuscito.", "Controllare data e ora del computer."};
    case QNetworkReply::UnknownContentError:
      return {"Il file del server e troppo grande.", tardi};
    case QNetworkReply::ProtocolUnknownError:
      return {"L'indirizzo del sito non e valido.", "Correggere l'indirizzo in garv/sito.txt."};
    case 404:
    case 410:
      return {"Il file non e sul server (risposta " + n + ").", tardi};
    default:
      break;
  }
  if (errore > 0 && errore < 100) return {"Collegamento a Internet non riuscito.", rete};
  if (errore > 100 && errore < 200)
    return {"Il proxy non risponde.", "Controllare le impostazioni del proxy."};
  if (errore >= 500 && errore < 600) return {"Il server e guasto (risposta " + n + ").", tardi};
  return {"Il server ha risposto con l'errore " + n + ".", tardi};
}

ScaricaHttp::ScaricaHttp(QObject* parent)
    : QObject(parent), rete_(new QNetworkAccessManager(this)) {}

std::optional<QByteArray> ScaricaHttp::Scarica(const QString& indirizzo, int* errore) {
  int nessuno = 0;
  if (!errore) errore = &nessuno;
  *errore = 0;
  fermatoDalLimite_ = false;
  const QUrl url(indirizzo, QUrl::StrictMode);
  if (risposta_ || !url.isValid() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    *errore = QNetworkReply::ProtocolUnknownError;
    return std::nullopt;
  }
  const qint64 resta = scadenza.isForever()
                           ? durataMassimaMs
                           : std::min<qint64>(durataMassimaMs, scadenza.remainingTime());
  if (resta <= 0) {
    fermatoDalLimite_ = true;
    *errore = QNetworkReply::TimeoutError;
    return std::nullopt;
  }
  QNetworkRequest richiesta(url);
  richiesta.setTransferTimeout(timeoutMs);
  richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* r = rete_->get(richiesta);
  // What the reply may hold unread: beyond it the link waits instead of memory growing.
  r->setReadBufferSize(kBlocco);
  risposta_ = r;
  interrotto_ = false;
  bool troppo = false, scaduto = false;
  QByteArray corpo;
  QEventLoop attesa;
  // A limit ends the wait itself: an abort from inside the reply's own signals may leave it
  // unfinished until Qt's transfer time-out.
  auto oltre = [&] {
    troppo = true;
    r->abort();
    attesa.quit();
  };
  // Read as it arrives, never more than one byte past the limit.
  auto leggi = [&] {
    if (troppo || scaduto) return;
    corpo += r->read(massimoByte + 1 - corpo.size());
    if (corpo.size() > massimoByte) oltre();
  };
  connect(r, &QNetworkReply::metaDataChanged, this, [&] {
    bool ok = false;
    const qint64 dichiarati = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    if (ok && dichiarati > massimoByte) oltre();
  });
  // Qt's own limit on a decompressed body (its 299) is a size limit too; its reply would finish
  // only at the transfer time-out.
  connect(r, &QNetworkReply::errorOccurred, this, [&](QNetworkReply::NetworkError e) {
    if (e == QNetworkReply::UnknownContentError && !troppo) {
      troppo = true;
      attesa.quit();
    }
  });
  connect(r, &QNetworkReply::readyRead, this, leggi);
  connect(r, &QNetworkReply::downloadProgress, this,
          [this](qint64 ricevuti, qint64 totale) { emit Avanzamento(ricevuti, totale); });
  connect(r, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
  QTimer limite;
  limite.setSingleShot(true);
  connect(&limite, &QTimer::timeout, r, [&] {
    scaduto = true;
    r->abort();
    attesa.quit();
  });
  limite.start(std::chrono::milliseconds(resta));
  if (!r->isFinished()) attesa.exec();
  limite.stop();
  leggi();
  QObject::disconnect(r, nullptr, this, nullptr);
  risposta_ = nullptr;
  const int stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  std::optional<QByteArray> risultato;
  fermatoDalLimite_ = troppo || scaduto;
  // A timer may fire a little early: once it stopped this download, the run's time is spent.
  if (scaduto && !scadenza.isForever()) scadenza = QDeadlineTimer(0);
  if (troppo) {
    *errore = QNetworkReply::UnknownContentError;
  } else if (scaduto || (r->error() == QNetworkReply::OperationCanceledError && !interrotto_)) {
    // Stopped by one of the time limits, not by the user.
    *errore = QNetworkReply::TimeoutError;
  } else if (stato != 0 && stato != 200) {
    // The server answered: its status says more than Qt's error.
    *errore = stato;
  } else if (r->error() != QNetworkReply::NoError || stato != 200) {
    *errore = r->error() != QNetworkReply::NoError ? r->error() : QNetworkReply::UnknownServerError;
  } else {
    risultato = std::move(corpo);
  }
  r->deleteLater();
  return risultato;
}

void ScaricaHttp::Interrompi() {
  if (!risposta_) return;
  interrotto_ = true;
  risposta_->abort();
}

}  // namespace zef
