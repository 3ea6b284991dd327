/*
 * Read-only handlers for the rankings: the leaders and the caller's friends, the number of players
 * in the divisions, and the caller's category statistics. They read the stores and answer at once,
 * without a write; the last two are for premium players.
 */
#include "server/core/api/context.h"

namespace kelvaro::server {
namespace {

constexpr int leadersShown = 10;

// The rank is looked up from the total score and not from a place in a list, so leaders and
// friends are ranked by the same standings.
LadderEntry entryOf(AccountStore& accounts, UserId user)
{
    const PlayerCard card = accounts.card(user);
    const int score = card.standing.totalScore;
    return {card.id, card.username, card.avatar, {score, accounts.standings().rankOf(score)}};
}

Reply getRanks(Context& context, const Call& call)
{
    AccountStore& accounts = context.storage.accounts;
    LadderReply reply{.nbUsers = accounts.standings().players()};
    for (const UserId leader : accounts.leaders(leadersShown))
        reply.users.push_back(entryOf(accounts, leader));
    for (const Friendship& friendship : context.storage.friends.friendsOf(call.user))
        reply.friends.push_back(entryOf(accounts, friendship.id));
    // The caller comes after the friends, so this list has an entry even for a player without
    // friends. It is not sorted by score here.
    reply.friends.push_back(entryOf(accounts, call.user));
    return jsonResponse(reply);
}

Reply usersByDivision(Context& context, const Call& call)
{
    requirePremium(context, call.user);
    DivisionsReply reply;
    // Division numbers grow from the top division to the bottom one, and both ends are included.
    // Each division gets an entry, whether or not it has players.
    for (int division = topDivision; division <= bottomDivision; ++division)
        reply.data.push_back({division, context.storage.accounts.standings().playersIn(division)});
    return jsonResponse(reply);
}

Reply getStatsCategories(Context& context, const Call& call)
{
    requirePremium(context, call.user);
    return jsonResponse(CategoriesReply{context.storage.tallies.categoriesOf(call.user)});
}

} // namespace

void addLadderRoutes(Router& router, Context& context)
{
    router.addSignedIn(endpoints::getRanks, with(context, getRanks));
    router.addSignedIn(endpoints::usersByDivision, with(context, usersByDivision));
    router.addSignedIn(endpoints::getStatsCategories, with(context, getStatsCategories));
}

} // namespace kelvaro::server
