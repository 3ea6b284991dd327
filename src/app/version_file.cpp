/*
 * Records the running version if it is newer than the stored one. After such an update a rating
 * counter of "-1" goes back to "0"; a first run leaves the counter alone.
 */
#include "app/version_file.h"

#include "engine/device/files.h"
#include "rules/constants.h"

namespace kelvaro {

void updateVersionFile(Files& files)
{
    const File versionFile{Folder::Documents, "gameV"};
    const File ratingCounter{Folder::Documents, "next_vote"};

    // Versions compare as plain text, so "10.0.0" is older than "2.0.0".
    const std::optional<std::string> lastRun = files.read(versionFile);
    if (lastRun && *lastRun >= APP_VERSION)
        return;
    files.write(versionFile, APP_VERSION);
    if (lastRun && files.read(ratingCounter) == "-1")
        files.write(ratingCounter, "0");
}

} // namespace kelvaro
