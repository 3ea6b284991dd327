// The panel behind the friend lists. Its title bar has the one button that editing them needs at the moment.
#pragma once

#include "engine/widgets/button.h"
#include "ui/kit/titled_panel.h"

namespace kelvaro {
class Localizable;
struct Services;
} // namespace kelvaro

namespace kelvaro::friends {

class FriendsPanel : public TitledPanel {
public:
    enum class Action { None, Edit, Remove, Cancel };

    /// It starts without a button.
    FriendsPanel(Stage& stage, const Services& services, const LayoutFrame& frame,
                 std::function<void(Action)> onAction);

    void offer(Action action);
    Action offered() const { return offered_; }

    void growTo(double wanted, Millis time);

private:
    void addButton(const std::string& text, const std::optional<File>& icon = {});

    const Localizable& texts_;
    LayoutFrame frame_;
    std::function<void(Action)> onAction_;
    Action offered_ = Action::None;
    Ref<Button> button_;
    Task growth_;
};

} // namespace kelvaro::friends
