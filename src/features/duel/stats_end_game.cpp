/*
 * Shows the outcome of a finished duel as a chain in which each stage starts the next: the scores
 * count up, the season bar moves, the ribbon and the games left fade in, and the next button comes
 * alive. The outcome is read from duel_, while lives, games played and premium status come from
 * the stored profile. If a new division is announced, the button waits for that popup. The way out
 * leads through sharing to goHome(), which tells the home screen about the new season and the
 * advert.
 */
#include "features/duel/stats_end_game.h"

#include "engine/device/native_ui.h"
#include "features/duel/advert_rule.h"
#include "features/duel/progress_bar2.h"
#include "features/duel/results/capture_section.h"
#include "features/duel/results/lost_heart.h"
#include "features/duel/results/popup_new_division.h"
#include "features/duel/results/result_bar.h"
#include "features/duel/results/result_players.h"
#include "features/duel/results/result_ribbon.h"
#include "features/duel/results/section_title.h"
#include "ui/params/home_params.h"

namespace kelvaro::duel {
namespace {

constexpr Millis countTime = 800ms;
constexpr Millis countSoundLength = 1s;
constexpr int countSteps = 25;
constexpr Millis barTime = 400ms;
constexpr Millis fadeTime = 150ms;
constexpr double disabledAlpha = 0.5;

} // namespace

ResultsScreen::ResultsScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::stats_end_game, Placement::Whole), duel_(params(screens::stats_end_game))
{
    addBackground(backdrops::home);
    auto& list = add<ScrollView>(getFrame("sv_main"));
    Group& content = list.content();

    grp_ribbon_ = content.add<ResultRibbon>(game.layout, getFrame("grp_ribbon").position(),
                                            resultText(game.texts, duel_.result));
    // Laid out now but invisible until concludeSeason(), so that the result is not given away
    // while the scores count.
    grp_ribbon_->alpha = 0;
    players_ = content.add<ResultPlayers>(
        game, getFrame("grp_infos").position(), ownFinisher(game, duel_.userScore),
        Finisher{duel_.opponentUsername, duel_.opponentAvatar, duel_.opponentScore});
    players_->showScores(0, countSteps);
    addSeason(content);
    addCaptureSection(list, game, game.layout.section(screens::stats_end_game.name), duel_.gameID,
                      game.store.valueForKey(keys::previous_season_games_infos)[duel_.gameID]);

    bottomBar_ = add<ResultBar>(game);
    if (duel_.result == DuelResult::won)
        bottomBar_->offerToShareWin(duel_.category);
    bt_next_ = bottomBar_->addNext([this] {
        // The constructor's parameter hides the member of the same name, and only the member can
        // be reached through the captured this.
        this->game.sounds.PlayClicButtonSound();
        handleBack();
    });
    bt_next_->setEnabled(false);
    bt_next_->alpha = disabledAlpha;
}

void ResultsScreen::addSeason(Group& content)
{
    content.add<SectionTitle>(getFrame("separator1"), text("SEPARATOR_PROGRESS"));
    progressBar2_ = content.add<SeasonBar>(game, getFrame("grp_progressbar").position());
    // Starts at the points held before the duel; moveSeasonBar() later takes it to
    // pointsAfterDuel().
    progressBar2_->update(duel_.division, duel_.nbPoints);

    const int played = game.store.valueForKey(keys::profil).statistics.nbGamesForSeason;
    // With 3 games played the text gets GAMES_IN_SEASON less 3. With none played the label stays
    // empty.
    gtg_indicator_ = content.add<Label>(played > 0 ? text("STILL_TO_GO", {GAMES_IN_SEASON - played}) : "",
                                        getFrame("games_to_go"));
    gtg_indicator_->alpha = 0;
}

void ResultsScreen::willShow()
{
    game.device.native.setIdle(NativeUi::Idle::MayLock);
}

void ResultsScreen::didShow()
{
    game.screens.removeScene(game.screens.previous());
    animateScore();
}

void ResultsScreen::animateScore()
{
    game.sounds.play("sounds/Set/Point Counting Loop.wav");
    // The count itself takes 800 ms, so this note falls 200 ms after the season bar has begun to
    // move.
    visit().after(countSoundLength, [this] { game.sounds.play("sounds/Set/Point Counting End Note.wav"); });
    // The share is cut down to whole steps: 0.5 shows step 12 of 25, and the full scores appear
    // only when it reaches 1.
    visit().animate(
        countTime,
        [this](double share) { players_->showScores(static_cast<int>(share * countSteps), countSteps); },
        [this] { moveSeasonBar(); });
}

void ResultsScreen::moveSeasonBar()
{
    game.sounds.play(resultSound(duel_.result));

    // A defeat shows the lost heart unless the stored number of lives is negative; zero still
    // shows it.
    const bool costsLife =
        duel_.result == DuelResult::lost && game.store.valueForKey(keys::profil).nbLives >= 0;
    if (costsLife)
        add<LostHeart>(getFrame("heart"));
    // Beside a lost heart the bar takes as long as the heart does, so that the season is concluded
    // after both.
    progressBar2_->update(duel_.division, pointsAfterDuel(), costsLife ? LostHeart::duration : barTime,
                          visit().guard([this] { concludeSeason(); }));
}

void ResultsScreen::concludeSeason()
{
    // Set even when no popup follows, because goHome() passes it on in either case.
    newSeason_ = duel_.newSeason();
    grp_ribbon_->animate({.time = fadeTime, .alpha = 1});
    gtg_indicator_->animate({.time = fadeTime, .alpha = 1});

    // After a near miss the server has the last word, so only a promotion is certain.
    const bool isSettled =
        duel_.last_chance == LastChance::none || duel_.newSeasonType == SeasonEnd::promotion;
    // A new season after a near miss that is not a promotion opens no popup, and the button is
    // enabled at once.
    if (newSeason_ && isSettled) {
        game.popups.open<PopupNewDivision>(PopupNewDivision::News{duel_.seasonData, duel_.divisionData,
                                                                  duel_.newSeasonType, pointsAfterDuel()},
                                           visit().guard([this](const PopupEvent& event) {
                                               if (event.name == ModalPhase::start_hide)
                                                   enableNext();
                                           }));
    } else {
        enableNext();
    }
    if (duel_.showAd && game.adsManager.haveAdReady())
        game.adsManager.showAd();
}

void ResultsScreen::enableNext()
{
    bt_next_->setEnabled(true);
    bt_next_->animate({.time = fadeTime, .alpha = 1});
}

void ResultsScreen::handleBack()
{
    bottomBar_->shareThen(visit(), [this] { goHome(); });
}

void ResultsScreen::goHome()
{
    // The advert is drawn last, so no draw takes place for a premium player or after a near miss.
    const bool showAd = !game.store.valueForKey(keys::profil).premium &&
                        duel_.last_chance == LastChance::none && drawAdvert(game, AdvertPosition::after);
    game.screens.gotoScene(screens::home2, game.screens.forward(),
                           {.newSeason = newSeason_, .showAd = showAd});
}

} // namespace kelvaro::duel
