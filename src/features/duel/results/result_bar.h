// The shaded strip fixed at the bottom of a results screen, which holds the ways out.
#pragma once

#include "engine/widgets/button.h"
#include "rules/category.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::duel {

class ShareBox;

/// Its origin is the middle of the row of buttons.
class ResultBar : public Group {
public:
    ResultBar(Stage& stage, Game& game);

    /// The one green "NEXT". It plays no sound by itself.
    Button& addNext(Callback onRelease);

    /// Puts the share box above the buttons, if the player can share.
    void offerToShareWin(Category category);

    /// Runs `leave` at once, or after sharing under the busy overlay if the box is ticked. A call made while
    /// the share is under way is ignored.
    void shareThen(Scope& owner, const Callback& leave);

private:
    Game& game_;
    Image& shade_;
    Ref<ShareBox> shareBox_;
    Category category_ = Category::unknown;
    bool isSharing_ = false;
};

} // namespace kelvaro::duel
