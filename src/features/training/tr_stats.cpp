/*
 * Builds the whole results page once, in the constructor, from the answers handed over in the
 * screen's parameters. Ribbon, figures, dots and captures go into one scrolling list, while the
 * bar with the next button is added to the screen itself and so stays put. The dots and the
 * capture pager are tied by round: both follow the order of `gameData_`, and choosing a page moves
 * the highlight to its dot.
 */
#include "features/training/tr_stats.h"

#include "features/duel/results/result_bar.h"
#include "features/duel/results/result_ribbon.h"
#include "features/training/training_setup.h"
#include "ui/kit/gauge.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"
#include "ui/pager/capture_pager.h"

namespace kelvaro::training {
namespace {

/// A ring's scale of 100 leaves a gap of twice this at the bottom.
constexpr int ringLead = 9;
constexpr Color figureColor = Color::grey(0.4);

} // namespace

TrainingResultsScreen::TrainingResultsScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::tr_stats, Placement::Whole),
      gameData_(params(screens::tr_stats).answersData)
{
    addBackground(backdrops::gameEnd);
    // The list's frame is looked up under `stats_end_game`, so this screen shares it with the
    // duel's results.
    auto& list = add<ScrollView>(getFrame("sv_main", screens::stats_end_game));
    list.content().add<duel::ResultRibbon>(game.layout, getFrame("indicator").position(),
                                           text("TRAINING_END_TITLE"));
    addFigures(list.content());
    addDots(list.content());
    createMatchPointGroup(list);
    add<duel::ResultBar>(game).addNext([this] { handleBack(); });
}

// The next button ends here too, so both ways out lead to the choice of a new training.
void TrainingResultsScreen::handleBack()
{
    game.screens.gotoScene(screens::tr_choose, game.screens.forward());
}

void TrainingResultsScreen::addFigures(Group& content)
{
    int good = 0;
    Millis time{};
    for (const TrainingAnswer& answer : gameData_) {
        good += answer.good ? 1 : 0;
        time += answer.t;
    }
    // At least 1, so that a game without answers shows 0% and a zero time instead of dividing by
    // zero.
    const int rounds = std::max(1, static_cast<int>(gameData_.size()));
    // Whole percents, rounded down: 2 right out of 3 gives 66.
    const int percent = 100 * good / rounds;
    // Dividing a duration by a duration leaves a plain number, here of tenths of a second: 12,340
    // ms over 5 rounds is 12,340 / 500, cut to 24, shown as 2.4 s.
    const auto meanTenths = static_cast<int>(time / (100ms * rounds));

    auto& card = content.add<Group>(getFrame("stats_grp").position());
    sliceImage::newImage(card, "images/stats/cell_3.png", getFrame("stats_bg"));
    card.add<Image>("images/stats/divider.png", getFrame("separator"));

    const LayoutFrame frame = getFrame("infos_lb");
    // "100%" is one character longer than other shares, so it is set two sizes smaller. The time
    // takes the same size, to keep the two figures alike.
    const double fontSize = frame.font - (percent == 100 ? 2 : 0);
    addFigure(card.add<Group>(Point{-frame.x, 0}),
              {text("TRAINING_GOOD_ANSWERS"), std::to_string(percent) + '%', fontSize, percent},
              {"images/training/step3/rondelle_green.png", "images/training/step3/rondelle_green_half.png",
               "images/training/step3/rondelle_green_quarter.png", -1, -1});
    addFigure(
        card.add<Group>(Point{frame.x, 0}),
        {text("TRAINING_TIME"), formatSeconds(Tenths(meanTenths)) + text("TIME_SEC"), fontSize, meanTenths},
        {"images/stats/rondelle_orange.png", "images/stats/orange_half.png",
         "images/stats/orange_quarter.png", -1, -1});
}

void TrainingResultsScreen::addFigure(Group& column, const Figure& figure, const GaugeLook& look) const
{
    const LayoutFrame frame = getFrame("infos_lb");
    const double radius = frame["r"];
    column.add<Label>(figure.title, Box{0, frame["title_y"], frame["title_w"]},
                      LabelStyle{.size = frame["title_font"], .color = palette::ink});
    column.add<Image>("images/stats/rondelle_bg.png", Box{0, frame.y, 2 * radius, 2 * radius});
    auto& gauge = column.add<Gauge>(Point{0, frame.y}, radius, look);
    // The scale is 100 + 2 * 9 = 118 and the value is shifted by 9. So 0 stands at 9, 50 at 59,
    // which is exactly halfway, and 100 at 109, with 9 units left free at either end.
    gauge.start(100 + 2 * ringLead);
    gauge.stop();
    gauge.setPosition(ringLead + figure.value);
    column.add<Label>(figure.text, Box{0, frame.y, frame.w},
                      LabelStyle{.size = figure.fontSize, .color = figureColor});
}

void TrainingResultsScreen::addDots(Group& content)
{
    const LayoutFrame frame = getFrame("dots");
    // Centres the row on `start_x`: 5 dots with a step of 20 begin 40 to its left and end 40 to
    // its right. The size becomes a double before 1 is taken away, as an unsigned 0 would wrap
    // round.
    double dotX = frame["start_x"] - frame["step_x"] * (static_cast<double>(gameData_.size()) - 1) / 2;
    for (const TrainingAnswer& answer : gameData_) {
        dots_.push_back(&content.add<Image>(answer.good ? "images/training/step3/scroll_screenshot_right.png"
                                                        : "images/training/step3/scroll_screenshot_wrong.png",
                                            frame.at({dotX, frame.y})));
        dotX += frame["step_x"];
    }
    activeDot(1);
}

// Dims every dot but the given round's. A number outside the row leaves them all dimmed.
void TrainingResultsScreen::activeDot(int round)
{
    int number = 0;
    for (DisplayObject* dot : dots_)
        dot->alpha = ++number == round ? 1 : 0.5;
}

void TrainingResultsScreen::createMatchPointGroup(ScrollView& list)
{
    // One page for each answer, so that pages and dots match one to one.
    auto& pager = list.content().add<CapturePager>(
        game, getFrame("grp_match_points"), Captures::ofTraining(), static_cast<int>(gameData_.size()),
        game.store.valueForKey(keys::previous_training_game_infos));
    // Pages count from 0 and rounds from 1: page 2 lights the third dot.
    pager.onPageChosen = [this](int page) { activeDot(page + 1); };
    pager.shareTouchesWith(list, getFrame("gallery_y").y);
    // The scroll height is reckoned from the pager's lower end, so the pager has to remain the
    // lowest item in the list.
    list.setScrollSize(pager.y + pager.height +
                       getFrame("sv_main", screens::stats_end_game)["bottomPadding"]);
}

} // namespace kelvaro::training
