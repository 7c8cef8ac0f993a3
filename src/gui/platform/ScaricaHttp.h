#pragma once
// The program's URL fetch: a GET of the whole body as bytes over HTTP or HTTPS, waited for while
// the interface keeps running, with a transfer time-out, a size limit, progress and a stop. A
// failure gives a number for the notices: Qt's network error, or the HTTP status when the server
// answered with anything but 200. Nothing fetched is ever run.
#include <QByteArray>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>
#include <string>

namespace zef {

// What went wrong in a download of that number, and what the user can do about it: two lines of
// a notice. Numbers below 100 are the connection's, 299 the size limit, 301 an address that is
// not a web address, others a proxy's or the server's answer. erroreFile: the errno of a fetched
// text that could not be written to file, which is then what failed.
std::array<std::string, 2> SpiegaErroreScarica(int errore, int erroreFile = 0,
                                               const std::string& file = {});

class ScaricaHttp : public QObject {
  Q_OBJECT
 public:
  explicit ScaricaHttp(QObject* parent = nullptr);

  // Longest wait for the next bytes (a stalled server), and for the whole download (a server
  // that trickles), each ending it with errore 4, Qt's TimeoutError.
  int timeoutMs = 60000;
  int durataMassimaMs = 5 * 60000;
  // When set, also the end of a run of several downloads (a window's command): none goes past it.
  QDeadlineTimer scadenza = QDeadlineTimer(QDeadlineTimer::Forever);
  // Beyond this, declared or received, the download stops (errore 299, UnknownContentError);
  // the body is read as it arrives and never held beyond it.
  qint64 massimoByte = 8 << 20;

  // The body, or nullopt with *errore set (stopped: errore 5, Qt's OperationCanceledError).
  std::optional<QByteArray> Scarica(const QString& indirizzo, int* errore);
  bool InCorso() const { return risposta_ != nullptr; }
  // The last download was stopped by the size limit or by a time limit of the whole download:
  // asking again would end the same way.
  bool FermatoDalLimite() const { return fermatoDalLimite_; }

 public slots:
  void Interrompi();

 signals:
  void Avanzamento(qint64 ricevuti, qint64 totale);

 private:
  QNetworkAccessManager* rete_ = nullptr;
  QPointer<QNetworkReply> risposta_;
  bool interrotto_ = false;
  bool fermatoDalLimite_ = false;
};

}  // namespace zef
