// The game's four folders on disk.
#pragma once

#include "engine/device/files.h"

namespace kelvaro::desktop {

// Turns a folder and a name into a path through `pathOf`, below `assets_` for resources and below
// `data_` for the rest. Resources are never changed, names that leave their folder are refused,
// and failures show in the returned value.
class DiskFiles final : public Files {
public:
    /// `data` holds "documents", "caches" and "temporary".
    DiskFiles(std::string assets, std::string data) : assets_(std::move(assets)), data_(std::move(data)) {}

    std::optional<std::string> read(const File& file) const override;
    bool write(const File& file, std::string_view bytes) override;
    bool remove(const File& file) override;
    bool rename(const File& from, const File& to) override;
    std::vector<std::string> list(const File& folder) const override;
    std::optional<std::uint64_t> revision(const File& file) const override;

private:
    std::string pathOf(const File& file) const;

    std::string assets_;
    std::string data_;
};

} // namespace kelvaro::desktop
