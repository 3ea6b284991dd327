/*
 * Draws the bottom bar with four tabs, a count of online friends and a lock on the training tab,
 * and changes screens when a tab is touched. The table of looks drives it all: titles, icons,
 * positions and target screens come from it by index. active_ holds the highlighted tab and
 * decides which way the next screen slides, while visible_ makes repeated calls of appear or
 * disappear harmless.
 */
#include "ui/screen/navigation_bar.h"

#include "services/keys.h"
#include "ui/game.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/label.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

using Tab = NavigationBar::Tab;

struct TabLook {
    const char* key;
    const char* icon;
    const char* frame;
    ScreenName screen;
};

// The order must match the values of Tab, because indexOf and the touch handler cast between the
// two.
constexpr std::array<TabLook, 4> looks{{
    {"HOME", "images/navigation/bottombar_icn_season.png", "season_icon", screens::home2},
    {"FRIENDS_MODE", "images/navigation/bottombar_icn_friendsmode.png", "friends_icon",
     screens::home_friends},
    {"TRAINING", "images/navigation/bottombar_icn_training.png", "training_icon", screens::tr_choose},
    {"EDIT_PROFILE_SMALL", "images/navigation/bottombar_icn_account.png", "profile_icon",
     screens::ma_account},
}};

constexpr std::string_view section = "navigation_bar";
constexpr double inactiveAlpha = 0.6;
constexpr double smallestLabel = 3;

constexpr std::size_t indexOf(Tab tab)
{
    return static_cast<std::size_t>(tab);
}

} // namespace

NavigationBar::NavigationBar(Stage& stage, Game& game) : Group(stage), game_(game)
{
    const LayoutFrame background = game.layout.getFrame("background", section);
    // The bar's resting centre, with its lower edge on the screen's; both slides are measured from
    // it.
    y_on_ = stage.size().h - background.h / 2;
    place({stage.centre().x, y_on_, background.w, background.h});
    add<Image>("images/navigation/bar.png", background);

    const bool isPremium = game.store.valueForKey(keys::profil).premium;
    const LayoutFrame lock = game.layout.getFrame("lock_icon", section);
    // A locked training tab needs room for the lock, so its title has to fit into less width.
    addTabs(isPremium ? 0 : lock.w + lock["margin"]);
    if (!isPremium)
        lockTraining();

    const LayoutFrame count = game.layout.getFrame("friends_count", section);
    // Needs the tabs in place, as the badge is set relative to the friends tab. It is added to the
    // bar itself, so changeActive does not dim it along with the tab.
    const LayoutFrame badge = count.at(tabs_[indexOf(Tab::Friends)]->position() + count.position());
    add<Image>("images/navigation/notif_friendsonline.png", badge);
    friend_count_ = add<Label>("", badge);
    for (const auto& [friendId, record] : game.store.valueForKey(keys::friends)) {
        if (record.isOnline())
            onlineFriends_.insert(friendId);
    }
    showFriendsCount();

    onTouch = [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && visible_) {
            // With a width of 400, a touch at 250 gives ceil(2.5) - 1 = 2, the third tab. A touch
            // at 0 gives -1, which the clamp turns into the first.
            const double place = std::ceil(touch.position.x / (width / looks.size())) - 1;
            select(static_cast<Tab>(static_cast<int>(std::clamp(place, 0.0, looks.size() - 1.0))));
        }
        return true;
    };
}

void NavigationBar::addTabs(double trainingLabelInset)
{
    const LayoutFrame titles = game_.layout.getFrame("titles", section);
    double fontSize = titles.font;
    // The size found for one title is where the next one starts, and labels are built only after
    // the last, so all tabs share one size.
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const double room = titles.w - (i == indexOf(Tab::Training) ? trainingLabelInset : 0);
        fontSize =
            customText::fontSize(stage(), game_.texts.string(looks[i].key), room, fontSize, smallestLabel);
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Positions count from the bar's middle: with a width of 400 the tabs stand at -150, -50,
        // 50 and 150.
        tabs_[i] = &add<Group>(Point{(static_cast<double>(i) + 0.5) * width / looks.size() - width / 2, 0});
        tabs_[i]->add<Image>(looks[i].icon, game_.layout.getFrame(looks[i].frame, section));
        auto& label =
            tabs_[i]->add<Label>(game_.texts.string(looks[i].key), titles, LabelStyle{.size = fontSize});
        if (i == indexOf(Tab::Training))
            training_label_ = label;
    }
    changeActive(Tab::Home);
}

bool NavigationBar::isShownOn(ScreenName screen)
{
    return std::ranges::any_of(looks, [&](const TabLook& look) { return look.screen.name == screen.name; });
}

void NavigationBar::select(Tab tab)
{
    // The lock picture is also the state: while it is there, the tab cannot be selected.
    if (tab == Tab::Training && trainingLocker_)
        return;
    // Worked out before changeActive overwrites active_, which is still the tab being left.
    const bool goesRight = tab == Tab::Account || tab > active_;
    changeActive(tab);
    const ScreenName target = looks[indexOf(tab)].screen;
    // The highlight has already moved by now; only the sound and the change of screen are skipped.
    if (game_.screens.isCurrent(target))
        return;
    game_.sounds.PlayClicButtonSound();
    game_.screens.gotoScene(target, goesRight ? slideLeft(0ms) : slideRight(0ms));
}

void NavigationBar::changeActive(Tab tab)
{
    active_ = tab;
    for (Group* group : tabs_)
        group->alpha = group == tabs_[indexOf(tab)] ? 1 : inactiveAlpha;
}

void NavigationBar::appear()
{
    if (std::exchange(visible_, true))
        return;
    alpha = 1;
    // Stops a slide out that is still under way, which would otherwise pull against the slide in.
    cancelAnimations();
    animate({.time = slideTime, .y = y_on_});
}

void NavigationBar::disappear()
{
    if (!std::exchange(visible_, false))
        return;
    cancelAnimations();
    // One and a half heights put the top edge half a height below the screen. Alpha drops to 0
    // only at the end, so the bar stays visible while it moves.
    animate({.time = slideTime, .y = y_on_ + 1.5 * height}, [this] { alpha = 0; });
}

void NavigationBar::resetFriends()
{
    onlineFriends_.clear();
    showFriendsCount();
}

void NavigationBar::updateFriendsCount(UserId id, PresenceState state)
{
    // Every state but offline counts as online. Because the ids form a set, repeated news of one
    // friend does not change the count.
    if (state == PresenceState::offline)
        onlineFriends_.erase(id);
    else
        onlineFriends_.insert(id);
    showFriendsCount();
}

void NavigationBar::showFriendsCount()
{
    friend_count_->setText(std::to_string(onlineFriends_.size()));
}

void NavigationBar::lockTraining()
{
    // A second call would add another lock on top of the first.
    if (trainingLocker_)
        return;
    const LayoutFrame lock = game_.layout.getFrame("lock_icon", section);
    // Centres lock and label as one block. With a label of 60, a lock of 20 and a margin of 4, the
    // lock stands 32 left of the tab's middle and the label 12 right of it. The tab's x is
    // included because the lock is a child of the bar, not of the tab.
    const double lockX = tabs_[indexOf(Tab::Training)]->x - (training_label_->size().w + lock["margin"]) / 2;
    trainingLocker_ = add<Image>("images/navigation/locked.png", lock.at({lockX, training_label_->y}));
    training_label_->x = (lock.w + lock["margin"]) / 2;
}

void NavigationBar::unlockTraining()
{
    trainingLocker_.remove();
    // Undoes the shift that made room for the lock.
    training_label_->x = 0;
}

} // namespace kelvaro
