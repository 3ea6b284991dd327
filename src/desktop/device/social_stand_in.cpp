/*
 * Answers the game's social calls with a server's replies, and with dialogs where the player has
 * to choose. login() tries the remembered session and, failing that, asks for a name that
 * logInAs() trades for a token. The session file is the only place that holds the token: send(),
 * which carries all the requests, reads it anew each time. Login must therefore have written the
 * file before other requests can count as the player's. Cancelling and logging out need no server,
 * and their answers are posted.
 */
#include "desktop/device/social_stand_in.h"

#include "desktop/window/dialog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace kelvaro::desktop {
namespace {

using Answer = SocialPlugin::Answer;
using Outcome = Answer::Outcome;

constexpr Millis patience = 10s;
constexpr int unauthorized = 401;
constexpr int longestName = 40;

File sessionFile()
{
    return {Folder::Documents, "social_stand_in_session"};
}

// Encodes all but letters, digits and "-._~", so that "a&b=c" becomes "a%26b%3Dc" and cannot split
// a query or a path.
std::string escaped(const std::string& text)
{
    return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

// Each value goes out as a JSON string, even a number: 5 becomes "5". No parameters give an empty
// object.
std::string toJson(const Parameters& parameters)
{
    QJsonObject object;
    for (const auto& [name, value] : parameters)
        object[QString::fromStdString(name)] = QString::fromStdString(value);
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

/// Done with that member of the reply, or failed without it.
Answer memberOf(const HttpReply& reply, const char* name)
{
    // A body that is not a JSON object, a missing member and a member that is not a string all
    // give an empty text here, and so a failure.
    const QString text = QJsonDocument::fromJson(QByteArray::fromStdString(reply.body))[name].toString();
    return reply.isSuccess() && !text.isEmpty() ? Answer{Outcome::Done, text.toStdString()} : Answer{};
}

} // namespace

SocialStandIn::SocialStandIn(std::string url, Network& network, Files& files, StageWindow& window, Post post)
    : url_(std::move(url)), network_(network), files_(files), window_(window), post_(std::move(post))
{
}

QString SocialStandIn::text(std::string_view key, const char* english) const
{
    // The English text serves only while no source of texts is set; it does not stand in for a key
    // that the source lacks.
    return texts_ ? QString::fromStdString(texts_(key)) : QString(english);
}

std::string SocialStandIn::token() const
{
    // An unreadable file counts as no session, which login() takes as the sign to ask for a name.
    return files_.read(sessionFile()).value_or("");
}

void SocialStandIn::login(const std::string&, const std::vector<std::string>&, Done done)
{
    if (token().empty()) {
        askName(done);
        return;
    }
    // The remembered session may be one of another server.
    send("GET", "/graph/me", {}, [this, done](const HttpReply& reply) {
        // Only this status discards the session. After a timeout or a server error the file stays,
        // so that a later login can try it again.
        if (reply.status == unauthorized) {
            files_.remove(sessionFile());
            askName(done);
        } else {
            done(reply.isSuccess() ? Answer{Outcome::Done, token()} : Answer{});
        }
    });
}

void SocialStandIn::askName(const Done& done)
{
    auto* dialog =
        new Dialog(window_, text("SOCIAL_STAND_IN_TITLE", "Social network stand-in"),
                   text("SOCIAL_STAND_IN_LOGIN", "This is not a real social network. Choose any name: "
                                                 "everyone who logs in on this server becomes your "
                                                 "friend."));
    QLineEdit* field = dialog->addField(text("SOCIAL_STAND_IN_NAME", "Your name"));
    // Both the check and the login use this trimmed form, so a name of spaces alone counts as
    // empty.
    const auto name = [field] { return field->text().trimmed().toStdString(); };
    dialog->addCancelButton(text("CANCEL", "Cancel"), [this, done] { cancel(done); });
    QPushButton* logIn =
        dialog->addButton(text("LOGIN", "Log in"), [this, name, done] { logInAs(name(), done); });
    // textChanged does not fire for the field's initial, empty text, so the button has to start
    // disabled.
    logIn->setEnabled(false);
    // The size is in bytes of UTF-8: 20 letters "é" make 40 and pass, 21 make 42 and do not.
    QObject::connect(field, &QLineEdit::textChanged, logIn,
                     [logIn, name] { logIn->setEnabled(!name().empty() && name().size() <= longestName); });
    dialog->open();
}

void SocialStandIn::logInAs(const std::string& name, const Done& done)
{
    send("POST", "/login", {{"name", name}}, [this, done](const HttpReply& reply) {
        const Answer answer = memberOf(reply, "access_token");
        // The token is written only after a good reply. If it cannot be stored the login fails,
        // since later requests would not find it.
        const bool isIn = answer.outcome == Outcome::Done && files_.write(sessionFile(), answer.text);
        done(isIn ? answer : Answer{});
    });
}

void SocialStandIn::logout(Done done)
{
    // Forgets the session on this machine only; the server is not told.
    files_.remove(sessionFile());
    post_([done = std::move(done)] { done({Outcome::Done}); });
}

void SocialStandIn::request(const std::string& path, const std::string& method, const Parameters& parameters,
                            Done done)
{
    // Both "me" and "/me" lead to "/graph/me".
    send(method, (path.starts_with('/') ? "/graph" : "/graph/") + path, parameters,
         [done = std::move(done)](const HttpReply& reply) {
             // The body is passed on after a failure too, so the caller can read the server's
             // explanation.
             done({reply.isSuccess() ? Outcome::Done : Outcome::Failed, reply.body});
         });
}

void SocialStandIn::showDialog(const std::string& kind, const Parameters& parameters, Done done)
{
    const bool isStory = kind == "feed";
    auto* dialog =
        new Dialog(window_, text("SOCIAL_STAND_IN_TITLE", "Social network stand-in"),
                   isStory ? text("SOCIAL_STAND_IN_STORY",
                                  "Share this story? It goes no further than the game's server.")
                           : text("SOCIAL_STAND_IN_REQUEST",
                                  "Send this request? It goes no further than the game's server."));
    // A story shows its link and any other kind its message; without that parameter the dialog has
    // no quotation.
    if (const auto shown = parameters.find(isStory ? "link" : "message"); shown != parameters.end())
        dialog->addQuotation(QString::fromStdString(shown->second));
    dialog->addCancelButton(text("CANCEL", "Cancel"), [this, done] { cancel(done); });
    dialog->addButton(isStory ? text("SOCIAL_STAND_IN_SHARE", "Share") : text("SEND", "Send"),
                      [this, kind, parameters, done] {
                          // The kind becomes part of the path, and escaping keeps a slash in it
                          // from adding a segment.
                          send("POST", "/dialog/" + escaped(kind), parameters,
                               [done](const HttpReply& reply) { done(memberOf(reply, "response")); });
                      });
    dialog->open();
}

void SocialStandIn::send(const std::string& method, const std::string& path, const Parameters& parameters,
                         std::function<void(const HttpReply&)> done)
{
    HttpRequest request{.method = method, .url = url_ + path, .timeout = patience};
    // The path may bring a query of its own: "/graph/me?fields=id" gets "&access_token=",
    // "/graph/me" gets "?access_token=". Either way a query has begun, so the parameters below can
    // all start with "&".
    request.url +=
        (path.find('?') == std::string::npos ? "?access_token=" : "&access_token=") + escaped(token());
    if (method == "GET") {
        for (const auto& [name, value] : parameters)
            request.url += '&' + escaped(name) + '=' + escaped(value);
    } else {
        request.headers["Content-Type"] = "application/json";
        request.body = toJson(parameters);
    }
    network_.request(std::move(request), std::move(done));
}

void SocialStandIn::cancel(const Done& done)
{
    post_([done] { done({Outcome::Cancelled}); });
}

} // namespace kelvaro::desktop
