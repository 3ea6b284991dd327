// Makes a widget one of the controls that float above the stage.
#pragma once

#include "desktop/window/stage_window.h"

namespace kelvaro::desktop {

/// `View` is the engine's interface that the widget serves. It begins hidden.
template <class Widget, class View>
class Floating : public Widget, public View, public Overlay {
public:
    explicit Floating(StageWindow& window) : Widget(&window), window_(window)
    {
        this->setAttribute(Qt::WA_NoMousePropagation);
        this->hide();
        // Dialogs stay in front.
        this->lower();
    }

    ~Floating() override { releaseFocus(); }

    void place(const std::optional<Rect>& area) override
    {
        area_ = area;
        fit();
        if (!area)
            releaseFocus();
        this->setVisible(area.has_value());
    }

    void fit() override
    {
        if (!area_)
            return;
        if (const double scale = window_.pixelsPerUnit(); std::exchange(styledFor_, scale) != scale)
            restyle(window_);
        this->setGeometry(window_.toWindow(*area_));
    }

protected:
    /// The stage's scale is new.
    virtual void restyle(const StageWindow& window) = 0;

private:
    /// Qt would pass the focus on to the next control, which would then begin editing.
    void releaseFocus()
    {
        if (window_.focusWidget() == this)
            window_.takeFocusBack();
    }

    StageWindow& window_;
    std::optional<Rect> area_;
    double styledFor_ = 0;
};

} // namespace kelvaro::desktop
