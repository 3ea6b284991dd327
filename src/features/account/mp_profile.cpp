/*
 * Edits the player's profile through a form, and sends the server just the fields that differ from
 * the stored profile. Each edit reported by the form leads to updateSaveButton, and the save
 * button's enabled state then serves as the record of unsaved changes when the player wants to
 * leave. The country and avatar pages are visited without losing the edits, and the birth date
 * wheel holds the native text fields away while it is open. Saving runs from the draft through its
 * check to the request, and the reply either reloads the form or opens an alert.
 */
#include "features/account/mp_profile.h"

#include "features/account/account_requests.h"
#include "features/account/birth_picker.h"
#include "features/account/controls.h"
#include "features/account/profile_form.h"
#include "features/account/profile_photo.h"
#include "services/keys.h"
#include "ui/params/account_params.h"
#include "ui/params/country_choice_params.h"
#include "ui/screen/hooks.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::account {

ProfileScreen::ProfileScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::mp_profile, Placement::BesideMenu)
{
    addBackground(backdrops::other);
    form_ = add<ProfileFormView>(
        game, ProfileFormView::Listeners{.onEdited = [this] { updateSaveButton(); },
                                         .onBirthDate = [this] { openWheel(); },
                                         .onCountry = [this] { visitPage(screens::mp_countries); }});
    photo_ = form_->content().add<ProfilePhoto>(game, visit(), [this] {
        this->game.sounds.PlayClicButtonSound();
        visitPage(screens::mp_choose_avatar);
    });

    TopBar& bar = addTopBar(text("MY_PROFILE"));
    if (!game.deviceClass.IS_IPAD)
        bar.addBackButton([this] { handleBack(); });
    bt_save_ = addBarButton(bar, getFrame("btn_save"), text("SAVE"), [this] {
        this->game.sounds.PlayClicButtonSound();
        // Editing ends first so that an emptied e-mail address is back in its field before the
        // draft is read and checked.
        form_->endEditing();
        saveChanges();
    });
}

void ProfileScreen::willShow()
{
    slideInIfAsked();
    // Both conditions are needed to keep the edits. If the player goes to the country picker and
    // from there elsewhere through the side menu, keepsEdits_ is still set on a later visit, but
    // the previous scene is another one and the form reloads. The exchange stands first so that
    // the flag is cleared on every showing.
    const bool isReturn =
        game.screens.isPrevious(screens::mp_countries) || game.screens.isPrevious(screens::mp_choose_avatar);
    if (!std::exchange(keepsEdits_, false) || !isReturn)
        form_->show(game.store.valueForKey(keys::profil));
    // This has to follow show(), which would overwrite the picked country with the stored one. The
    // save button is updated last, once the form is complete.
    if (const CountryChoiceParams choice = params(screens::mp_profile); !choice.ID.empty())
        form_->setCountry(choice.ID);
    photo_->refreshAvatar();
    updateSaveButton();
}

void ProfileScreen::didShow()
{
    placeOpenOnTablet();
    game.screens.removeHidden();
}

void ProfileScreen::willHide()
{
    game.waitScreen.disappear();
    form_->endEditing();
}

void ProfileScreen::didHide()
{
    // The wheel is removed only after the screen has gone, so it stays in place during the
    // transition.
    closeWheel();
}

bool ProfileScreen::isThereChanges() const
{
    return form_->draft().isThereChanges(game.store.valueForKey(keys::profil));
}

void ProfileScreen::updateSaveButton()
{
    setAvailable(*bt_save_, isThereChanges());
}

void ProfileScreen::openWheel()
{
    // A second wheel would take a second hold on the native fields, and closeWheel releases just
    // one.
    if (wheel_)
        return;
    form_->endEditing();
    wheel_ = add<BirthPicker>(game, form_->draft().birthdate, [this](WallTime date) {
        form_->setBirthDate(date);
        form_->showFields();
        updateSaveButton();
    });
    // The hold ends as the wheel starts to leave; on its way out it covers the fields itself.
    wheel_->coversNativeControls = true;
    form_->hideFields();
}

void ProfileScreen::closeWheel()
{
    // This also runs when no wheel is open. The release does nothing then, since the form does not
    // count its holds below zero.
    wheel_.remove();
    form_->showFields();
}

void ProfileScreen::visitPage(ScreenName page)
{
    keepsEdits_ = true;
    game.screens.gotoScene(page, game.screens.forward());
}

void ProfileScreen::saveChanges()
{
    if (!isThereChanges())
        return;
    // A date still being turned on the open wheel counts as chosen. It must be read before
    // closeWheel removes the wheel.
    if (const auto date = wheel_ ? wheel_->turnedDate() : std::nullopt)
        form_->setBirthDate(date);
    closeWheel();

    const ProfileDraft draft = form_->draft();
    // The whole draft is checked, unchanged fields included, and a fault stops the save before
    // anything is sent.
    if (const FormFault fault = draft.fault()) {
        game.alerts.showAlert(text("AV_TITLE_VALIDATION_FAILED"), text(*fault));
        return;
    }
    sendProfile(game, visit(), draft.changesTo(game.store.valueForKey(keys::profil)),
                [this](const ServerReply& reply) { handleSaved(reply); });
}

void ProfileScreen::handleSaved(const ServerReply& reply)
{
    if (!reply.isError) {
        // Reloading from the store also blanks both password fields, so the draft matches the
        // profile again and the save button goes off.
        form_->show(game.store.valueForKey(keys::profil));
        updateSaveButton();
        game.alerts.showAlert(text("TITLE_SUCCESS_MODIF_PROFILE"), text("TEXT_SUCCESS_MODIF_PROFILE"));
        return;
    }
    const ApiError refusal = reply.error();
    // An error without field details gives an empty FieldError, whose field is not "username", so
    // it ends in the offer to retry.
    const FieldError first = refusal.errors.empty() ? FieldError{} : refusal.errors.front();
    if (refusal.code != errorCodes::validationFailed || first.field != "username") {
        offerRetry();
        return;
    }
    game.alerts.showAlert(
        text("AV_TITLE_VALIDATION_FAILED"),
        first.message == fieldMessages::nameTakenOnUpdate
            ? text("AV_DESCRIPTION_VALIDATION_FAILED_USERNAME_TAKEN", {'"' + first.value + '"'})
            : text("AV_DESCRIPTION_VALIDATION_FAILED"));
}

void ProfileScreen::offerRetry()
{
    const auto onClosed = [this](int button) {
        // Buttons are numbered from 1 in the order they are listed: CANCEL is 1 and RETRY is 2. A
        // retry reads the form afresh, so it sends what the form holds at that moment.
        constexpr int retry = 2;
        if (button == retry)
            saveChanges();
    };
    game.alerts.showAlert(visit(),
                          {.title = text("AV_TITLE_VALIDATION_FAILED"),
                           .message = text("AV_DESCRIPTION_VALIDATION_FAILED"),
                           .buttons = {{text("CANCEL"), AlertButton::Colour::white}, {text("RETRY")}},
                           .layout = Alert::Layout::horizontal,
                           .onClosed = onClosed});
}

void ProfileScreen::handleBack()
{
    confirmLeaving(
        [this] { game.screens.gotoScene(screens::ma_account, game.screens.back(), {.except = true}); });
}

bool ProfileScreen::OVCanChangeScene(int index)
{
    // True lets the side menu change the scene itself. Otherwise the answer is false at once, and
    // the dialog calls changeView later if the player agrees; that call does not ask this screen
    // again.
    if (!bt_save_->isEnabled())
        return true;
    confirmLeaving([this, index] {
        if (game.option_view)
            game.option_view->changeView(index);
    });
    return false;
}

void ProfileScreen::confirmLeaving(const Callback& leave)
{
    if (!bt_save_->isEnabled()) {
        leave();
        return;
    }
    // The callback is copied, because the dialog is answered after this method has returned and
    // the caller's temporary is gone.
    const auto onClosed = [leave](int button) {
        constexpr int yes = 1;
        if (button == yes)
            leave();
    };
    stage().native().closeKeyboard();
    game.alerts.showAlert(visit(), {.message = text("TEXT_POPUP_SAVE_PROFILE"),
                                    .buttons = {{text("YES"), AlertButton::Colour::white}, {text("NO")}},
                                    .layout = Alert::Layout::horizontal,
                                    .onClosed = onClosed});
}

} // namespace kelvaro::account
