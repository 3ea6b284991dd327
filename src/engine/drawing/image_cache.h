// Keeps prepared images for reuse, within a number of bytes.
#pragma once

#include "engine/display/display_list.h"

#include <QByteArray>
#include <QCache>
#include <QImage>

namespace kelvaro::drawing {

/// Names a prepared image by everything that went into it.
class CacheKey {
public:
    template <class... Values>
    explicit CacheKey(const Values&... values)
    {
        add(values...);
    }

    template <class... Values>
    void add(const Values&... values)
    {
        (put(values), ...);
    }

    const QByteArray& bytes() const { return bytes_; }

private:
    void put(double number);
    void put(const std::string& text);
    void put(const PicturePtr& picture);
    void put(const QSizeF& size) { add(size.width(), size.height()); }
    void put(const Color& color) { add(color.r, color.g, color.b, color.a); }
    void put(const Rect& rect) { add(rect.left, rect.top, rect.right, rect.bottom); }
    void put(const Insets& insets) { add(insets.left, insets.top, insets.right, insets.bottom); }
    void put(const draw::Image& image);
    void put(const draw::Rectangle& rectangle);
    void put(const draw::Polygon& polygon);
    void put(const draw::Text& text);
    void put(const draw::BeginMask& mask) { add(mask.mask, mask.radius); }
    void put(const draw::End&) {}

    QByteArray bytes_;
};

/// An image that was wanted only once, as each frame of an animation is, never pushes out one that was wanted
/// again.
class ImageCache {
public:
    explicit ImageCache(qsizetype bytes) : fresh_(bytes / 2), proven_(bytes / 2) {}

    /// The image kept under that key, else what `make` returns, which may itself use the cache.
    template <class Make>
    QImage get(const CacheKey& key, const Make& make)
    {
        if (const QImage* kept = find(key))
            return *kept;
        QImage made = make();
        keep(fresh_, key, made, isAhead_);
        ++made_;
        return made;
    }

    /// Runs `work`, whose calls of get() make images ahead of their use: neither what they make nor what they
    /// find counts as used yet. Returns whether anything had to be made.
    template <class Work>
    bool ahead(const Work& work)
    {
        const std::uint64_t before = made_;
        const bool wasAhead = std::exchange(isAhead_, true);
        work();
        isAhead_ = wasAhead;
        return made_ != before;
    }

    void clear();

private:
    struct Kept {
        QImage image;
        /// Made ahead, and not used since.
        bool isAhead = false;
    };
    using Shelf = QCache<QByteArray, Kept>;

    const QImage* find(const CacheKey& key);
    static void keep(Shelf& shelf, const CacheKey& key, const QImage& image, bool isAhead = false);

    Shelf fresh_;
    Shelf proven_;
    bool isAhead_ = false;
    std::uint64_t made_ = 0;
};

/// Transparent, and in the format that Qt blends fastest.
QImage blankImage(QSize size);

} // namespace kelvaro::drawing
