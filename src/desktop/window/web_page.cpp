/*
 * Fetches a page through `Network` and shows its HTML in a Qt text browser. `load` records the
 * address and sends the request, and `display` shows the answer if that address is still the
 * current one. A clicked link goes through `follow`, which either loads it here or passes it to
 * `openOutside_`.
 */
#include "desktop/window/web_page.h"

#include "desktop/window/floating.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>

namespace kelvaro::desktop {
namespace {

constexpr double textSize = 13;
constexpr double margin = 10;
constexpr std::size_t largestPage = 1 << 20;

class WebPage final : public Floating<QTextBrowser, NativeView> {
public:
    WebPage(StageWindow& window, Network& network, std::function<void(const std::string&)> openOutside)
        : Floating(window), network_(network), openOutside_(std::move(openOutside))
    {
        setFrameShape(QFrame::NoFrame);
        // Stops the browser from navigating by itself; a click then just emits `anchorClicked`,
        // which leads to `follow`.
        setOpenLinks(false);
        verticalScrollBar()->setStyleSheet(slimScrollBar);
        setPalette(QPalette(Qt::white));
        setAutoFillBackground(true);
        // Relative links are resolved against the current page: `b.html` on `/help/a.html` becomes
        // `/help/b.html`.
        connect(this, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& link) { follow(url_.resolved(link)); });
    }

    void load(const QUrl& url)
    {
        // Must be set before the request, because the reply is compared with it.
        url_ = url;
        network_.request({.url = url.toEncoded().toStdString(), .maxBytes = largestPage},
                         [page = QPointer(this), url](const HttpReply& reply) {
                             // The view may be gone by now, or the user may have followed another
                             // link. In both cases the late reply is dropped.
                             if (page && page->url_ == url)
                                 page->display(reply);
                         });
    }

private:
    void follow(const QUrl& link)
    {
        // The authority includes the port, so the same host on another port counts as outside. A
        // link to an anchor in this page loads the page again and then scrolls.
        if (link.authority() == url_.authority())
            load(link);
        else
            openOutside_(link.toEncoded().toStdString());
    }

    void display(const HttpReply& reply)
    {
        // The HTML must be in place before scrolling, as the anchors come from it.
        setHtml(reply.isSuccess() ? QString::fromStdString(reply.body) : "This page could not be loaded.");
        scrollToAnchor(url_.fragment());
    }

    /// A page must not show this machine's files. An empty answer, unlike none, stops Qt from looking itself.
    QVariant loadResource(int, const QUrl&) override { return QByteArray(""); }

    void restyle(const StageWindow& window) override
    {
        QFont reading = font();
        // Only the size is taken from the game's typeface; the browser keeps its own font family.
        reading.setPixelSize(window.typeface(textSize).pixelSize());
        setFont(reading);
        // The document counts in pixels: at 1.5 pixels per unit the margin of 10 becomes 15.
        document()->setDocumentMargin(margin * window.pixelsPerUnit());
    }

    Network& network_;
    std::function<void(const std::string&)> openOutside_;
    QUrl url_;
};

} // namespace

std::unique_ptr<NativeView> makeWebPage(StageWindow& window, Network& network, const std::string& url,
                                        std::function<void(const std::string&)> openOutside)
{
    auto page = std::make_unique<WebPage>(window, network, std::move(openOutside));
    page->load(QUrl(QString::fromStdString(url)));
    return page;
}

} // namespace kelvaro::desktop
