/*
 * Shows the game's display lists in the middle of a window and turns its mouse, wheel and key
 * events into calls on the listener. Three measures meet here: stage units, Qt's window
 * coordinates and the screen's real pixels, which differ from Qt's by devicePixelRatio().
 * present() keeps a frame and asks for repaints of what changed, and paintEvent() draws from the
 * kept frame later. Floating controls and dialogs are children that are fitted anew on each
 * resize.
 */
#include "desktop/window/stage_window.h"

#include "desktop/window/dialog.h"
#include "engine/device/native_ui.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kelvaro::desktop {
namespace {

constexpr double shareOfScreen = 0.88;
constexpr double tallestAtFirst = 1136;
constexpr double lowest = 320;
constexpr double unitsPerWheelNotch = 48;

// Content of 320 by 568 at height 1136 gives 640 by 1136.
QSize withHeight(Size content, double height)
{
    return QSizeF(content.w * height / content.h, height).toSize();
}

} // namespace

StageWindow::StageWindow(QtGraphics& graphics, Size content) : graphics_(graphics), content_(content)
{
    setWindowTitle("Kelvaro");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With 1440 pixels of height available, 0.88 leaves 1267, so the limit of 1136 decides.
    const QSizeF room = QSizeF(screen()->availableSize()) * shareOfScreen;
    setMinimumSize(withHeight(content, lowest));
    resize(
        withHeight(content, content.fittedInto({room.width(), std::min(room.height(), tallestAtFirst)}).h));
    graphics_.setPixelsPerUnit(pixelsPerUnit() * devicePixelRatio());
    setFocus();
}

double StageWindow::pixelsPerUnit() const
{
    // Covering the window with the stage when they differ by a rounding error avoids a bar of one pixel.
    const double across = width() / content_.w;
    const double down = height() / content_.h;
    // For content of 320 by 568, a window of 640 by 1137 differs by about half a pixel and takes
    // the larger scale. One of 700 by 1136 differs by 60, takes the smaller scale 2 and gets bars.
    return std::abs(across - down) * content_.w <= 1 ? std::max(across, down) : std::min(across, down);
}

// In real pixels. The 700 by 1136 window at ratio 2 has 1400 pixels across and the stage 1280, so
// the stage begins at 60.
QRect StageWindow::stagePixels() const
{
    const QSize window = (QSizeF(size()) * devicePixelRatio()).toSize();
    const QSize stage = (QSizeF(content_.w, content_.h) * pixelsPerUnit() * devicePixelRatio()).toSize();
    return {QPoint((window.width() - stage.width()) / 2, (window.height() - stage.height()) / 2), stage};
}

QRect StageWindow::toWindow(const Rect& area) const
{
    const QPointF origin = QPointF(stagePixels().topLeft()) / devicePixelRatio();
    const double scale = pixelsPerUnit();
    return QRectF(origin + QPointF(area.left, area.top) * scale, QSizeF(area.width(), area.height()) * scale)
        .toRect();
}

QRect StageWindow::toWindow(const QRect& pixels) const
{
    const QRectF placed = pixels.translated(stagePixels().topLeft());
    // Rounds outwards, so that at a fractional ratio no damaged edge is left out.
    return QRectF(placed.topLeft() / devicePixelRatio(), placed.size() / devicePixelRatio()).toAlignedRect();
}

// The inverse of toWindow() for areas. A position on a bar gives units outside the content, such
// as negative ones.
Point StageWindow::toStage(QPointF position) const
{
    const QPointF units =
        (position - QPointF(stagePixels().topLeft()) / devicePixelRatio()) / pixelsPerUnit();
    return {units.x(), units.y()};
}

QFont StageWindow::typeface(double size) const
{
    QFont font = graphics_.font();
    // Qt accepts no pixel size below 1.
    font.setPixelSize(std::max(qRound(size * pixelsPerUnit()), 1));
    return font;
}

void StageWindow::present(DisplayList frame)
{
    // The comparison needs the old frame, so that is replaced only afterwards.
    for (const QRect& pixels : graphics_.damage(frame_, frame))
        update(toWindow(pixels));
    frame_ = std::move(frame);
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    // The density changes without a resize when the window moves to another screen.
    const double ratio = devicePixelRatio();
    graphics_.setPixelsPerUnit(pixelsPerUnit() * ratio);
    const QRect stage = stagePixels();
    const QRect wanted = QTransform::fromScale(ratio, ratio).mapRect(QRectF(event->rect())).toAlignedRect();

    QPainter painter(this);
    // Undoes Qt's own scaling, so that what follows is drawn in real pixels.
    painter.scale(1 / ratio, 1 / ratio);
    // The window is marked as painting itself fully, so Qt clears nothing and the bars must be
    // filled here.
    for (const QRect& bar : QRegion(wanted) - stage)
        painter.fillRect(bar, Qt::black);
    // The clip is in the window's pixels and so has to be set before the origin moves to the
    // stage.
    painter.setClipRect(wanted & stage);
    painter.translate(stage.topLeft());
    graphics_.paint(painter, frame_);

    if (listener.onFirstFrame)
        std::exchange(listener.onFirstFrame, nullptr)();
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    graphics_.setPixelsPerUnit(pixelsPerUnit() * devicePixelRatio());
    for (QObject* child : children()) {
        if (auto* overlay = dynamic_cast<Overlay*>(child))
            overlay->fit();
    }
}

void StageWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    const Visibility now = isMinimized() ? Visibility::Minimised : Visibility::Shown;
    // Other state changes arrive here too; going from normal to maximised leaves the value at
    // Shown and reports nothing.
    if (std::exchange(visibility_, now) != now && listener.onVisibility)
        listener.onVisibility(now);
}

void StageWindow::touch(Touch::Phase phase, const QMouseEvent& event) const
{
    if (listener.onTouch)
        listener.onTouch(phase, toStage(event.position()));
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        touch(Touch::Phase::Began, *event);
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no button of its own, so the held ones are asked.
    if (event->buttons().testFlag(Qt::LeftButton))
        touch(Touch::Phase::Moved, *event);
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        touch(Touch::Phase::Ended, *event);
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    // A full notch is 48 units, and half a notch from a finer wheel 24.
    const QPointF distance =
        QPointF(event->angleDelta()) * unitsPerWheelNotch / QWheelEvent::DefaultDeltasPerStep;
    if (listener.onWheel && !distance.isNull())
        listener.onWheel(toStage(event->position()), {distance.x(), distance.y()});
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    // Holding the key down counts as one press.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && listener.onEscape)
        listener.onEscape();
}

void StageWindow::takeFocusBack()
{
    QWidget* keeper = this;
    // Children are listed from back to front, so the frontmost open dialog wins; with none, the
    // stage takes the focus.
    for (QObject* child : children()) {
        if (auto* dialog = dynamic_cast<Dialog*>(child); dialog && !dialog->isHidden())
            keeper = dialog;
    }
    keeper->setFocus();
}

/// Tab goes through the text inputs in reading order, whatever order they were made in.
bool StageWindow::focusNextPrevChild(bool forwards)
{
    auto inputs = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    inputs.removeIf([](QWidget* child) { return !child->isVisible() || !dynamic_cast<NativeInput*>(child); });
    std::ranges::sort(inputs, {}, [](const QWidget* input) { return std::pair(input->y(), input->x()); });
    if (!forwards)
        std::ranges::reverse(inputs);
    // With the focus on none of the inputs the index is -1, so Tab starts at the first and, the
    // list being reversed, Shift+Tab at the last.
    if (!inputs.empty())
        inputs[(inputs.indexOf(focusWidget()) + 1) % inputs.size()]->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace kelvaro::desktop
