// The timestamps that the A/B testing server expects.
#pragma once

#include "rules/ids.h"

namespace kelvaro {

/// "2026-03-09T14:05:00+01" for a local time and the abbreviation of its zone. The offset comes from a fixed
/// table, with one value for an abbreviation that several zones share and U+2212 as its minus sign. Nothing
/// for an abbreviation outside the table.
std::optional<std::string> localTimestamp(EpochSeconds localTime, std::string_view zone);

} // namespace kelvaro
