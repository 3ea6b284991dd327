#include "desktop/device/disk_files.h"

#include <QFile>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace kelvaro::desktop {
namespace {

namespace fs = std::filesystem;

bool mayChange(const File& file)
{
    return file.folder != Folder::Resource && file.staysInside();
}

void makeParent(const fs::path& path)
{
    std::error_code ignored; // the step that needs the folder reports the failure
    fs::create_directories(path.parent_path(), ignored);
}

} // namespace

std::string DiskFiles::pathOf(const File& file) const
{
    switch (file.folder) {
    case Folder::Documents: return data_ + "/documents/" + file.name;
    case Folder::Caches: return data_ + "/caches/" + file.name;
    case Folder::Temporary: return data_ + "/temporary/" + file.name;
    case Folder::Resource: break;
    }
    return assets_ + "/" + file.name;
}

std::optional<std::string> DiskFiles::read(const File& file) const
{
    QFile source(QString::fromStdString(pathOf(file)));
    if (!file.staysInside() || !source.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = source.readAll();
    return source.error() == QFile::NoError ? std::optional(bytes.toStdString()) : std::nullopt;
}

bool DiskFiles::write(const File& file, std::string_view bytes)
{
    if (!mayChange(file))
        return false;
    const fs::path path(pathOf(file));
    makeParent(path);
    // A whole new file takes the old one's place, so that no crash leaves half of one. It is not forced to
    // the disk first: on a busy disk that held the game's frames up for as long as a second.
    const fs::path draft = path.parent_path() / ("." + path.filename().string() + ".new");
    QFile target(QString::fromStdString(draft.string()));
    const bool isWritten = target.open(QFile::WriteOnly | QFile::Truncate) &&
                           target.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           target.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
    target.close();
    std::error_code error;
    if (isWritten && target.error() == QFile::NoError) {
        fs::rename(draft, path, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

bool DiskFiles::remove(const File& file)
{
    if (!mayChange(file))
        return false;
    if (file.name.empty())
        return std::ranges::all_of(list(file), [&](const auto& name) { return remove({file.folder, name}); });
    std::error_code error;
    return fs::remove_all(pathOf(file), error) > 0 && !error;
}

bool DiskFiles::rename(const File& from, const File& to)
{
    if (!mayChange(from) || !mayChange(to))
        return false;
    makeParent(pathOf(to));
    std::error_code error;
    fs::rename(pathOf(from), pathOf(to), error);
    return !error;
}

std::vector<std::string> DiskFiles::list(const File& folder) const
{
    std::vector<std::string> names;
    if (!folder.staysInside())
        return names;
    std::error_code error;
    for (fs::directory_iterator entry(pathOf(folder), error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

std::optional<std::uint64_t> DiskFiles::revision(const File& file) const
{
    struct stat status {};
    if (!file.staysInside() || ::stat(pathOf(file).c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // File times are coarse, but every write makes a new file and so changes the inode.
    return qHashMulti(0, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

} // namespace kelvaro::desktop
