#pragma once
// A local HTTP server for the download tests (no network): answers GET of each path with a body,
// or with 404, or as the test itself answers it; every request is counted. It runs in the test's
// own event loop.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

namespace zef::test {

class ServerHttpProva : public QTcpServer {
 public:
  ServerHttpProva() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* c = nextPendingConnection()) {
        connect(c, &QTcpSocket::readyRead, c, [this, c] { Rispondi(c); });
        connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
      }
    });
  }
  QString Indirizzo() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

  QMap<QString, QByteArray> corpi;  // by path, "/archivi/zefiranto/archivio.txt"
  int richieste = 0;
  // A test's own answer to a path (a server that misbehaves): true when it answered.
  std::function<bool(QTcpSocket*, const QString& percorso)> altraRisposta;

 private:
  void Rispondi(QTcpSocket* c) {
    QByteArray& dati = letti_[c];
    dati += c->readAll();
    if (!dati.contains("\r\n\r\n")) return;
    ++richieste;
    const QList<QByteArray> prima = dati.left(dati.indexOf("\r\n")).split(' ');
    const QString percorso = prima.size() > 1 ? QString::fromLatin1(prima[1]) : QString();
    letti_.remove(c);
    if (altraRisposta && altraRisposta(c, percorso)) return;
    QByteArray risposta;
    if (corpi.contains(percorso)) {
      const QByteArray& corpo = corpi[percorso];
      risposta = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                 "\r\nConnection: close\r\n\r\n" + corpo;
    } else {
      risposta = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    c->write(risposta);
    c->disconnectFromHost();
  }
  QMap<QTcpSocket*, QByteArray> letti_;
};

// The bytes gzip-encoded, as a server sends a compressed body.
inline QByteArray Gzip(const QByteArray& dati) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  QByteArray uscita(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(dati.size()))), 0);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
  z.avail_in = static_cast<uInt>(dati.size());
  z.next_out = reinterpret_cast<Bytef*>(uscita.data());
  z.avail_out = static_cast<uInt>(uscita.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  uscita.resize(static_cast<qsizetype>(z.total_out));
  deflateEnd(&z);
  return uscita;
}

}  // namespace zef::test
