/*
 * Builds the native text controls that lie over the stage, a `Field` for one line or a `Box` for
 * many. Their shared base applies colours and font and turns focus changes into Began and Ended,
 * while the two subclasses add Editing, and for the field Submitted, from Qt's signals. A report
 * goes through `post_` and holds the listener weakly, so the control's lifetime decides whether it
 * still arrives. Text set by the game is not reported back as an edit.
 */
#include "desktop/window/text_inputs.h"

#include "desktop/window/floating.h"
#include "engine/drawing/pixels.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTextEdit>

namespace kelvaro::desktop {
namespace {

using Listener = std::function<void(InputPhase)>;

Qt::Alignment toQt(TextAlign align)
{
    if (align == TextAlign::Centre)
        return Qt::AlignHCenter;
    return align == TextAlign::Left ? Qt::AlignLeft : Qt::AlignRight;
}

/// What a field and a box share: colours, the focus, and telling the game.
template <class Widget>
class Input : public Floating<Widget, NativeInput> {
public:
    // The listener sits behind a shared pointer so that `report` can hand out weak references to
    // it; the control is its only lasting owner.
    Input(StageWindow& window, const InputOptions& options, Post post, Listener listener)
        : Floating<Widget, NativeInput>(window), fontSize_(options.fontSize), post_(std::move(post)),
          listener_(std::make_shared<Listener>(std::move(listener)))
    {
        QPalette colours = this->palette();
        colours.setColor(QPalette::Base, Qt::transparent);
        colours.setColor(QPalette::Text, drawing::toQt(options.color));
        // The placeholder has half the opacity of the text: an alpha of 0.8 gives 0.4.
        colours.setColor(QPalette::PlaceholderText,
                         drawing::toQt(options.color.withAlpha(options.color.a / 2)));
        this->setPalette(colours);
        this->setPlaceholderText(QString::fromStdString(options.placeholder));
    }

    void focus() override
    {
        // While the control is hidden the request is only noted, and `showEvent` carries it out.
        // On a visible control this also clears any older request.
        wantsFocus_ = this->isHidden();
        if (!wantsFocus_)
            this->setFocus();
    }

protected:
    void report(InputPhase phase)
    {
        // The posted closure may outlive the control, so it captures no `this`. Once the control
        // is destroyed the weak reference fails to lock and the report is dropped.
        post_([weak = std::weak_ptr(listener_), phase] {
            if (const auto listener = weak.lock())
                (*listener)(phase);
        });
    }

    void restyle(const StageWindow& window) override { this->setFont(window.typeface(fontSize_)); }

    void showEvent(QShowEvent* event) override
    {
        Widget::showEvent(event);
        // Reading the wish also clears it, so a later hide and show does not take the focus a
        // second time.
        if (std::exchange(wantsFocus_, false))
            this->setFocus();
    }

    void focusInEvent(QFocusEvent* event) override
    {
        Widget::focusInEvent(event);
        // The flag is still set when the focus returns from another window or a menu, so such a
        // return does not report Began again.
        if (!std::exchange(isEditing_, true))
            report(InputPhase::Began);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Widget::focusOutEvent(event);
        // A look at another window, or at the context menu, does not end the editing.
        const bool comesBack =
            event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
        // `comesBack` has to be tested first: the exchange would otherwise clear the flag during a
        // mere visit elsewhere. Switching to another window and back, then tabbing away, gives one
        // Began and one Ended.
        if (!comesBack && std::exchange(isEditing_, false))
            report(InputPhase::Ended);
    }

private:
    double fontSize_;
    Post post_;
    std::shared_ptr<Listener> listener_;
    bool wantsFocus_ = false;
    bool isEditing_ = false;
};

/// Hides a password behind the same dots as the stage draws.
class SmallDots final : public QProxyStyle {
public:
    // `QWidget::setStyle` does not take ownership of a style, so the widget is made its parent and
    // deletes it.
    explicit SmallDots(QObject& owner) { setParent(&owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Qt expects the character's code as the value of this hint. Other hints go on to the
        // wrapped style.
        return hint == SH_LineEdit_PasswordCharacter ? u'•'
                                                     : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

class Field final : public Input<QLineEdit> {
public:
    Field(StageWindow& window, const InputOptions& options, Post post, Listener listener)
        : Input(window, options, std::move(post), std::move(listener))
    {
        setFrame(false);
        setAlignment(toQt(options.align) | Qt::AlignVCenter);
        if (options.kind == InputOptions::Kind::Password) {
            setStyle(new SmallDots(*this));
            setEchoMode(QLineEdit::Password);
        }
        if (options.kind == InputOptions::Kind::Email)
            setInputMethodHints(Qt::ImhEmailCharactersOnly);
        // `textEdited` is emitted for the user's changes but not for `setText`, so the game does
        // not hear its own changes.
        connect(this, &QLineEdit::textEdited, this, [this] { report(InputPhase::Editing); });
        connect(this, &QLineEdit::returnPressed, this, [this] { report(InputPhase::Submitted); });
    }

    std::string text() const override { return QLineEdit::text().toStdString(); }

    void setText(const std::string& value) override
    {
        // Setting the same text again would move the cursor.
        if (value != text())
            QLineEdit::setText(QString::fromStdString(value));
    }

private:
    /// Puts the text where the stage draws it while the field is hidden: capitals centred, and no indent.
    void restyle(const StageWindow& window) override
    {
        // Cancels the two pixels that `QLineEdit` leaves beside its text, by way of a negative
        // left margin.
        constexpr int ownIndent = 2;
        // The font must be set first, because the metrics below are read from it.
        Input::restyle(window);
        const QFontMetrics metrics = fontMetrics();
        // Qt centres the whole line, ascent plus descent, which is not where capitals have their
        // middle. With ascent 18, descent 6 and capitals 14 high, the line's middle is at 12 but
        // the capitals' is at 11. The result is 14 - 18 + 6 = 2, and a top margin of 2 lowers the
        // centred line by the missing 1.
        const int drop = metrics.tightBoundingRect("H").height() - metrics.ascent() + metrics.descent();
        setTextMargins(-ownIndent, drop, 0, 0);
    }
};

class Box final : public Input<QTextEdit> {
public:
    Box(StageWindow& window, const InputOptions& options, Post post, Listener listener)
        : Input(window, options, std::move(post), std::move(listener))
    {
        setFrameShape(QFrame::NoFrame);
        // Pasted text arrives without its formatting, which keeps the box in one typeface.
        setAcceptRichText(false);
        setTabChangesFocus(true);
        // Comes before the connection below, since a change of format also emits `textChanged` and
        // would be reported as Editing.
        spaceLines();
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(this, &QTextEdit::textChanged, this, [this] { report(InputPhase::Editing); });
    }

    std::string text() const override { return toPlainText().toStdString(); }

    void setText(const std::string& value) override
    {
        // Equal text is left alone, which keeps the cursor and the undo history.
        if (value == text())
            return;
        // Unlike a field's `textEdited`, `textChanged` also fires for changes made in code.
        // Without the blocker the game's own text would come back as Editing.
        const QSignalBlocker quiet(this);
        setPlainText(QString::fromStdString(value));
        // The new text comes with fresh paragraphs, so the spacing has to be applied again.
        spaceLines();
        // `setPlainText` leaves the cursor at the start; this lets the user type on after the
        // text.
        moveCursor(QTextCursor::End);
    }

private:
    void spaceLines()
    {
        QTextBlockFormat format;
        format.setLineHeight(lineHeightPercent, QTextBlockFormat::ProportionalHeight);
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        // Merging touches just the line height and keeps the paragraphs' other properties.
        // Paragraphs typed later take over the format of the one they are split from.
        all.mergeBlockFormat(format);
        // Otherwise the user's first undo could take away the spacing instead of typed text.
        document()->clearUndoRedoStacks();
    }
};

} // namespace

// Every kind but MultiLine becomes a `Field`, which sorts out passwords and e-mail itself. The
// caller owns the control.
std::unique_ptr<NativeInput> makeTextInput(StageWindow& window, const InputOptions& options, Post post,
                                           Listener listener)
{
    if (options.kind == InputOptions::Kind::MultiLine)
        return std::make_unique<Box>(window, options, std::move(post), std::move(listener));
    return std::make_unique<Field>(window, options, std::move(post), std::move(listener));
}

} // namespace kelvaro::desktop
