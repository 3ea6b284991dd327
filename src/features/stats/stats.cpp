/*
 * Runs the pager of statistics pages and builds each page when it is first needed. Both willShow
 * and the pager's settling go through load, which decides whether a page may be fetched now and by
 * which loader. The leaderboards are open to everyone, while the other two pages need a premium
 * profile. For the leaderboards and divisions, startLoading and stopLoading enclose the request,
 * and spinner_ doubles as the sign that one is under way.
 */
#include "features/stats/stats.h"

#include "engine/widgets/spinner.h"
#include "features/stats/divisions_page.h"
#include "features/stats/leaderboards_page.h"
#include "features/stats/totals_page.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/pager/page_dots.h"
#include "ui/pager/swipe_pager.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::stats {

StatsScreen::StatsScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::stats, Placement::BesideMenu)
{
    addBackground(backdrops::home3);
    scrollView_ = add<SwipePager>(getFrame("scroll_view"), PageCount);
    // Set before any page exists, because addPageScroller hands this handler on to the page's own
    // scroller.
    scrollView_->onMoved = [&game] { game.avatars.postponeDrawing(); };

    TopBar& bar = addTopBar(text("STATS"));
    if (!game.deviceClass.IS_IPAD)
        bar.addBackButton([this] { handleBack(); });
    const LayoutFrame dot = getFrame("img_boules");
    auto& dots = bar.add<PageDots>(dot, dot.w + dot["margin"], PageCount);

    scrollView_->onPageChosen = [&dots](int page) { dots.updateDots(page); };
    const bool isPremium = game.store.valueForKey(keys::profil).premium;
    if (!isPremium) {
        addLockedHint(Totals);
        addLockedHint(Divisions);
    }
    // Without premium the screen opens on the one page that load will fetch for such a player.
    scrollView_->goToPage(isPremium ? Totals : Leaderboards, 0ms);
    // Attached after goToPage, so a settling reported during that call starts no fetch. The first
    // page is loaded from willShow.
    scrollView_->onPageSettled = [this](int page) { load(page); };
}

void StatsScreen::willShow()
{
    slideIn();
    load(scrollView_->ind());
}

void StatsScreen::didShow()
{
    if (!game.screens.isPrevious(screens::home2))
        game.screens.removeScene(game.screens.previous());
}

void StatsScreen::didHide()
{
    // A request may still be open when the screen goes. Clearing the spinner here keeps load from
    // being turned away by it at the next showing.
    stopLoading();
    game.device.files.remove({Folder::Caches, ""});
}

void StatsScreen::handleBack()
{
    if (!isTransiting())
        game.screens.gotoScene(game.screens.previous(), game.screens.back());
}

void StatsScreen::load(int page)
{
    if (pageLoaded_.at(static_cast<std::size_t>(page)) || spinner_ || !game.screens.isCurrent(screens::stats))
        return;
    if (page == Leaderboards) {
        // A locked page falls through both branches and stays marked as not loaded, so it can
        // still be built on a later visit once the profile is premium.
        loadSV2();
    } else if (game.store.valueForKey(keys::profil).premium) {
        lockedHints_.at(static_cast<std::size_t>(page)).remove();
        page == Totals ? loadSV1() : loadSV3();
    }
}

void StatsScreen::loadSV1()
{
    // Marked before the reply, since the page is built at once from the stored statistics and only
    // its categories wait for the server. If the request fails, that block stays empty and the
    // page is not fetched again.
    pageLoaded_[Totals] = true;
    auto& page = scrollView_->content().add<TotalsPage>(game, *scrollView_,
                                                        game.store.valueForKey(keys::profil).statistics);
    game.server.getStatsCategories(visit(), [&page](const Reply<CategoriesReply>& reply) {
        if (!reply.isError)
            page.showCategories(categoryRows(reply.body.data));
    });
}

void StatsScreen::loadSV2()
{
    // The page survives a failed request, so a second attempt fills the same one instead of adding
    // another.
    if (!leaderboards_)
        leaderboards_ = scrollView_->content().add<LeaderboardsPage>(game, *scrollView_);
    leaderboards_->isLoading = true;
    startLoading();
    game.server.getRanks(visit(), [this](const Reply<LadderReply>& reply) {
        stopLoading();
        leaderboards_->isLoading = false;
        // An error leaves the mark unset, and the next settling or showing tries again.
        pageLoaded_[Leaderboards] = !reply.isError;
        if (!reply.isError)
            leaderboards_->show(reply.body, game.store.valueForKey(keys::profil));
    });
}

void StatsScreen::loadSV3()
{
    startLoading();
    game.server.usersByDivision(visit(), [this](const Reply<DivisionsReply>& reply) {
        stopLoading();
        pageLoaded_[Divisions] = !reply.isError;
        if (!reply.isError) {
            // Built only on success, so repeated attempts cannot stack up pages.
            scrollView_->content().add<DivisionsPage>(
                game, divisionRows(reply.body.data),
                game.store.valueForKey(keys::profil).statistics.division);
        }
    });
}

void StatsScreen::addLockedHint(Page page)
{
    const LayoutFrame frame = getFrame("locked_page");
    // Half a page is added to reach the middle of the page: at a pager width of 320, Totals (0)
    // gives 160 and Divisions (2) gives 800, before the frame's own offset.
    auto& hint = scrollView_->content().add<Group>(
        Point{(static_cast<double>(page) + 0.5) * scrollView_->width + frame.x, frame.y});
    hint.add<Image>("images/avatar/ui/locked_icn_big.png", frame.sub("icon"));
    hint.add<Label>(text("PREMIUM_PAGE"), frame.sub("text"),
                    LabelStyle{.color = palette::quiet, .fit = Fit::Block});
    lockedHints_.at(page) = hint;
}

void StatsScreen::startLoading()
{
    // Keeps the player on the page being fetched, as load would ignore a move to another one while
    // the spinner stands.
    scrollView_->isLocked = true;
    const LayoutFrame frame = getFrame("spinner");
    spinner_ = add<Spinner>(Point{frame.x, area().y}, frame.w);
}

void StatsScreen::stopLoading()
{
    spinner_.remove();
    scrollView_->isLocked = false;
}

} // namespace kelvaro::stats
