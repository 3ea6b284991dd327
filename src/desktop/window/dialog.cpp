/*
 * Builds a card from labels, fields and a row of buttons, and lays it out in pixels for the
 * window's present scale. Callers add the contents and at least one button, then call open(),
 * since opening and Enter both use the main button. The window calls fit() again whenever it is
 * resized. A pressed button dismisses the dialog, which gives the focus back, and then runs its
 * action.
 */
#include "desktop/window/dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

namespace kelvaro::desktop {
namespace {

// Lengths are a phone's units. A tablet's dialog is enlarged less than its screen is.
constexpr double phoneWidth = 320;
constexpr double largestEnlargement = 1.6;
// On a phone this leaves (320 - 284) / 2 = 18 units at either side.
constexpr double cardWidth = 284;
constexpr double padding = 16;
constexpr double gap = 10;
constexpr int buttonsSideBySide = 2;
constexpr QColor dimming(4, 22, 46, 170);

// A number followed by "u" is a length in units, which styleAt() must replace before Qt reads the
// sheet.
constexpr const char* style = R"(
    #card { background: #FFFFFF; border-radius: 12u }
    #card QLabel { color: #333333; font-size: 14u }
    #card #title { color: #1B74B8; font-size: 19u }
    #card > QLineEdit, #card > QTextEdit { background: #E8F3FC; color: #333333; border-radius: 8u }
    #card > QLineEdit { font-size: 16u; padding: 13u 8u 9u }
    #card > QTextEdit { font-size: 13u; padding: 6u; min-height: 84u; max-height: 84u }
    QPushButton { color: #FFFFFF; font-size: 15u; padding: 14u 4u 10u; outline: none; border-radius: 10u;
                  background: #2B9BE8; border-bottom: 3u solid #1B74B8 }
    QPushButton#main { background: #4CB944; border-color: #35902F }
    QPushButton#main:disabled { background: #C5D3DE; border-color: #A9B9C6 }
    QPushButton:focus { text-decoration: underline }
    QPushButton:pressed { margin-top: 3u; border-bottom-width: 0 }
)";

/// The style with its lengths in pixels.
QString styleAt(double unit, const QFont& font)
{
    QString sheet = style;
    const QRegularExpression length(R"(\b(\d+)u\b)");
    // With 1.5 pixels to a unit, "19u" becomes "29px". A replaced length no longer matches, so
    // searching from the start again comes to an end.
    for (auto found = length.match(sheet); found.hasMatch(); found = length.match(sheet)) {
        sheet.replace(found.capturedStart(), found.capturedLength(),
                      QString::number(qRound(found.captured(1).toInt() * unit)) + "px");
    }
    return sheet +
           QString("#card * { font-family: \"%1\"; font-weight: bold }").arg(font.families().join("\", \""));
}

/// A plain text as HTML, which is how a label can be given its line height.
QString spaced(const QString& text)
{
    // The number is filled in before the text is joined on, so a "%1" within the text survives.
    // Escaping comes before the line breaks are put in, or their tags would be escaped too.
    return QString("<p style='white-space: pre-wrap; line-height: %1%; margin: 0'>").arg(lineHeightPercent) +
           text.toHtmlEscaped().replace('\n', "<br>") + "</p>";
}

QLabel* makeLabel(const QString& text)
{
    auto* label = new QLabel(spaced(text));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

Dialog::Dialog(StageWindow& window, const QString& title, const QString& message)
    : QWidget(&window), window_(window), card_(new QFrame(this)), contents_(new QVBoxLayout(card_)),
      buttons_(new QHBoxLayout)
{
    // Keeps clicks beside the card from reaching the stage as touches.
    setAttribute(Qt::WA_NoMousePropagation);
    card_->setObjectName("card");
    if (!title.isEmpty()) {
        QLabel* heading = makeLabel(title);
        heading->setObjectName("title");
        contents_->addWidget(heading);
    }
    if (!message.isEmpty())
        contents_->addWidget(makeLabel(message));
    contents_->addLayout(buttons_);
}

QLineEdit* Dialog::addField(const QString& placeholder)
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    // The row of buttons is the layout's last item, so this goes just above it: with a title and a
    // message the count is 3 and the field gets index 2.
    contents_->insertWidget(contents_->count() - 1, field);
    // The focus that open() gives the dialog lands in the field; with several fields, in the last
    // one added.
    setFocusProxy(field);
    return field;
}

void Dialog::addQuotation(const QString& text)
{
    auto* quotation = new QTextEdit;
    quotation->setHtml(spaced(text));
    quotation->setReadOnly(true);
    quotation->verticalScrollBar()->setStyleSheet(slimScrollBar);
    contents_->insertWidget(contents_->count() - 1, quotation);
}

QPushButton* Dialog::addButton(const QString& label, Callback action)
{
    // A single ampersand would mark a shortcut.
    main_ = new QPushButton(QString(label).replace("&", "&&"));
    // A click on a button leaves the focus where it was.
    main_->setFocusPolicy(Qt::TabFocus);
    buttons_->addWidget(main_);
    // Dismissing only schedules the deletion, so the action can still run afterwards. By then the
    // focus has been returned, and a new dialog opened by the action can keep it.
    connect(main_, &QPushButton::clicked, this, [this, action = std::move(action)] {
        dismiss();
        if (action)
            action();
    });
    return main_;
}

void Dialog::addCancelButton(const QString& label, Callback action)
{
    cancel_ = addButton(label, std::move(action));
}

void Dialog::open()
{
    // The name selects the main button's colours, so it is set before fit() applies the style.
    main_->setObjectName("main");
    if (buttons_->count() > buttonsSideBySide)
        buttons_->setDirection(QBoxLayout::TopToBottom);
    fit();
    show();
    setFocus();
}

void Dialog::dismiss()
{
    // Hiding a widget that has the focus makes Qt pass it on, perhaps to a text input, so the
    // window takes it first. Once this dialog is hidden, takeFocusBack() can pass it over and
    // choose another open one.
    window_.setFocus();
    hide();
    window_.takeFocusBack();
    deleteLater();
}

void Dialog::fit()
{
    // Content 768 units wide would give 2.4, which is cut to 1.6.
    const double unit =
        window_.pixelsPerUnit() * std::min(window_.content().w / phoneWidth, largestEnlargement);
    setGeometry(window_.rect());
    setStyleSheet(styleAt(unit, window_.typeface(1)));
    ensurePolished();
    const int inset = qRound(padding * unit);
    contents_->setContentsMargins(inset, inset, inset, inset);
    contents_->setSpacing(qRound(gap * unit));

    const int across = qRound(cardWidth * unit);
    // Wrapped labels make the height depend on the width. The card never gets taller than the
    // window.
    const int down =
        contents_->hasHeightForWidth() ? contents_->heightForWidth(across) : card_->sizeHint().height();
    card_->resize(across, std::min(down, height()));
    card_->move(rect().center() - card_->rect().center());
}

void Dialog::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), dimming);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // The event is not passed on, so Escape without a cancel button does nothing here instead of
    // reaching the window's back key. A disabled button ignores click(), so Enter cannot get past
    // it.
    auto* const focused = qobject_cast<QPushButton*>(focusWidget());
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        (focused ? focused : main_)->click();
    else if (event->key() == Qt::Key_Escape && cancel_)
        cancel_->click();
}

/// Tab stays within the card.
bool Dialog::focusNextPrevChild(bool forwards)
{
    auto stops = card_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    stops.removeIf(
        [](const QWidget* child) { return !child->isEnabled() || child->focusPolicy() == Qt::NoFocus; });
    if (!forwards)
        std::ranges::reverse(stops);
    // indexOf() gives -1 when the focus is elsewhere, which leads to the first stop; from the last
    // one the remainder wraps to 0.
    if (!stops.empty())
        stops[(stops.indexOf(focusWidget()) + 1) % stops.size()]->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace kelvaro::desktop
