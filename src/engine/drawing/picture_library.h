// Finds pictures in files, and decodes them when they are first drawn.
#pragma once

#include "engine/display/graphics.h"
#include "engine/drawing/image_cache.h"

#include <map>

namespace kelvaro::drawing {

struct StoredPicture final : Picture {
    Size size() const override { return pixels; }

    /// Unlike its address, never given to another picture of the same library.
    int serial = 0;
    File file;
    Size pixels;
    /// The encoded file. Empty for a resource, which cannot change and so is read when it is needed.
    std::string bytes;
};

class PictureLibrary {
public:
    explicit PictureLibrary(const Files& files);

    void useVariants(std::vector<ImageVariant> variants) { variants_ = std::move(variants); }

    /// The same object for as long as the file is unchanged and, outside the resources, somebody holds it.
    PicturePtr find(const File& file);

    /// The form that suits that many pixels per unit of the picture's natural size. It has an alpha channel
    /// only if it needs one, and is null when the file turns out to be damaged.
    QImage decode(const PicturePtr& picture, double density);

private:
    struct Entry {
        std::uint64_t revision = 0;
        std::weak_ptr<const Picture> picture;
        /// Resources are few and hold no bytes, so they are kept for good.
        PicturePtr kept;
    };

    PicturePtr load(const File& file);
    File variantOf(const File& resource, double density) const;

    const Files& files_;
    std::vector<ImageVariant> variants_;
    std::map<std::pair<Folder, std::string>, Entry> entries_;
    int lastSerial_ = 0;
    ImageCache decoded_;
};

} // namespace kelvaro::drawing
