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
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

} // namespace kelvaro::server
