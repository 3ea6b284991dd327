/*
 * Plays the desktop game through its real window, one frame for each step. signUpInto has to come
 * first, because it leaves in the data folder the session that the game is launched with. Between
 * steps a test tries taps, which find an object on the stage and send a mouse press and release to
 * its place in the window. Errors that the loop reports are collected, and step throws the first
 * of them.
 */
#include "rig/window/window_player.h"

#include "features/duel/board/answer_button.h"
#include "loopback/loopback.h"
#include "rig/world/sight.h"
#include "rules/replies.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace kelvaro::rig {
namespace {

desktop::Options optionsFor(std::uint16_t port, const std::string& language, std::string_view device)
{
    return {.device = *findDevicePreset(device),
            .language = language,
            .usesLocalServer = false,
            .settings = Settings("http://127.0.0.1:" + std::to_string(port))};
}

} // namespace

void signUpInto(const std::string& dataFolder, std::uint16_t port, const std::string& name)
{
    const auto reply = server::TcpClient(port).request("POST", "/users", "", server::signUpBody(name));
    const desktop::DataFolder data(dataFolder);
    desktop::DiskFiles files(desktop::findAssets(), data.path());
    NSUserDefault store(files);
    store.setObjectForKey(keys::tutorial, true);
    // value() throws when the reply holds no session, so a refused sign-up ends here.
    store.setObjectForKey(keys::usk, decode<SessionReply>(reply.body).value().token);
    store.setObjectForKey(keys::profil, UserProfile{.username = name});
    store.synchronize();
}

// The host is given the clock's address and the data folder, so both must stay declared before it:
// built earlier, destroyed later.
WindowPlayer::WindowPlayer(const std::string& dataFolder, std::uint16_t port, const std::string& language,
                           std::string_view device)
    : data_(dataFolder),
      host_(optionsFor(port, language, device), desktop::findAssets(), data_, nullptr, &clock_)
{
    game().device.loop.onError = [this](const std::string& what) { errors_.push_back(what); };
}

void WindowPlayer::step()
{
    // The clock goes first, so that the frame sees the new time; it may also sleep here until real
    // time has caught up.
    clock_.step();
    host_.wake();
    QCoreApplication::processEvents();
    // The repaint that the frame has asked for, and what Qt's own loop would delete by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!errors_.empty())
        throw Failure("the game swallowed an error: " + errors_.front());
}

bool WindowPlayer::isOn(ScreenName screen) const
{
    return game().screens.isCurrent(screen) && !game().screens.isSliding();
}

bool WindowPlayer::tryTap(std::string_view what)
{
    const std::vector<DisplayObject*> found = findShown(game(), what);
    if (found.empty())
        return false;
    click(*found.back());
    return true;
}

bool WindowPlayer::tryAnswer(Move::Choice choice)
{
    for (DisplayObject* object : shownObjects(game().stage)) {
        const auto* button = dynamic_cast<duel::AnswerButton*>(object);
        // Any choice but right clicks a wrong answer, the first that is enabled.
        if (button && button->isEnabled() && button->isGood() == (choice == Move::Choice::right)) {
            click(*button);
            return true;
        }
    }
    return false;
}

void WindowPlayer::click(const DisplayObject& object)
{
    const QPointF at = window().toWindow(object.stageBounds()).center();
    // Qt reports the buttons held after the event: left on the press, none on the release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window().mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &event);
    }
}

} // namespace kelvaro::rig
