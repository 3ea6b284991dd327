/*
 * Parses whole decimal numbers strictly.
 */
#include "rules/ids.h"

#include <charconv>

namespace kelvaro {

std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `stop` must reach the end, so "12a" fails, as do an empty text and an overflow.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return number;
}

} // namespace kelvaro
