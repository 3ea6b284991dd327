// The profile editor's scrolling form: its text fields, birth date, gender and country.
#pragma once

#include "engine/display/native_controls.h"
#include "engine/widgets/scroll_view.h"
#include "features/account/profile_draft.h"
#include "services/layout.h"

namespace kelvaro {
class Label;
struct Game;
} // namespace kelvaro

namespace kelvaro::account {

/// A text field that is scrolled out of the form gives way to a drawing of itself, as all native controls do.
class ProfileFormView : public ScrollView {
public:
    struct Listeners {
        Callback onEdited;
        Callback onBirthDate;
        Callback onCountry;
    };

    ProfileFormView(Stage& stage, Game& game, Listeners listeners);

    /// Drops every edit.
    void show(const UserProfile& profile);
    ProfileDraft draft() const;
    void setBirthDate(std::optional<EpochMs> date);
    void setCountry(const std::string& code);
    /// Closes the keyboard, restores an emptied e-mail address and scrolls back to the top.
    void endEditing();

    /// Take and release a hold that keeps the native fields away. A release without a hold does nothing.
    void hideFields();
    void showFields();

private:
    void addFieldPicture(Group& parent, const Box& box) const;
    TextField& addField(const std::string& frame, InputOptions::Kind kind, const std::string& placeholder);
    Button& addChoice(const std::string& frame, Ref<Label>& label, Callback onRelease);
    Image& addGender(Gender gender);
    void setGender(Gender gender);
    void handleInput(const TextField& field, InputPhase phase);
    void makeRoomForKeyboard(const TextField& field);
    void restoreEmail();

    Game& game_;
    const LayoutFrame frames_;
    Listeners listeners_;
    Ref<TextField> tf_name_;
    Ref<TextField> tf_city_;
    Ref<TextField> tf_email_;
    Ref<TextField> tf_password_;
    Ref<TextField> tf_password_confirm_;
    Ref<Label> birthLabel_;
    Ref<Label> countryLabel_;
    Ref<Image> male_;
    Ref<Image> female_;
    Ref<DisplayObject> cover_;

    Gender gender_ = Gender::notGiven;
    std::optional<EpochMs> birthdate_;
    std::string isoCountry_;
    int reason_to_hide_ = 0;
};

} // namespace kelvaro::account
