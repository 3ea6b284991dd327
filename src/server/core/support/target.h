// The path and query of a request, taken apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::server {

/// Nothing is percent-decoded: every value that the server reads from an address is plain.
struct Target {
    explicit Target(std::string_view text);

    /// Empty when the query lacks it.
    std::string parameter(std::string_view name) const;

    std::vector<std::string> segments; ///< None is empty.
    std::string query;
};

} // namespace kelvaro::server
