/*
 * Implements the category grid, the rounds slider and the difficulty buttons of the training
 * set-up. Each control holds its present choice and has one private method that stores a new value
 * and redraws: selectIcon, show and selectDifficulty. The constructors use the same methods for
 * the opening state, so value and picture change together from the start. Nothing is reported when
 * a choice changes; TrainingChoiceScreen reads the controls when the player starts a game.
 */
#include "features/training/choice_controls.h"

#include "engine/widgets/button.h"
#include "ui/category_names.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::training {
namespace {

struct CategoryIcon {
    std::optional<Category> slug;
    const char* icon;
};

// The order fixes both an icon's place on the grid and the index kept in selected_. The entry
// without a category has to stay last, because the constructor selects the last one.
constexpr std::array<CategoryIcon, 6> TRAINING_CATEGORIES{{
    {Category::flags, "flag"},
    {Category::photos, "picture"},
    {Category::inversedFlags, "flag2"},
    {Category::capitals, "monument"},
    {Category::localization, "map"},
    {std::nullopt, "random"},
}};
constexpr std::size_t columns = 3;

// An index into this array is also used as a Difficulty value and as an index into
// TRAINING_DIFFICULTY_RANGES, so all three must keep the same order.
constexpr std::array<const char*, 3> segmentNames{"left", "middle", "right"};

std::string picture(const std::string& name)
{
    return "images/training/step1/" + name + ".png";
}

LayoutFrame frameOf(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, screens::tr_choose.name);
}

} // namespace

// Members are initialised in the order of their declaration, so grid_ and name_ must stay declared
// ahead of the images and the label that read them.
CategoryGrid::CategoryGrid(Stage& stage, const Game& game)
    : Group(stage), game_(game), grid_(frameOf(game, "icons_grp")), name_(frameOf(game, "category_name")),
      stroke_(add<Image>(picture("btn_categorie_selected"), Box{0, 0, grid_["stroke_w"], grid_["stroke_h"]})),
      block_(sliceImage::newImage(*this, picture("category_name_block"), name_)),
      label_(add<Label>("", Box{name_.x, name_.y, name_["maxW"]}, LabelStyle{.size = name_.font}))
{
    for (std::size_t position = 0; position < TRAINING_CATEGORIES.size(); ++position) {
        auto& icon = add<Image>(picture(std::string("btn_categorie_") + TRAINING_CATEGORIES[position].icon),
                                grid_.at(placeOf(position)));
        // Reacts as the finger lands, not when it lifts. The position is captured by value because
        // the loop variable is gone by the time of a touch.
        icon.onTouch = [this, position](const Touch& touch) {
            if (touch.phase == Touch::Phase::Began)
                selectIcon(position);
            return false;
        };
    }
    selectIcon(TRAINING_CATEGORIES.size() - 1);
}

std::optional<Category> CategoryGrid::chosen() const
{
    return TRAINING_CATEGORIES[selected_].slug;
}

Point CategoryGrid::placeOf(std::size_t position) const
{
    // Columns lie at -1, 0 and 1 steps and the two rows one step above and below the frame's
    // position. Index 2 is the right end of the upper row and index 4 the middle of the lower one.
    // There are only two rows: index 6 would fall on the same place as index 3.
    return grid_.position() + Point{(static_cast<double>(position % columns) - 1) * grid_["step_x"],
                                    position < columns ? -grid_["step_y"] : grid_["step_y"]};
}

void CategoryGrid::selectIcon(std::size_t position)
{
    selected_ = position;
    stroke_.moveTo(placeOf(position));
    const std::optional<Category> category = chosen();
    label_.setText(category ? categoryName(game_.texts, *category) : "???");
    // Must follow setText, since the block is fitted to the width of the new name. With a minW of
    // 100 and a padding of 20, a name 90 wide gives 110, and one 60 wide gives 100.
    sliceImage::changeSize(block_, std::max(name_["minW"], label_.size().w + name_["padding"]), 0ms,
                           sliceImage::Direction::horizontal);
}

RoundsSlider::RoundsSlider(Stage& stage, const Game& game, int rounds)
    : Group(stage), game_(game), track_(frameOf(game, "slider"))
{
    y = track_.y;
    const sliceImage::Cuts cuts = sliceImage::cutsOf(track_);
    sliceImage::newImage(*this, picture("slider_empty"), cuts, track_.at({}));
    fill_ = sliceImage::newImage(*this, picture("slider_filled"), cuts, track_.at({-track_.w / 2, 0}));
    // Held by its left end, so that a change of width in show moves only the right end.
    fill_->anchor = anchors::left;
    knob_ = add<Group>();
    knob_->add<Image>(picture("slider_btn"), track_.sub("mobile"));
    // Creates count_, which show writes to, and so has to come first.
    addMarker();
    show(-1.5 * step(), rounds);

    // It reaches past the track by the knob's width, so that a quick finger does not miss the two ends.
    auto& strip =
        add<Rectangle>(Box{0, 0, track_.w + 2 * track_.sub("mobile").w, 5 * track_.h}, palette::clear);
    strip.id = "slider";
    strip.onTouch = [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) {
            const double half = track_.w / 2;
            // The finger's position is brought into the slider's own coordinates, where 0 is the
            // middle of the track, and held within the track's ends.
            const double knobX = std::clamp(stageTransform().inverted().map(touch.position).x, -half, half);
            // The knob follows the finger freely while the count goes to the nearest step. If
            // mostRounds were 10, a track of 270 would have steps of 30: the left end gives 1, the
            // middle 135 / 30 = 4.5, rounded to 5, so 6. The cap is needed because step rounds
            // down: a track of 80 has steps of 8, and its right end would give 11.
            show(knobX, std::min(mostRounds, static_cast<int>(std::lround((knobX + half) / step())) + 1));
        }
        return true;
    };
}

double RoundsSlider::step() const
{
    // Counts from 1 to mostRounds have mostRounds - 1 gaps between them. The track must be at
    // least that many units wide, or the step becomes 0 and the touch handler divides by it.
    return std::floor(track_.w / (mostRounds - 1));
}

void RoundsSlider::addMarker()
{
    const LayoutFrame info = track_.sub("info");
    Image& marker = sliceImage::newImage(*knob_, picture("slider_info_marker"), info);
    // Written with the highest count first, so that the marker, which is sized only once below, is
    // measured with that text. The show call in the constructor then puts in the real number.
    count_ = knob_->add<Label>(game_.texts.string("TRAINING_NB_ROUNDS", {mostRounds}),
                               Box{0, info["lb_y"], info["maxW"]},
                               LabelStyle{.size = info.font, .color = palette::navy});
    marker.width = std::max(info["minW"], count_->size().w + info["padding"]);
}

void RoundsSlider::show(double knobX, int rounds)
{
    currentRounds_ = rounds;
    knob_->x = knobX;
    // The filled part runs from the left end to the knob: on a track of 270 it is 0 wide at -135
    // and 135 wide at 0.
    fill_->width = track_.w / 2 + knobX;
    count_->setText(game_.texts.string("TRAINING_NB_ROUNDS", {rounds}));
}

DifficultySegments::DifficultySegments(Stage& stage, const Game& game, Difficulty difficulty) : Group(stage)
{
    const LayoutFrame frame = frameOf(game, "buttons");
    y = frame.y;
    const auto widthOf = [&](std::size_t i) { return frame[std::string(segmentNames.at(i)) + "_w"]; };
    const auto labelOf = [&](std::size_t i) {
        return game.texts.string(TRAINING_DIFFICULTY_RANGES.at(i).label);
    };

    double fontSize = frame.font;
    // The size is passed on from label to label, so that all segments share the one left at the
    // end. Each label gets 90% of its segment's width.
    for (std::size_t i = 0; i < segmentNames.size(); ++i)
        fontSize = customText::fontSize(stage, labelOf(i), 0.9 * widthOf(i), fontSize, 2);

    for (std::size_t i = 0; i < segmentNames.size(); ++i) {
        // The middle segment stays at 0, and its neighbours move out by half of both widths and
        // the margin. Widths of 80, 100 and 80 with a margin of 4 give centres at -94, 0 and 94.
        const double centre =
            (static_cast<double>(i) - 1) * ((widthOf(1) + widthOf(i)) / 2 + frame["margin"]);
        auto& segment = add<Button>(Box{centre, 0, widthOf(i), frame.h},
                                    [this, i] { selectDifficulty(static_cast<Difficulty>(i)); });
        pictures_.at(i) = segment.add<Image>(PicturePtr(), Box{0, 0, segment.width, segment.height});
        labels_.at(i) = segment.setLabel(labelOf(i), {.size = fontSize});
    }
    // Comes after the loop because it writes to every picture and label; until then the pictures
    // have no file.
    selectDifficulty(difficulty);
}

void DifficultySegments::selectDifficulty(Difficulty difficulty)
{
    currentDiff_ = difficulty;
    // All segments are redrawn, so the previous choice need not be known.
    for (std::size_t i = 0; i < segmentNames.size(); ++i) {
        const bool isChosen = i == static_cast<std::size_t>(difficulty);
        pictures_.at(i)->setFile(picture(std::string("btn_difficulty_") + segmentNames.at(i) +
                                         (isChosen ? "_selected" : "_inactive")));
        labels_.at(i)->style.color = isChosen ? palette::ink : palette::quiet;
    }
}

} // namespace kelvaro::training
