// The one busy overlay: a dark layer with a turning compass that takes every touch.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {

class Label;
class Layout;

class WaitScreen : public Group {
public:
    /// Built hidden.
    WaitScreen(Stage& stage, const Layout& layout);

    void appear();
    void disappear();
    bool isOnScreen() const { return alpha > 0; }

    /// Shows a line of progress under the compass until the overlay goes.
    void setProgress(const std::string& text);

private:
    DisplayObject& spiralBack_;
    DisplayObject& spiralArrow_;
    Label& lb_download_;
    Task backTurn_;
    Task arrowTurn_;
};

} // namespace kelvaro
