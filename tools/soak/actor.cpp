#include "soak/actor.h"

#include "engine/display/native_controls.h"
#include "rig/world/sight.h"
#include "ui/screen/screen.h"

#include <algorithm>

namespace kelvaro::rig {

bool Actor::tapAny(std::initializer_list<std::string_view> names)
{
    return std::ranges::any_of(names, [this](std::string_view name) { return player.tryTap(name); });
}

void Actor::wake()
{
    if (std::exchange(player.phone.native.hasQuit, false) && isAwake())
        player.quit();
    if (!player.isRunning())
        player.launch();
    else if (player.phone.isSuspended)
        player.resume();
}

bool Actor::isAtHome() const
{
    if (!isOn(screens::home2))
        return false;
    const Game& game = player.game();
    return !game.screens.current()->isTransiting() && game.PHManager.isConnected() &&
           !game.alerts.isAlert() && !game.popups.find<Modal>() && !game.waitScreen.isOnScreen() &&
           !game.lostConnection.isOnScreen();
}

bool Actor::answerDialogs()
{
    if (!player.phone.native.alerts.empty()) {
        player.phone.native.choose(1);
        return true;
    }
    if (!player.sees("alert"))
        return false;
    // Some ways on lie behind "YES", and others behind "NO".
    if (!tapAny({"OK", "CANCEL", "RATE_LATER", random_.unit() < 0.5 ? "YES" : "NO"}))
        player.tryTap("widget_button");
    return true;
}

bool Actor::answerQuestion()
{
    return player.tryTap("button" + std::to_string(random_.between(1, 4)));
}

// Stray typing may have changed the name or the password, so a second attempt is made with a new account.
bool Actor::signIn()
{
    if (!player.game().screens.isOnSignInScreen()) {
        if (const auto profile = player.game().store.getObjectForKey(keys::profil); profile && isAtHome())
            signInAttempts_ = 0;
        return false;
    }
    if (!isOn(screens::co_login)) {
        tapAny({"ALREADY_SIGNED", "ALREADY_ACCOUNT", "KNOW_PASSWORD"});
        return true;
    }
    if (player.phone.native.inputs.empty() || player.game().screens.isSliding() || !player.sees("LOGIN") ||
        !world_.server.isRunning())
        return true;
    if (++signInAttempts_ > 1) {
        player.name = "soaker_" + std::to_string(world_.timeline.elapsed().count() % 100'000'000);
        world_.makeAccount(player.name);
    }
    for (FakeInput* input : std::vector(player.phone.native.inputs)) {
        if (input->area)
            input->type(input->options.kind == InputOptions::Kind::Password ? World::password : player.name);
    }
    player.wait(300ms).tryTap("LOGIN");
    return true;
}

void Actor::headHome()
{
    wake();
    if (answerDialogs() || signIn() || isAtHome() || answerQuestion())
        return;
    if (tapAny({"bt_close", "IGNORE_FRIEND_CHALLENGE", "OK", "NEXT", "CANCEL", "BACK"}))
        return;
    if (!isOn(screens::home2) && player.tryTap("HOME"))
        return;
    // Some ways on have no fixed name, and some are only the back key.
    if (player.game().deviceClass.isiOS || random_.unit() < 0.3)
        tapRandomControl();
    else if (!isOn(screens::home2) || player.game().popups.Current_MO_Ref)
        player.backKey();
}

void Actor::play()
{
    wake();
    const bool isWaitingForDuel = isOn(screens::search_oponent) || isOn(screens::waiting_opponent);
    if (answerDialogs() || signIn() || answerQuestion() || player.tryTap("ACCEPT_FRIEND_CHALLENGE"))
        return;
    if (player.game().popups.find<Modal>())
        return random_.unit() < 0.6 ? tapRandomControl() : headHome();
    if (isWaitingForDuel || isOn(screens::game) || isOn(screens::game_friends))
        return;

    const double wish = random_.unit();
    if (isOn(screens::home2))
        tapAny({wish < 0.35   ? "START_A_NEW_GAME"
                : wish < 0.65 ? "FRIENDS_MODE"
                : wish < 0.8  ? "TRAINING"
                              : "EDIT_PROFILE_SMALL"});
    else if (wish < 0.5 && tapAny({"CHALLENGE_FRIEND_BUTTON", "REMATCH_BUTTON"}))
        return;
    else if (wish < 0.85)
        tapRandomControl();
    else
        headHome();
}

void Actor::fool()
{
    if (!isAwake())
        return;
    const int dice = random_.between(1, 100);
    if (dice <= 45)
        tapRandomControl();
    else if (dice <= 60)
        player.tapAt(randomPoint());
    else if (dice <= 65)
        player.tapAt(randomPoint()).tapAt(randomPoint());
    else if (dice <= 78)
        player.drag(randomPoint(), randomPoint(), Millis(random_.between(20, 400)));
    else if (dice <= 86)
        typeSomething();
    else if (dice <= 95)
        player.backKey();
    else if (dice <= 98)
        player.suspend();
    else
        dice == 99 ? player.quit() : player.kill();
}

Point Actor::randomPoint()
{
    const Size size = player.game().stage.size();
    return {random_.unit() * size.w, random_.unit() * size.h};
}

void Actor::tapRandomControl()
{
    std::vector<Point> places;
    for (const DisplayObject* object : shownObjects(player.game().stage)) {
        const Rect inView = object->stageBounds().intersected(object->stageClip());
        if ((object->onTouch || object->onTap) && !inView.isEmpty())
            places.push_back({inView.left + random_.unit() * inView.width(), inView.centre().y});
    }
    if (places.empty())
        return;
    const Point place = random_.pick(places);
    player.tapAt(place);
    if (random_.unit() < 0.1)
        player.tapAt(place);
}

void Actor::typeSomething()
{
    static const std::array<std::string, 9> words{
        "",      "marco_88",    "Camille",      " Linnea_7 ",         "a@b.example",
        "ÉßÅ∞😀", "%s %d ../..", "\xff\xfe\"\\", std::string(300, 'W')};
    if (player.phone.native.inputs.empty())
        return;
    if (FakeInput* input = random_.pick(player.phone.native.inputs); input->area) {
        input->type(random_.pick(words));
        if (random_.unit() < 0.5)
            input->report(InputPhase::Submitted);
    }
}

} // namespace kelvaro::rig
