/*
 * Paints display lists through short-lived ListPainters, which borrow the picture library,
 * typesetter, sprite cache and scale kept in Parts. Saving and rendering share the window's path:
 * saveJpeg calls render, which calls paint on an image. Whatever alters the look of a cached
 * sprite, be it the scale, the fonts or the image variants, also empties the cache.
 */
#include "engine/drawing/qt_graphics.h"

#include "engine/drawing/damage.h"
#include "engine/drawing/list_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>

namespace kelvaro {
namespace {

constexpr qsizetype spriteBytes = 64 << 20;
constexpr int jpegQuality = 90;
constexpr int paintingThreads = 4;

} // namespace

// Holds Files by reference, so that object has to outlive the graphics.
struct QtGraphics::Parts {
    Parts(Files& files, double pixelsPerUnit) : files(files), pixelsPerUnit(pixelsPerUnit), library(files) {}

    Files& files;
    double pixelsPerUnit;
    drawing::PictureLibrary library;
    drawing::Typesetter typesetter;
    drawing::ImageCache sprites{spriteBytes};
};

QtGraphics::QtGraphics(Files& files, double pixelsPerUnit)
    : parts_(std::make_unique<Parts>(files, pixelsPerUnit))
{
    // Qt 6.4 spreads the rows of a tall picture over its global thread pool. Waking a thread for every core
    // to paint a few hundred rows costs the painting thread more than it saves; a few share the work as well.
    QThreadPool& painters = *QThreadPool::globalInstance();
    // The minimum can only lower the limit: a pool of 16 threads goes down to 4, one of 2 keeps
    // its 2. The pool belongs to the whole process, so other work queued there shares the limit.
    painters.setMaxThreadCount(std::min(painters.maxThreadCount(), paintingThreads));
}

// Defined here because unique_ptr needs the complete Parts to delete it.
QtGraphics::~QtGraphics() = default;

void QtGraphics::setPixelsPerUnit(double scale)
{
    // exchange stores the new scale and returns the old one, so setting an unchanged scale keeps
    // the sprites.
    if (std::exchange(parts_->pixelsPerUnit, scale) != scale)
        parts_->sprites.clear();
}

void QtGraphics::paint(QPainter& painter, const DisplayList& list)
{
    // Without a clip, the window is mapped back into the painter's own coordinates. For a 100 by
    // 50 image that render has shifted by (-10, -20), this gives the rectangle at (10, 20), 100 by
    // 50.
    const QRectF visible = painter.hasClipping()
                               ? painter.clipBoundingRect()
                               : painter.transform().inverted().mapRect(QRectF(painter.window()));
    listPainter().paint(painter, list, visible.toAlignedRect());
}

bool QtGraphics::prepare(std::span<const DrawItem> items)
{
    return listPainter().prepare(items);
}

drawing::ListPainter QtGraphics::listPainter()
{
    return {parts_->library, parts_->typesetter, parts_->sprites, parts_->pixelsPerUnit};
}

QRegion QtGraphics::damage(const DisplayList& before, const DisplayList& after) const
{
    return drawing::damageBetween(before, after, parts_->pixelsPerUnit);
}

QImage QtGraphics::render(const DisplayList& list, const Rect& area)
{
    if (area.isEmpty())
        return {};
    const QRect pixels = drawing::Placement({.area = area}, parts_->pixelsPerUnit).snapped;
    QImage image(pixels.size(), QImage::Format_RGB32);
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.translate(-pixels.topLeft());
        paint(painter, list);
    }
    return image;
}

QFont QtGraphics::font() const
{
    return parts_->typesetter.font();
}

void QtGraphics::useFont(const File& font, const File& fallback)
{
    parts_->typesetter.useFont(parts_->files, font, fallback);
    parts_->sprites.clear();
}

void QtGraphics::useImageVariants(std::vector<ImageVariant> variants)
{
    parts_->library.useVariants(std::move(variants));
    parts_->sprites.clear();
}

PicturePtr QtGraphics::picture(const File& file)
{
    return parts_->library.find(file);
}

Size QtGraphics::measure(const std::string& text, const TextStyle& style)
{
    return parts_->typesetter.measure({text, style});
}

bool QtGraphics::saveJpeg(const DisplayList& list, const Rect& area, const File& file)
{
    QBuffer buffer;
    // An empty area renders to a null image, which fails to save, so the file is then not written.
    return render(list, area).save(&buffer, "jpeg", jpegQuality) &&
           parts_->files.write(file, buffer.data().toStdString());
}

} // namespace kelvaro
