// The avatar editor: a preview above three strips, for the category, its element and its colour.
#pragma once

#include "features/account/choice_strip.h"
#include "rules/avatar_model.h"
#include "ui/screen/screen.h"

namespace kelvaro {
class AvatarView;
}

namespace kelvaro::account {

class AvatarEditorScreen : public Screen {
public:
    AvatarEditorScreen(Stage& stage, Game& game);

    // Asks whether to save when the look has changed, and otherwise leaves at once.
    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void addPreview();
    void initScrollViews();
    // `frame` names one of the strips inside the "scrollbars" part of `ui_`.
    ChoiceStrip& addStrip(std::string_view frame, const File& background, ChoiceStrip::Others others,
                          std::function<void(int)> onChosen);
    void fillScrollViewWithElements();
    void fillScrollViewWithColors();
    void updateAvatar();
    void drawRandomLook();

    bool isPremium() const;
    // True when the look holds something reserved for premium players and this player is not one.
    bool isLocked() const { return !isPremium() && AvatarModel::isPremiumAvatar(actual_elements_); }
    // Compares codes, so a change that the player has undone by hand no longer counts.
    bool isChanged() const { return AvatarModel::getCodeFromList(actual_elements_) != avatar_code_actual_; }
    void save();
    void leave();

    const LayoutFrame ui_;
    // The avatar as the profile held it when the screen was last shown.
    std::string avatar_code_actual_;
    // The look being edited. It reaches the profile only through save().
    AvatarList actual_elements_;
    /// An `avatarPart`.
    std::size_t category_ = 0;

    Ref<AvatarView> preview_;
    Ref<DisplayObject> padlock_;
    Ref<Button> bt_back_;
    Ref<Button> bt_save_;
    Ref<ChoiceStrip> categories_;
    Ref<ChoiceStrip> elements_;
    Ref<ChoiceStrip> colors_;
};

} // namespace kelvaro::account
