#include "gui/platform/ScaricaHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zef {

ScaricaHttp::ScaricaHttp(QObject* parent)
    : QObject(parent), rete_(new QNetworkAccessManager(this)) {}

std::optional<QByteArray> ScaricaHttp::Scarica(const QString& indirizzo, int* errore) {
  int nessuno = 0;
  if (!errore) errore = &nessuno;
  *errore = 0;
  const QUrl url(indirizzo, QUrl::StrictMode);
  if (risposta_ || !url.isValid() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    *errore = QNetworkReply::ProtocolUnknownError;
    return std::nullopt;
  }
  QNetworkRequest richiesta(url);
  richiesta.setTransferTimeout(timeoutMs);
  richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* r = rete_->get(richiesta);
  risposta_ = r;
  bool troppo = false;
  QEventLoop attesa;
  connect(r, &QNetworkReply::downloadProgress, this, [&](qint64 ricevuti, qint64 totale) {
    emit Avanzamento(ricevuti, totale);
    if (ricevuti > massimoByte || totale > massimoByte) {
      troppo = true;
      r->abort();
    }
  });
  connect(r, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
  if (!r->isFinished()) attesa.exec();
  risposta_ = nullptr;
  const int stato = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  std::optional<QByteArray> corpo;
  if (troppo) {
    *errore = QNetworkReply::UnknownContentError;
  } else if (stato != 0 && stato != 200) {
    // The server answered: its status says more than Qt's error.
    *errore = stato;
  } else if (r->error() != QNetworkReply::NoError || stato != 200) {
    *errore = r->error() != QNetworkReply::NoError ? r->error() : QNetworkReply::UnknownServerError;
  } else {
    corpo = r->readAll();
    if (corpo->size() > massimoByte) {
      corpo.reset();
      *errore = QNetworkReply::UnknownContentError;
    }
  }
  r->deleteLater();
  return corpo;
}

void ScaricaHttp::Interrompi() {
  if (risposta_) risposta_->abort();
}

}  // namespace zef
