// Functions on UTF-8 text. None of them cuts a character in two.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

inline constexpr std::string_view whiteSpace = " \t\n\r\v\f";

std::string trim(std::string_view text);

/// The runs of characters between the ASCII `separators`; there are no empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators = whiteSpace);

/// Cuts at each of `separators` in turn. All but the blank stay at the end of their piece:
/// "Saint-Denis Nord" gives "Saint-", "Denis" and "Nord".
std::vector<std::string> splitWithSeparator(std::string_view text, std::string_view separators);

std::string join(std::span<const std::string> pieces, std::string_view separator);

/// What is put in is never searched again.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

/// The text cut into its characters, which point into `text`. A stray byte counts as one.
std::vector<std::string_view> characters(std::string_view text);

/// Empty for the empty text.
std::string_view firstCharacter(std::string_view text);

/// These two change ASCII letters only, as codes need.
std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);

/// These two also change the accented letters of Latin-1.
std::string UpperAccents(std::string_view text);
std::string LowerAccents(std::string_view text);

/// ASCII letters in capitals, and accented letters folded to plain ones of their own case.
std::string SimplifySpecialChar(std::string_view text);

/// The first character in capitals and the rest in small letters.
std::string ucfirst(std::string_view text);

/// The first character in capitals and the rest as it is spelt, as the names of places need.
std::string capitalised(std::string_view text);

} // namespace kelvaro
