/*
 * Plays a person by turning words into shown objects, an object into a point, and the point into
 * touches on the stage. Steps that need something on screen look again as the timeline advances,
 * until it is there or `patience` has run out, and then throw through fail() with what was
 * showing. The game lives from build() to kill(), and game() throws outside that span. After
 * touching or telling the game something, a step lets a little time pass so that the game can
 * react before the next one.
 */
#include "rig/world/player.h"

#include "engine/display/native_controls.h"
#include "engine/widgets/scroll_view.h"
#include "rig/world/sight.h"
#include "ui/screen/screen.h"

#include <algorithm>

namespace kelvaro::rig {
namespace {

// Reveals the object in the nearest scroll view around it and stops there; an outer one is left as
// it is. Without a scroll view nothing happens.
void scrollIntoView(const DisplayObject& object)
{
    for (Group* group = object.parent(); group; group = group->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(group))
            return object.stage().loop().dispatch([&] { view->reveal(object); });
    }
}

/// What a finger on the object's centre would touch first.
DisplayObject* controlAt(const DisplayObject& object)
{
    // The centre stands for the whole object: if it is clipped away, the object counts as out of
    // reach even when an edge still shows.
    const Point centre = object.stageBounds().centre();
    const auto targets = object.stage().touchTargets(centre);
    return targets.empty() || !object.stageClip().contains(centre) ? nullptr : targets.front().get();
}

/// 0 when a tap would miss or do nothing; 2 for part of a control; 1 for what merely lies over or under one.
int tappability(const DisplayObject& object)
{
    // A caption inside an enabled button rates 2, because the touch lands on the button around it.
    // A text whose touch lands on the scroll view that holds it rates 1, as does one that merely
    // shares a group with the button over it.
    const DisplayObject* control = controlAt(object);
    const auto* button = dynamic_cast<const Button*>(control);
    if (!control || (button && !button->isEnabled()))
        return 0;
    if (isWithin(object, *control) || isWithin(*control, object))
        return dynamic_cast<const ScrollView*>(control) ? 1 : 2;
    // A bar or a badge of another group in front of it would take the tap.
    const bool isStranger = !control->parent() || !isWithin(object, *control->parent());
    return isStranger ? 0 : 1;
}

/// The last of the most tappable, scrolling if none is in reach.
DisplayObject* bestToTap(const std::vector<DisplayObject*>& candidates)
{
    // max_element returns the first of equals, so walking backwards prefers the frontmost. Ratings
    // of 2, 1, 2 from back to front give the third object.
    const auto best =
        std::max_element(candidates.rbegin(), candidates.rend(),
                         [](const auto* a, const auto* b) { return tappability(*a) < tappability(*b); });
    if (best == candidates.rend())
        return nullptr;
    if (tappability(**best) == 0)
        scrollIntoView(**best);
    // Rated anew, since scrolling may have brought it into reach. If not, the caller gets null and
    // tapOneOf() tries again on a later frame.
    return tappability(**best) > 0 ? *best : nullptr;
}

} // namespace

Player::Player(Timeline& timeline, Backend& backend, const DeviceOptions& options, std::uint64_t seed)
    : phone(timeline, options, &backend), seed_(seed)
{
}

Player::~Player()
{
    kill();
}

Game& Player::build()
{
    // The old game has to go first: kill() also clears the stage pointer and the phone's
    // leftovers, which would wipe the new game's if it came later. The seed goes up by one per
    // build, so a player made with 5 builds with 6, then 7, and a test repeats exactly.
    kill();
    app_ = std::make_unique<Application>(phone.device, settings, ++seed_);
    phone.stage = &app_->stage();
    return app_->game();
}

Player& Player::launch()
{
    build();
    return start();
}

Player& Player::start()
{
    app_->start();
    return wait(1ms);
}

Player& Player::quit()
{
    app_->suspend();
    app_->exit();
    return kill().wait(100ms);
}

Player& Player::kill()
{
    // The stage belongs to the application, so the phone must let go of it before app_ is
    // destroyed. Calling this with no game running is harmless, which build() and the destructor
    // rely on.
    phone.stage = nullptr;
    phone.isSuspended = false;
    app_.reset();
    phone.native.alerts.clear();
    phone.audio.loops.clear();
    return *this;
}

Player& Player::suspend()
{
    // The flag goes up after the game has been told, and resume() takes it down before telling it.
    // The game thus handles both calls while the phone counts as awake.
    app_->suspend();
    phone.isSuspended = true;
    return wait(1ms);
}

Player& Player::resume()
{
    phone.isSuspended = false;
    app_->resume();
    return wait(1ms);
}

Player& Player::backKey()
{
    app_->backKey();
    return wait(1ms);
}

Player& Player::tap(std::string_view what)
{
    return tapOneOf(what, [&] { return findShown(game(), what); });
}

Player& Player::tap(std::string_view what, std::string_view neighbour)
{
    return tapOneOf(what, [&]() -> std::vector<DisplayObject*> {
        const auto candidates = findShown(game(), what);
        const auto neighbours = findShown(game(), neighbour);
        // min_element and back() both need something to work on. An empty answer means not yet,
        // and tapOneOf() asks again after the next frame.
        if (candidates.empty() || neighbours.empty())
            return {};
        return {*std::ranges::min_element(candidates, {}, [&](const DisplayObject* candidate) {
            // Distance runs between centres, measured from the frontmost neighbour. Both lists are
            // found afresh at each look, so rows may still move or load.
            return (candidate->stageBounds().centre() - neighbours.back()->stageBounds().centre()).length();
        })};
    });
}

Player& Player::tapOneOf(std::string_view what,
                         const std::function<std::vector<DisplayObject*>()>& candidates)
{
    // It has to stand still for a frame first.
    std::optional<Rect> place;
    for (const Millis end = phone.timeline.elapsed() + patience; phone.timeline.elapsed() < end;
         phone.timeline.step()) {
        // A target must have the same bounds in two looks running. With its left edge at 40, 20
        // and 20 in three frames, the tap falls in the third. A sliding screen or a lost target
        // empties `place`, and the count starts over.
        const DisplayObject* target = game().screens.isSliding() ? nullptr : bestToTap(candidates());
        if (target && place == target->stageBounds())
            return tapAt(place->centre());
        place = target ? std::optional(target->stageBounds()) : std::nullopt;
    }
    fail("could not tap " + std::string(what));
}

bool Player::tryTap(std::string_view what)
{
    // One look without patience, though bestToTap() may still scroll. False means that no touch
    // was sent.
    const DisplayObject* target = bestToTap(findShown(game(), what));
    if (target)
        tapAt(target->stageBounds().centre());
    return target != nullptr;
}

Player& Player::tapAt(Point point)
{
    game().stage.touch(Touch::Phase::Began, point);
    game().stage.touch(Touch::Phase::Ended, point);
    return wait(1ms);
}

Player& Player::drag(Point from, Point to, Millis time)
{
    game().stage.touch(Touch::Phase::Began, from);
    const Millis start = phone.timeline.elapsed();
    for (double share = 0; share < 1;) {
        phone.timeline.step();
        // The share follows the time that has really passed: 50ms into a drag of 200ms the finger
        // is a quarter of the way. Capping it at 1 makes the last move land exactly on `to`, even
        // if a frame overshoots.
        share = std::min(1.0, std::chrono::duration<double>(phone.timeline.elapsed() - start) / time);
        game().stage.touch(Touch::Phase::Moved,
                           {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share});
    }
    game().stage.touch(Touch::Phase::Ended, to);
    return wait(1ms);
}

Player& Player::type(std::string_view field, const std::string& text)
{
    FakeInput* input = nullptr;
    // A native input is matched to its field by area alone, so the two must lie in the same place
    // before typing starts. Other objects that `field` names, such as a label with the same words,
    // are passed over.
    waitUntil("the field " + std::string(field) + " can be typed into", [&] {
        for (const DisplayObject* object : findShown(game(), field)) {
            const auto* control = dynamic_cast<const TextField*>(object);
            if (control && !control->isFloating())
                scrollIntoView(*control);
            for (FakeInput* candidate : phone.native.inputs) {
                if (control && candidate->area == control->stageBounds())
                    input = candidate;
            }
        }
        return input && !game().screens.isSliding();
    });
    input->type(text);
    return wait(1ms);
}

Player& Player::submit()
{
    if (!phone.native.focused)
        fail("has no field to press return in");
    phone.native.focused->report(InputPhase::Submitted);
    return wait(1ms);
}

Player& Player::wait(Millis time)
{
    phone.timeline.run(time);
    return *this;
}

Player& Player::waitUntil(std::string_view description, const std::function<bool()>& done)
{
    if (!phone.timeline.runUntil(done, patience))
        fail("waited in vain until " + std::string(description));
    return *this;
}

Player& Player::expect(std::string_view what)
{
    return waitUntil(std::string(what) + " shows", [&] { return sees(what); });
}

Player& Player::expectGone(std::string_view what)
{
    return waitUntil(std::string(what) + " is gone", [&] { return !sees(what); });
}

Player& Player::expectAlert(std::string_view what)
{
    // Both must show in the same look.
    return waitUntil("an alert says " + std::string(what), [&] { return sees("alert") && sees(what); });
}

Player& Player::expectScreen(ScreenName screen)
{
    return waitUntil("the screen is " + std::string(screen.name), [&] {
        const Screen* current = game().screens.current();
        return current && game().screens.isCurrent(screen) && !current->isTransiting();
    });
}

bool Player::sees(std::string_view what) const
{
    return !findShown(game(), what).empty();
}

DisplayObject& Player::find(std::string_view what)
{
    // expect() returns only once something matches, so the list searched right after it has a last
    // element.
    return *findShown(expect(what).game(), what).back();
}

Player& Player::run(const std::function<void(Game&)>& step)
{
    phone.loop.dispatch([&] { step(game()); });
    return wait(1ms);
}

Connection* Player::connection(std::string_view channelPrefix) const
{
    // The first frame sent on a connection is taken to be its subscription. The quote before the
    // prefix makes it match only at the start of a JSON string. If several open connections fit,
    // the latest in the list wins.
    Connection* found = nullptr;
    for (const auto& candidate : phone.network.connections) {
        if (candidate->isOpen() && !candidate->sent.empty() &&
            candidate->sent.front().find('"' + std::string(channelPrefix)) != std::string::npos)
            found = candidate.get();
    }
    return found;
}

Player& Player::inject(std::string_view channelPrefix, std::string_view event, const std::string& data)
{
    Connection* open = connection(channelPrefix);
    if (!open)
        fail("is on no channel " + std::string(channelPrefix));
    // Tests name a prefix only; the full channel name comes from the game's own subscription, so
    // the frame arrives on the channel it asked for.
    const auto subscription = decode<SubscribeRequest>(decodeFrame(open->sent.front())->data);
    open->deliver(encodeFrame({std::string(event), subscription->channel, data}, DataForm::text));
    return wait(phone.network.latency);
}

Game& Player::game() const
{
    // Thrown directly, because fail() describes the screen through game() and would call itself
    // without end.
    if (!app_)
        throw Failure(name + "'s game is not running");
    return app_->game();
}

UserProfile& Player::profile() const
{
    const auto stored = game().store.getObjectForKey(keys::profil);
    if (!stored)
        fail("has no stored profile");
    return *stored;
}

void Player::fail(const std::string& what) const
{
    throw Failure((name.empty() ? "the player" : name) + ' ' + what + "\n  on " +
                  std::string(game().screens.currentName().name) +
                  (game().waitScreen.isOnScreen() ? " (busy)" : "") +
                  ", showing: " + describeShown(game().stage));
}

} // namespace kelvaro::rig
