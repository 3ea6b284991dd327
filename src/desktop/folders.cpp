/*
 * Locates the assets and the user's data, and claims a data folder for one running game.
 * DataFolder makes and probes the subfolders before it takes the lock, because the lock file lies
 * in the same folder.
 */
#include "desktop/folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUuid>

#include <stdexcept>

namespace kelvaro::desktop {

std::string findAssets()
{
    // Starts from the program itself, not the working directory: /opt/game/build/play looks in
    // /opt/game/assets.
    const QDir programs = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    const QString assets = QDir::cleanPath(programs.filePath("../assets"));
    if (!QDir(assets + "/images").exists())
        throw std::runtime_error("the assets are missing from " + assets.toStdString() + " (run ./dev bake)");
    return assets.toStdString();
}

std::string userDataFolder(const std::string& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/kelvaro/" +
           name;
}

DataFolder::DataFolder(const std::string& path) : path_(path), lock_(QString::fromStdString(path + "/lock"))
{
    const std::string unwritable = "cannot write to the data folder " + path;
    for (const char* name : {"/documents", "/caches", "/temporary"}) {
        const QString folder = QString::fromStdString(path + name);
        // mkpath() also succeeds for a folder that exists but is read-only, so a temporary file,
        // which removes itself, proves that writing works.
        if (!QDir().mkpath(folder) || !QTemporaryFile(QDir(folder).absoluteFilePath("probe")).open())
            throw std::runtime_error(unwritable);
    }
    // A lock is stale when its process has gone, never by its age.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock()) {
        throw std::runtime_error(lock_.error() == QLockFile::LockFailedError
                                     ? "another game is using " + path +
                                           " (give this one its own with --data)"
                                     : unwritable);
    }
}

std::string DataFolder::deviceId() const
{
    QFile file(QString::fromStdString(path_ + "/device-id"));
    // Opening creates a missing file. Empty or garbled content gives a null id, which is replaced
    // below; if the file cannot be opened, the new id is not remembered.
    QUuid id = file.open(QFile::ReadWrite) ? QUuid::fromString(QString::fromUtf8(file.readAll())) : QUuid();
    if (id.isNull()) {
        id = QUuid::createUuid();
        if (file.isOpen() && file.resize(0))
            file.write(id.toByteArray());
    }
    return id.toByteArray(QUuid::Id128).toStdString();
}

} // namespace kelvaro::desktop
