/*
 * Keeps the flag and the sheet half that shows it in step through setOn, which a tap calls before
 * it hands the new state to a copy of onChange.
 */
#include "engine/widgets/check_box.h"

namespace kelvaro {

CheckBox::CheckBox(Stage& stage, const File& sheet, const Box& box, std::function<void(bool)> onChange)
    : Button(stage, box), onChange(std::move(onChange)), look_(add<Image>(sheet, Box{0, 0, box.w, box.h}))
{
    setOn(false);
    onRelease = [this] {
        setOn(!on_);
        if (const auto handler = this->onChange)
            handler(on_);
    };
}

void CheckBox::setOn(bool on)
{
    on_ = on;
    look_.source = sheetCell(on ? 1 : 0, 2);
}

} // namespace kelvaro
