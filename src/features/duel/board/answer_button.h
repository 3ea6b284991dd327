// One of a question's four answers: a name or a flag that can turn green or red and carry the players' pins.
#pragma once

#include "engine/widgets/button.h"
#include "features/duel/player.h"
#include "rules/duel.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::duel {

class AnswerButton : public Button {
public:
    /// Empty, at that position from 1 (top left) to 4 (bottom right) around its parent's origin.
    AnswerButton(Stage& stage, Game& game, int position);

    /// Both replace the answer, its colour and the pins.
    void showName(int key, const std::string& name, double fontSize);
    void showFlag(int key, const std::string& country);

    /// The largest font size at which that name fits.
    double sizeToFit(const std::string& name) const;

    /// The key of the answer on show.
    int key() const { return key_; }
    bool isGood() const { return key_ == rightAnswer; }

    /// Turns the answer green if it is the right one, and red if not.
    void setColorToButton();
    /// Marks it as that player's choice.
    void addPin(Player player);

private:
    void reset(int key);
    Size nameRoom() const;

    Game& game_;
    double largestFont_ = 0;
    int key_ = noAnswer;
    Group& content_;
    Ref<Text> name_;
    Ref<Image> customStroke_;
    PerPlayer<Ref<Image>> pins_;
};

} // namespace kelvaro::duel
