/*
 * Plays the opening of a duel over a dimmed wheel, then clears it away. launchSearchAnim slides a
 * triangle and a panel in from each side and grows the badge, whose end sets off the white flash.
 * endAnim needs the pieces that launchSearchAnim made: it sends them back out, then swaps the
 * first top bar for the second and fades the overlay. Steps that follow one another are chained
 * through animation callbacks, all on motion_, so cancelling that one scope ends the whole
 * sequence.
 */
#include "features/duel/versus_view.h"

#include "features/duel/wheel.h"
#include "ui/category_names.h"
#include "ui/game.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"
#include "ui/screen/top_bar.h"

#include <algorithm>

namespace kelvaro::duel {
namespace {

constexpr const char* transitionSound = "sounds/Set/Scene Transition part A.wav";
constexpr Color overlayTint = palette::navy.withAlpha(0.75);

constexpr Millis panelSlideTime = 300ms;
constexpr Millis settleTime = 100ms;
// With this delay the badge reaches its full growth at 100 + 300 = 400 ms, just as the panels
// finish their 300 ms slide and 100 ms settling.
constexpr Millis badgeDelay = 100ms;
constexpr Millis barOutTime = 150ms;
constexpr Millis barInTime = 400ms;
constexpr double badgeStartScale = 0.05;

} // namespace

// game_ has to be initialised before the rest, because getFrame reads the layout through it. The
// children are added from back to front: the overlay dims the wheel and the category, while the
// intro and the top bar stay bright above it.
VersusView::VersusView(Stage& stage, Game& game, Callback onBack)
    : Group(stage), game_(game), wheel_(add<Wheel>(game, getFrame("wheel"))),
      cate_back_(sliceImage::newImage(*this, "images/search/info.png", getFrame("cate_back"))),
      cate_label_(add<Label>("", getFrame("cate_label"))), overlay_(add<Rectangle>(stage.box(), overlayTint)),
      intro_(add<Group>()), top_group_(add<TopBar>(game, getFrame("top_bar_1"), game.texts.string("SEARCH"))),
      motion_(stage.loop())
{
    top_group_.addBackButton(std::move(onBack));
    showCategory(Category::unknown);
}

LayoutFrame VersusView::getFrame(std::string_view name) const
{
    return game_.layout.getFrame(name, screens::search_oponent.name);
}

void VersusView::launchSearchAnim(const Contestant& player, const Contestant& opponent,
                                  const Callback& onFlash)
{
    game_.sounds.play(transitionSound);
    triangle1_ = slideInTriangle("images/search/triangle_bg_left.png", getFrame("triangle_left"));
    triangle2_ = slideInTriangle("images/search/triangle_bg_right.png", getFrame("triangle_right"));
    infosGroup1_ = slideInPanel(Seat::Player, player);
    infosGroup2_ = slideInPanel(Seat::Opponent, opponent);
    growBadge(onFlash);
}

Ref<DisplayObject> VersusView::slideInTriangle(const char* picture, const LayoutFrame& frame)
{
    auto& triangle = intro_.add<Image>(picture, frame.at({frame["x_before"], frame.y}));
    triangle.animate(motion_, {.time = panelSlideTime, .x = frame["x_after"]});
    return triangle;
}

Ref<PlayerPanel> VersusView::slideInPanel(Seat seat, const Contestant& who)
{
    const LayoutFrame frame = getFrame(seat == Seat::Player ? "grp_infos_1" : "grp_infos_2");
    const LayoutFrame triangle = getFrame(seat == Seat::Player ? "triangle_left" : "triangle_right");
    auto& panel = intro_.add<PlayerPanel>(game_, frame, seat, who);
    const double justShort = frame.x - frame["offset"];
    // The panel starts as far from its first stop as the triangle does from its own, so both cover
    // the same distance in the same time and move as one. With x 80, offset 10 and a triangle
    // going from -200 to 0, the panel runs from -130 to 70, then settles at 80 on its own.
    panel.x = justShort + triangle["x_before"] - triangle["x_after"];
    panel.animate(motion_, {.time = panelSlideTime, .x = justShort}, [this, &panel, home = frame.x] {
        panel.animate(motion_, {.time = settleTime, .easing = easing::outQuad, .x = home});
    });
    return panel;
}

void VersusView::growBadge(const Callback& onFlash)
{
    const LayoutFrame frame = getFrame("versus");
    // The group takes the frame's position and its two children sit at zero inside it, so a single
    // scale animation grows picture and text together.
    vsGroup_ = intro_.add<Group>(frame.position());
    vsGroup_->add<Image>("images/game/timer_bg.png", frame.at({}));
    vsGroup_->add<Label>(game_.texts.string("VS"), frame.at({}));
    vsGroup_->setScale(badgeStartScale);
    // Grows to the frame's scale first; the callback then brings the badge to 1 while the flash
    // widens. onFlash is captured by value since it is called long after this method has returned.
    vsGroup_->animate(motion_, {.time = panelSlideTime, .delay = badgeDelay, .scale = frame["scale"]},
                      [this, onFlash] {
                          launchWhiteRectangle(onFlash);
                          vsGroup_->animate(motion_, {.time = settleTime, .scale = 1});
                      });
}

void VersusView::launchWhiteRectangle(const Callback& onFlash)
{
    const LayoutFrame frame = getFrame("white_rect");
    auto& wRect = intro_.add<Rectangle>(frame, palette::white);
    wRect.rotation = frame["rotation"];
    // The rectangle was added after the badge and would cover it.
    vsGroup_->toFront();
    wRect.animate(motion_, {.time = flashTime, .width = frame["width"], .height = frame["height"]},
                  [this, &wRect, onFlash] {
                      // The narrowing is started before onFlash is called, so the caller's work
                      // comes at the widest point, and the rectangle removes itself once its width
                      // is 0.
                      wRect.animate(motion_, {.time = flashTime, .width = 0},
                                    [&wRect] { wRect.removeSelf(); });
                      onFlash();
                  });
}

void VersusView::endAnim(const Contestant& player, const Contestant& opponent, VersusBar::Details details,
                         Callback done)
{
    // A duel can be ready before the panels have even come to rest.
    motion_.cancel();
    game_.sounds.play(transitionSound);
    // Measures from where the pieces stand now, since they may have been stopped halfway. With the
    // triangle at -50 bound for -200 and the panel at 40, the panel goes to -110: 150 to the left,
    // like the triangle.
    const auto slideOut = [this](DisplayObject& triangle, DisplayObject& panel, double to) {
        panel.animate(motion_, {.time = panelSlideTime, .x = panel.x + to - triangle.x});
        triangle.animate(motion_, {.time = panelSlideTime, .x = to});
    };
    slideOut(*triangle1_, *infosGroup1_, getFrame("triangle_left")["x_before"]);
    slideOut(*triangle2_, *infosGroup2_, getFrame("triangle_right")["x_before"]);

    // Captures copies of both contestants, as the references passed in may be gone by the time the
    // first bar has left. The new bar and the fading overlay take the same 400 ms, and done
    // follows the fade: 300 + 150 + 400 = 850 ms after endAnim began.
    const auto swapBars = [=, this, done = std::move(done)] {
        createTopBar2(player, opponent, details);
        overlay_.animate(motion_, {.time = barInTime, .alpha = 0}, done);
    };
    vsGroup_->animate(motion_, {.time = panelSlideTime, .scale = 0, .alpha = 0}, [this, swapBars] {
        // Hides the whole intro at once, including a flash that the cancel above stopped before it
        // could remove itself.
        intro_.isVisible = false;
        top_group_.animate(motion_, {.time = barOutTime, .y = -top_group_.y}, swapBars);
    });
}

void VersusView::createTopBar2(const Contestant& player, const Contestant& opponent,
                               VersusBar::Details details)
{
    top_group_.isVisible = false;
    auto& bar = add<VersusBar>(game_, player, opponent, details);
    // Keeps the laid-out height in home and puts the bar at its mirror image across y = 0: a bar
    // meant for 45 starts at -45 and slides down.
    const double home = std::exchange(bar.y, -bar.y);
    bar.animate(motion_, {.time = barInTime, .easing = easing::outQuad, .y = home});
}

void VersusView::showCategory(Category category)
{
    const LayoutFrame frame = getFrame("cate_back");
    cate_label_.setText(categoryName(game_.texts, category));
    // The text has to be set first, because the background is fitted to the label's new width, but
    // never below srcW. With margin 40 and srcW 150, a label 180 wide gives 220, and one 60 wide
    // gives 150.
    sliceImage::changeSize(cate_back_, std::max(cate_label_.size().w + frame["margin"], frame["srcW"]), 0ms,
                           sliceImage::Direction::horizontal);
}

void VersusView::freeze()
{
    // Later steps are started only from the callbacks of earlier ones, so none of them follows
    // after this, and neither onFlash nor done is called if still due.
    motion_.cancel();
    wheel_.stopAnim();
}

} // namespace kelvaro::duel
