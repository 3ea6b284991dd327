/*
 * Builds a duel together with the two announcements that describe it. The player records come
 * first, because their divisions limit the difficulty of the questions and their ids go into the
 * draw. Category and questions follow, then a seat and a mirrored announcement for each side.
 * Nothing is stored or sent here: the caller receives it all by value, and a failure of storage
 * passes through to it.
 */
#include "server/core/play/duel_maker.h"

#include "rules/avatar_model.h"
#include "server/core/support/secrets.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

/// Beginners are spared the most obscure questions; the top division gets them all.
int hardestFor(int division)
{
    constexpr int stepPerDivision = 4;
    // In the top division the limit is hardestDifficulty itself; three divisions below, it is 4 *
    // 3 = 12 less.
    return hardestDifficulty - stepPerDivision * (division - topDivision);
}

} // namespace

NewDuel DuelMaker::make(const Pairing& pairing)
{
    std::array<PlayerRecord, 2> players{human(pairing, 0)};
    // Side 0 has to be filled first, since a computer opponent is given that player's division.
    players[1] = pairing.kind == DuelKind::computer ? computer(players[0].division) : human(pairing, 1);

    std::vector<UserId> humans;
    // A computer has no account, so it is left out of the players for whom the questions are
    // drawn.
    for (const PlayerRecord& player : players) {
        if (!player.bot)
            humans.push_back(player.id);
    }
    const Category category = drawCategory(pairing.photos);
    // The larger division number belongs to the weaker player, who sets the limit for both:
    // divisions 2 and 5 give hardestFor(5).
    const std::vector<QuestionRecord> questions =
        questions_.draw({.categories = {&category, 1},
                         .hardest = hardestFor(std::max(players[0].division, players[1].division))},
                        humans);

    NewDuel made{.duel = {.id = DuelId(storage_.nextId()),
                          .kind = pairing.kind,
                          .challenge = pairing.challenge,
                          .category = category,
                          .questions = questionRefs(questions)}};
    for (const Side side : bothSides) {
        // Each side has a secret of its own and is told only that one. The seat is filled before
        // the announcement, which copies the secret from it. Each player appears as `player1` in
        // their own announcement.
        const PlayerRecord& player = players[side];
        made.duel.seats[side] = {.player = {.id = player.id,
                                            .username = player.username,
                                            .avatar = player.avatar,
                                            .country = player.country},
                                 .secret = makeToken(host_),
                                 .held = !player.bot};
        made.announcements[side] = {.id = made.duel.id,
                                    .secret = made.duel.seats[side].secret,
                                    .category = category,
                                    .assetsVersion = questions_.bank().version(),
                                    .data = questions_.forPlayer(questions, player.id),
                                    .player1 = player,
                                    .player2 = players[otherSide(side)]};
    }
    return made;
}

PlayerRecord DuelMaker::human(const Pairing& pairing, Side side)
{
    const UserProfile profile = storage_.accounts.profile(pairing.players[side]);
    const UserStatistics& statistics = profile.statistics;
    // Friends see their record against each other; in other duels the counts are the player's
    // totals over all games.
    const HeadToHead record = pairing.kind == DuelKind::friendly
                                  ? storage_.tallies.headToHead(profile.id, pairing.players[otherSide(side)])
                                  : HeadToHead{{}, statistics.nbGames, statistics.nbWins, statistics.nbDraws};
    return {.id = profile.id,
            .username = profile.username,
            .avatar = profile.avatar,
            .country = profile.country,
            .city = profile.city,
            .division = statistics.division,
            .premium = profile.premium,
            .nbGames = record.nbGames,
            .nbWins = record.nbWins,
            .nbDraws = record.nbDraws};
}

/// The game dresses it and reports back; this is what it wears until then.
PlayerRecord DuelMaker::computer(int division)
{
    // No id is set, so it keeps its default, and the counts of games do too.
    return {.username = "Computer",
            .avatar = AvatarModel::getRandomAvatar(random_).code,
            .country = "US",
            .division = division,
            .bot = true};
}

Category DuelMaker::drawCategory(Photos photos)
{
    // Works on a copy, so that leaving out photos affects this draw alone.
    std::vector<Category> categories(allCategories.begin(), allCategories.end());
    if (photos == Photos::excluded)
        std::erase(categories, Category::photos);
    return random_.pick(categories);
}

} // namespace kelvaro::server
