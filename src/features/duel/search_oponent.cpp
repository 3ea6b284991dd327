/*
 * Looks for an opponent while a view shuffles random faces and countries, then reveals the one
 * found and starts the wheel. The search runs from the online check through a speed test to the
 * matchmaking request, and the duel itself arrives through the listener set in willShow(). The
 * shuffle is a separate chain of timed steps: searchStopped_ halts it after a failure, and a step
 * that finds a duel turns into the reveal. A computer opponent is dressed here and reported to the
 * server, and does not count as ready until that report has succeeded.
 */
#include "features/duel/search_oponent.h"

#include "engine/device/native_ui.h"
#include "engine/device/network.h"
#include "rules/avatar_model.h"
#include "rules/text.h"
#include "services/bot_names.h"
#include "services/speed_test.h"
#include "ui/params/home_params.h"

namespace kelvaro::duel {
namespace {

constexpr Millis shufflePeriod = 800ms;
constexpr Millis shuffleFadeDelay = 100ms;
constexpr Millis shuffleFadeTime = 400ms;
constexpr Millis revealTime = 1200ms;
// Buttons count from 1, and both alerts that use this list cancel first and retry second. Any
// other value leaves the screen.
constexpr int retryButton = 2;

/// Wins, draws and losses, of a player's statistics or of an opponent's record.
template <class Counts>
std::string recordOf(const Counts& counts)
{
    // Losses are what remains: 20 games with 11 wins and 3 draws give "11-3-6". Widening the first
    // operand makes the whole subtraction 64-bit.
    const std::int64_t losses = std::int64_t{counts.nbGames} - counts.nbWins - counts.nbDraws;
    return fillPlaceholders("%d-%d-%d", {counts.nbWins, counts.nbDraws, losses});
}

void pulse(DisplayObject& name)
{
    // Grows from 0.9 to 1.1, then settles at 1, 700 ms in all. The second animation waits for the
    // first to end because both drive the scale.
    name.setScale(0.9);
    name.animate({.time = 400ms, .easing = easing::inQuart, .scale = 1.1},
                 [&name] { name.animate({.time = 300ms, .easing = easing::outQuart, .scale = 1}); });
}

} // namespace

MatchmakingScreen::MatchmakingScreen(Stage& stage, Game& game)
    : PreDuelScreen(stage, game, screens::search_oponent, screens::game)
{
}

void MatchmakingScreen::willShow()
{
    PreDuelScreen::willShow();
    // Set before didShow() begins the search, so that a duel created quickly finds its listener in
    // place.
    listenForDuel([this] { handleGameCreated(); });
}

void MatchmakingScreen::didShow()
{
    launchSearchAnim();
    start();
}

void MatchmakingScreen::willHide()
{
    PreDuelScreen::willHide();
    // The field is emptied before the alert is closed, because handleFailure() reads a filled one
    // as an alert still on screen.
    if (const Callback closeNativeAlert = std::exchange(game.NATIVE_SHOWALERT, {}))
        closeNativeAlert();
}

void MatchmakingScreen::leave()
{
    game.server.leaveMatchmaking();
    game.PHGameManager.disconnect();
    game.screens.gotoScene(screens::home2, game.screens.back());
}

void MatchmakingScreen::start()
{
    if (game.device.network.isOnline()) {
        tryConnection();
        return;
    }
    game.NATIVE_SHOWALERT = game.device.native.showAlert({.title = text("ERROR_-1"),
                                                          .buttons = {text("CANCEL"), text("RETRY")},
                                                          .onChoice = visit().guard([this](int button) {
                                                              // Cleared before acting on the choice: start() may
                                                              // store a new alert here if the device is still
                                                              // offline, and willHide() must not close one that is
                                                              // already gone.
                                                              game.NATIVE_SHOWALERT = {};
                                                              button == retryButton ? start() : leave();
                                                          })});
}

void MatchmakingScreen::tryConnection()
{
    speedTest(attempt(), game.device, game.settings, [this](const SpeedTestResult& line) {
        game.server.askForMatchmaking(attempt(), line.networkClass(),
                                      [this](const ServerReply& reply) { handleMatchmaking(reply); });
    });
}

void MatchmakingScreen::handleMatchmaking(const ServerReply& reply)
{
    const std::string code = reply.error().code;
    // A reply with neither error nor code only means that the search goes on. Once there is a
    // duel, a late error no longer matters.
    if (hasDuel() || (!reply.isError && code.empty()))
        return;
    // The shuffle is not cut off here; its next step sees the flag and ends the chain.
    searchStopped_ = true;
    if (code == errorCodes::noMoreLives)
        game.screens.gotoScene(screens::home2, game.screens.back(), {.no_more_lives = true});
    else if (code == errorCodes::mustChooseLastGame)
        declineLastGame();
    else if (code == errorCodes::clientAlreadyInGame)
        leaveAfterError(text("POPUP_TEXT_CLIENT_ALREADY_IN_GAME"));
    else if (code == errorCodes::invalidClientVersion)
        askForUpdate();
    else
        fail(Failure::Connection);
}

void MatchmakingScreen::declineLastGame()
{
    game.server.declineLastGame(attempt(), [this](const ServerReply& reply) {
        if (!reply.isError)
            leave();
    });
}

void MatchmakingScreen::askForUpdate()
{
    const auto openStore = [this](const AlertEvent& event) {
        // The listener hears of the alert's other phases too; the store opens once the alert has
        // finished hiding.
        if (event.name == ModalPhase::end_hide)
            game.device.native.openUrl(game.deviceClass.isiOS ? game.settings.appleStoreUrl
                                                              : game.settings.androidStoreUrl);
    };
    leaveAfterAlert({.title = text("POPUP_NEED_UPDATE_TITLE"),
                     .message = text("POPUP_NEED_UPDATE_DESCRI"),
                     .buttons = {text("POPUP_NEED_UPDATE_BUTTON")},
                     .listener = openStore});
}

void MatchmakingScreen::handleFailure(Failure failure)
{
    // No search that could fail begins until the screen has shown and found the device online.
    if (isTransiting() || game.NATIVE_SHOWALERT)
        return;
    searchStopped_ = true;
    if (failure == Failure::Creation)
        showAlertViewToRetry(text("ERROR"), text("AV_DESCRIPTION_TIMEOUT_MATCH"));
    else
        showAlertViewToRetry("", text("AV_TITLE_CONNECTION_ERROR"));
}

void MatchmakingScreen::showAlertViewToRetry(const std::string& title, const std::string& message)
{
    showAlert({.title = title,
               .message = message,
               .buttons = {{text("CANCEL"), AlertButton::Colour::white}, text("RETRY")},
               .onClosed = [this](int button) { button == retryButton ? retry() : leave(); }});
}

void MatchmakingScreen::retry()
{
    // Clears searchStopped_ before the new request, or the faces would stand still during the
    // second search.
    resumeShuffle();
    tryConnection();
}

void MatchmakingScreen::handleGameCreated()
{
    // A request whose reply was lost may have reached the server all the same.
    closeAlert();
    // Must come before viewIsSpent_ is set, or it would rebuild the view for this very duel. If an
    // earlier duel had already spent the view, it is rebuilt here.
    resumeShuffle();
    viewIsSpent_ = true;

    joinDuelChannel();
    game.places.downloadIfOlderThan(message().assetsVersion);
    // START holds opponentIsReady() at false until the bot's report is answered. A person needs no
    // report and is ready at once.
    sendBotInformations_ = message().player2.bot ? BotReportState::START : BotReportState::SEND;
    if (message().player2.bot)
        dressComputerOpponent();
}

void MatchmakingScreen::dressComputerOpponent()
{
    // A reference into the message, so that reveal() later finds the name, avatar and country
    // chosen here.
    PlayerRecord& bot = message().player2;
    dressBot(game.random, bot, GET_RANDOM_BOT(game.device.files, game.random),
             game.store.valueForKey(keys::profil).statistics);

    const BotReport report{.botUsername = bot.username, .botAvatar = bot.avatar, .botCountry = bot.country};
    game.server.endBotGame(attempt(), message().id, report, [this](const ServerReply& reply) {
        if (reply.isError) {
            leaveAfterError(text("ERROR_DOWNLOAD_PHOTO"));
            return;
        }
        sendBotInformations_ = BotReportState::SEND;
        scheduleLaunch();
    });

    // Stored without waiting for the reply to the report.
    game.store.setObjectForKey(keys::previous_bot, PendingBotGame{.gameID = message().id,
                                                                  .bot_name = bot.username,
                                                                  .country = bot.country,
                                                                  .avatar = bot.avatar});
    game.store.synchronize();
}

Contestant MatchmakingScreen::player() const
{
    const UserProfile profile = game.store.valueForKey(keys::profil);
    return {profile.username, profile.avatar, recordOf(profile.statistics), profile.country};
}

void MatchmakingScreen::launchSearchAnim()
{
    const std::string won = text("WIN");
    const std::string drawn = text("DRAW");
    const std::string lost = text("LOOSE");
    stranger_.username = "???";
    // Stands in for a record with the initials of the three words: "W-D-L" if they were Win, Draw
    // and Loss.
    stranger_.record =
        fillPlaceholders("%s-%s-%s", {firstCharacter(won), firstCharacter(drawn), firstCharacter(lost)});
    drawStranger();

    // Set although the first step is still to come, so that resumeShuffle() does not start a
    // second chain in the meantime.
    isShuffling_ = true;
    view().launchSearchAnim(player(), stranger_, [this] {
        nextStep_ = visit().after(shufflePeriod, [this] { avatarAnimStep(); });
    });
}

void MatchmakingScreen::resumeShuffle()
{
    searchStopped_ = false;
    // Three cases: a spent view is rebuilt and its shuffle starts over; a chain that has ended is
    // started again; a chain with a step still pending simply carries on, since that step now
    // finds searchStopped_ cleared.
    if (std::exchange(viewIsSpent_, false)) {
        nextStep_.cancel();
        rebuildView();
        launchSearchAnim();
    } else if (!isShuffling_) {
        avatarAnimStep();
    }
}

void MatchmakingScreen::avatarAnimStep()
{
    isShuffling_ = !searchStopped_;
    if (searchStopped_)
        return;
    game.sounds.play("sounds/Set/Swipe Face Soft A.wav");
    attempt().after(shuffleFadeDelay, [this] {
        drawStranger();
        view().opponentPanel().fadeTo(stranger_.avatar, stranger_.country, shuffleFadeTime);
    });
    // The choice is made when the step ends, so a duel that arrives during a step is revealed up
    // to 800 ms later. The fade, which ends 500 ms into the step, is over by then.
    nextStep_ = visit().after(shufflePeriod, [this] { hasDuel() ? reveal() : avatarAnimStep(); });
}

void MatchmakingScreen::drawStranger()
{
    const Contestant last = stranger_;
    // Draws again until the country differs, and then the avatar, so that each step visibly
    // changes both. This relies on there being at least two of each to draw from.
    while (stranger_.country == last.country)
        stranger_.country = GET_RANDOM_COUNTRY(game.random);
    while (stranger_.avatar == last.avatar)
        stranger_.avatar = AvatarModel::getRandomAvatar(game.random).code;
}

void MatchmakingScreen::reveal()
{
    const PlayerRecord& J2 = message().player2;
    const Contestant opponent{J2.username, J2.avatar, recordOf(J2), J2.country};
    Contestant introduced = opponent;
    // Only the introduction calls them a new player; endAnim() below still gets the counted
    // record.
    if (J2.nbGames == 0)
        introduced.record = text("NEW_PLAYER");
    view().opponentPanel().show(introduced);
    pulse(view().opponentPanel().name());

    // The opponent is captured by value because this method has long returned when the 1200 ms are
    // over.
    attempt().after(revealTime, [this, opponent] {
        endAnim(player(), opponent, VersusBar::Details::RecordAndCountry, [this] { startWheel(); });
    });
}

} // namespace kelvaro::duel
