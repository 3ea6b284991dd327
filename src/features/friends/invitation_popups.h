// The popups by which a friend asks for a duel or for a rematch.
#pragma once

#include "features/friends/choice_popup.h"
#include "rules/events.h"

namespace kelvaro::friends {

/// The card that both share: the friend's face, a title that names them, and the two answers.
class InvitationPopup : public ChoicePopup {
protected:
    InvitationPopup(Stage& stage, Game& game, const PopupStyle& style, std::string_view titleKey,
                    Challenger from);

    const Challenger& opponent() const { return opponent_; }

private:
    Challenger opponent_;
};

/// It carries the answer to the server itself, and waits for the player without a time limit.
class ChallengeReceived final : public InvitationPopup {
public:
    ChallengeReceived(Stage& stage, Game& game, ChallengeId requestID, Challenger from);

    const ChallengeId& request() const { return requestID_; }

private:
    void choose(Choice choice) override;

    ChallengeId requestID_;
};

/// It runs exactly one of the two actions and closes. Pass them through a scope's guard.
class RematchReceived final : public InvitationPopup {
public:
    RematchReceived(Stage& stage, Game& game, Challenger from, Callback rematch, Callback decline);

private:
    void choose(Choice choice) override;

    Callback rematch_;
    Callback decline_;
};

} // namespace kelvaro::friends
