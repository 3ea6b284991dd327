/*
 * Builds cache keys and runs a two-stage image cache. Each put() overload appends to one byte
 * string, and the composite ones pass their parts back through add(). get() asks find() first, and
 * what it has to make goes into fresh_; a repeated use moves the entry to proven_. The two shelves
 * evict separately, by least recent use.
 */
#include "engine/drawing/image_cache.h"

#include "engine/drawing/picture_library.h"

namespace kelvaro::drawing {

void CacheKey::put(double number)
{
    // Single precision drops the rounding errors by which equal things at different places differ.
    const auto rounded = static_cast<float>(number);
    bytes_.append(reinterpret_cast<const char*>(&rounded), sizeof rounded);
}

void CacheKey::put(const std::string& text)
{
    // The length goes first, so that "ab", "c" and "a", "bc" give different keys.
    add(text.size());
    bytes_.append(text.data(), std::ssize(text));
}

void CacheKey::put(const PicturePtr& picture)
{
    // Serials start at 1, which leaves 0 to mean no picture.
    add(picture ? static_cast<const StoredPicture&>(*picture).serial : 0);
}

void CacheKey::put(const draw::Image& image)
{
    add(image.picture, image.source, image.sourceBorders, image.borders, image.tint);
}

void CacheKey::put(const draw::Rectangle& rectangle)
{
    add(rectangle.fill, rectangle.radius, rectangle.stroke, rectangle.strokeWidth);
}

void CacheKey::put(const draw::Polygon& polygon)
{
    add(polygon.fill, polygon.texture, polygon.corners.size());
    for (const Point corner : polygon.corners)
        add(corner.x, corner.y);
}

void CacheKey::put(const draw::Text& text)
{
    const TextStyle& style = text.style;
    add(text.text, style.size, style.color, style.wrap, static_cast<int>(style.align), style.embossed);
}

void ImageCache::clear()
{
    fresh_.clear();
    proven_.clear();
}

const QImage* ImageCache::find(const CacheKey& key)
{
    const QByteArray& name = key.bytes();
    if (Kept* fresh = fresh_.object(name)) {
        // A lookup made ahead changes nothing. The first real one only clears the mark, and the
        // next one moves the image on.
        if (isAhead_ || std::exchange(fresh->isAhead, false))
            return &fresh->image;
        const std::unique_ptr<Kept> wantedAgain{fresh_.take(name)};
        keep(proven_, key, wantedAgain->image);
    }
    const Kept* proven = proven_.object(name);
    return proven ? &proven->image : nullptr;
}

void ImageCache::keep(Shelf& shelf, const CacheKey& key, const QImage& image, bool isAhead)
{
    constexpr qsizetype bookkeeping = 256;
    // QCache owns the new entry, and deletes it at once if its cost exceeds the whole shelf.
    shelf.insert(key.bytes(), new Kept{image, isAhead},
                 image.sizeInBytes() + key.bytes().capacity() + bookkeeping);
}

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace kelvaro::drawing
