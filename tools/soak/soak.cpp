#include "soak/soak.h"

#include <algorithm>

namespace kelvaro::rig {
namespace {

constexpr std::array names{"Camille", "marco_88", "Linnea_7", "Amadou"};
constexpr Millis stormTime = 6min;
constexpr Millis patience = 8min;
/// Longer than any of the server's time-outs, so that no duel, request or search is left over.
constexpr Millis settlingTime = 70s;

} // namespace

Soak::Soak(std::uint64_t seed)
    : random_(seed), world_({.seed = seed, .server = {.durable = true}}), mishaps_(world_, random_),
      watch_(world_.server)
{
    std::vector devices(devicePresets().begin(), devicePresets().end());
    random_.shuffle(devices);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const DeviceOptions device{std::string(devices[i].name), std::string(random_.pick(languages))};
        Player& player = world_.returning(names[i], {device, random_.unit() < 0.5, random_.unit() < 0.6});
        player.phone.social.name = player.name;
        for (const Actor& other : actors_)
            world_.befriend(player.token, other.player.name);
        actors_.emplace_back(world_, player, random_);
    }
}

void Soak::run(Millis time)
{
    while (elapsed() < time) {
        storm();
        calm();
    }
}

void Soak::takeTurns(const std::function<void(Actor&)>& step)
{
    for (Actor& actor : actors_) {
        world_.wait(Millis(random_.between(1, 350)));
        step(actor);
        for (const Actor& each : actors_)
            watch_.observe(each.player);
    }
}

void Soak::storm()
{
    // Storms differ, so that some let whole duels through and others let nothing be.
    const double foolery = random_.pick(std::array{0.01, 0.05, 0.3});
    const double mishap = random_.pick(std::array{0.002, 0.01, 0.04});
    watch_.isGarbling = random_.unit() < 0.3;
    const auto garbling = watch_.isGarbling ? Mishaps::Garbling::Sometimes : Mishaps::Garbling::Never;
    for (const Millis end = elapsed() + stormTime; elapsed() < end;) {
        takeTurns([&](Actor& actor) {
            if (random_.unit() < mishap)
                mishaps_.strike(actor.player, garbling);
            else if (random_.unit() < 0.02)
                mishaps_.heal(actor.player);
            if (random_.unit() < foolery)
                actor.fool();
            else if (random_.unit() < (actor.isAwake() ? 0.6 : 0.15))
                actor.play();
        });
    }
}

void Soak::insist(const std::string& aim, const std::function<void(Actor&)>& step,
                  const std::function<bool(Actor&)>& done)
{
    for (const Millis end = elapsed() + patience; !std::ranges::all_of(actors_, done); takeTurns(step)) {
        if (elapsed() > end)
            std::ranges::find_if_not(actors_, done)->player.fail("is stuck and cannot " + aim);
    }
}

void Soak::bringEveryoneHome()
{
    insist("reach the home screen", &Actor::headHome, &Actor::isAtHome);
}

void Soak::calm()
{
    for (Actor& actor : actors_) {
        mishaps_.heal(actor.player);
        // No connection drops a message and carries on, so a game may rightly wait for ever for a garbled
        // one.
        if (watch_.isGarbling)
            actor.player.phone.network.cutConnections();
    }
    bringEveryoneHome();
    world_.wait(settlingTime);
    for (Actor& actor : actors_)
        actor.player.phone.network.cutConnections();
    world_.wait(5s);
    bringEveryoneHome();
    watch_.isGarbling = false;

    std::map<const Actor*, int> duelsBefore;
    for (Actor& actor : actors_) {
        Watch::compareWithServer(actor.player, world_.server);
        watch_.takeCensus(actor.player);
        duelsBefore[&actor] = watch_.randomDuelsOf(actor.player);
        world_.server.editProfile(actor.player.profile().username, [](UserProfile& profile) {
            profile.nbLives = std::max(profile.nbLives, 1);
            profile.nbHelpNeeded = 0;
        });
        actor.player.phone.network.requests.clear();
    }

    const auto hasDuelled = [&](Actor& actor) {
        return watch_.randomDuelsOf(actor.player) > duelsBefore[&actor];
    };
    insist(
        "finish a duel",
        [&](Actor& actor) {
            if (hasDuelled(actor) || !(actor.isOn(screens::search_oponent) || actor.isAtHome()))
                actor.headHome();
            else if (actor.isAtHome())
                actor.tapAny({"START_A_NEW_GAME"});
            else
                actor.play();
        },
        hasDuelled);
}

} // namespace kelvaro::rig
