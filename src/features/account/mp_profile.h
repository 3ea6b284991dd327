// The profile editor.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro {
class Button;
}

namespace kelvaro::account {

class BirthPicker;
class ProfileFormView;
class ProfilePhoto;

class ProfileScreen : public Screen {
public:
    ProfileScreen(Stage& stage, Game& game);

    void handleBack() override;
    bool OVCanChangeScene(int index) override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    bool isThereChanges() const;
    void updateSaveButton();
    void openWheel();
    void closeWheel();
    /// Goes to the avatar editor or the country picker, keeping the edits for the return.
    void visitPage(ScreenName page);
    void saveChanges();
    void handleSaved(const ServerReply& reply);
    void offerRetry();
    /// Runs `leave` at once, or with unsaved changes once the player has agreed to drop them.
    void confirmLeaving(const Callback& leave);

    Ref<ProfileFormView> form_;
    Ref<ProfilePhoto> photo_;
    Ref<Button> bt_save_;
    Ref<BirthPicker> wheel_;
    bool keepsEdits_ = false;
};

} // namespace kelvaro::account
