/*
 * Turns a moment into the rows of a three-column picker, and the chosen rows back into a moment.
 * Rows count from 0, so both directions shift the day, month and year by the first value of their
 * column. Local dates come from adding the clock's UTC offset, and date() subtracts it again.
 */
#include "ui/kit/date_wheel.h"

#include "engine/core/event_loop.h"
#include "engine/display/stage.h"
#include "rules/text.h"
#include "services/keys.h"
#include "services/services.h"
#include "ui/kit/palette.h"

#include <algorithm>

namespace kelvaro {
namespace {

using std::chrono::year_month_day;

constexpr year_month_day defaultDate = 1990y / 1 / 1;
constexpr std::array monthKeys{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// The order must match the columns that columnsFor() returns, since date() uses these values as
// column indexes.
enum Column : std::size_t { dayColumn, monthColumn, yearColumn };

PickerColumn numbers(int first, int last, int chosen, double weight)
{
    // A value outside the range selects the nearest end: with 1901 to 2014, 1990 selects row 89
    // and 1850 row 0. The first number must not exceed the last.
    PickerColumn column{.selected = static_cast<std::size_t>(std::clamp(chosen, first, last) - first),
                        .weight = weight};
    for (int number = first; number <= last; ++number)
        column.labels.push_back(std::to_string(number));
    return column;
}

year_month_day localDate(const Clock& clock, WallTime time)
{
    // The profile may hold any number; the calendar's arithmetic is only good for sensible ones.
    time = std::clamp<WallTime>(time, std::chrono::sys_days(1000y / 1 / 1),
                                std::chrono::sys_days(3000y / 1 / 1));
    // Rounding down matters before 1970: 18:00 on 31 December 1969 is -6 hours and belongs to day
    // -1, while cutting towards zero would make it 1 January 1970.
    return std::chrono::floor<std::chrono::days>(time + clock.utcOffset(time));
}

std::vector<PickerColumn> columnsFor(const Services& services, int firstYear, std::optional<WallTime> start)
{
    const year_month_day date = start ? localDate(services.clock, *start) : defaultDate;
    // Calendar months run from 1 to 12 and rows from 0, so January is row 0.
    PickerColumn months{.selected = static_cast<unsigned>(date.month()) - 1, .weight = 2};
    for (const char* key : monthKeys)
        months.labels.push_back(services.texts.string(key));
    return {numbers(1, 31, static_cast<int>(static_cast<unsigned>(date.day())), 1), months,
            numbers(firstYear, DateWheel::lastYear, static_cast<int>(date.year()), 1.3)};
}

std::string twoDigits(unsigned number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

PickerStyle styleFor(double fontSize)
{
    return {.fontSize = fontSize, .background = palette::navy, .band = palette::blue, .text = palette::white};
}

} // namespace

DateWheel::DateWheel(Stage& stage, const Services& services, const Box& box, double fontSize, int firstYear,
                     std::optional<WallTime> start)
    : PickerWheel(stage, box, columnsFor(services, firstYear, start), styleFor(fontSize)),
      firstYear_(firstYear)
{
}

WallTime DateWheel::date() const
{
    const auto chosen = [this](Column column) { return static_cast<int>(selected(column)); };
    const std::chrono::sys_days firstOfMonth =
        std::chrono::year(firstYear_ + chosen(yearColumn)) / (chosen(monthColumn) + 1) / 1;
    // Counting days from the first of the month keeps every choice a real date: 31 February 2001
    // becomes 1 February plus 30 days, which is 3 March.
    const WallTime noon = firstOfMonth + std::chrono::days(chosen(dayColumn)) + 12h;
    // The offset is looked up as if noon were already UTC, because the true moment is not known
    // yet. At an offset of 2 hours the result is 10:00 UTC, which localDate() turns back into noon
    // of the same day. Noon also leaves hours to spare on both sides if the offset differs a
    // little.
    return noon - stage().loop().clock().utcOffset(noon);
}

std::string localDateText(const Services& services, WallTime time)
{
    const year_month_day date = localDate(services.clock, time);
    std::string text = services.texts.string("DATE_PATTERN");
    // The replacements put in only digits, so none of them can be mistaken for a later part of the
    // pattern.
    text = replaceAll(text, "DD", twoDigits(static_cast<unsigned>(date.day())));
    text = replaceAll(text, "MM", twoDigits(static_cast<unsigned>(date.month())));
    return replaceAll(text, "YYYY", std::to_string(static_cast<int>(date.year())));
}

DateWheel& birthWheel(Group& parent, Services& services)
{
    const LayoutFrame frame = services.layout.getFrame("birth_wheel", "pickers");
    const auto profile = services.store.getObjectForKey(keys::profil);
    // A missing profile and a profile without a birth date both leave the wheel on its default
    // date.
    return parent.add<DateWheel>(services, frame, frame.font, 1901,
                                 profile ? profile->birthDate : std::nullopt);
}

} // namespace kelvaro
