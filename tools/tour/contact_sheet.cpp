/*
 * Scales the shots to one common size and paints them row by row, each with its caption beneath,
 * into a single image file.
 */
#include "tour/contact_sheet.h"

#include <QPainter>

namespace kelvaro::rig {

// Needs at least one shot, since the first one sets the size for all. Returns whether the file
// could be written.
bool saveContactSheet(const std::vector<Shot>& shots, const std::string& path)
{
    constexpr int shotHeight = 640;
    constexpr int gap = 12;
    constexpr int captionHeight = 26;
    constexpr int widest = 2000;

    const QSize shot = shots.front().picture.size().scaled(widest, shotHeight, Qt::KeepAspectRatio);
    const QSize cell = shot + QSize(gap, captionHeight);
    const int count = static_cast<int>(shots.size());
    const int columns = std::min(count, widest / cell.width());
    // The row count is rounded up so that a started row gets its full height. Shots of 320 by 640
    // make cells of 332 by 666, so eight of them take six columns and two rows on a sheet of 2004
    // by 1344.
    QImage sheet(columns * cell.width() + gap, (count + columns - 1) / columns * cell.height() + gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xEEF3F8));

    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    painter.setFont(font);
    int index = 0;
    for (const Shot& each : shots) {
        const QPoint corner(gap + index % columns * cell.width(), gap + index / columns * cell.height());
        painter.drawImage(corner, each.picture.scaled(shot, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawText(QRect(corner + QPoint(0, shot.height()), QSize(shot.width(), captionHeight)),
                         Qt::AlignCenter, QString::fromStdString(each.caption));
        ++index;
    }
    return sheet.save(QString::fromStdString(path));
}

} // namespace kelvaro::rig
