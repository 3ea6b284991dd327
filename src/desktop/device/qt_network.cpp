/*
 * Sends HTTP requests through Qt and gives each one a single answer. request() starts an Exchange
 * on the shared manager and posts the reply to the game, while requestBlocking() runs an Exchange
 * on a short-lived thread and waits for it. Both first turn away what isSendable() refuses. An
 * Exchange gathers the body until the reply finishes, the body outgrows its limit or the time runs
 * out, and the first of these decides the status.
 */
#include "desktop/device/qt_network.h"

#include "desktop/device/qt_socket.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

namespace kelvaro::desktop {
namespace {

/// The system's proxies, except towards this machine.
class Proxies final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return isLoopback(query.url()) ? QList<QNetworkProxy>{QNetworkProxy::NoProxy}
                                       : systemProxyForQuery(query);
    }
};

std::unique_ptr<QNetworkAccessManager> makeManager()
{
    auto manager = std::make_unique<QNetworkAccessManager>();
    // The manager takes ownership of the factory, so nothing here deletes it.
    manager->setProxyFactory(new Proxies);
    return manager;
}

QNetworkRequest toQt(const HttpRequest& request)
{
    QNetworkRequest converted(QUrl(QString::fromStdString(request.url)));
    // Keeps cookies set by an answer out of the manager's jar, so that one request does not change
    // what later ones send.
    converted.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A request with headers may carry a token, which must not follow a redirection to another host.
    if (!request.headers.empty())
        converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return converted;
}

// The manager would also open other schemes, such as file, so only http and https pass.
bool isSendable(const HttpRequest& request)
{
    const QUrl url(QString::fromStdString(request.url));
    // A line break would end the header early and turn the rest of it into lines of their own.
    // Name and value are joined so that one search covers both.
    const auto breaksLine = [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    };
    return (url.scheme() == "http" || url.scheme() == "https") &&
           std::ranges::none_of(request.headers, breaksLine);
}

/// Qt counts a 4xx or 5xx answer as an error too, but numbers those above the failures of the connection.
int statusOf(const QNetworkReply& reply)
{
    constexpr int firstErrorStatus = 400;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A complete 404 has error 203, above UnknownProxyError at 199, and keeps its status. A 200
    // whose connection breaks halfway has a low error number and becomes noAnswer, as does a reply
    // that never got a status, which reads as 0.
    const bool isWhole = reply.error() == QNetworkReply::NoError ||
                         (status >= firstErrorStatus && reply.error() > QNetworkReply::UnknownProxyError);
    return isWhole && status > 0 ? status : HttpReply::noAnswer;
}

/// One request under way. It belongs to its reply, which belongs to the manager.
class Exchange final : public QObject {
public:
    using Done = std::function<void(const HttpReply&, QNetworkReply::NetworkError)>;

    static void start(QNetworkAccessManager& manager, const HttpRequest& request, Done done)
    {
        // The body is sent with every method but GET.
        QNetworkReply* reply =
            request.method == "GET"
                ? manager.get(toQt(request))
                : manager.sendCustomRequest(toQt(request), QByteArray::fromStdString(request.method),
                                            QByteArray::fromStdString(request.body));
        new Exchange(*reply, request, std::move(done));
    }

private:
    Exchange(QNetworkReply& reply, const HttpRequest& request, Done done)
        : QObject(&reply), reply_(reply), maxBytes_(request.maxBytes), done_(std::move(done))
    {
        connect(&reply, &QNetworkReply::readyRead, this, [this] { receive(); });
        connect(&reply, &QNetworkReply::finished, this, [this] {
            // Takes what arrived since the last readyRead. If that exceeds the limit, receive()
            // has already finished the exchange and the next call does nothing.
            receive();
            finish(statusOf(reply_));
        });
        // Limits the whole exchange, body included; arriving data does not restart it.
        QTimer::singleShot(request.timeout, Qt::PreciseTimer, this, [this] { finish(HttpReply::timedOut); });
    }

    void receive()
    {
        if (reply_.isOpen())
            body_ += reply_.readAll().toStdString();
        // With a limit of 10, a body of 10 bytes passes, while one of 11 is cut to 10 and reported
        // as noAnswer.
        if (body_.size() > maxBytes_) {
            body_.resize(maxBytes_);
            finish(HttpReply::noAnswer);
        }
    }

    void finish(int status)
    {
        // Taking the callback out first makes every later call return early, such as one from the
        // timer, which can still fire before the deferred deletion.
        const Done done = std::exchange(done_, nullptr);
        if (!done)
            return;
        // The error is read before abort(), which would replace it with a cancellation and hide a
        // refused connection from the caller.
        done({status, std::exchange(body_, {})}, reply_.error());
        // abort() emits finished, so the signals are cut first. The reply may be emitting one
        // right now, hence the deferred deletion, which takes this object along.
        reply_.disconnect(this);
        reply_.abort();
        reply_.deleteLater();
    }

    QNetworkReply& reply_;
    std::size_t maxBytes_;
    Done done_;
    std::string body_;
};

} // namespace

QtNetwork::QtNetwork(Post post) : post_(std::move(post)), manager_(makeManager()) {}

// Defined here, where QNetworkAccessManager is a complete type. Replies under way are deleted with
// the manager, and their callbacks are not called.
QtNetwork::~QtNetwork() = default;

void QtNetwork::request(HttpRequest request, std::function<void(const HttpReply&)> done)
{
    if (!isSendable(request)) {
        // Even a refusal goes through the poster, so that the caller gets every answer by the same
        // route.
        post_([done = std::move(done)] { done({}); });
        return;
    }
    Exchange::start(
        *manager_, request,
        [this, done = std::move(done)](const HttpReply& reply, QNetworkReply::NetworkError error) {
            if (error == QNetworkReply::ConnectionRefusedError && onRefused)
                onRefused();
            post_([done, reply] { done(reply); });
        });
}

HttpReply QtNetwork::requestBlocking(HttpRequest request)
{
    HttpReply result;
    if (!isSendable(request))
        return result;
    // Waiting in an event loop on this thread would let window events into the middle of the game's handler.
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        QEventLoop waiting;
        // A manager must be used in the thread it lives in, so manager_ cannot serve here.
        const auto manager = makeManager();
        Exchange::start(*manager, request, [&](const HttpReply& reply, QNetworkReply::NetworkError) {
            result = reply;
            waiting.quit();
        });
        waiting.exec();
    }));
    thread->start();
    // The thread writes to locals of this function by reference, so they must outlive it.
    thread->wait();
    return result;
}

std::unique_ptr<WebSocket> QtNetwork::openSocket(const std::string& url, WebSocket::Listener listener)
{
    return std::make_unique<QtSocket>(QUrl(QString::fromStdString(url)), std::move(listener), post_);
}

} // namespace kelvaro::desktop
