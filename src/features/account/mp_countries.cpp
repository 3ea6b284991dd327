/*
 * Lets the player search a list of countries and check one row. Typing refills rowsID_, from which
 * the table draws its rows, while the choice lives apart in check_, so a search that hides the
 * checked country does not lose it. A visit starts from the country in the stored profile. Going
 * back passes the checked code on as a scene parameter and leaves the stored profile as it was.
 */
#include "features/account/mp_countries.h"

#include "engine/display/native_controls.h"
#include "engine/widgets/table_view.h"
#include "features/account/controls.h"
#include "rules/text.h"
#include "services/keys.h"
#include "ui/kit/flags.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/params/country_choice_params.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::account {

CountryScreen::CountryScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::mp_countries, Placement::BesideMenu), countries_(game.places.CountryTrad())
{
    addBackground(backdrops::other);
    addSearchField();
    add<Label>(text("COUNTRIES"), getFrame("lb_indic"),
               LabelStyle{.color = palette::quiet, .align = TextAlign::Left});

    const LayoutFrame frame = getFrame("list");
    list_ = add<TableView>(
        frame, [this](Group& row, std::size_t index) { fillRow(row, index); },
        ScrollOptions{.marginBefore = frame["top_strip"], .marginAfter = frame["end_strip"]});
    list_->onRowTap = [this](std::size_t index) {
        check_ = rowsID_[index].code;
        // The check mark is drawn by fillRow, so the rows have to be built again before it can
        // move to the tapped one.
        list_->reload();
        this->stage().native().closeKeyboard();
    };
    addTopBar(text("COUNTRIES")).addBackButton([this] { handleBack(); });
}

void CountryScreen::addSearchField()
{
    const LayoutFrame frame = getFrame("lb_search");
    add<Image>("images/profile/textfield.png", frame);
    tf_search_ = add<TextField>(frame.sub("field"), InputOptions{.placeholder = "Search...",
                                                                 .fontSize = game.deviceClass.TF_FONT_SIZE,
                                                                 .color = palette::ink});
    tf_search_->onInput = [this](InputPhase phase) {
        if (phase == InputPhase::Editing)
            showMatches();
        else if (phase == InputPhase::Submitted)
            stage().native().closeKeyboard();
    };
}

void CountryScreen::willShow()
{
    // A stored "fr" becomes "FR" here, because fillRow compares the codes exactly, case included.
    check_ = upperAscii(game.store.valueForKey(keys::profil).country);
    tf_search_->setText("");
    showMatches();
}

void CountryScreen::didShow()
{
    placeOpenOnTablet();
}

void CountryScreen::willHide()
{
    stage().native().closeKeyboard();
}

void CountryScreen::showMatches()
{
    // The rows must be replaced before the table learns their number: fillRow indexes rowsID_ with
    // whatever index the table asks for.
    rowsID_ = countries_.matching(tf_search_->text());
    list_->setRows(rowsID_.size(), getFrame("list")["rowH"]);
}

void CountryScreen::fillRow(Group& row, std::size_t index)
{
    const CountryList::Country& country = rowsID_[index];
    addCardPiece(row, game.layout, index, rowsID_.size());
    row.add<Image>(flagOf(game, country.code), getFrame("list_flags"));
    row.add<Label>(capitalised(country.name), getFrame("list_names"),
                   LabelStyle{.color = palette::ink, .align = TextAlign::Left, .fit = Fit::Block});
    if (country.code == check_)
        row.add<Image>("images/countries/check.png", getFrame("list_check"));
}

void CountryScreen::handleBack()
{
    // A second tap during the transition is ignored. With nothing checked the ID is empty, and the
    // profile editor then leaves its country alone.
    if (!isTransiting())
        game.screens.gotoScene(screens::mp_profile, game.screens.back(), {.ID = check_});
}

} // namespace kelvaro::account
