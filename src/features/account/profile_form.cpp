/*
 * Holds the editable fields of a profile in a scrolling form and hands them out as a draft. Text
 * stays in the text fields themselves, whereas birth date, gender and country are kept as members,
 * with setters that also update what is shown. Edits made by typing or by tapping a gender are
 * reported through onEdited; values set from outside are not reported by their setters, so the
 * owner refreshes its own state afterwards. The form also moves itself clear of the keyboard and
 * counts the holds that keep native fields hidden.
 */
#include "features/account/profile_form.h"

#include "rules/text.h"
#include "services/keys.h"
#include "ui/game.h"
#include "ui/kit/date_wheel.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"

#include <algorithm>

namespace kelvaro::account {
namespace {

using Kind = InputOptions::Kind;

constexpr Millis scrollTime = 300ms;
constexpr Color hintColor = Color::grey(0.6);

// A free function, because the base class needs the frame before frames_ has been constructed.
LayoutFrame formFrame(const Game& game)
{
    return game.layout.getFrame("form", screens::mp_profile.name);
}

} // namespace

ProfileFormView::ProfileFormView(Stage& stage, Game& game, Listeners listeners)
    : ScrollView(stage, formFrame(game), {.marginAfter = formFrame(game)["end_strip"]}), game_(game),
      frames_(game.layout.section(screens::mp_profile.name)), listeners_(std::move(listeners))
{
    tf_name_ = addField("lb_name", Kind::Plain, game.texts.string("USERNAME"));
    tf_city_ = addField("lb_city", Kind::Plain, game.texts.string("CITY"));
    addChoice("lb_birth", birthLabel_, listeners_.onBirthDate).id = "bt_birth";
    male_ = addGender(Gender::male);
    female_ = addGender(Gender::female);
    Button& country = addChoice("lb_country", countryLabel_, listeners_.onCountry);
    country.id = "bt_countries";
    country.add<Image>("images/my_account/arrow.png", frames_.sub("lb_country").sub("arrow")).tint =
        hintColor;
    tf_email_ = addField("lb_email", Kind::Email, game.texts.string("ENTER_YOUR_EMAIL"));
    tf_password_ = addField("lb_password", Kind::Password, game.texts.string("CHANGE_YOUR_PASSWORD"));
    tf_password_confirm_ =
        addField("lb_password_confirm", Kind::Password, game.texts.string("CONFIRM_YOUR_NEW_PASSWORD"));
    // This clear rectangle lies over the form itself, not in its scrolling content, so it stays
    // put during a scroll. It starts to matter when hideFields makes it cover native controls.
    cover_ = add<Rectangle>(Box{width / 2, height / 2, width, height}, palette::clear);

    onScrollTouch = [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended)
            this->stage().native().closeKeyboard();
    };
}

void ProfileFormView::addFieldPicture(Group& parent, const Box& box) const
{
    sliceImage::newImage(parent, "images/profile/textfield.png",
                         sliceImage::cutsOf(frames_.sub("field_cuts")), box);
}

TextField& ProfileFormView::addField(const std::string& frame, Kind kind, const std::string& placeholder)
{
    addFieldPicture(content(), frames_.sub("bg_" + frame));
    auto& field =
        content().add<TextField>(frames_.sub(frame), InputOptions{.kind = kind,
                                                                  .placeholder = placeholder,
                                                                  .fontSize = game_.deviceClass.TF_FONT_SIZE,
                                                                  .color = palette::ink});
    // The handler needs the field's identity, since makeRoomForKeyboard tells the fields apart by
    // their address.
    field.onInput = [this, &field](InputPhase phase) { handleInput(field, phase); };
    return field;
}

Button& ProfileFormView::addChoice(const std::string& frame, Ref<Label>& label, Callback onRelease)
{
    const LayoutFrame box = frames_.sub(frame);
    // The inset is kept free on both sides, plus once more where there is an arrow. In a box 200
    // wide with an inset of 10, the label is 180 wide, or 170 beside an arrow.
    const double inset = box["labelXOffset"];
    auto& button = content().add<Button>(box, std::move(onRelease));
    addFieldPicture(button, box.at({}));
    label = button.add<Label>(
        "", Box{inset - box.w / 2, 0, box.w - (box.has("arrow") ? 3 : 2) * inset},
        LabelStyle{.size = game_.deviceClass.TF_FONT_SIZE, .color = palette::ink, .align = TextAlign::Left});
    return button;
}

Image& ProfileFormView::addGender(Gender gender)
{
    const LayoutFrame pair = frames_.sub("bt_gender");
    const bool isMale = gender == Gender::male;
    // The two toggles share one frame, half each. For a pair 100 wide centred at 50, the male half
    // is centred at 25 and the female half at 75. Their real pictures come with the first
    // setGender.
    auto& toggle = content().add<Image>(
        "images/empty.png", Box{pair.x + (isMale ? -pair.w : pair.w) / 4, pair.y, pair.w / 2, pair.h});
    toggle.id = isMale ? "male" : "female";
    toggle.onTouch = [this, gender](const Touch& touch) {
        if (touch.phase != Touch::Phase::Began)
            return false;
        // Tapping the chosen gender again clears it. The value has to be set before onEdited is
        // called, because the listener compares the draft right away.
        setGender(gender == gender_ ? Gender::notGiven : gender);
        listeners_.onEdited();
        return true;
    };
    return toggle;
}

void ProfileFormView::show(const UserProfile& profile)
{
    tf_name_->setText(profile.username);
    tf_city_->setText(profile.city);
    tf_email_->setText(profile.email.value_or(""));
    tf_password_->setText("");
    tf_password_confirm_->setText("");
    setBirthDate(profile.birthDate);
    setGender(profile.gender);
    setCountry(profile.country);
}

ProfileDraft ProfileFormView::draft() const
{
    return {.name = tf_name_->text(),
            .city = tf_city_->text(),
            .birthdate = birthdate_,
            .gender = gender_,
            .isoCountry = isoCountry_,
            .email = tf_email_->text(),
            .password = tf_password_->text(),
            .confirmation = tf_password_confirm_->text()};
}

void ProfileFormView::setBirthDate(std::optional<EpochMs> date)
{
    birthdate_ = date;
    // Without a date the label acts as a placeholder, with the field's title in the hint colour.
    birthLabel_->setText(date ? localDateText(game_, *date) : game_.texts.string("BIRTH_DATE"));
    birthLabel_->style.color = date ? palette::ink : hintColor;
}

void ProfileFormView::setGender(Gender gender)
{
    gender_ = gender;
    male_->setFile(gender == Gender::male ? "images/profile/male_on.png" : "images/profile/male_off.png");
    female_->setFile(gender == Gender::female ? "images/profile/female_on.png"
                                              : "images/profile/female_off.png");
}

void ProfileFormView::setCountry(const std::string& code)
{
    isoCountry_ = code;
    countryLabel_->setText(game_.places.GET_FULL_COUNTRY(code));
}

void ProfileFormView::endEditing()
{
    stage().native().closeKeyboard();
    // Called directly as well as on InputPhase::Ended, so the address is back by the time this
    // returns and a caller can read the draft at once.
    restoreEmail();
    if (restingOffset() != 0)
        scrollTo(0, scrollTime);
}

void ProfileFormView::hideFields()
{
    // Holds are counted, so the fields come back only after the last one is released. The floor of
    // zero in showFields keeps a surplus release from cancelling a later hold.
    ++reason_to_hide_;
    cover_->coversNativeControls = true;
}

void ProfileFormView::showFields()
{
    reason_to_hide_ = std::max(0, reason_to_hide_ - 1);
    cover_->coversNativeControls = reason_to_hide_ > 0;
}

void ProfileFormView::handleInput(const TextField& field, InputPhase phase)
{
    // Submitting scrolls the form back to the top, while a field that merely ends its input leaves
    // the scroll position as it is.
    switch (phase) {
    case InputPhase::Began: makeRoomForKeyboard(field); break;
    case InputPhase::Editing: listeners_.onEdited(); break;
    case InputPhase::Submitted: endEditing(); break;
    case InputPhase::Ended: restoreEmail(); break;
    }
}

void ProfileFormView::makeRoomForKeyboard(const TextField& field)
{
    const LayoutFrame form = frames_.sub("form");
    const LayoutFrame country = frames_.sub("lb_country");
    // Measures how far the lower edge of the country field reaches below the top of the keyboard.
    // With y 50, country.y 400, country.h 40, a stage 600 high and a keyboard of 250, that is 470
    // - 350 = 120.
    double amount = y + country.y + country.h / 2 - (stage().size().h - form["keyboard_h"]);
    // The name field is lifted no further than its own distance from the form's y, the city field
    // takes the amount as it is, and the fields further down get an extra lift.
    if (&field == tf_name_.get())
        amount = std::min(amount, field.y - y);
    else if (&field != tf_city_.get())
        amount += form["login_lift"];
    // A negative amount means there is room already, so the form goes to its top. Otherwise 120
    // with a clearance of 10 scrolls to -130.
    scrollTo(amount < 0 ? 0 : -(amount + form["clearance"]), scrollTime);
}

// The server cannot drop an address, so an empty field would only mislead.
void ProfileFormView::restoreEmail()
{
    // A field holding nothing but spaces counts as empty too. A profile without an address leaves
    // the field blank.
    if (trim(tf_email_->text()).empty())
        tf_email_->setText(game_.store.valueForKey(keys::profil).email.value_or(""));
}

} // namespace kelvaro::account
