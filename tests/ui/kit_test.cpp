/*
 * Tests the text and picture helpers that screens are built from: fitting, shortening, buttons,
 * nine-slice images, coloured lines and shadowed text. Expected sizes are mostly measured with the
 * same graphics that draw the text, so the tests do not depend on the figures of a particular
 * font. Images are placed by their centre, which is why the expected edges lie half a size to each
 * side. Taps and finished animations are noted as events and compared afterwards.
 */
#include "ui/game_test.h"
#include "ui/kit/buttons.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/rainbow_text.h"
#include "ui/kit/shadow_text.h"

namespace kelvaro {
namespace {

using namespace customText;
using sliceImage::Direction;

class Kit : public GameTest {
protected:
    double width(const std::string& text, double size) const { return widthOf(stage, text, size); }

    Button& button(const std::string& text)
    {
        return customButton::create(screen(), {.imageName = "images/login/green.png",
                                               .cuts = {{80, 46}, {14, 14, 26, 32}},
                                               .minWidth = 100,
                                               .maxWidth = 200,
                                               .text = text,
                                               .fontSize = 20,
                                               .position = {160, 100},
                                               .onRelease = note("released")});
    }

    Image& bar(double barWidth)
    {
        // The inner cut leaves 12 on every side, so a bar cannot be narrower than 24. Centred on
        // 100 and 40 high, it reaches from 80 to 120.
        return sliceImage::newImage(screen(), "images/game/img.png", {{280, 120}, {12, 12, 268, 108}},
                                    {100, 100, barWidth, 40});
    }
};

TEST_F(Kit, ALineShrinksUntilItFitsOrReachesItsFloor)
{
    EXPECT_EQ(fontSize(stage, "Lima", 500, 20, 8), 20);
    EXPECT_EQ(fontSize(stage, "Lima", width("Lima", 13), 20, 8), 13);
    EXPECT_EQ(fontSize(stage, "Lima", 0, 20, 8), 8);
    // A wanted size of 6 is already under the floor of 8. The floor then no longer holds and the
    // text shrinks to 1.
    EXPECT_EQ(fontSize(stage, "Lima", 0, 6, 8), 1);
}

TEST_F(Kit, ABlockIsLimitedByItsWidestWordThenByItsHeight)
{
    const std::string name = "Saint-Denis-de-la-Réunion";
    // Lines may break at the hyphens, so the longest piece, not the whole name, decides how large
    // the text can be.
    const double narrow = width("Réunion", 15);
    EXPECT_EQ(fontSizeBlock(stage, name, {narrow, 1000}, 30), 15);
    const double size = fontSizeBlock(stage, name, {narrow, 30}, 30);
    EXPECT_LE(stage.graphics().measure(name, {.size = size, .wrap = narrow}).h, 30);
    // One size larger would be too high, so the result is the largest that fits and not just one
    // that does.
    EXPECT_GT(stage.graphics().measure(name, {.size = size + 1, .wrap = narrow}).h, 30);
    EXPECT_EQ(fontSizeBlock(stage, name, {narrow, 1}, 30, 6), 6);
}

TEST_F(Kit, AnEllipsisCutsOnlyBetweenWholeCharacters)
{
    const double dots = width("...", 16);
    // Room for the dots is set aside even when the text fits whole, and the 0.001 covers rounding.
    // One unit less already costs a letter.
    EXPECT_EQ(threeDotsText(stage, "éèêë", width("éèêë", 16) + dots + 0.001, 16), "éèêë");
    EXPECT_EQ(threeDotsText(stage, "éèêë", width("éèêë", 16) + dots - 1, 16), "éèê...");
    // Each of these letters takes two bytes in UTF-8, so cutting by bytes could leave half a
    // letter before the dots.
    EXPECT_EQ(threeDotsText(stage, "éèêë", width("é", 16) + dots + 1, 16), "é...");
    EXPECT_EQ(threeDotsText(stage, "éèêë", dots - 1, 16), "");
}

TEST_F(Kit, ALabelIsFittedAfreshForEachText)
{
    auto& label = screen().add<Label>("The Democratic Republic of the Congo", Box{0, 0, 100, 0},
                                      LabelStyle{.size = 20});
    EXPECT_LE(label.size().w, 100);
    label.setText("Peru");
    // The short text gets the full 20 back. Fitting starts from the style's size, not from the one
    // the long text was shrunk to.
    EXPECT_EQ(label.style.size, 20);
}

TEST_F(Kit, AButtonGrowsWithItsLabelWhichThenShrinks)
{
    EXPECT_EQ(button("OK").width, 100);
    // Between the limits of 100 and 200 the button is as wide as its label plus 10.
    EXPECT_EQ(button("Ask my friends").width, width("Ask my friends", 20) + 10);
    const std::string longText = "Ask all my friends for more lives";
    const Button& squeezed = button(longText);
    EXPECT_LE(squeezed.width, 200);
    EXPECT_GT(width(longText, squeezed.label().style.size + 1) + 10, 200);
    // Such a label cannot be shrunk enough, so here the button passes its maximum.
    EXPECT_GT(button(std::string(600, 'W')).width, 200);
}

TEST_F(Kit, APressedButtonShowsItsOtherHalfAndColour)
{
    Button& pressed = button("OK");
    // Kept to show that releasing the button restores everything that pressing it changed.
    const DisplayList atRest = stage.displayList();
    stage.touch(Phase::Began, {160, 100});
    // The picture holds both states side by side, and a press switches to the right half.
    EXPECT_EQ(shown<Image>(pressed).at(0)->source, (Rect{0.5, 0, 1, 1}));
    EXPECT_EQ(pressed.label().style.color, Color::grey(0));
    stage.touch(Phase::Ended, {160, 100});
    EXPECT_TRUE(stage.displayList() == atRest);
    EXPECT_THAT(events, ElementsAre("released"));
}

TEST_F(Kit, ResizingANineSliceMovesOnlyTheNamedSides)
{
    // Each case grows a bar from 40 to 60. A single named side takes all 20, as top goes from 80
    // to 60, while vertical and horizontal give 10 to each side.
    const std::vector<std::pair<Direction, Rect>> cases{
        {Direction::top, {80, 60, 120, 120}},      {Direction::bottom, {80, 80, 120, 140}},
        {Direction::vertical, {80, 70, 120, 130}}, {Direction::left, {60, 80, 120, 120}},
        {Direction::right, {80, 80, 140, 120}},    {Direction::horizontal, {70, 80, 130, 120}}};
    for (const auto& [direction, expected] : cases) {
        Image& image = bar(40);
        sliceImage::changeSize(image, 60, 100ms, direction, note("done"));
        run(100ms);
        EXPECT_EQ(image.bounds(), expected) << static_cast<int>(direction);
        // Takes the events out of the list, so the next case sees only its own.
        EXPECT_THAT(takeEvents(), ElementsAre("done"));
    }
}

TEST_F(Kit, ANineSliceIsNeverNarrowerThanItsSides)
{
    Image& image = bar(5);
    EXPECT_EQ(image.width, 24);
    sliceImage::changeSize(image, 0, 0ms, Direction::right);
    // A width of 0 is raised to just above the two sides: the left edge stays at 88 and the right
    // one ends at 113, which makes 25.
    EXPECT_EQ(image.bounds(), (Rect{88, 80, 113, 120}));
}

TEST_F(Kit, ARainbowLineIsAlignedAsAWholeWithOverlappingPieces)
{
    auto& line =
        screen().add<RainbowText>(Point{160, 50}, TextAlign::Centre, 16,
                                  std::vector<RainbowText::Fragment>{{"12", {}}, {" - ", {}}, {"7", {}}});
    line.colorFragment(2, palette::red);
    const auto pieces = shown<Text>(line);
    // The line starts where the same text in one piece would, so colouring parts of it does not
    // shift it.
    EXPECT_NEAR(pieces.at(0)->stageBounds().left, 160 - width("12 - 7", 16) / 2, 1e-6);
    // Neighbouring pieces overlap by 1.
    EXPECT_NEAR(pieces.at(2)->stageBounds().left, pieces.at(1)->stageBounds().right - 1, 1e-6);
    EXPECT_EQ(pieces.at(2)->style.color, palette::red);
}

TEST_F(Kit, AVeryTallSliceImageIsDrawnShortAndShowsOnlyItsRealEnds)
{
    Image& panel = sliceImage::newImage(screen(), "images/home3/rectangle_black.png",
                                        {{290, 187}, {10, 10, 280, 177}}, {160, 0, 300, 10000});
    const auto drawnFrom = [&](double top) {
        // The position is the centre, so half the height is added to put the top edge where the
        // case wants it.
        panel.y = top + panel.height / 2;
        DisplayList list;
        panel.render({.list = list, .clip = {0, 0, 320, 500}});
        return list.at(0).transform.map(list.at(0).area);
    };
    // The clip is 500 high and 520 is drawn, 10 more at each end to hide a rounded edge. Here the
    // real top shows at 40 and the false bottom lies outside at 560.
    EXPECT_EQ(drawnFrom(40), (Rect{10, 40, 310, 560}));
    // In the middle of the panel both drawn ends fall 10 outside the clip.
    EXPECT_EQ(drawnFrom(-5000), (Rect{10, -10, 310, 510}));
    // The real bottom is at -9600 + 10000 = 400, so the drawn piece is moved up to end exactly
    // there.
    EXPECT_EQ(drawnFrom(-9600), (Rect{10, -120, 310, 400}));
}

TEST_F(Kit, AShadowTextKeepsItsAnchorWhenUpdated)
{
    auto& text = screen().add<ShadowText>("9", Point{100, 50},
                                          ShadowTextStyle{.shadowOffset = {2, 2}, .anchor = anchors::right});
    text.update("1000");
    EXPECT_THAT(shownTexts(), ElementsAre("1000", "1000"));
    // The shadow comes first because it lies behind. Its offset of 2 puts its right edge at 102,
    // while the text itself stays at the anchor, 100, however long it gets.
    EXPECT_NEAR(shown<Text>(text).at(0)->stageBounds().right, 102, 1e-6);
    EXPECT_NEAR(shown<Text>(text).at(1)->stageBounds().right, 100, 1e-6);
}

} // namespace
} // namespace kelvaro
