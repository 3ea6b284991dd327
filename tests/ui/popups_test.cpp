#include "ui/game_test.h"
#include "ui/modal/popup.h"

namespace kelvaro {
namespace {

/// Each number gives a class of its own.
template <int>
class Sample : public Popup {
public:
    Sample(Stage& stage, Game& game, const PopupStyle& style, PopupListener listener = {})
        : Popup(stage, game, style, std::move(listener))
    {
        button = card().add<Button>(Box{0, 0, 100, 40}, [this] {
            ++presses;
            hide(2);
        });
        addSun({0, 0, 200, 200});
    }

    Ref<Button> button;
    int presses = 0;

    using Popup::cancelButton;
};

using First = Sample<1>;
using Second = Sample<2>;
using enum ModalPhase;

class PopupRules : public GameTest {
protected:
    Ref<First> open(const PopupStyle& style = {})
    {
        return game.popups.open<First>(style, [this](const PopupEvent& event) {
            phases.push_back(event.name);
            reason = event.reason;
        });
    }

    std::vector<ModalPhase> phases;
    HideReason reason;
};

TEST_F(PopupRules, APopupTellsEachStepOnceAndLeavesNothingBehind)
{
    const std::pair before{stage.liveObjects(), fake.loop.liveTasks()};
    const auto popup = open();
    EXPECT_FALSE(game.popups.Current_MO_Ref);
    run(100ms);
    EXPECT_EQ(game.popups.Current_MO_Ref.get(), popup.get());
    tap({5, 5});
    tap(*popup->button);
    tap(*popup->button);
    popup->hide("close");
    EXPECT_EQ(popup->presses, 1);
    EXPECT_FALSE(game.popups.Current_MO_Ref);
    run(1s);
    EXPECT_THAT(phases, ElementsAre(start_show, end_show, start_hide, end_hide));
    EXPECT_EQ(reason, HideReason(2));
    EXPECT_EQ(screen().taps, 0);
    EXPECT_THAT(screen().told, IsEmpty());
    EXPECT_EQ(std::pair(stage.liveObjects(), fake.loop.liveTasks()), before);
}

TEST_F(PopupRules, OneOfAClassIsUpUntilItsHideHasEnded)
{
    const auto popup = open();
    EXPECT_FALSE(open());
    popup->hide();
    run(50ms);
    EXPECT_FALSE(open());
    run(1s);
    EXPECT_THAT(phases, ElementsAre(start_show, start_hide, end_hide));
    EXPECT_FALSE(game.popups.Current_MO_Ref);
    EXPECT_TRUE(open());
}

TEST_F(PopupRules, HidingAnyPopupClearsTheCurrentOneButHidingItAgainDoesNot)
{
    const auto first = open();
    const auto second = game.popups.open<Second>(PopupStyle{});
    run(1s);
    EXPECT_EQ(game.popups.Current_MO_Ref.get(), second.get());
    first->hide();
    EXPECT_FALSE(game.popups.Current_MO_Ref);
    game.popups.Current_MO_Ref = *second;
    first->hide();
    EXPECT_TRUE(game.popups.Current_MO_Ref);
}

TEST_F(PopupRules, TheBackKeyCancelsOrClosesAsThePopupsNameSays)
{
    for (const auto& [name, cancels, expected] :
         {std::tuple("lifes", false, HideReason("close")), {"", false, 0}, {"challenge_received", true, 2}}) {
        const auto popup = open({.MOName = name});
        if (cancels)
            popup->cancelButton = popup->button;
        run(1s);
        game.popups.Current_MO_Ref->handleBackKey();
        run(1s);
        EXPECT_EQ(reason, expected) << name;
    }
}

TEST_F(PopupRules, AnInvitationIsSlowerAndTellsTheScreen)
{
    const auto popup = open({.family = PopupStyle::Family::Slow, .tellsScreen = true});
    run(100ms);
    EXPECT_THAT(phases, ElementsAre(start_show));
    run(50ms);
    popup->hide();
    run(1s);
    EXPECT_THAT(phases, ElementsAre(start_show, end_show, start_hide, end_hide));
    EXPECT_THAT(screen().told, ElementsAre(PopupChange::show, PopupChange::hide));
}

class TabletPopups : public GameTest {
protected:
    TabletPopups() : GameTest({.device = "ipad"}) {}

    double shiftOf(PopupStyle::OnTablet placing)
    {
        const auto popup = game.popups.open<First>(PopupStyle{.onTablet = placing});
        run(1s);
        const double shift = popup->button->stageBounds().centre().x - stage.centre().x;
        popup.remove();
        return shift;
    }
};

TEST_F(TabletPopups, ACardStandsBesideTheMenuWithItsExceptions)
{
    using enum PopupStyle::OnTablet;
    EXPECT_EQ(shiftOf(BesideMenuUnlessSearching), 64);
    EXPECT_EQ(shiftOf(AsFramed), 0);
    show(screens::search_oponent);
    EXPECT_EQ(shiftOf(BesideMenuUnlessSearching), 0);
    EXPECT_EQ(shiftOf(BesideMenu), 64);
}

} // namespace
} // namespace kelvaro
