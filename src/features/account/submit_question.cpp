/*
 * Lists the categories in a table and passes the chosen one, as translated text, to the writing
 * screen. The table's row number is the key for everything: it picks the text, the card piece and
 * the tick. A tap sets the ticked row and each new showing clears it, both followed by a reload,
 * because fillRow reads that state only when rows are filled.
 */
#include "features/account/submit_question.h"

#include "engine/widgets/table_view.h"
#include "features/account/controls.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/params/write_question_params.h"
#include "ui/screen/top_bar.h"

#include <array>

namespace kelvaro::account {
namespace {

// The order is the order on screen. Entry 0 must stay the heading, since fillRow and choose treat
// index 0 apart.
constexpr std::array rowKeys{"SELECT_A_CATEGORY",          "SUBMIT_QUESTION_CATEGORY_1",
                             "SUBMIT_QUESTION_CATEGORY_2", "SUBMIT_QUESTION_CATEGORY_3",
                             "SUBMIT_QUESTION_CATEGORY_4", "SUBMIT_QUESTION_CATEGORY_5",
                             "SUBMIT_QUESTION_CATEGORY_6", "SUBMIT_QUESTION_CATEGORY_7"};

} // namespace

QuestionCategoryScreen::QuestionCategoryScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::submit_question, Placement::BesideMenu)
{
    addBackground(backdrops::other);
    list_ = add<TableView>(getFrame("list"), [this](Group& row, std::size_t index) { fillRow(row, index); });
    list_->onRowTap = [this](std::size_t index) { choose(index); };
    list_->setRows(rowKeys.size(), game.layout.getFrame("list_middle", "tableView")["rowH"]);

    TopBar& bar = addTopBar(text("SUBMIT_QUESTION"));
    // On an iPad the bar has no back button.
    if (!game.deviceClass.IS_IPAD)
        bar.addBackButton([this] { handleBack(); });
}

void QuestionCategoryScreen::fillRow(Group& row, std::size_t index)
{
    const bool isHeading = index == 0;
    // The card covers the categories but not the heading, so its pieces count from 0: row 1 is
    // piece 0 of 7, and row 7 is piece 6.
    if (!isHeading)
        addCardPiece(row, game.layout, index - 1, rowKeys.size() - 1);
    const LayoutFrame label = getFrame("lb_submit_question");
    row.add<Label>(text(rowKeys[index]), label.at({label.x, row.height / 2}),
                   LabelStyle{.color = isHeading ? palette::white : palette::ink, .align = TextAlign::Left});
    // An empty optional equals no index, so no row is ticked until one is tapped.
    if (index == previousRowTapped_)
        row.add<Image>("images/countries/check.png", game.layout.getFrame("check", "tableView"));
}

void QuestionCategoryScreen::choose(std::size_t index)
{
    if (index == 0)
        return;
    // Set before the reload, so that the tick is drawn on the new row before the screen changes.
    previousRowTapped_ = index;
    list_->reload();
    game.screens.gotoScene(screens::write_question, game.screens.forward(),
                           {.category = text(rowKeys[index])});
}

void QuestionCategoryScreen::willShow()
{
    // A player coming back from the writing screen does not see this one slide in again.
    if (!game.screens.isPrevious(screens::write_question))
        slideIn();
    previousRowTapped_.reset();
    list_->reload();
}

void QuestionCategoryScreen::didShow()
{
    placeOpenOnTablet();
    game.screens.removeHidden();
}

void QuestionCategoryScreen::handleBack()
{
    game.screens.gotoScene(screens::ma_account, game.screens.back());
}

} // namespace kelvaro::account
