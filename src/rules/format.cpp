/*
 * Fills placeholders in texts and countdowns. `fillPlaceholders` scans the pattern once from left
 * to right, while `FORMAT_TIME` replaces one unit after another.
 */
#include "rules/format.h"

#include "rules/text.h"

#include <array>

namespace kelvaro {

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments)
{
    constexpr std::string_view named = "%@username";
    const auto argument = [arguments](std::size_t index) {
        return index < arguments.size() ? arguments.begin()[index].text : std::string();
    };

    std::string filled;
    std::size_t used = 0;
    while (!pattern.empty()) {
        const std::string_view head = pattern.substr(0, 2);
        // Has to be tested before "%@", which would match its first two characters and leave
        // "username" in the text. It does not advance `used`, so "%@username %s" with "Ann" gives
        // "Ann Ann".
        if (pattern.starts_with(named)) {
            filled += argument(0);
            pattern.remove_prefix(named.size());
        } else if (head == "%s" || head == "%d" || head == "%i" || head == "%@") {
            // Goes straight to the output and is not scanned again, so a "%s" inside an argument
            // stays as it is.
            filled += argument(used++);
            pattern.remove_prefix(head.size());
        } else {
            filled += pattern.front();
            pattern.remove_prefix(head == "%%" ? 2 : 1);
        }
    }
    return filled;
}

std::string FORMAT_TIME(std::string_view pattern, std::chrono::seconds time,
                        std::chrono::milliseconds lifePeriod)
{
    using namespace std::chrono_literals;
    struct Unit {
        std::string_view placeholder;
        std::chrono::seconds length;
        bool padded;
    };
    // Runs from the largest unit to the smallest, because each one passes its remainder down.
    constexpr std::array<Unit, 4> units{
        {{"%d", 24h, false}, {"%h", 1h, true}, {"%m", 1min, true}, {"%s", 1s, true}}};

    if (time < 0s)
        time = std::chrono::floor<std::chrono::seconds>(lifePeriod > 0ms ? lifePeriod : 0ms);
    std::string text(pattern);
    for (const Unit& unit : units) {
        // Skipping before the division leaves the time whole for smaller units: without "%h", 3725
        // s in "%m:%s" becomes "62:05".
        if (pattern.find(unit.placeholder) == std::string_view::npos)
            continue;
        const auto count = time / unit.length;
        time %= unit.length;
        text = replaceAll(text, unit.placeholder,
                          (unit.padded && count < 10 ? "0" : "") + std::to_string(count));
    }
    return text;
}

std::string formatSeconds(Tenths time)
{
    const std::string whole = std::to_string(time.count() / 10);
    // 34 tenths split into "3" and 4, giving "3.4"; 30 leave no decimal.
    const auto decimal = time.count() % 10;
    return decimal > 0 ? whole + "." + std::to_string(decimal) : whole;
}

} // namespace kelvaro
