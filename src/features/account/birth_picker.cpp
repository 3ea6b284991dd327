/*
 * Places a date wheel and its bar just below the screen, slides both up as one group, and reports
 * the date when the bar's button closes them. One task handle follows the opening and the closing
 * slide, so a close is accepted only while neither is running.
 */
#include "features/account/birth_picker.h"

#include "ui/game.h"
#include "ui/kit/buttons.h"
#include "ui/kit/date_wheel.h"
#include "ui/kit/palette.h"

namespace kelvaro::account {
namespace {

constexpr Millis wheelTime = 400ms;
constexpr int firstYear = 1900;

} // namespace

BirthPicker::BirthPicker(Stage& stage, Game& game, std::optional<WallTime> start,
                         std::function<void(WallTime)> onChosen)
    : Group(stage, {0, stage.size().h}), onChosen_(std::move(onChosen))
{
    const LayoutFrame wheel = game.layout.getFrame("wheel_birth", screens::mp_profile.name);
    const LayoutFrame bar = game.layout.getFrame("bt_hideList", screens::mp_profile.name);
    birth_ = add<DateWheel>(game, wheel, wheel.font, firstYear, start);
    // Read back from the wheel, not from `start`, which may be empty, so that turnedDate() has a
    // date to compare with.
    startDate_ = birth_->date();
    add<Rectangle>(bar, palette::well.withAlpha(1)).swallowTouches();
    addTextButton(*this, bar.sub("back"), game.texts.string("BACK"), [this] { close(); }).id = "bt_hideList";
    slide_ = animate({.time = wheelTime, .easing = easing::inOutQuad, .y = y - bar.h - wheel.h});
}

std::optional<WallTime> BirthPicker::turnedDate() const
{
    return birth_->date() == startDate_ ? std::nullopt : std::optional(birth_->date());
}

void BirthPicker::close()
{
    // A tap during either slide is ignored, so a second tap cannot report the date twice.
    if (slide_.isActive())
        return;
    slide_ = animate({.time = wheelTime, .easing = easing::inOutQuad, .y = stage().size().h},
                     [this] { removeSelf(); });
    // The listener hears at once, while the group is still sliding away.
    onChosen_(birth_->date());
}

} // namespace kelvaro::account
