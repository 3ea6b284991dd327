/*
 * Gives sign-in forms their fields, buttons and way back, and moves them clear of the on-screen
 * keyboard. Beginning to type raises the form; submitting, pressing a button or leaving lowers it.
 * The transiting flag, set in leaveFor and cleared in willHide, makes buttons and fields ignore
 * input while a change of screen is under way.
 */
#include "features/signin/form_screen.h"

#include "ui/kit/buttons.h"
#include "ui/kit/palette.h"

namespace kelvaro::signin {
namespace {

constexpr Millis raiseTime = 250ms;

} // namespace

FormScreen::FormScreen(Stage& stage, Game& game, ScreenName name, ScreenName origin)
    : SignInScreen(stage, game, name), origin_(origin)
{
}

Group& FormScreen::addCard(const File& picture, std::string_view groupFrame, std::string_view pictureFrame)
{
    auto& card = add<Group>(getFrame(groupFrame).position());
    card.add<Image>(picture, getFrame(pictureFrame));
    return card;
}

TextField& FormScreen::addField(Group& card, std::string_view frame, InputOptions::Kind kind,
                                const std::string& placeholder)
{
    auto& field = card.add<TextField>(getFrame(frame), InputOptions{.kind = kind,
                                                                    .placeholder = placeholder,
                                                                    .fontSize = game.deviceClass.TF_FONT_SIZE,
                                                                    .color = palette::ink});
    field.onInput = [this](InputPhase phase) {
        // Only a keyboard on the screen would cover the field. Moving it under the pointer of a desktop
        // would make the next click land on another field.
        if (phase == InputPhase::Began && !isTransiting() && game.device.info.hasOnScreenKeyboard)
            raise();
        else if (phase == InputPhase::Submitted)
            lower();
    };
    // Remembered so that willHide can empty each field; the card owns the display object.
    fields_.push_back(&field);
    return field;
}

void FormScreen::addButton(const File& picture, std::string_view frame, const std::string& label,
                           Callback action)
{
    customButton::create(*this, picture, getFrame(frame), label, [this, action = std::move(action)] {
        if (isTransiting())
            return;
        // The form is lowered before the action runs, so an alert or request started by the action
        // finds the keyboard already told to close.
        game.sounds.PlayClicButtonSound();
        lower();
        action();
    });
}

void FormScreen::addBackLink(std::string_view frame, const std::string& label)
{
    addLink(getFrame(frame), label, [this] { handleBack(); });
}

bool FormScreen::refuses(const FormFault& fault)
{
    if (fault)
        game.alerts.showAlert("", text(*fault));
    // True means that the caller must stop, as login does before it raises the busy overlay.
    return fault.has_value();
}

void FormScreen::handleBack()
{
    // Leaving would drop the reply that is to lower the busy overlay.
    if (!game.waitScreen.isOnScreen())
        leaveFor(origin_, slideRight(slideTime));
}

void FormScreen::leaveFor(ScreenName screen, SceneEffect effect)
{
    const Callback change = [this, screen, effect] { game.screens.gotoScene(screen, effect); };
    // Read before lower starts the glide back to 0. A raised form has a negative y.
    const bool isRaised = y < 0;
    setTransiting(true);
    lower();
    // The wait is as long as the glide, so a raised form is back in place when the next screen
    // starts to slide in. A form that is already down leaves at once.
    if (isRaised)
        visit().after(raiseTime, change);
    else
        change();
}

void FormScreen::willHide()
{
    setTransiting(false);
    lower();
    for (TextField* field : fields_)
        field->setText("");
}

void FormScreen::raise()
{
    // The distance comes from the layout of co_connection whichever form is showing, and has to be
    // negative for leaveFor to see the form as raised.
    moveBy(getFrame("raised_form", screens::co_connection).y);
}

void FormScreen::lower()
{
    moveBy(0);
    stage().native().closeKeyboard();
}

void FormScreen::moveBy(double offset)
{
    const auto glide = [](DisplayObject& object, double to) {
        // A glide still running is stopped first, or a quick raise and lower would both drive the
        // same y.
        object.cancelAnimations();
        object.animate({.time = raiseTime, .easing = easing::outQuad, .y = to});
    };
    glide(*this, offset);
    // The logo lies in the backdrop layer, so it doesn't move with the form. Its target counts
    // from its layout place, not from where it is now, so repeated calls don't add up.
    if (game.CONNECT_LOGO)
        glide(*game.CONNECT_LOGO, logoFrame().y + offset);
}

} // namespace kelvaro::signin
