// The four folders that a game can reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro {

enum class Folder { Resource, Documents, Caches, Temporary };

/// A file or sub-folder. A bare name is a resource, as in "images/logo.png".
struct File {
    File() = default;
    File(const char* resource) : name(resource) {}
    File(std::string resource) : name(std::move(resource)) {}
    File(Folder in, std::string path) : folder(in), name(std::move(path)) {}

    bool operator==(const File&) const = default;

    /// False when the name could lead out of its folder. Such a file neither exists nor can be made.
    bool staysInside() const;

    Folder folder = Folder::Resource;
    std::string name;
};

/// Nothing here throws, and resources cannot be changed.
class Files {
public:
    virtual ~Files() = default;

    virtual std::optional<std::string> read(const File& file) const = 0;

    /// Replaces the file whole or not at all, readable by its owner only, making its sub-folders first.
    virtual bool write(const File& file, std::string_view bytes) = 0;

    /// Removes a file, or a sub-folder with all that it holds. An empty name empties the folder itself.
    virtual bool remove(const File& file) = 0;

    virtual bool rename(const File& from, const File& to) = 0;

    /// The names directly inside a sub-folder, sorted. An empty name lists the folder itself.
    virtual std::vector<std::string> list(const File& folder) const = 0;

    /// A number that changes whenever the file does; nothing when there is no such file.
    virtual std::optional<std::uint64_t> revision(const File& file) const = 0;

    bool exists(const File& file) const { return revision(file).has_value(); }
};

} // namespace kelvaro
