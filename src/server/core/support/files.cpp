/*
 * Readers of one path share a buffer for as long as one of them holds it: the map has only weak
 * pointers, so a read after the last release goes to the disk again.
 */
#include "server/core/support/files.h"

#include <filesystem>
#include <fstream>

namespace kelvaro::server {

std::optional<std::string> readFile(const std::string& path)
{
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    if (failure)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails here, rather than coming back padded with
    // zeros.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::shared_ptr<const std::string> SharedFiles::read(const std::string& path)
{
    std::weak_ptr<const std::string>& held = held_[path];
    if (auto bytes = held.lock())
        return bytes;
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        // The lookup above made an entry, which would otherwise stay for an unreadable path.
        held_.erase(path);
        return nullptr;
    }
    auto shared = std::make_shared<const std::string>(std::move(*bytes));
    held = shared;
    if (held_.size() >= sweepAt_) {
        std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
        // With 100 entries left, the next sweep comes at 264.
        sweepAt_ = 2 * held_.size() + 64;
    }
    return shared;
}

} // namespace kelvaro::server
