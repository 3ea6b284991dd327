// Asks for one user name and has the server add that player as a friend. The friends screen shows the
// outcome.
#pragma once

#include "features/friends/choice_popup.h"

namespace kelvaro {
class TextField;
}

namespace kelvaro::friends {

class AddSpecificFriend final : public ChoicePopup {
public:
    AddSpecificFriend(Stage& stage, Game& game);

private:
    TextField& addField();
    void choose(Choice choice) override;
    void onHide(const HideReason& reason) override;

    TextField& field_;
};

} // namespace kelvaro::friends
