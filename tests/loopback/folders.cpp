/*
 * Finds the program's own folders and makes temporary ones that clean up after themselves.
 */
#include "loopback/folders.h"

#include "server/core/support/files.h"

#include <cstdlib>
#include <filesystem>

namespace kelvaro::server {

namespace fs = std::filesystem;

std::string programFolder()
{
    // Resolving the link to the running executable makes the result independent of the working
    // directory.
    return fs::canonical("/proc/self/exe").parent_path();
}

std::string assetsFolder()
{
    return programFolder() + "/../assets";
}

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / "kelvaro-server-XXXXXX")
{
    // mkdtemp overwrites the X's inside path_ itself, so path_ names the real folder only after
    // this call.
    if (mkdtemp(path_.data()) == nullptr)
        throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The overload with an error code does not report failures by throwing, which a destructor
    // must not do.
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::allBytes() const
{
    std::string bytes;
    // The order of the files is unspecified, so search the result for a piece of text rather than
    // compare it as a whole.
    for (const auto& entry : fs::recursive_directory_iterator(path_))
        bytes += readFile(entry.path()).value_or("");
    return bytes;
}

} // namespace kelvaro::server
