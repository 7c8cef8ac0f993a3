// The download against a local server that misbehaves in every way a server can: an endless
// body, a huge declared length, a trickle, a stall, a redirect loop, garbage; and a good archive.
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTimer>
#include <string_view>

#include "gui/ServerHttpProva.h"
#include "gui/platform/ScaricaHttp.h"

namespace zef {
namespace {

constexpr qint64 kBlocco = 64 << 10;

// The hostile answers of each path; `inviati` counts the body bytes the server managed to send.
bool RispostaOstile(QTcpSocket* c, const QString& percorso, qint64& inviati) {
  if (percorso == QLatin1String("/infinito") || percorso == QLatin1String("/dichiarato")) {
    const bool aPezzi = percorso == QLatin1String("/infinito");
    c->write(aPezzi ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                    : "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n");
    // More as soon as the last went out, for as long as the client reads.
    auto pompa = [c, aPezzi, &inviati] {
      while (c->bytesToWrite() < 4 * kBlocco) {
        const QByteArray pezzo(kBlocco, 'x');
        c->write(aPezzi ? QByteArray::number(kBlocco, 16) + "\r\n" + pezzo + "\r\n" : pezzo);
        inviati += kBlocco;
      }
    };
    QObject::connect(c, &QTcpSocket::bytesWritten, c, pompa);
    pompa();
  } else if (percorso == QLatin1String("/goccia")) {
    c->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
    auto* t = new QTimer(c);
    QObject::connect(t, &QTimer::timeout, c, [c, &inviati] {
      c->write("x");
      ++inviati;
    });
    t->start(20);
  } else if (percorso == QLatin1String("/fermo")) {
    c->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
  } else if (percorso == QLatin1String("/giro")) {
    c->write("HTTP/1.1 302 Found\r\nLocation: /giro\r\nContent-Length: 0\r\n\r\n");
  } else if (percorso == QLatin1String("/spazzatura")) {
    static const char kSpazzatura[] = "\x00\x01\xff garbage \xfe\r\n\r\nmore";
    c->write(QByteArray(kSpazzatura, sizeof kSpazzatura - 1));
    c->disconnectFromHost();
  } else {
    return false;
  }
  return true;
}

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
    SCOPED_TRACE(testing::Message() << "row " << k.percorso);
    qint64 inviati = 0;
    test::ServerHttpProva server;
    server.altraRisposta = [&inviati](QTcpSocket* c, const QString& percorso) {
      return RispostaOstile(c, percorso, inviati);
    };
    const QByteArray archivio = QByteArray(massimo - 10, 'a') + "\r\nfine\r\n";
    server.corpi[QStringLiteral("/archivio")] = archivio;
    ScaricaHttp http;
    http.massimoByte = massimo;
    http.timeoutMs = 400;
    http.durataMassimaMs = 1500;
    int errore = -2;
    const auto corpo = http.Scarica(server.Indirizzo() + QLatin1String(k.percorso), &errore);
    if (k.errore == 0) {
      EXPECT_EQ(errore, 0) << k.percorso;
      ASSERT_TRUE(corpo) << k.percorso;
      EXPECT_EQ(*corpo, archivio) << k.percorso;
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
    EXPECT_LT(inviati, massimo + (16 << 20)) << k.percorso;
  }
}

// With the program's own time limits, a body past the size limit (also one that only grows past
// it once decompressed, and one so large that Qt's own limit on decompressed bodies stops it
// first) and a server that sends a byte every two seconds end at the limit that stops them, not
// at a time-out of Qt's: the watchdog, far beyond both, never finds them running.
TEST(ScaricaHttp, LimitiDiDimensioneEDurataFermanoSubito) {
  struct Caso {
    const char* percorso;
    int errore;
    int durataMs;
  };
  const QByteArray piccolo = test::Gzip(QByteArray((9 << 20), 'a'));
  const QByteArray grande = test::Gzip(QByteArray(qsizetype{300} << 20, 'a'));
  for (const Caso& k : std::initializer_list<Caso>{{"/gzip", 299, 60000},
                                                   {"/gzipgrande", 299, 60000},
                                                   {"/infinito", 299, 60000},
                                                   {"/goccia2s", 4, 3000}}) {
    qint64 inviati = 0;
    test::ServerHttpProva server;
    const QByteArray& compresso = k.percorso == std::string_view("/gzipgrande") ? grande : piccolo;
    server.altraRisposta = [&](QTcpSocket* c, const QString& percorso) {
      if (percorso.startsWith(QLatin1String("/gzip"))) {
        c->write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                 QByteArray::number(compresso.size()) + "\r\n\r\n" + compresso);
        return true;
      }
      if (percorso == QLatin1String("/goccia2s")) {
        c->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
        auto* t = new QTimer(c);
        QObject::connect(t, &QTimer::timeout, c, [c] { c->write("x"); });
        t->start(2000);
        return true;
      }
      return RispostaOstile(c, percorso, inviati);
    };
    ScaricaHttp http;
    http.durataMassimaMs = k.durataMs;
    bool ancoraInCorso = false;
    QTimer cane;
    cane.setSingleShot(true);
    QObject::connect(&cane, &QTimer::timeout, [&] {
      ancoraInCorso = http.InCorso();
      http.Interrompi();
    });
    cane.start(25000);
    int errore = -2;
    const auto corpo = http.Scarica(server.Indirizzo() + QLatin1String(k.percorso), &errore);
    EXPECT_FALSE(ancoraInCorso) << k.percorso;
    EXPECT_FALSE(corpo) << k.percorso;
    EXPECT_EQ(errore, k.errore) << k.percorso;
    EXPECT_TRUE(http.FermatoDalLimite()) << k.percorso;
  }
}

}  // namespace
}  // namespace zef
