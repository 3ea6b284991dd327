/*
 * Keeps the open requests between friends, one per sender, until they are accepted, removed,
 * replaced or timed out. A request is stored, then sent to its target at once or when the target
 * next catches up. When it ends without a duel, the target is told while the request is still in
 * the map. If that fails for the newest invitation, the end is noted as owed and tried again when
 * the target may have become free.
 */
#include "server/core/play/challenges.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

constexpr std::chrono::seconds requestLifetime{60};

} // namespace

ChallengeId Challenges::challenge(UserId sender, UserId target)
{
    // A repeat gives back the same id and leaves the running lifetime as it is, so repeating does
    // not prolong a request.
    if (isChallenging(sender, target))
        return ChallengeId(bySender_.at(sender).id);
    // Not `withdraw`: the sender is about to have a challenge or a duel of their own, so nothing
    // owed to them could be told yet.
    drop(sender);

    if (isChallenging(target, sender)) {
        // The id is copied out before the entry goes. The challenger takes side 0 and the one who
        // accepts side 1.
        ChallengeId accepted(bySender_.at(target).id);
        bySender_.erase(target);
        duels_.start({.kind = DuelKind::friendly, .players = {target, sender}, .challenge = accepted});
        return accepted;
    }

    const std::int64_t id = storage_.nextId();
    Request& request = bySender_[sender];
    request = {id, sender, target, false, timers_.after(requestLifetime, [this, sender] { expire(sender); })};
    deliver(request);
    return ChallengeId(id);
}

bool Challenges::isChallenging(UserId sender, UserId target) const
{
    const auto found = bySender_.find(sender);
    return found != bySender_.end() && found->second.target == target;
}

bool Challenges::remove(UserId user, const ChallengeId& id)
{
    const auto found = std::ranges::find_if(
        bySender_, [number = id.number()](const auto& entry) { return entry.second.id == number; });
    if (found == bySender_.end())
        return true;
    const Request& request = found->second;
    // Copied because `request` refers into the map and dangles after the erase, while the sender
    // is still needed below.
    const UserId sender = request.sender;
    if (user == request.sender)
        tellTarget(request, CancelReason::cancelled);
    else if (user == request.target)
        presence_.send(request.sender, events::gameRequestCancelled, {CancelReason::declined, id});
    else
        return false;
    bySender_.erase(found);
    tellOwedEndSoon(sender);
    return true;
}

void Challenges::withdraw(UserId sender)
{
    drop(sender);
    tellOwedEndSoon(sender);
}

void Challenges::drop(UserId sender)
{
    if (const auto found = bySender_.find(sender); found != bySender_.end()) {
        tellTarget(found->second, CancelReason::cancelled);
        bySender_.erase(found);
    }
}

void Challenges::catchUp(UserId user)
{
    // Oldest first, so the newest invitation is the last one to reach the game.
    for (Request* request : invitationsOf(user)) {
        if (!request->delivered)
            deliver(*request);
    }
    tellOwedEndSoon(user);
}

void Challenges::deliver(Request& request)
{
    const PlayerCard sender = storage_.accounts.card(request.sender);
    request.delivered = presence_.send(request.target, events::gameRequest,
                                       {ChallengeId(request.id),
                                        {sender.id, sender.username, sender.avatar},
                                        storage_.tallies.headToHead(request.sender, request.target).nbGames});
    // The game holds only the newest invitation.
    if (request.delivered)
        owedEnds_.erase(request.target);
}

void Challenges::expire(UserId sender)
{
    // Both messages read the stored request, so the entry is erased only after them.
    presence_.send(sender, events::gameRequestCancelled,
                   {CancelReason::timeout, ChallengeId(bySender_.at(sender).id)});
    tellTarget(bySender_.at(sender), CancelReason::timeout);
    bySender_.erase(sender);
    tellOwedEndSoon(sender);
}

/// The event names the request: a free player's game may show an older invitation while it holds the newest
/// back. Meanwhile their game holds the newest invitation back, and would offer it afterwards.
void Challenges::tellTarget(const Request& request, CancelReason reason)
{
    if (!request.delivered)
        return;
    // The list cannot be empty, since callers erase the request only after this call. With
    // requests 7 and 9 to the same target, only the end of 9 can become owed; that of 7 is dropped
    // if it cannot be told now.
    const bool isNewest = invitationsOf(request.target).back() == &request;
    const bool told =
        !hasOwnUnderWay(request.target) &&
        presence_.send(request.target, events::gameRequestCancelled, {reason, ChallengeId(request.id)});
    if (!told && isNewest)
        owedEnds_[request.target] = {request.id, Timer()};
}

bool Challenges::hasOwnUnderWay(UserId user) const
{
    const Duel* duel = duels_.duelOf(user);
    return bySender_.contains(user) || (duel != nullptr && duel->kind == DuelKind::friendly);
}

/// Once the step under way has finished: leaving a duel to challenge somebody is not being free.
void Challenges::tellOwedEndSoon(UserId target)
{
    // The zero delay lets the present call run to its end first. The timer lives in the entry, so
    // a later call puts a new one in its place.
    if (const auto owed = owedEnds_.find(target); owed != owedEnds_.end())
        owed->second.telling = timers_.after(Duration::zero(), [this, target] { tellOwedEnd(target); });
}

/// As a withdrawal whatever the end was: an expiry might be taken for that of the player's own challenge.
void Challenges::tellOwedEnd(UserId target)
{
    // Looked up afresh, because a newer invitation may have been delivered since and removed the
    // entry. If the player is busy again or cannot be reached, the entry stays for the next
    // attempt.
    const auto owed = owedEnds_.find(target);
    if (owed != owedEnds_.end() && !hasOwnUnderWay(target) &&
        presence_.send(target, events::gameRequestCancelled,
                       {CancelReason::cancelled, ChallengeId(owed->second.request)}))
        owedEnds_.erase(target);
}

/// Oldest first.
std::vector<Challenges::Request*> Challenges::invitationsOf(UserId target)
{
    std::vector<Request*> invitations;
    for (auto& [sender, request] : bySender_) {
        if (request.target == target)
            invitations.push_back(&request);
    }
    // The map has no useful order; ids grow with time, so sorting by id sorts by age.
    std::ranges::sort(invitations, {}, &Request::id);
    return invitations;
}

} // namespace kelvaro::server
