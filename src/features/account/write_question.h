// The screen on which a player writes a suggested question and hands it to the mail dialog.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro {
class Button;
class TextField;
} // namespace kelvaro

namespace kelvaro::account {

class WriteQuestionScreen : public Screen {
public:
    WriteQuestionScreen(Stage& stage, Game& game);

    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void addCategoryLine();
    void addTextBox();
    void send();

    const std::string category_;
    Ref<Button> bt_send_;
    Ref<TextField> textBox_;
};

} // namespace kelvaro::account
