// A person with a phone that runs the real game. Each step waits, as a person would, until it can be done.
#pragma once

#include "app/application.h"
#include "rig/device/fake_device.h"
#include "rules/channel.h"
#include "rules/json.h"
#include "ui/game.h"

namespace kelvaro::rig {

/// `what` is a text's key, a text, an object's id or a picture's path. A step that is still impossible after
/// `patience` throws a Failure that says what was on screen.
class Player {
public:
    /// The game is not running yet.
    Player(Timeline& timeline, Backend& backend, const DeviceOptions& options, std::uint64_t seed);
    ~Player();

    FakeDevice phone;
    /// Of the account, when the world made one.
    std::string name;
    std::string token;
    Millis patience = 30s;
    /// For the next launch.
    Settings settings;

    /// Builds the game without starting it, for tests of a single view.
    Game& build();
    /// Starts the game that was built; launch() does both.
    Player& start();
    Player& launch();
    /// As when the system ends the game: it is told first. kill() gives no notice.
    Player& quit();
    Player& kill();
    Player& restart() { return quit().launch(); }
    Player& suspend();
    Player& resume();
    Player& backKey();
    bool isRunning() const { return app_ != nullptr; }

    /// Scrolls it into view if need be. Of several, it taps the frontmost that is part of a control.
    Player& tap(std::string_view what);
    /// Of several, taps the one nearest to `neighbour`: the button in somebody's row.
    Player& tap(std::string_view what, std::string_view neighbour);
    /// Taps it if that can be done this instant.
    bool tryTap(std::string_view what);
    Player& tapAt(Point point);
    Player& drag(Point from, Point to, Millis time = 200ms);
    /// Replaces the text of the field with that placeholder or id.
    Player& type(std::string_view field, const std::string& text);
    /// Presses return in the field that has the focus.
    Player& submit();
    Player& wait(Millis time);

    Player& expect(std::string_view what);
    Player& expectGone(std::string_view what);
    /// Waits for an alert that shows that title or message.
    Player& expectAlert(std::string_view what);
    /// Waits until that screen is current and has stopped sliding.
    Player& expectScreen(ScreenName screen);
    Player& waitUntil(std::string_view description, const std::function<bool()>& done);

    bool sees(std::string_view what) const;
    /// The frontmost object that `what` names, once there is one.
    DisplayObject& find(std::string_view what);

    /// Runs a step as one of the game's own handlers, and then a frame.
    Player& run(const std::function<void(Game&)>& step);

    /// Makes it look as if the server had sent that event on the presence or the duel channel.
    template <class Data>
    Player& receive(ChannelEvent<Data> event, const Data& data = {})
    {
        return inject("presence-", event.name, encode(data));
    }
    template <class Data>
    Player& receiveInDuel(ChannelEvent<Data> event, const Data& data = {})
    {
        return inject("private-", event.name, encode(data));
    }
    /// The open connection subscribed to a channel that begins with "presence-" or "private-", or null.
    Connection* connection(std::string_view channelPrefix) const;

    Game& game() const;
    /// The stored profile itself.
    UserProfile& profile() const;

    [[noreturn]] void fail(const std::string& what) const;

private:
    Player& inject(std::string_view channelPrefix, std::string_view event, const std::string& data);
    Player& tapOneOf(std::string_view what, const std::function<std::vector<DisplayObject*>()>& candidates);

    std::uint64_t seed_;
    std::unique_ptr<Application> app_;
};

} // namespace kelvaro::rig
