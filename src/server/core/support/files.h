// Reading whole files.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace kelvaro::server {

/// Nothing when the path is not a file that can be read.
std::optional<std::string> readFile(const std::string& path);

/// Reads each file once for all who want it at the same time, and lets it go when the last of them does.
class SharedFiles {
public:
    /// Null when the path is not a file that can be read.
    std::shared_ptr<const std::string> read(const std::string& path);

private:
    std::unordered_map<std::string, std::weak_ptr<const std::string>> held_;
    std::size_t sweepAt_ = 64;
};

} // namespace kelvaro::server
