/*
 * Checks what a player asks for and keeps their seat, their challenge and their place in the
 * matchmaker from getting in each other's way. Before a search or a new challenge begins, the
 * player is taken out of the other pursuits. The checks come before those steps, so a refused
 * request changes nothing.
 */
#include "server/core/play/lobby.h"

#include "server/core/support/refusal.h"

namespace kelvaro::server {

void Lobby::search(UserId user, NetworkClass network)
{
    requireReady(user);
    const UserProfile profile = storage_.accounts.profile(user);
    if (profile.nbLives == 0)
        throw Refusal(Status::forbidden, errorCodes::noMoreLives);
    if (profile.isDivisionLocked())
        throw Refusal(Status::forbidden, "division_locked");

    // requireReady has ruled out a running duel, so this only frees a seat in one that is over.
    duels_.leave(user);
    challenges_.withdraw(user);
    matchmaker_.enter(user, profile.statistics.division,
                      network == NetworkClass::low ? Photos::excluded : Photos::allowed);
}

void Lobby::stopSearching(UserId user)
{
    matchmaker_.leave(user);
    // A friendly duel did not come from the search and so goes on.
    if (const Duel* duel = duels_.duelOf(user); duel != nullptr && duel->kind != DuelKind::friendly)
        duels_.leave(user);
}

ChallengeId Lobby::challenge(UserId user, UserId target)
{
    // The game repeats a challenge whose reply it lost, even when that challenge has made the duel.
    const Duel* duel = duels_.duelOf(user);
    // Comes before requireReady, which would refuse the repeat because of the very duel it made.
    if (duel != nullptr && !duel->over && duel->kind == DuelKind::friendly &&
        duel->seats[otherSide(duel->sideOf(user))].player.id == target)
        return duel->challenge;

    requireReady(user);
    // Someone who has been challenged may accept even if the friendship has ended since.
    if (!storage_.friends.between(user, target) && !challenges_.isChallenging(target, user))
        throw Refusal::notFound();

    duels_.leave(user);
    matchmaker_.leave(user);
    return challenges_.challenge(user, target);
}

void Lobby::removeChallenge(UserId user, const ChallengeId& id)
{
    if (!challenges_.remove(user, id))
        throw Refusal::notFound();
}

void Lobby::playerArrived(UserId user)
{
    duels_.catchUp(user);
    challenges_.catchUp(user);
}

void Lobby::playerWentOffline(UserId user)
{
    // The duel is left alone here, so a player who drops out briefly keeps their seat; `displace`
    // gives it up as well.
    matchmaker_.leave(user);
    challenges_.withdraw(user);
}

void Lobby::displace(UserId user)
{
    presence_.signOut(user);
    playerWentOffline(user);
    duels_.leave(user);
}

void Lobby::requireReady(UserId user) const
{
    if (!presence_.isOnline(user))
        throw Refusal(Status::unauthorised, errorCodes::clientNotConnected);
    if (presence_.isOutdated(user))
        throw Refusal(Status::forbidden, errorCodes::invalidClientVersion);
    if (const Duel* duel = duels_.duelOf(user); duel != nullptr && !duel->over)
        throw Refusal(Status::conflict, errorCodes::clientAlreadyInGame);
}

} // namespace kelvaro::server
