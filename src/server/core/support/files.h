// Reading whole files.
#pragma once

#include <optional>
#include <string>

namespace kelvaro::server {

/// Nothing when the path is not a file that can be read.
std::optional<std::string> readFile(const std::string& path);

} // namespace kelvaro::server
