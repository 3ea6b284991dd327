/*
 * Turns a picture into a sprite of the size it has on screen, and draws that. paint() asks
 * sprite(), which looks in the cache and otherwise has scaled() decode the picture, cut out the
 * wanted part and resize it, whole or as a nine-slice. Tinting comes last and starts from the
 * untinted sprite, which is cached too. The tint's alpha becomes opacity in paint().
 */
#include "engine/drawing/picture_painter.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvaro::drawing {
namespace {

/// The edges of a nine-slice's three columns, or of its three rows.
using Cuts = std::array<int, 4>;

/// The middle keeps a pixel, since there must be something to stretch.
Cuts sourceCuts(int length, double before, double after)
{
    // Shares of 0.5 and 0.5 on 10 pixels give 0, 5, 6, 10: the second border yields a pixel. The
    // length must be at least 1.
    const int first = std::clamp(qRound(before * length), 0, length - 1);
    return {0, first, std::clamp(length - qRound(after * length), first + 1, length), length};
}

/// Borders that do not fit shrink in proportion.
Cuts targetCuts(int length, double before, double after)
{
    // Borders of 12 and 8 on 10 pixels are halved and give 0, 6, 6, 10, so here the middle may
    // vanish.
    const double fit = before + after > length ? length / (before + after) : 1;
    const int first = std::clamp(qRound(before * fit), 0, length);
    return {0, first, std::clamp(length - qRound(after * fit), first, length), length};
}

QRect piece(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row)
{
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

QImage resized(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage partOf(const QImage& image, const Rect& shares)
{
    if (shares == wholePicture)
        return image;
    const QPoint first(qRound(shares.left * image.width()), qRound(shares.top * image.height()));
    // A QRect made from two points includes the last one, hence the 1. Shares from 0.2 to 0.5 of
    // 10 pixels give 2 to 4, and a part that begins at 0.5 starts at 5. A part too thin for a
    // pixel still gets one.
    const QPoint last(qRound(shares.right * image.width()) - 1, qRound(shares.bottom * image.height()) - 1);
    return image.copy(QRect(first, QPoint(std::max(first.x(), last.x()), std::max(first.y(), last.y()))));
}

/// Each piece is scaled by itself and copied to whole pixels, so that no seam can show.
QImage sliced(const QImage& source, const draw::Image& image, QSize size, QSizeF density)
{
    // The source borders are shares of the source, the others are units that the density turns
    // into pixels.
    const Insets& shares = image.sourceBorders;
    const Insets& units = image.borders;
    const Cuts fromColumns = sourceCuts(source.width(), shares.left, shares.right);
    const Cuts fromRows = sourceCuts(source.height(), shares.top, shares.bottom);
    const Cuts columns =
        targetCuts(size.width(), units.left * density.width(), units.right * density.width());
    const Cuts rows =
        targetCuts(size.height(), units.top * density.height(), units.bottom * density.height());

    QImage result(size, source.format());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const QRect from = piece(fromColumns, fromRows, column, row);
            const QRect to = piece(columns, rows, column, row);
            // Cutting before scaling keeps the smoothing from mixing in pixels of the neighbouring
            // piece.
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawImage(to.topLeft(), resized(source.copy(from), to.size()));
        }
    }
    return result;
}

QImage tinted(QImage image, const QColor& tint)
{
    const QRgb by = tint.rgb();
    // bits() detaches the pixels, so the cached image that was passed in stays as it is. Alpha is
    // left alone while a tint level of 128 takes a colour of 100 to 50, so no premultiplied colour
    // rises above its alpha.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::for_each_n(pixels, image.width() * image.height(), [by](QRgb& pixel) {
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                      qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel));
    });
    return image;
}

/// How many pixels the sprite gives to a unit of the picture's natural size.
double neededDensity(const draw::Image& image, QSize size, QSizeF density)
{
    const double width = image.picture->size().w * image.source.width();
    const double height = image.picture->size().h * image.source.height();
    // Showing 100 by 50 units on 200 by 75 pixels needs 2 and 1.5, and the larger wins.
    if (image.borders == Insets{})
        return std::max(size.width() / width, size.height() / height);
    // With borders the left one decides: if 20 natural units are drawn as 10 at a density of 2,
    // the picture needs 1.
    const double border = image.sourceBorders.left * width;
    return density.width() * (border > 0 ? image.borders.left / border : 1);
}

} // namespace

QImage PicturePainter::scaled(const draw::Image& image, QSize size, QSizeF density)
{
    const QImage whole = library_.decode(image.picture, neededDensity(image, size, density));
    if (whole.isNull())
        return {};
    const QImage source = partOf(whole, image.source);
    return image.borders == Insets{} ? resized(source, size) : sliced(source, image, size, density);
}

QImage PicturePainter::sprite(const draw::Image& image, const Rect& area, const Placement& placement)
{
    QSizeF density = placement.spriteDensity;
    QSizeF wanted(area.width() * density.width(), area.height() * density.height());
    // Matching the snapped size lets paint() copy pixel for pixel.
    if (placement.isUpright && placement.isSteady)
        wanted = placement.snapped.size();
    // A sprite of 6000 by 4000 is four times too large, so both sides are halved. The density
    // shrinks with them, which keeps nine-slice borders in proportion.
    if (const double excess = wanted.width() * wanted.height() / largestSpritePixels; excess > 1) {
        wanted /= std::sqrt(excess);
        density /= std::sqrt(excess);
    }
    const QSize size = wanted.toSize().expandedTo({1, 1});

    CacheKey key('p', image.picture, image.source, image.sourceBorders, image.borders, size, density);
    const CacheKey plainKey = key;
    const auto plain = [&] { return sprites_.get(plainKey, [&] { return scaled(image, size, density); }); };
    // Without the alpha in the key, a fading picture reuses one sprite.
    const Color tint = image.tint.withAlpha(1);
    if (tint == Color{})
        return plain();
    key.add(tint);
    return sprites_.get(key, [&] { return tinted(plain(), toQt(tint)); });
}

void PicturePainter::paint(QPainter& painter, const draw::Image& image, const Rect& area,
                           const Placement& placement)
{
    const QImage pixels = sprite(image, area, placement);
    painter.setOpacity(painter.opacity() * image.tint.a);
    if (!placement.isUpright) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(placement.transform, true);
        painter.drawImage(toQt(area), pixels);
        return;
    }
    // The snapped area has lost the sign of the scale, so mirroring is read from the transform.
    const QImage facing = pixels.mirrored(placement.transform.m11() < 0, placement.transform.m22() < 0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, facing.size() != placement.snapped.size());
    painter.drawImage(placement.snapped, facing);
}

} // namespace kelvaro::drawing
