// The folders that the server's tests and benches work in.
#pragma once

#include <string>

namespace kelvaro::server {

/// Where the running program and "kelvaro-server" are.
std::string programFolder();
std::string assetsFolder();

/// A new, empty folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }

    /// The bytes of every file in and below it, run together.
    std::string allBytes() const;

private:
    std::string path_;
};

} // namespace kelvaro::server
