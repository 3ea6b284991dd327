/*
 * Request handlers for signed-in players: matchmaking, challenges, dressing a computer opponent,
 * training questions and question reports. addGameRoutes binds each handler to the shared Context
 * and registers it with the router. A handler either acts on the lobby, the duels or the question
 * bank and answers at once, or returns a Stored, whose write runs on the Storage before its finish
 * builds the reply. Input that does not fit is refused by throwing Refusal before the handler
 * changes anything.
 */
#include "server/core/api/context.h"
#include "server/core/api/validation.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

constexpr std::size_t longestComputerName = 64;

/// After the writes asked for before, so that the lives and the lock are those of the duel just booked.
Reply askForMatchmaking(Context& context, const Call& call)
{
    // The write is empty on purpose: returning Stored is what puts finish, and so the search,
    // behind the writer. The network is read from the body now, because the call is gone by the
    // time finish runs.
    return Stored{.write = [](Storage&) {},
                  .finish =
                      [&context, user = call.user, network = call.body<MatchmakingRequest>().network] {
                          context.lobby.search(user, network);
                          return emptyResponse();
                      }};
}

Reply leaveMatchmaking(Context& context, const Call& call)
{
    context.lobby.stopSearching(call.user);
    return emptyResponse();
}

Reply challengeFriend(Context& context, const Call& call)
{
    return jsonResponse(ChallengeReply{context.lobby.challenge(call.user, call.numericId())});
}

Reply cancelChallenge(Context& context, const Call& call)
{
    // numericId throws not found when the id is no whole number, so the lobby is not touched then.
    context.lobby.removeChallenge(call.user, ChallengeId(call.numericId()));
    return emptyResponse();
}

Reply endBotGame(Context& context, const Call& call)
{
    // The duel must be the caller's current one, carry the id in the path and be against the
    // computer. Each mismatch gives the same refusal, and the null check has to come first.
    const Duel* duel = context.duels.duelOf(call.user);
    if (duel == nullptr || duel->id != DuelId(call.id) || duel->kind != DuelKind::computer)
        throw Refusal::notFound();
    const auto dress = call.body<BotReport>();
    // The three fields are validated while the argument is built, so a refused one leaves the duel
    // undressed.
    context.duels.dressComputer(call.user, {validLabel(dress.botUsername, longestComputerName, "botUsername"),
                                            validAvatar(dress.botAvatar, AvatarElements::all, "botAvatar"),
                                            validCountry(dress.botCountry, "botCountry")});
    return emptyResponse();
}

int parameterWithin(const Call& call, std::string_view name, int low, int high)
{
    // Both bounds are allowed. The comparison is made in 64 bits before the cast, because
    // 4294967297 cut down to 32 bits would be 1 and pass as a small count.
    const std::optional<std::int64_t> number = parseWholeNumber(call.target.parameter(name));
    if (!number || *number < low || *number > high)
        throw Refusal::invalid(name);
    return static_cast<int>(*number);
}

Reply getTrainingQuestion(Context& context, const Call& call)
{
    requirePremium(context, call.user);
    QuestionWishes wishes{.categories = allCategories};
    if (call.id != "random") {
        const auto* category = std::ranges::find(allCategories, call.id, wireName<Category>);
        if (category == allCategories.end())
            throw Refusal::notFound();
        // Starts at the entry found and takes one element, so the draw keeps to that category;
        // "random" skips this branch and keeps all of them.
        wishes.categories = {category, 1};
    }
    wishes.count = parameterWithin(call, "count", 1, QuestionBank::largestDraw);
    wishes.easiest = parameterWithin(call, "min", 0, hardestDifficulty);
    // Has to be read after the minimum, which is its lower bound: min=2 with max=1 is refused, and
    // min=2 with max=2 asks for a single difficulty.
    wishes.hardest = parameterWithin(call, "max", wishes.easiest, hardestDifficulty);
    return jsonResponse(QuestionsReply{
        context.questions.forPlayer(context.questions.draw(wishes, {&call.user, 1}), call.user)});
}

Reply reportQuestion(Context& context, const Call& call)
{
    const QuestionId question = call.body<QuestionRef>().id;
    // Checked before the write is asked for, so that no report is tallied for a question that the
    // bank does not hold.
    if (!context.questions.bank().contains(question))
        throw Refusal::notFound();
    return Stored{
        .write = [question, user = call.user](Storage& storage) { storage.tallies.report(question, user); },
        .finish = [] { return emptyResponse(); }};
}

} // namespace

void addGameRoutes(Router& router, Context& context)
{
    router.addSignedIn(endpoints::askForMatchmaking, with(context, askForMatchmaking));
    router.addSignedIn(endpoints::leaveMatchmaking, with(context, leaveMatchmaking));
    router.addSignedIn(Route::withId(endpoints::challengeFriend), with(context, challengeFriend));
    router.addSignedIn(Route::withId(endpoints::cancelChallenge), with(context, cancelChallenge));
    router.addSignedIn(Route::withId(endpoints::endBotGame), with(context, endBotGame));
    router.addSignedIn(Route::withId(endpoints::getTrainingQuestion), with(context, getTrainingQuestion));
    router.addSignedIn(endpoints::reportQuestion, with(context, reportQuestion));
}

} // namespace kelvaro::server
