/*
 * Tests the Qt-based HTTP client and web sockets against small peers that run on the test's own
 * thread. A peer records what it hears and may send a prepared answer, while the client's results
 * come back through the game loop. Waiting with eventually() therefore drives both sides, and
 * suspending the loop holds back only what the game would hear. The last part repeats the exchange
 * over TLS, with a certificate made for the test.
 */
#include "desktop/desktop_test.h"
#include "desktop/device/qt_network.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gmock/gmock.h>

namespace kelvaro::desktop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Http : public DesktopTest {
protected:
    Http()
    {
        peer.listen(QHostAddress::LocalHost);
        QObject::connect(&peer, &QTcpServer::newConnection, [this] {
            QTcpSocket* connection = peer.nextPendingConnection();
            QObject::connect(connection, &QTcpSocket::readyRead, [this, connection] {
                heard += connection->readAll().toStdString();
                // With an empty answer the peer stays silent and keeps the connection open, which
                // is how the timeouts are tested.
                if (!answer.empty() && heard.ends_with(lastWords)) {
                    connection->write(answer.c_str());
                    connection->disconnectFromHost();
                }
            });
        });
    }

    HttpReply fetch(HttpRequest request)
    {
        // The default address holds an encoded "&", so a client that decodes or re-encodes the
        // query would be noticed.
        if (request.url.empty())
            request.url = address + "/path?q=a%26b";
        std::optional<HttpReply> reply;
        network.request(std::move(request), [&](const HttpReply& given) { reply = given; });
        // The callback may not run inside request(); the reply has to come later, through the
        // loop.
        EXPECT_FALSE(reply);
        EXPECT_TRUE(eventually([&] { return reply.has_value(); }));
        return reply.value_or(HttpReply{});
    }

    // The peer has been listening since the constructor, so its port is known by now.
    void SetUp() override { address = "http://127.0.0.1:" + std::to_string(peer.serverPort()); }

    /// Once the peer has heard `lastWords` it sends `answer`, if there is one, and hangs up.
    std::string lastWords = "\r\n\r\n";
    std::string answer;
    std::string heard;
    std::string address;
    QTcpServer peer;
    // Gets the loop's post function, by which results reach the game's side.
    QtNetwork network{post};
};

TEST_F(Http, ARequestGoesOutAsGivenAndPastAnyProxy)
{
    // Nothing is expected to answer at that port, so a request that followed the proxy setting
    // would fail.
    qputenv("http_proxy", "http://127.0.0.1:1");
    // The body comes after the blank line that ends the headers, so the peer must wait for the
    // body's last characters before it answers.
    lastWords = "{}";
    answer = "HTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok";
    const HttpReply reply =
        fetch({.method = "DELETE",
               .headers = {{"Authorization", "Token t"}, {"Content-Type", "application/json"}},
               .body = "{}"});
    qunsetenv("http_proxy");
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, "ok");
    EXPECT_THAT(heard, AllOf(StartsWith("DELETE /path?q=a%26b "), HasSubstr("Authorization: Token t"),
                             EndsWith("{}")));
}

TEST_F(Http, OnlyAWholeAnswerWithinTheLimitHasAStatus)
{
    // With a limit of 8 bytes, an answer of exactly 8 passes, while one of 9 loses its status and
    // keeps the first 8. An answer cut short at 4 of 8, a redirect and a text that isn't HTTP
    // count as no answer too, but error statuses such as 400 and 503 are real answers.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"HTTP/1.1 400 Bad Request\r\nContent-Length: 3\r\n\r\nwhy", 400, "why"},
        {"HTTP/1.1 401 Unauthorized\r\nContent-Length: 3\r\n\r\nwhy", 401, "why"},
        {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", 503, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n12345678", 200, "12345678"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n123456789", HttpReply::noAnswer, "12345678"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n1234", HttpReply::noAnswer, "1234"},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
         HttpReply::noAnswer, ""},
        {"not HTTP at all\r\n\r\n", HttpReply::noAnswer, ""},
    };
    for (const auto& [sent, status, body] : cases) {
        answer = sent;
        const HttpReply reply = fetch({.maxBytes = 8});
        EXPECT_EQ(reply.status, status) << sent;
        EXPECT_EQ(reply.body, body) << sent;
    }
}

TEST_F(Http, SilenceRefusalAndUnsafeRequestsFail)
{
    int refusals = 0;
    network.onRefused = [&] { ++refusals; };
    EXPECT_EQ(fetch({.url = "file:///etc/passwd"}).body, "");
    // A line break inside a header value would start a second header, so the request must fail
    // before it is sent. The next check confirms that the peer heard nothing of it.
    EXPECT_EQ(fetch({.headers = {{"Authorization", "Token t\r\nHost: other"}}}).status, HttpReply::noAnswer);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(fetch({.timeout = 50ms}).status, HttpReply::timedOut);
    // Neither the rejected requests nor the timeout count as a refusal; only the closed port below
    // does.
    EXPECT_EQ(refusals, 0);

    peer.close();
    EXPECT_EQ(fetch({}).status, HttpReply::noAnswer);
    EXPECT_EQ(refusals, 1);
}

TEST_F(Http, ABlockingRequestWaitsForItsAnswerOrItsTime)
{
    const server::Server server(serverOptions());
    // The calling thread is blocked meanwhile, so the server has to answer without its help.
    EXPECT_EQ(network.requestBlocking({.url = server.url() + "/probe"}).status, 204);
    EXPECT_EQ(network.requestBlocking({.url = address, .timeout = 50ms}).status, HttpReply::timedOut);
}

class Sockets : public DesktopTest {
protected:
    Sockets()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            // Takes ownership of the newest connection and drops the previous one.
            peer.reset(server.nextPendingConnection());
            QObject::connect(peer.get(), &QWebSocket::textMessageReceived,
                             [this](const QString& text) { peerHeard.push_back(text.toStdString()); });
        });
    }

    void open(const std::string& url)
    {
        told.clear();
        socket = network.openSocket(url, {[this] { told.emplace_back("open"); },
                                          [this](const std::string& text) {
                                              told.push_back(text);
                                              // Destroys the socket from inside its own callback,
                                              // the case that the listener test needs.
                                              if (text == "drop")
                                                  socket.reset();
                                          },
                                          [this](int, const std::string&) { told.emplace_back("close"); }});
        // Returns at the first event, which is "open" on success and "close" on failure, so the
        // caller has to check which it was.
        ASSERT_TRUE(eventually([this] { return !told.empty(); }));
    }

    std::string address() const { return server.serverUrl().toString().toStdString(); }
    bool peerIsCutOff() const { return peer->state() == QAbstractSocket::UnconnectedState; }

    std::vector<std::string> told;
    std::vector<std::string> peerHeard;
    QWebSocketServer server{"peer", QWebSocketServer::NonSecureMode};
    std::unique_ptr<QWebSocket> peer;
    QtNetwork network{post};
    std::unique_ptr<WebSocket> socket;
};

TEST_F(Sockets, ASuspendedGamesLastWordsGoOutAndItHearsNothingUntilResumed)
{
    open(address());
    peer->sendTextMessage("héllo");
    // Two entries, "open" and the message, must have arrived before the loop is suspended.
    ASSERT_TRUE(eventually([&] { return told.size() == 2; }));

    // From here on Qt's events still run, but the loop's frames don't, so the network goes on
    // while the game hears nothing.
    isSuspended = true;
    socket->send("pause");
    socket->close();
    // Sent after close(), so it is dropped; the peer hears only "pause".
    socket->send("too late");
    ASSERT_TRUE(eventually([&] { return peerIsCutOff(); }));
    EXPECT_THAT(peerHeard, ElementsAre("pause"));
    // The connection is already down, but the game's side learns that only from an event still
    // waiting in the loop.
    EXPECT_EQ(socket->state(), WebSocket::State::Closing);

    isSuspended = false;
    ASSERT_TRUE(eventually([&] { return socket->state() == WebSocket::State::Closed; }));
    EXPECT_THAT(told, ElementsAre("open", "héllo", "close"));
}

TEST_F(Sockets, ASocketDestroyedByItsListenerSaysNoMore)
{
    open(address());
    peer->sendTextMessage("drop");
    // Sent right behind the first, so it may already be on its way when the socket is destroyed;
    // it must not be reported, and neither must a close.
    peer->sendTextMessage("unheard");
    ASSERT_TRUE(eventually([&] { return peerIsCutOff(); }));
    EXPECT_THAT(told, ElementsAre("open", "drop"));
}

TEST_F(Sockets, EveryFailureIsOneClose)
{
    // Read while the server is listening, as it is needed again after the server has closed.
    const std::string url = address();
    open(url);
    // Cuts the connection without a closing handshake, which must still be reported as a single
    // close.
    peer->abort();
    ASSERT_TRUE(eventually([&] { return told.size() > 1; }));
    EXPECT_THAT(told, ElementsAre("open", "close"));

    server.close();
    // A port that nobody listens on and a scheme that isn't a web socket: neither may report
    // "open" or close twice.
    for (const std::string& unreachable : {url, std::string("file:///etc/passwd")}) {
        open(unreachable);
        EXPECT_THAT(told, ElementsAre("close")) << unreachable;
    }
}

class Tls : public DesktopTest {
protected:
    void SetUp() override
    {
        QProcess openssl;
        openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - "
                             "-subj /CN=peer -addext subjectAltName=IP:127.0.0.1");
        ASSERT_TRUE(openssl.waitForFinished(60'000) && openssl.exitCode() == 0);
        const QByteArray pem = openssl.readAllStandardOutput();
        QSslConfiguration selfSigned;
        selfSigned.setLocalCertificate(QSslCertificate(pem));
        selfSigned.setPrivateKey(QSslKey(pem, QSsl::Ec));
        // The peer doesn't ask the client for a certificate; the client's own check of the peer is
        // what is tested.
        selfSigned.setPeerVerifyMode(QSslSocket::VerifyNone);
        peer.setSslConfiguration(selfSigned);
        ASSERT_TRUE(peer.listen(QHostAddress::LocalHost));
        // Announces a connection once it can be fetched, which for a TLS server is after the
        // handshake. A client that rejects the certificate therefore sends nothing that is
        // recorded.
        QObject::connect(&peer, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* connection = peer.nextPendingConnection();
            QObject::connect(connection, &QTcpSocket::readyRead, [this, connection] {
                heard += connection->readAll().toStdString();
                connection->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                connection->disconnectFromHost();
            });
        });
    }

    // The default configuration belongs to the process, so it is put back for the tests that
    // follow.
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(usual); }

    /// What the peer hears of one request and one socket.
    std::string visit(const std::string& host)
    {
        const std::string address = "://" + host + ":" + std::to_string(peer.serverPort());
        QtNetwork network(post);
        // Counts the request and the socket alike, whether they fail in the handshake or on the
        // 404, so that both are over before the result is read.
        int ended = 0;
        network.request({.url = "https" + address + "/request"}, [&](const HttpReply&) { ++ended; });
        const auto socket = network.openSocket("wss" + address + "/socket",
                                               {.onClose = [&](int, const std::string&) { ++ended; }});
        EXPECT_TRUE(eventually([&] { return ended == 2; }));
        // Hands over the text and leaves it empty, so that each visit reports only its own
        // traffic.
        return std::exchange(heard, {});
    }

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    std::string heard;
    QSslServer peer;
};

TEST_F(Tls, OnlyATrustedCertificateForThatHostIsSpokenTo)
{
    // The address matches, but no known authority vouches for the certificate.
    EXPECT_EQ(visit("127.0.0.1"), "");

    QSslConfiguration trusting = usual;
    // Adds the peer's own certificate as an authority, so that from here on only the host name can
    // make the check fail.
    trusting.addCaCertificate(peer.sslConfiguration().localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Reaches the same peer, but the certificate doesn't name "localhost", so nothing may be sent.
    EXPECT_EQ(visit("localhost"), "");
    EXPECT_THAT(visit("127.0.0.1"), AllOf(HasSubstr("GET /request "), HasSubstr("GET /socket ")));
}

} // namespace
} // namespace kelvaro::desktop
