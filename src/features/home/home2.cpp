/*
 * Builds the home screen and fills it from the stored profile, which is read again for each step
 * rather than kept. The constructor lays out the list and the bar, willShow() fills them and
 * subscribes to profile updates, and didShow() drops the sign-in leftovers and runs the arrival
 * checks. alerted_ links the two phases: an alert raised while filling the view holds back the
 * rating prompt later in the same arrival.
 */
#include "features/home/home2.h"

#include "engine/device/native_ui.h"
#include "engine/widgets/scroll_view.h"
#include "features/home/duels_block.h"
#include "features/home/first_arrival.h"
#include "features/home/heart_count.h"
#include "features/home/inbox_check.h"
#include "features/home/rating_prompt.h"
#include "features/home/season_block.h"
#include "features/lives/division_locked.h"
#include "features/lives/link_popups.h"
#include "features/lives/lives_popups.h"
#include "features/lives/request_pickers.h"
#include "ui/kit/buttons.h"
#include "ui/params/gallery_params.h"
#include "ui/params/home_params.h"
#include "ui/screen/navigation_bar.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::home {
namespace {

constexpr Millis seasonBarTime = 400ms;

} // namespace

HomeScreen::HomeScreen(Stage& stage, Game& game) : Screen(stage, game, screens::home2, Placement::BesideMenu)
{
    // The exchange stands first so that the flag is cleared on every construction; after
    // comesFromSignIn() it could be skipped, and would set up the menus once more next time.
    if (std::exchange(game.flag_once_code, false) || comesFromSignIn(game))
        setUpMenus(game);
    if (game.navigation_bar && storedProfile().premium)
        game.navigation_bar->unlockTraining();
    else if (game.navigation_bar)
        game.navigation_bar->lockTraining();

    addBackground(backdrops::home3);
    addList();
    addBar();
}

void HomeScreen::addList()
{
    list_ = add<ScrollView>(getFrame("scroll_list"), ScrollOptions{.anchor = anchors::top});
    Group& content = list_->content();

    season_ = content.add<SeasonBlock>(game);
    // Filled at once with no animation, so that the bar has a starting point from which
    // updateView() can move it.
    season_->updateProfilInfos(storedProfile().statistics, 0ms);
    addPictureButton(content, {"images/home3/btn_start_normal.png", "images/home3/btn_start_hover.png"},
                     getFrame("bt_new_game"), text("START_A_NEW_GAME"), [this] { play(); })
        .label()
        .style.embossed = true;
    duels_ = content.add<DuelsBlock>(game, [this](int position) { openGallery(position); });
}

void HomeScreen::addBar()
{
    TopBar& bar = addTopBar(text("HOME"));
    const LayoutFrame heart = getFrame("heart");
    heartManager_ = bar.add<HeartCount>(game.store, heart, getFrame("heart_time"));
    bar.add<Button>(heart.sub("touch"), [this] { openLivesPopup(); }).id = "hearts";
    bar.addIconButton(TopBar::Side::Right, "images/home_friends/icn_stats2.png",
                      [this] { openStatistics(); });
}

void HomeScreen::saveHearts()
{
    heartManager_->saveState();
}

void HomeScreen::refreshHearts()
{
    heartManager_->refresh();
}

void HomeScreen::willShow()
{
    // The sign-in screens' logo leaves with them.
    if (game.CONNECT_LOGO) {
        // Shifts the logo left by the stage's width plus this screen's own x: on a stage 1000 wide
        // with the screen at 0, a logo at 500 goes to -500.
        insert(*game.CONNECT_LOGO);
        game.CONNECT_LOGO->x -= stage().size().w + x;
    }
    setTransiting(true);
    game.device.native.setIdle(NativeUi::Idle::MayLock);
    game.screens.setLastHome(screens::home2);
    // Must be reset before updateView(), which may raise this arrival's alert.
    alerted_ = false;

    if (game.screens.previous().name.empty() || comesFromSignIn(game)) {
        game.AB_module.signIn(storedProfile().id);
        fetchFriendsStats(game);
    }
    updateView();

    if (game.deviceClass.IS_IPAD)
        placeOpenOnTablet();
    else
        slideInIfAsked();
    game.PHManager.observer.addObs(visit(), events::userInfo, [this](const UserProfile&) { updateView(); });
}

void HomeScreen::didShow()
{
    game.CONNECT_LOGO.remove();
    game.CONNECT_BACKGROUND.remove();
    if (game.deviceClass.IS_IPAD)
        placeOpenOnTablet();
    else
        listenerClose();
    game.screens.removeHidden();
    runArrivalChecks();
}

void HomeScreen::updateView()
{
    const UserProfile profile = storedProfile();
    // The duels come first because the scroll size depends on their new height. In a list 800
    // high, duels at y 500, 600 high, with a padding of 40 give 1140; duels 100 high would give
    // 640, so the list's own 800 wins.
    duels_->updatePreviousGames(profile);
    list_->setScrollSize(
        std::max(list_->height, duels_->y + duels_->height + getFrame("scroll_list")["bottomPadding"]));
    // The results screen has already shown the bar moving.
    season_->updateProfilInfos(profile.statistics,
                               game.screens.isPrevious(screens::stats_end_game) ? 0ms : seasonBarTime);
    heartManager_->refresh();
    announceLeftDuel(profile);
}

void HomeScreen::play()
{
    if (isTransiting())
        return;
    game.sounds.PlayClicButtonSound();
    // Tested before the transition is marked, so that the popup opens over a screen that still
    // takes taps.
    if (storedProfile().isDivisionLocked()) {
        game.popups.open<lives::MODivisionLocked>();
        return;
    }
    setTransiting(true);
    game.screens.gotoScene(screens::search_oponent, game.screens.forward());
}

void HomeScreen::openStatistics()
{
    if (isTransiting())
        return;
    game.sounds.PlayClicButtonSound();
    game.screens.gotoScene(screens::stats, game.screens.forward());
}

void HomeScreen::openGallery(int position)
{
    if (storedProfile().premium)
        game.screens.gotoScene(screens::gallery, game.screens.forward(), {position});
}

void HomeScreen::openLivesPopup()
{
    const UserProfile profile = storedProfile();
    const auto askForLives = [&game = game] { game.popups.open<lives::MOAskForLives>(); };
    // A negative count is a case of its own, not an empty one: -1 opens MOLifes, 0 opens MORefill,
    // and 3 leads to asking friends, by way of the connect popup when the profile has no
    // facebookId.
    if (profile.nbLives < 0)
        game.popups.open<lives::MOLifes>();
    else if (profile.nbLives == 0)
        game.popups.open<lives::MORefill>();
    else if (profile.facebookId)
        askForLives();
    else
        game.popups.open<lives::MOConnectFacebook>(askForLives, "home_heart");
}

void HomeScreen::announceLeftDuel(const UserProfile& profile)
{
    if (alerted_ || profile.games.empty())
        return;
    // Only the first entry counts. Its id is stored before the alert, so the same duel is not
    // announced again on a later visit or run.
    const SeasonGameEntry& newest = profile.games.front();
    if (newest.player1.score != leftDuelScore || newest.id == game.store.valueForKey(keys::game_left))
        return;
    game.store.setObjectForKey(keys::game_left, newest.id);
    game.store.synchronize();
    game.alerts.showAlert(text("AV_TITLE_GAME_LEFT"), text("AV_DESCRIPTION_GAME_LEFT"));
    alerted_ = true;
}

void HomeScreen::announcePromotion(const UserProfile& profile)
{
    const bool isNewcomer = game.screens.isPrevious(screens::co_connection) ||
                            game.screens.isPrevious(screens::co_create_account);
    if (isNewcomer && profile.promotion)
        game.alerts.showAlert(scope(),
                              {.message = profile.promotion->message, .buttons = {{text("THANKS")}}});
}

void HomeScreen::runArrivalChecks()
{
    const UserProfile profile = storedProfile();
    const HomeParams arrival = params(screens::home2);

    announcePromotion(profile);
    if (arrival.showAd && game.adsManager.haveAdReady())
        game.adsManager.showAd();

    // One of the three at most. Without a facebookId the flag stays untouched, so an account
    // linked later still gets its check; when the check does run, a return from a duel is not
    // counted for the rating.
    if (profile.facebookId && !std::exchange(game.Already_Show_Lives_Popup, true))
        checkLivesAndMessages(game);
    else if (game.screens.isPrevious(screens::stats_end_game))
        checkRating(profile, arrival);
    else if (game.screens.isPrevious(screens::search_oponent) && arrival.no_more_lives)
        game.popups.open<lives::MORefill>();

    if (game.challengeQueue)
        game.challengeQueue->checkInvit();
}

void HomeScreen::checkRating(const UserProfile& profile, const HomeParams& arrival)
{
    const int wins = profile.statistics.nbWins;
    // Asked on every call, since asking also counts the duel. vote_ is set before alerted_ is
    // looked at, so a prompt held back by an alert is not shown later by this screen either.
    const bool isDue =
        isRatingDue(game.device.files, wins, arrival.newSeason ? Occasion::afterSeason : Occasion::afterDuel);
    if (isDue && !std::exchange(vote_, true) && !alerted_)
        showRatingPrompt(game, wins);
}

} // namespace kelvaro::home
