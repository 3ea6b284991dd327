/*
 * Leads from the player's choices to a running training game. start requests the questions,
 * receiveQuestions checks them, and loadPhotos fetches their pictures before it opens the game
 * screen. The shared wait screen stays up along the whole chain, and isWaiting_ remembers that
 * this screen put it there. Failures and leaving the screen both end in stopWaiting, which also
 * cancels the photo loading.
 */
#include "features/training/tr_choose.h"

#include "ui/kit/buttons.h"
#include "ui/screen/navigation_bar.h"
#include "ui/screen/top_bar.h"

#include <algorithm>

namespace kelvaro::training {
namespace {

bool canPlay(const TrainingConfig& config, const std::vector<QuestionRecord>& questions)
{
    // More questions than asked for are accepted, but a single unusable one rejects the whole set,
    // even if it lies beyond config.count.
    return std::ssize(questions) >= config.count &&
           std::ranges::all_of(questions, [](const QuestionRecord& question) {
               return question.isPlayable() && question.type != Category::unknown;
           });
}

} // namespace

TrainingChoiceScreen::TrainingChoiceScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::tr_choose, Placement::Whole), photos_(game)
{
    addBackground(backdrops::home3);
    TopBar& bar = addTopBar(text("TRAINING"));
    if (game.deviceClass.IS_IPAD)
        bar.addBackButton([this] { handleBack(); });

    // Supplies the opening values of the slider and the segments; the category grid picks its own.
    const TrainingConfig defaults;
    categories_ = add<CategoryGrid>(game);
    auto& choices = add<Group>(getFrame("choose_grp").position());
    rounds_ = choices.add<RoundsSlider>(game, defaults.count);
    difficulty_ = choices.add<DifficultySegments>(game, defaults.diff_ID);
    customButton::create(*this, "images/login/green.png", getFrame("play_btn"), text("START"),
                         [this] { start(); });
}

void TrainingChoiceScreen::didShow()
{
    game.screens.removeHidden();
    game.device.files.remove({Folder::Temporary, ""});
}

void TrainingChoiceScreen::willHide()
{
    // This also takes the wait screen down after a success, since onLoaded does no more than
    // change the scene.
    stopWaiting();
}

void TrainingChoiceScreen::handleBack()
{
    if (game.navigation_bar)
        game.navigation_bar->changeActive(NavigationBar::Tab::Home);
    game.screens.gotoScene(screens::home2);
}

void TrainingChoiceScreen::start()
{
    game.sounds.PlayClicButtonSound();
    const TrainingConfig config{categories_->chosen(), rounds_->currentRounds(), difficulty_->currentDiff()};
    const DifficultyRange& range = rangeOf(config.diff_ID);
    // An empty category is the mix of all of them and goes to the server and the analytics as
    // "random".
    const std::string slug(config.slug ? wireName(*config.slug) : "random");
    isWaiting_ = true;
    game.waitScreen.appear();
    // The configuration is captured by value, so the reply is checked against what was requested
    // and not against the controls' present state.
    game.server.getTrainingQuestion(
        visit(), {slug, config.count, range.min, range.max},
        [this, config](const Reply<QuestionsReply>& reply) { receiveQuestions(config, reply); });
    game.analytics.designEvent("training:" + slug + ':' + range.analyticsName + ':' +
                               std::to_string(config.count));
}

void TrainingChoiceScreen::receiveQuestions(const TrainingConfig& config, const Reply<QuestionsReply>& reply)
{
    // A reply that arrived but cannot be played takes the same path as a failed request, with the
    // same alert.
    if (!reply.isError && canPlay(config, reply.body.data)) {
        loadPhotos({config, reply.body.data});
        return;
    }
    stopWaiting();
    game.device.native.showAlert(
        {text("NETWORK_ERROR", {reply.status}), text("ERROR_DOWNLOAD_PHOTO"), {text("OK")}});
    game.analytics.errorEvent("getTraining:" + std::to_string(reply.status));
}

void TrainingChoiceScreen::loadPhotos(const TrainingStartParams& next)
{
    // Only the first count questions are played, so only their photos are fetched: 10 out of 12,
    // say. The range is valid because canPlay has made sure that there are at least that many.
    const std::vector played(next.gameInfos.begin(), next.gameInfos.begin() + next.gameConfig.count);
    const duel::PhotoAddresses addresses = duel::photoAddresses(played, std::nullopt);
    const auto showProgress = [this, neededDL = addresses.size()](std::size_t currentCount) {
        game.waitScreen.setProgress(fillPlaceholders("%d / %d", {currentCount, neededDL}));
    };
    // With no photos to fetch, this avoids showing "0 / 0".
    if (!addresses.empty())
        showProgress(0);
    // next is captured by value, because the object behind the reference is a temporary of
    // receiveQuestions and is gone before the photos arrive. After a failure the wait screen stays
    // until the player closes the alert.
    photos_.load(
        addresses,
        {.onProgress = showProgress,
         .onLoaded = [this, next] { game.screens.gotoScene(screens::tr_game, slideLeft(slideTime), next); },
         .onFailed =
             [this] {
                 game.alerts.showAlert(visit(), {.title = text("ERROR"),
                                                 .message = text("ERROR_DOWNLOAD_PHOTO"),
                                                 .onClosed = [this](int) { stopWaiting(); }});
             }});
}

void TrainingChoiceScreen::stopWaiting()
{
    photos_.cancel();
    // Clears the flag as it is tested, so each appearance is closed once. Further calls, such as
    // the one from willHide after a failed request, leave the wait screen alone.
    if (std::exchange(isWaiting_, false))
        game.waitScreen.disappear();
}

} // namespace kelvaro::training
