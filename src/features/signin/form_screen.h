// A sign-in screen with text fields, which rises to keep them clear of the keyboard.
#pragma once

#include "engine/display/native_controls.h"
#include "features/signin/sign_in_screen.h"
#include "rules/forms.h"

namespace kelvaro::signin {

/// The fields need no parking: alerts and the busy overlay cover native controls by themselves.
class FormScreen : public SignInScreen {
public:
    void handleBack() override;

protected:
    /// Going back leads to `origin`.
    FormScreen(Stage& stage, Game& game, ScreenName name, ScreenName origin);

    /// The picture that the fields lie on. Their frames count from its centre.
    Group& addCard(const File& picture, std::string_view groupFrame, std::string_view pictureFrame);
    /// It is emptied whenever the form is left.
    TextField& addField(Group& card, std::string_view frame, InputOptions::Kind kind,
                        const std::string& placeholder);
    /// It clicks and lowers the form before it acts.
    void addButton(const File& picture, std::string_view frame, const std::string& label, Callback action);
    void addBackLink(std::string_view frame, const std::string& label);

    /// Shows the fault, if there is one, and says whether there was.
    bool refuses(const FormFault& fault);

    /// Changes screen, after lowering the form if it is raised.
    void leaveFor(ScreenName screen, SceneEffect effect);

private:
    void willHide() override;

    void raise();
    void lower();
    void moveBy(double offset);

    ScreenName origin_;
    std::vector<TextField*> fields_;
};

} // namespace kelvaro::signin
