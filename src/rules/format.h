// Fills the placeholders of localised texts and countdown patterns.
#pragma once

#include <chrono>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvaro {

/// A text or a whole number to put into a pattern.
struct TextArgument {
    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::integral auto value) : text(std::to_string(value)) {}

    std::string text;
};

/// Puts the arguments, literally and in order, in place of "%s", "%d", "%i" and "%@". Every "%@username"
/// takes the first, and "%%" is a percent sign. Spare arguments are ignored and spare placeholders vanish.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills "%d", "%h", "%m" and "%s" with days, hours, minutes and seconds, all but days in two digits or
/// more. The largest unit present carries the rest: 4500 s in "%m:%s" is "75:00". A negative `time` shows
/// `lifePeriod` instead, so that a countdown to the next life starts over.
std::string FORMAT_TIME(std::string_view pattern, std::chrono::seconds time,
                        std::chrono::milliseconds lifePeriod = {});

using Tenths = std::chrono::duration<std::int64_t, std::deci>;

/// The number of seconds, with its decimal unless that is 0: "3.4", but "3".
std::string formatSeconds(Tenths time);

} // namespace kelvaro
