// Makes values that came from outside safe to use in file paths and addresses.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

/// One file or folder name for `value`: never empty, hidden, overlong or able to leave its folder.
/// Ordinary ids, avatar codes and names such as "facebook_12.jpg" come out unchanged.
std::string fileNameFor(std::string_view value);

/// One path segment or query value for `value`, which cannot change the shape of the address around it.
std::string addressPiece(std::string_view value);

/// Whether `address` may be fetched: http or https, with a host and without blanks or control characters.
bool isWebAddress(std::string_view address);

} // namespace kelvaro
