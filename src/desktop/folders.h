// Where the game's files are on a desktop.
#pragma once

#include <QLockFile>

#include <string>

namespace kelvaro::desktop {

/// The baked assets beside the build folder of the running program. Throws when they are missing.
std::string findAssets();

/// A folder of that name among the user's application data.
std::string userDataFolder(const std::string& name);

/// One player's folder, which no other running game can use while this object lives.
class DataFolder {
public:
    /// Makes what is missing. Throws when the folder is unwritable or in use.
    explicit DataFolder(const std::string& path);

    const std::string& path() const { return path_; }

    /// Made once for each folder, so that two games on one machine count as two devices.
    std::string deviceId() const;

private:
    std::string path_;
    QLockFile lock_;
};

} // namespace kelvaro::desktop
