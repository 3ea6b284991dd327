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
    add(text.size());
    bytes_.append(text.data(), std::ssize(text));
}

void CacheKey::put(const PicturePtr& picture)
{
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
    if (const std::unique_ptr<QImage> wantedAgain{fresh_.take(key.bytes())})
        keep(proven_, key, *wantedAgain);
    return proven_.object(key.bytes());
}

void ImageCache::keep(Shelf& shelf, const CacheKey& key, const QImage& image)
{
    constexpr qsizetype bookkeeping = 256;
    shelf.insert(key.bytes(), new QImage(image), image.sizeInBytes() + key.bytes().capacity() + bookkeeping);
}

QImage blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace kelvaro::drawing
