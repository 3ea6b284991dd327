/*
 * Paints a text as one cached sprite that is composed of cached glyph images. The density and the
 * painter's transform are settled first; then the sprite is drawn or, if it would be too large,
 * the runs are written straight to the painter. Both kinds of image share one cache, and the
 * letter that begins a key tells them apart.
 */
#include "engine/drawing/text_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kelvaro::drawing {
namespace {

/// Baselines lie on whole pixels, for sharpness. Along the line, this many steps keep the spacing even.
constexpr double stepsPerPixel = 3;
constexpr double largestTypePixels = 1024;
constexpr double embossAlpha = 0.3;
constexpr double embossDrop = 1;

/// The image's offset is that of its corner from the glyph's origin.
QImage glyphImage(QPainterPath outline, const Color& color)
{
    // A glyph without an outline, such as a space, gives a null image, and drawing that does
    // nothing.
    if (outline.isEmpty())
        return {};
    // With Qt's default odd-even rule, overlapping contours of one glyph would cut holes in each
    // other.
    outline.setFillRule(Qt::WindingFill);
    const QRect box = outline.controlPointRect().toAlignedRect();
    QImage image = blankImage(box.size().expandedTo({1, 1}));
    image.setOffset(box.topLeft());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(outline, toQt(color));
    return image;
}

} // namespace

void TextPainter::writeRun(QPainter& painter, const Run& run, const TextStyle& style, QSizeF density,
                           double drop)
{
    // Glyphs come at 256 pixels: size 32 at density 2 gives a scale of 0.25.
    const QSizeF scale = density * style.size / Typesetter::referenceSize;
    const QRawFont font = run.glyphs.rawFont();
    const CacheKey typeKey('g', font.familyName().toStdString(), scale, style.color);
    const auto glyphs = run.glyphs.glyphIndexes();
    const auto positions = run.glyphs.positions();
    // The drop is rounded apart from the baseline, so the shade's distance from the text does not
    // depend on where the line lies: at density 1.5 it is 2 pixels.
    const int baseline = qRound(run.origin.y() * density.height()) + qRound(drop * density.height());

    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const double exact = run.origin.x() * density.width() + positions[i].x() * scale.width();
        // An exact 10.4 becomes 31 / 3 = 10.33: the image goes to pixel 10, and the remaining 0.33
        // is drawn into the outline and made part of its key.
        const double stepped = std::round(exact * stepsPerPixel) / stepsPerPixel;
        const QPoint pixel(static_cast<int>(std::floor(stepped)),
                           baseline + qRound(positions[i].y() * scale.height()));
        const QTransform placed(scale.width(), 0, 0, scale.height(), stepped - pixel.x(), 0);
        CacheKey key = typeKey;
        key.add(glyphs[i], placed.dx());
        const QImage image = sprites_.get(
            key, [&] { return glyphImage(placed.map(font.pathForGlyph(glyphs[i])), style.color); });
        painter.drawImage(pixel + image.offset(), image);
    }
}

void TextPainter::write(QPainter& painter, const draw::Text& text, QSizeF density)
{
    const std::vector<Run> runs = typesetter_.set(text);
    if (text.style.embossed) {
        TextStyle shade = text.style;
        // The shade fades with the text: at alpha 0.5 it gets 0.15.
        shade.color = Color::grey(0).withAlpha(embossAlpha * shade.color.a);
        for (const Run& run : runs)
            writeRun(painter, run, shade, density, embossDrop);
    }
    for (const Run& run : runs)
        writeRun(painter, run, text.style, density, 0);
}

void TextPainter::paint(QPainter& painter, const draw::Text& text, const Rect& area,
                        const Placement& placement)
{
    // Caps the type at 1024 pixels: size 100 gets at most 10.24 pixels per unit.
    const QSizeF density =
        placement.spriteDensity.boundedTo(QSizeF(1, 1) * largestTypePixels / text.style.size);
    const double overhang = inkOverhang(text.style);
    // Room for ink outside the area, in whole pixels so that the sprite stays on the pixel grid.
    const QPointF margin(std::ceil(overhang * density.width()), std::ceil(overhang * density.height()));
    const QSizeF size(std::ceil(area.width() * density.width()) + 2 * margin.x(),
                      std::ceil(area.height() * density.height()) + 2 * margin.y());

    const bool isMirrored = placement.transform.m11() < 0 || placement.transform.m22() < 0;
    // Only in this case does a sprite pixel fall on exactly one device pixel. A capped density, a
    // mirrored placement or one that is not upright and steady needs the full transform below.
    if (placement.isUpright && placement.isSteady && !isMirrored && density == placement.spriteDensity) {
        painter.translate(placement.snapped.topLeft());
    } else {
        // Applied before the placement's transform: at density 2 and area.left 10, sprite pixel 6
        // lies at unit 6 / 2 + 10 = 13.
        const QTransform toUnits(1 / density.width(), 0, 0, 1 / density.height(), area.left, area.top);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(toUnits * placement.transform, true);
    }
    if (size.width() * size.height() > largestSpritePixels) {
        write(painter, text, density);
        return;
    }
    // The maker calls sprites_.get again for its glyphs, so the cache must bear being entered
    // while it fills an entry.
    painter.drawImage(-margin, sprites_.get(CacheKey('t', text, density), [&] {
        QImage image = blankImage(size.toSize());
        QPainter inside(&image);
        inside.translate(margin);
        write(inside, text, density);
        return image;
    }));
}

} // namespace kelvaro::drawing
