// A picker wheel for a birth date: day, month and year.
#pragma once

#include "engine/widgets/picker_wheel.h"

namespace kelvaro {

struct Services;

class DateWheel : public PickerWheel {
public:
    static constexpr int lastYear = 2014;

    /// Centred on the box. It starts on the local date of `start`, or else on 1 January 1990.
    DateWheel(Stage& stage, const Services& services, const Box& box, double fontSize, int firstYear,
              std::optional<WallTime> start);

    /// Noon, local time, of the date shown. A day that the month lacks rolls over into the next month.
    WallTime date() const;

private:
    int firstYear_;
};

/// The local date of that moment, as the player's language writes dates.
std::string localDateText(const Services& services, WallTime time);

/// Adds a date wheel for the years after 1900, low on the screen, that starts on the player's birth date.
DateWheel& birthWheel(Group& parent, Services& services);

} // namespace kelvaro
