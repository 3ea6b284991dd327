#include "ui/game_test.h"
#include "ui/pager/capture_pager.h"

namespace kelvaro {
namespace {

class Pagers : public GameTest {
protected:
    Pagers() { outer.setScrollSize(1500); }

    ScrollView& outer = screen().add<ScrollView>(stage.box());
};

TEST_F(Pagers, ASwipeTurnsOnePageAndAnythingElseSettlesOnTheNearest)
{
    auto& pager = screen().add<SwipePager>(Box{160, 0, 320, 400}, 3);
    struct Case {
        int from;
        double travel;
        Millis time;
        int to;
    };
    for (const Case& each : {Case{0, -61, 200ms, 1},
                             {0, -61, 400ms, 0},
                             {0, -60, 0ms, 0},
                             {2, 61, 0ms, 1},
                             {0, 100, 200ms, 0},
                             {2, -100, 200ms, 2},
                             {0, -170, 2s, 1},
                             {2, 150, 2s, 2}}) {
        SCOPED_TRACE(testing::Message() << each.travel << " in " << each.time.count());
        pager.goToPage(each.from, 0ms);
        std::vector<int> settled;
        pager.onPageSettled = [&](int ind) { settled.push_back(ind); };
        fling({200, 100}, {200 + each.travel, 100}, each.time);
        run(1s);
        EXPECT_THAT(settled, ElementsAre(each.to));
        EXPECT_EQ(pager.offset(), -320 * each.to);
        pager.onPageSettled = {};
    }
}

TEST_F(Pagers, InsideAScrollViewASidewaysDragBringsItIntoViewAndAnUprightOneScrolls)
{
    auto& pager = outer.content().add<SwipePager>(Box{160, 300, 320, 500}, 3);
    pager.shareTouchesWith(outer, -250);
    drag({200, 500}, {180, 400});
    run(1s);
    EXPECT_EQ(outer.offset(), -75);
    EXPECT_EQ(pager.offset(), 0);

    fling({200, 400}, {100, 390});
    run(1s);
    EXPECT_EQ(outer.offset(), -250);
    EXPECT_EQ(pager.ind(), 1);
}

TEST_F(Pagers, AScrollingPageGivesUpOnlyClearlySidewaysTouches)
{
    auto& pager = screen().add<SwipePager>(Box{160, 0, 320, 568}, 2);
    pager.content().insert(outer);
    pager.takeSwipesFrom(outer);
    drag({300, 400}, {100, 300});
    EXPECT_EQ(pager.offset(), 0);
    EXPECT_EQ(outer.offset(), -100);
    fling({300, 400}, {200, 360});
    EXPECT_EQ(pager.ind(), 1);
}

TEST_F(Pagers, MissingCapturesLeaveNoGapAndEachRoundIsReportedOnce)
{
    const Captures captures = Captures::ofDuel(7, DuelId("../../12"));
    for (const int round : {1, 4, 5})
        ASSERT_TRUE(stage.capture(captures.round(round)));
    std::vector<QuestionRef> questions;
    for (const int id : {101, 102, 103, 104})
        questions.push_back({QuestionId(id)});
    auto& pager = outer.content().add<CapturePager>(game, Box{160, 0, 320, 0}, captures, 6, questions);
    const auto buttons = shown<Button>(pager);
    ASSERT_EQ(pager.pageCount(), 3);
    EXPECT_FALSE(buttons.at(2)->isEnabled());

    pager.reveal(*buttons.at(1));
    EXPECT_EQ(pager.shownRound(), 4);
    tap(*buttons.at(1));
    EXPECT_THAT(shownTexts(), testing::Contains(game.texts.string("REPORT_TITLE")));
    game.alerts.hideCurrentAd();
    run(1s);
    tap(*buttons.at(1));
    ASSERT_EQ(fake.network.count("POST", "report"), 1U);
    EXPECT_THAT(fake.network.requests.back().body, testing::HasSubstr("104"));

    Captures::deleteAllDuels(fake.files);
    EXPECT_FALSE(fake.files.exists(captures.round(1)));
}

} // namespace
} // namespace kelvaro
