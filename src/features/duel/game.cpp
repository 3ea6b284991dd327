#include "features/duel/game.h"

#include "features/duel/advert_rule.h"
#include "ui/params/duel_result_params.h"

#include <algorithm>

namespace kelvaro::duel {
namespace {

constexpr Millis sendingTime = 250ms;

/// Help from friends and the countdown move the division lock on while the duel is played.
void takeDivisionLock(UserProfile& profile, const UserProfile& latest)
{
    if (latest.nbHelpNeeded)
        profile.nbHelpNeeded = latest.nbHelpNeeded;
    if (latest.unblockedIn)
        profile.unblockedIn = latest.unblockedIn;
}

} // namespace

RandomDuelScreen::RandomDuelScreen(Stage& stage, Game& game)
    : DuelScreen(stage, game, {screens::game, screens::home2, sendingTime}),
      previous_profil_(game.store.getObjectForKey(keys::profil)), timeStartPlaying_(game.clock.running())
{
    if (!previous_profil_)
        previous_profil_ = std::make_shared<UserProfile>();
}

void RandomDuelScreen::willShow()
{
    (*game.store.getOrCreate(keys::previous_season_games_infos))[gameID()] = questionRefs(gameInfos().data);
    game.store.synchronize();
    game.PHGameManager.observer.addObs(playing(), events::pauseApp,
                                       [this](const NamedPlayer&) { gameFinished(EndReason::pause_app); });
    DuelScreen::willShow();
}

void RandomDuelScreen::answerScored(Player player)
{
    const auto progress = game.store.getObjectForKey(keys::previous_bot);
    if (player != Player::opponent || !gameInfos().player2.bot || !progress)
        return;
    progress->progression = engine().questionNumber();
    progress->pending = "playing";
    game.store.synchronize();
}

void RandomDuelScreen::endGameBehaviour(EndReason reason)
{
    openResults(reason, std::nullopt);
}

void RandomDuelScreen::openResults(EndReason reason, std::optional<std::pair<int, int>> scores)
{
    if (reason == EndReason::game_succeed && gameInfos().player2.bot)
        game.store.removeObjectForKey(keys::previous_bot);
    leadToResults(reason, [this, reason, result = bookSeason(endingOf(reason), scores)]() mutable {
        result.showAd = mayShowAdvert(reason, result) && drawAdvert(game, AdvertPosition::before);
        game.screens.gotoScene(screens::stats_end_game, slideLeft(slideTime), result);
    });
}

/// The profile that the server sends once the game is back tells: a duel that counts has been booked. A lost
/// one is then also the left duel of the home screen, which has nothing more to announce. Once every own
/// answer has gone out, the server books the duel when the last of them reaches it, and sends the profile
/// again: one that holds nothing yet is not the word.
void RandomDuelScreen::learnWhatGivingUpBooked(std::function<void(std::optional<DuelResult>)> told)
{
    const auto tell = awaitServersWord<std::optional<DuelResult>>(std::move(told), std::nullopt);
    game.PHManager.observer.addObs(visit(), events::userInfo, [this, tell](const UserProfile& profile) {
        const UserStatistics& before = previous_profil_->statistics;
        const UserStatistics& after = profile.statistics;
        std::optional<DuelResult> booked;
        if (after.nbWins > before.nbWins)
            booked = DuelResult::won;
        else if (after.nbDraws > before.nbDraws)
            booked = DuelResult::drawn;
        else if (after.nbGames > before.nbGames)
            booked = DuelResult::lost;
        if (!booked && hasAnsweredAll())
            return;
        const auto listed = std::ranges::find(profile.games, gameID(), &SeasonGameEntry::id);
        booked_ = listed == profile.games.end() ? std::nullopt : std::optional(*listed);
        if (booked == DuelResult::lost && !profile.games.empty() && profile.games.front().id == gameID()) {
            game.store.setObjectForKey(keys::game_left, gameID());
            game.store.synchronize();
        }
        tell(booked);
    });
}

/// The channel that failed may have taken with it the server's word that the opponent had left first, or the
/// last of the answers: the profile that follows says whether and how the duel was booked, and with which of
/// this player's points.
void RandomDuelScreen::endCutOff(EndReason reason)
{
    const bool answeredAll = hasAnsweredAll();
    const bool decided = isDecidedHere();
    learnWhatGivingUpBooked([this, reason, answeredAll, decided](std::optional<DuelResult> booked) {
        if (booked && answeredAll && isBookedAsPlayedOut(*booked, decided))
            return showBookedResults(*booked);
        if (booked != DuelResult::won)
            return goHomeUnderAlert(reason);
        openResults(
            EndReason::player_left,
            booked_ ? std::optional(std::pair(booked_->player1.score, std::max(booked_->player2.score, 0)))
                    : std::nullopt);
    });
}

/// The season's list says how the duel ended, and with which scores: those of the answers as the server took
/// them, which this game may not have been told of before it left.
bool RandomDuelScreen::isBookedAsPlayedOut(DuelResult booked, bool decided) const
{
    if (!booked_)
        return DuelScreen::isBookedAsPlayedOut(booked, decided);
    return booked_->player1.score != leftDuelScore && booked_->player2.score != leftDuelScore;
}

void RandomDuelScreen::showBookedResults(DuelResult)
{
    openResults(EndReason::game_succeed,
                booked_ ? std::optional(std::pair(booked_->player1.score, booked_->player2.score))
                        : std::nullopt);
}

DuelResultParams RandomDuelScreen::bookSeason(DuelEnding ending, std::optional<std::pair<int, int>> scores)
{
    using std::chrono::floor;
    using std::chrono::seconds;
    const PlayerRecord& opponent = gameInfos().player2;
    const FinishedDuel duel{
        .id = gameID(),
        .ending = ending,
        .userScore = scores ? scores->first : finalTally(Player::user).score,
        .opponent = {.id = opponent.id,
                     .username = opponent.username,
                     .avatar = opponent.avatar,
                     .score = scores ? scores->second : finalTally(Player::opponent).score,
                     .country = opponent.country},
        .timePlayed = floor<seconds>(game.clock.running() - timeStartPlaying_),
        .endedAt = floor<seconds>(game.clock.now())};
    const SeasonOutcome outcome = bookDuel(*previous_profil_, duel, LastChanceRule::hold);
    takeDivisionLock(*previous_profil_, game.store.valueForKey(keys::profil));
    game.store.setObjectForKey(keys::profil, previous_profil_);
    game.store.synchronize();
    // One who left is listed without a score, and the results say the same.
    const int opponentScore = ending == DuelEnding::opponentLeft ? 0 : duel.opponent.score;
    return {outcome,           duel.id,         duel.userScore,      opponentScore,
            opponent.username, opponent.avatar, gameInfos().category};
}

bool RandomDuelScreen::mayShowAdvert(EndReason reason, const DuelResultParams& result) const
{
    if (reason == EndReason::player_left)
        return !game.store.valueForKey(keys::profil).premium;
    return !previous_profil_->premium && result.last_chance == LastChance::none;
}

} // namespace kelvaro::duel
