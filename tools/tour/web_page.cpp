/*
 * Finds the floating web view on a screen and paints an HTML page into the matching part of the
 * picture, converting stage units to pixels.
 */
#include "tour/web_page.h"

#include "engine/display/native_controls.h"
#include "engine/display/stage.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <stdexcept>

namespace kelvaro::rig {
namespace {

constexpr double textSize = 13;
constexpr double margin = 10;

Rect webViewArea(const Group& screen)
{
    // Only direct children are searched, and the first floating view wins.
    for (const DisplayObject* child : screen.children()) {
        if (const auto* view = dynamic_cast<const WebView*>(child); view && view->isFloating())
            return view->stageBounds();
    }
    throw std::runtime_error("no web view is on show");
}

} // namespace

void drawWebPage(QImage& picture, const Group& screen, const std::string& html)
{
    const Rect area = webViewArea(screen);
    // A picture 960 pixels wide of a stage 320 wide gives 3, so the text becomes 39 pixels high.
    // The height is scaled by the same factor, so the picture must keep the stage's proportions.
    const double scale = picture.width() / screen.stage().size().w;
    QFont font;
    font.setPixelSize(qRound(textSize * scale));

    QTextDocument page;
    page.setDefaultFont(font);
    page.setDocumentMargin(margin * scale);
    page.setTextWidth(area.width() * scale);
    page.setHtml(QString::fromStdString(html));

    QPainter painter(&picture);
    painter.translate(area.left * scale, area.top * scale);
    // The rectangle clips the page, so whatever runs past the view's bottom is cut off.
    page.drawContents(&painter, QRectF(0, 0, area.width() * scale, area.height() * scale));
}

} // namespace kelvaro::rig
