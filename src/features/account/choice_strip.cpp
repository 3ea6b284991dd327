/*
 * Lays out items at equal distances along a horizontal scroll view and brings the chosen one to
 * the middle. The end of a touch is turned into a position, and goToPos() then dims the other
 * items where asked, scrolls and reports the choice. fill() rebuilds the items but chooses none,
 * so a call of goToPos() has to follow it.
 */
#include "features/account/choice_strip.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::account {
namespace {

constexpr double dimmedAlpha = 0.5;

} // namespace

ChoiceStrip::ChoiceStrip(Stage& stage, const LayoutFrame& frame, Others others,
                         std::function<void(int)> onChosen)
    : ScrollView(stage, frame.sub("bg"), {.axis = Axis::Horizontal}),
      pitch_(frame.sub("item").w + 2 * frame["space"]), others_(others), onChosen_(std::move(onChosen))
{
    // Half the spare width at each end lets the first and the last item reach the middle.
    setMargins((width - pitch_) / 2, (width - pitch_) / 2);
    onScrollTouch = [this](const Touch& touch) { chooseByTouch(touch); };
}

void ChoiceStrip::fill(int count, const ItemBuilder& builder)
{
    content().clear();
    elements_.clear();
    for (int pos = 0; pos < count; ++pos) {
        elements_.push_back(&content().add<Group>(Point{(pos + 0.5) * pitch_, height / 2}));
        builder(*elements_.back(), pos);
    }
    setScrollSize(count * pitch_);
}

void ChoiceStrip::goToPos(int pos, Millis time)
{
    if (pos < 0 || pos >= std::ssize(elements_))
        return;
    const Group* chosen = elements_[static_cast<std::size_t>(pos)];
    for (Group* item : elements_)
        item->alpha = item == chosen || others_ == Others::Plain ? 1 : dimmedAlpha;
    // With a width of 300 and a pitch of 100, item 2 has its centre at 250, so the offset becomes
    // 150 - 250 = -100.
    scrollTo(width / 2 - chosen->x, time);
    onChosen_(pos);
}

void ChoiceStrip::chooseByTouch(const Touch& touch)
{
    if (touch.phase != Touch::Phase::Ended || elements_.empty())
        return;
    // After a drag the item in the middle counts, after a tap the one under the finger. With
    // offset -100 and pitch 100, a tap at 220 gives floor(3.2) = 3.
    const double inView = wasDragged() ? width / 2 : stageTransform().inverted().map(touch.position).x;
    const auto pos = static_cast<int>(std::floor((inView - offset()) / pitch_));
    // A touch over a margin lies outside the items and takes the nearest end.
    goToPos(std::clamp(pos, 0, static_cast<int>(elements_.size()) - 1), defaultTime);
}

} // namespace kelvaro::account
