// A card over the dimmed window, for alerts and the host's own questions. The game runs on behind it.
#pragma once

#include "desktop/window/stage_window.h"

class QBoxLayout;
class QFrame;
class QLineEdit;
class QPushButton;

namespace kelvaro::desktop {

/// Made with `new`: it belongs to the window, and deletes itself once dismissed. All its texts are plain.
class Dialog final : public QWidget, public Overlay {
public:
    Dialog(StageWindow& window, const QString& title, const QString& message);

    QLineEdit* addField(const QString& placeholder);
    /// A text that scrolls and can be copied.
    void addQuotation(const QString& text);

    /// A button dismisses the dialog and then acts. The last one is the main one, and Enter presses it.
    QPushButton* addButton(const QString& label, Callback action);
    /// Escape presses it.
    void addCancelButton(const QString& label, Callback action);

    void open();
    void dismiss();

    void fit() override;

private:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool forwards) override;

    StageWindow& window_;
    QFrame* card_;
    QBoxLayout* contents_;
    QBoxLayout* buttons_;
    QPushButton* main_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace kelvaro::desktop
