/*
 * Pairs players for random duels, with a computer opponent as the last resort. A player who enters
 * is paired on the spot or queued with a timer that looks round again each second. Both ways end
 * in one step that takes the players out of the queue and then starts the duel.
 */
#include "server/core/play/matchmaker.h"

#include <algorithm>
#include <cstdlib>

namespace kelvaro::server {
namespace {

constexpr std::chrono::seconds lookInterval{1};
constexpr std::chrono::seconds longestWait{4};

} // namespace

void Matchmaker::enter(UserId user, int division, Photos photos)
{
    if (isWaiting(user))
        return;
    Waiter& waiter = queue_.emplace_back(Waiter{user, division, photos, timers_.now()});
    if (const Waiter* nearest = nearestTo(waiter); nearest != nullptr && nearest->division == division)
        return startDuel(*nearest, &waiter);
    lookLater(waiter);
    presence_.setActivity(user, Activity::searching);
}

void Matchmaker::leave(UserId user)
{
    // Someone who was not queued keeps their present activity.
    if (queue_.remove_if([user](const Waiter& waiter) { return waiter.user == user; }) > 0)
        presence_.setActivity(user, Activity::idle);
}

bool Matchmaker::isWaiting(UserId user) const
{
    return std::ranges::find(queue_, user, &Waiter::user) != queue_.end();
}

const Matchmaker::Waiter* Matchmaker::nearestTo(const Waiter& waiter) const
{
    const auto distance = [&waiter](const Waiter& other) {
        return std::abs(other.division - waiter.division);
    };
    const Waiter* nearest = nullptr;
    for (const Waiter& other : queue_) {
        // Strictly nearer, so a tie goes to the longer wait: for division 5, with 3 queued ahead
        // of 7, 3 is taken.
        if (&other != &waiter && (nearest == nullptr || distance(other) < distance(*nearest)))
            nearest = &other;
    }
    return nearest;
}

void Matchmaker::lookLater(Waiter& waiter)
{
    // The callback keeps a reference to the waiter, which holds because a std::list never moves
    // its elements.
    waiter.nextLook = timers_.after(lookInterval, [this, &waiter] { lookRound(waiter); });
}

void Matchmaker::lookRound(Waiter& waiter)
{
    const Waiter* nearest = nearestTo(waiter);
    // Here any division will do. For someone alone, the looks after about 1, 2 and 3 seconds only
    // set the next one, and the one at 4 passes a null opponent.
    if (nearest != nullptr || timers_.now() - waiter.since >= longestWait)
        startDuel(waiter, nearest);
    else
        lookLater(waiter);
}

void Matchmaker::startDuel(const Waiter& waiter, const Waiter* opponent)
{
    Pairing pairing{.kind = DuelKind::computer, .players = {waiter.user, 0}, .photos = waiter.photos};
    if (opponent != nullptr) {
        pairing.kind = DuelKind::random;
        pairing.players[1] = opponent->user;
        if (opponent->photos == Photos::excluded)
            pairing.photos = Photos::excluded;
    }
    // The pairing has copied what it needs by now: this destroys the waiters that the parameters
    // refer to.
    queue_.remove_if([&pairing](const Waiter& each) {
        return each.user == pairing.players[0] || each.user == pairing.players[1];
    });
    duels_.start(pairing);
}

} // namespace kelvaro::server
