// A small white card with a refusing button on the left and an accepting one on the right.
#pragma once

#include "ui/modal/popup.h"

namespace kelvaro::friends {

class ChoicePopup : public Popup {
protected:
    enum class Choice { Refuse, Accept };

    /// `section` holds the frames "bg" and "buttons".
    ChoicePopup(Stage& stage, Game& game, const PopupStyle& style, std::string_view section);

    LayoutFrame getFrame(std::string_view name) const { return frames_.sub(name); }

    /// Returns the refusing one. Both click, and only the first press counts.
    Button& addButtons(const std::string& refusal, const std::string& acceptance);
    virtual void choose(Choice choice) = 0;

private:
    LayoutFrame frames_;
    bool hasChosen_ = false;
};

} // namespace kelvaro::friends
