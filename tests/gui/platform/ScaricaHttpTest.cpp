// The download against a local server that misbehaves in every way a server can: an endless
// body, a huge declared length, a trickle, a stall, a redirect loop, garbage; and a good archive.
#include "gui/platform/ScaricaHttp.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace zef {
namespace {

// Answers each path in its own way, on 127.0.0.1 only; counts the body bytes it managed to send.
class ServerOstile : public QTcpServer {
 public:
  ServerOstile() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* c = nextPendingConnection()) {
        connect(c, &QTcpSocket::readyRead, c, [this, c] { Rispondi(c); });
        connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
      }
    });
  }
  QString Indirizzo(const char* percorso) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(percorso));
  }

  QByteArray archivio;
  qint64 inviati = 0;

 private:
  static constexpr qint64 kBlocco = 64 << 10;

  void Rispondi(QTcpSocket* c) {
    QByteArray& dati = letti_[c];
    dati += c->readAll();
    if (!dati.contains("\r\n\r\n")) return;
    const QList<QByteArray> prima = dati.left(dati.indexOf("\r\n")).split(' ');
    const QByteArray percorso = prima.size() > 1 ? prima[1] : QByteArray();
    letti_.remove(c);
    if (percorso == "/archivio") {
      c->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(archivio.size()) +
               "\r\nConnection: close\r\n\r\n" + archivio);
      c->disconnectFromHost();
    } else if (percorso == "/infinito" || percorso == "/dichiarato") {
      const bool aPezzi = percorso == "/infinito";
      c->write(aPezzi ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      : "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n");
      // More as soon as the last went out, for as long as the client reads.
      auto pompa = [this, c, aPezzi] {
        while (c->bytesToWrite() < 4 * kBlocco) {
          const QByteArray pezzo(kBlocco, 'x');
          c->write(aPezzi ? QByteArray::number(kBlocco, 16) + "\r\n" + pezzo + "\r\n" : pezzo);
          inviati += kBlocco;
        }
      };
      connect(c, &QTcpSocket::bytesWritten, c, pompa);
      pompa();
    } else if (percorso == "/goccia") {
      c->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
      auto* t = new QTimer(c);
      connect(t, &QTimer::timeout, c, [this, c] {
        c->write("x");
        ++inviati;
      });
      t->start(20);
    } else if (percorso == "/fermo") {
      c->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
    } else if (percorso == "/giro") {
      c->write("HTTP/1.1 302 Found\r\nLocation: /giro\r\nContent-Length: 0\r\n\r\n");
    } else {
      c->write(QByteArray("\x00\x01\xff garbage \xfe\r\n\r\nmore", 24));
      c->disconnectFromHost();
    }
  }
  QMap<QTcpSocket*, QByteArray> letti_;
};

TEST(ScaricaHttp, ServerOstiliFermatiEArchivioIntero) {
  struct Caso {
    const char* percorso;
    int errore;  // -1: any failure other than a stop asked by the user
  };
  const qint64 massimo = 1 << 20;
  for (const Caso& k : std::initializer_list<Caso>{{"/archivio", 0},
                                                  {"/infinito", 299},
                                                  {"/dichiarato", 299},
                                                  {"/goccia", 4},
                                                  {"/fermo", 4},
                                                  {"/giro", -1},
                                                  {"/spazzatura", -1}}) {
    ServerOstile server;
    server.archivio = QByteArray(massimo - 10, 'a') + "\r\nfine\r\n";
    ScaricaHttp http;
    http.massimoByte = massimo;
    http.timeoutMs = 400;
    http.durataMassimaMs = 1500;
    int errore = -2;
    const auto corpo = http.Scarica(server.Indirizzo(k.percorso), &errore);
    if (k.errore == 0) {
      EXPECT_EQ(errore, 0) << k.percorso;
      ASSERT_TRUE(corpo) << k.percorso;
      EXPECT_EQ(*corpo, server.archivio) << k.percorso;
    } else {
      EXPECT_FALSE(corpo) << k.percorso;
      if (k.errore > 0) {
        EXPECT_EQ(errore, k.errore) << k.percorso;
      }
      EXPECT_NE(errore, 0) << k.percorso;
      EXPECT_NE(errore, 5) << k.percorso;
    }
    EXPECT_FALSE(http.InCorso());
    // The client stops reading at the limit: the server got out little more than that (what the
    // socket buffers hold), not what it could send for as long as it was let.
    EXPECT_LT(server.inviati, massimo + (16 << 20)) << k.percorso;
  }
}

}  // namespace
}  // namespace zef
