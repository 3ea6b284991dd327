#include "engine/drawing/text_painter.h"

#include <QPainter>

#include <cmath>

namespace kelvaro::drawing {

void TextPainter::fill(QPainter& painter, const draw::Text& text, double pixelsPerUnit) const
{
    const QPainterPath outline = typesetter_.outline(text, pixelsPerUnit);
    painter.setRenderHint(QPainter::Antialiasing);
    if (text.style.embossed) {
        const QColor shade = toQt(Color::grey(0).withAlpha(0.18 * text.style.color.a));
        for (const double drop : {0.6, 1.2})
            painter.fillPath(outline.translated(0, drop), shade);
    }
    painter.fillPath(outline, toQt(text.style.color));
}

void TextPainter::paint(QPainter& painter, const draw::Text& text, const Rect& area,
                        const Placement& placement)
{
    const double across = placement.spriteDensity.width();
    const double down = placement.spriteDensity.height();
    const double overhang = inkOverhang(text.style);
    const QPointF margin(std::ceil(overhang * across), std::ceil(overhang * down));
    const QSizeF size(std::ceil(area.width() * across) + 2 * margin.x(),
                      std::ceil(area.height() * down) + 2 * margin.y());
    const QTransform fromArea = QTransform::fromTranslate(area.left, area.top) * placement.transform;
    if (size.width() * size.height() > largestSpritePixels) {
        painter.setTransform(fromArea, true);
        fill(painter, text, down);
        return;
    }

    const QImage sprite = sprites_.get(CacheKey('t', text, placement.spriteDensity), [&] {
        QImage image = blankImage(size.toSize());
        QPainter inside(&image);
        inside.translate(margin);
        inside.scale(across, down);
        fill(inside, text, down);
        return image;
    });
    const bool isMirrored = placement.transform.m11() < 0 || placement.transform.m22() < 0;
    if (placement.isUpright && placement.isSteady && !isMirrored) {
        painter.drawImage(placement.snapped.topLeft() - margin.toPoint(), sprite);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform::fromScale(1 / across, 1 / down) * fromArea, true);
    painter.drawImage(-margin, sprite);
}

} // namespace kelvaro::drawing
