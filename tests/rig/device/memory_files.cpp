/*
 * Keeps a device's writable files in a map and reads resources from the baked assets on disk.
 * Folders exist only as the part of a name before a slash, so listing and removing work on
 * prefixes. Every change has to pass mayChange, and a running count of writes gives a written file
 * its revision.
 */
#include "rig/device/memory_files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace kelvaro::rig {
namespace {

std::string prefixOf(const File& folder)
{
    // The slash keeps "save" from matching "saves/one"; an empty name matches the entire folder.
    return folder.name.empty() ? "" : folder.name + '/';
}

} // namespace

std::string assetsFolder()
{
    // A program at /work/build/tests gives /work/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

bool MemoryFiles::mayChange(const File& file) const
{
    return !readOnly && file.folder != Folder::Resource && file.staysInside();
}

std::optional<std::string> MemoryFiles::read(const File& file) const
{
    if (!exists(file))
        return std::nullopt;
    if (file.folder != Folder::Resource)
        return entries_.at({file.folder, file.name}).bytes;
    std::ostringstream bytes;
    bytes << std::ifstream(assets_ + '/' + file.name, std::ios::binary).rdbuf();
    return bytes.str();
}

bool MemoryFiles::write(const File& file, std::string_view bytes)
{
    if (!mayChange(file))
        return false;
    // The count runs across all files, so a file that is removed and written again gets a new
    // revision.
    entries_[{file.folder, file.name}] = {std::string(bytes), ++writes_};
    return true;
}

bool MemoryFiles::remove(const File& file)
{
    return mayChange(file) && std::erase_if(entries_, [&](const auto& entry) {
                                  const auto& [folder, name] = entry.first;
                                  return folder == file.folder &&
                                         (name == file.name || name.starts_with(prefixOf(file)));
                              }) > 0;
}

bool MemoryFiles::rename(const File& from, const File& to)
{
    const auto bytes = read(from);
    // The target is checked before the source is removed, so a refused rename loses nothing.
    return bytes && mayChange(to) && remove(from) && write(to, *bytes);
}

std::vector<std::string> MemoryFiles::list(const File& folder) const
{
    const std::string prefix = prefixOf(folder);
    std::set<std::string> names;
    for (const auto& entry : entries_) {
        const auto& [in, name] = entry.first;
        // For the folder "saves", the name "saves/day/one" gives "day": the slash at 9 less the
        // prefix of 6 leaves 3 characters. Without a further slash the length runs past the end
        // and substr stops there. The set merges repeats.
        if (in == folder.folder && name.starts_with(prefix))
            names.insert(name.substr(prefix.size(), name.find('/', prefix.size()) - prefix.size()));
    }
    return {names.begin(), names.end()};
}

std::optional<std::uint64_t> MemoryFiles::revision(const File& file) const
{
    if (!file.staysInside())
        return std::nullopt;
    if (file.folder == Folder::Resource) {
        std::error_code ignored;
        return std::filesystem::is_regular_file(assets_ + '/' + file.name, ignored) ? std::optional(0)
                                                                                    : std::nullopt;
    }
    const auto found = entries_.find({file.folder, file.name});
    return found == entries_.end() ? std::nullopt : std::optional(found->second.revision);
}

} // namespace kelvaro::rig
