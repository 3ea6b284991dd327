// A device's folders in memory, over the real baked assets.
#pragma once

#include "engine/device/files.h"

#include <map>

namespace kelvaro::rig {

/// The baked assets, which lie beside the build folder of the running program.
std::string assetsFolder();

class MemoryFiles final : public Files {
public:
    /// While set, every change fails, as on a full disk.
    bool readOnly = false;

    std::optional<std::string> read(const File& file) const override;
    bool write(const File& file, std::string_view bytes) override;
    bool remove(const File& file) override;
    bool rename(const File& from, const File& to) override;
    std::vector<std::string> list(const File& folder) const override;
    std::optional<std::uint64_t> revision(const File& file) const override;

private:
    struct Entry {
        std::string bytes;
        std::uint64_t revision = 0;
    };

    bool mayChange(const File& file) const;

    std::string assets_ = assetsFolder();
    std::map<std::pair<Folder, std::string>, Entry> entries_;
    std::uint64_t writes_ = 0;
};

} // namespace kelvaro::rig
