/*
 * Takes a category from the screen's parameters, lets the player type, and opens the mail dialog
 * with the result. The send button follows the length of the text, and each showing starts with an
 * empty box and that button hidden. The keyboard opens once the screen has arrived and closes when
 * it is about to hide. Sending neither clears the text nor leaves the screen.
 */
#include "features/account/write_question.h"

#include "engine/display/native_controls.h"
#include "features/account/controls.h"
#include "ui/kit/buttons.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/params/write_question_params.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::account {
namespace {

// Compared with the size of the raw text, untrimmed: "Why?" has 4 and keeps the button hidden,
// while "Why ?" has 5 and shows it.
constexpr std::size_t shortestQuestion = 5;

} // namespace

WriteQuestionScreen::WriteQuestionScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::write_question, Placement::BesideMenu),
      category_(params(screens::write_question).category)
{
    addBackground(backdrops::other);
    addCategoryLine();
    addTextBox();
    TopBar& bar = addTopBar(text("WRITE_QUESTION"));
    addTextButton(bar, getFrame("bt_cancel"), text("CANCEL"), [this] { handleBack(); }).isVisible =
        game.deviceClass.isiOS;
    bt_send_ = addBarButton(bar, getFrame("bt_send"), text("SEND"), [this] { send(); });
}

void WriteQuestionScreen::addCategoryLine()
{
    auto& line = add<Group>(getFrame("grp_cat").position());
    line.add<Image>("images/question/category.png", getFrame("img_bg_cat"));
    const LayoutFrame frame = getFrame("lb_cat");
    const auto& name =
        line.add<Label>(category_, frame, LabelStyle{.color = palette::ink, .align = TextAlign::Left});
    const LayoutFrame check = game.layout.getFrame("check", "tableView");
    // The tick follows the text, so the label has to exist first to be measured. With a right edge
    // at 120 and a gap of 10, the tick's left edge is at 130.
    line.add<Image>("images/countries/check.png", check.at({name.bounds().right + frame["gap"], 0})).anchor =
        anchors::left;
}

void WriteQuestionScreen::addTextBox()
{
    auto& card = add<Group>(getFrame("grp_text_box").position());
    sliceImage::newImage(card, "images/help/bg_txt.png", getFrame("bg_text_box"));
    const LayoutFrame frame = getFrame("text_box");
    textBox_ = card.add<TextField>(frame, InputOptions{.kind = InputOptions::Kind::MultiLine,
                                                       .fontSize = frame.font,
                                                       .color = Color::rgb(100, 100, 100)});
    textBox_->id = "textBox";
    // The constructor creates `bt_send_` only after this text box. The handler looks it up when
    // input arrives, so nothing may trigger editing before the constructor has finished.
    textBox_->onInput = [this](InputPhase phase) {
        if (phase == InputPhase::Editing)
            bt_send_->isVisible = textBox_->text().size() >= shortestQuestion;
        else if (phase == InputPhase::Submitted)
            stage().native().closeKeyboard();
    };
}

void WriteQuestionScreen::willShow()
{
    slideInIfAsked();
    textBox_->setText("");
    // Hidden directly, so that the empty box and the button agree without waiting for an editing
    // event.
    bt_send_->isVisible = false;
}

void WriteQuestionScreen::didShow()
{
    placeOpenOnTablet();
    textBox_->focus();
}

void WriteQuestionScreen::willHide()
{
    stage().native().closeKeyboard();
}

void WriteQuestionScreen::send()
{
    game.sounds.PlayClicButtonSound();
    stage().native().showMailDialog({.to = game.settings.suggestionsMail,
                                     .subject = "Question - " + category_,
                                     .body = textBox_->text()});
}

void WriteQuestionScreen::handleBack()
{
    game.screens.gotoScene(screens::submit_question, game.screens.back());
}

} // namespace kelvaro::account
