// The bar at the top of a screen, with its title and what stands at its ends. Its origin is its centre.
#pragma once

#include "engine/widgets/button.h"
#include "ui/kit/label.h"

namespace kelvaro {

struct Game;

class TopBar : public Group {
public:
    enum class Side { Left, Right };

    TopBar(Stage& stage, Game& game, const Box& frame, const std::string& title);

    Label& title() const { return title_; }

    /// An arrow with "BACK". It is invisible and takes no touches on Android, which has a key for this.
    Button& addBackButton(Callback onRelease);

    /// An icon at one end, with a touch area as high as the bar. The picture's path is also its id.
    Button& addIconButton(Side side, const std::string& picture, Callback onRelease);

private:
    Game& game_;
    Label& title_;
};

} // namespace kelvaro
