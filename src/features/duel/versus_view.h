// Everything on show before a duel: the two players' panels over the wheel, then the wheel and its category.
#pragma once

#include "features/duel/versus_bar.h"
#include "rules/category.h"

namespace kelvaro {
class TopBar;
}

namespace kelvaro::duel {

class Wheel;

class VersusView : public Group {
public:
    /// The wheel, dimmed, under the first top bar.
    VersusView(Stage& stage, Game& game, Callback onBack);

    /// The panels slide in and the badge grows between them. `onFlash` comes when the flash is at its widest.
    void launchSearchAnim(const Contestant& player, const Contestant& opponent, const Callback& onFlash);

    /// From `launchSearchAnim` on.
    PlayerPanel& opponentPanel() const { return *infosGroup2_; }

    /// The panels give way to the second top bar, and the wheel comes to light.
    void endAnim(const Contestant& player, const Contestant& opponent, VersusBar::Details details,
                 Callback done);

    Wheel& wheel() const { return wheel_; }
    void showCategory(Category category);

    /// Stops the wheel and this view's own animations where they are, without their callbacks.
    void freeze();

    /// How long the flash takes to widen, and again to narrow.
    static constexpr Millis flashTime = 100ms;

private:
    LayoutFrame getFrame(std::string_view name) const;
    Ref<DisplayObject> slideInTriangle(const char* picture, const LayoutFrame& frame);
    Ref<PlayerPanel> slideInPanel(Seat seat, const Contestant& who);
    void growBadge(const Callback& onFlash);
    void launchWhiteRectangle(const Callback& onFlash);
    void createTopBar2(const Contestant& player, const Contestant& opponent, VersusBar::Details details);

    Game& game_;
    Wheel& wheel_;
    Image& cate_back_;
    Label& cate_label_;
    DisplayObject& overlay_;
    /// Holds the triangles, the panels, the flash and the badge.
    Group& intro_;
    TopBar& top_group_;
    Ref<DisplayObject> triangle1_;
    Ref<DisplayObject> triangle2_;
    Ref<PlayerPanel> infosGroup1_;
    Ref<PlayerPanel> infosGroup2_;
    Ref<Group> vsGroup_;
    Scope motion_;
};

} // namespace kelvaro::duel
