/*
 * Builds the card of an invitation and carries out the player's answer. The shared base fills in
 * missing details of the friend and lays out the face, title and buttons; each popup then decides
 * in `choose` what accepting and refusing do. A challenge talks to the queue or the server itself,
 * while a rematch only calls back.
 */
#include "features/friends/invitation_popups.h"

#include "features/friends/challenge_queue.h"
#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

namespace kelvaro::friends {
namespace {

constexpr PopupStyle challengeStyle{
    .MOName = "challenge_received", .family = PopupStyle::Family::Slow, .tellsScreen = true};
constexpr PopupStyle rematchStyle{.MOName = "rematch_received",
                                  .family = PopupStyle::Family::Slow,
                                  .onTablet = PopupStyle::OnTablet::AsFramed,
                                  .tellsScreen = true};

// Gives the title a name and the avatar a description to work with when the invitation came
// without them.
Challenger withDefaults(Challenger player)
{
    if (player.username.empty())
        player.username = "DebugName";
    if (player.avatar.empty())
        player.avatar = "1;1,1;1,1;1,1;1,1;1,1;1,1;1,1;1,1;1,1;1,1;1,1;1,1";
    return player;
}

} // namespace

InvitationPopup::InvitationPopup(Stage& stage, Game& game, const PopupStyle& style, std::string_view titleKey,
                                 Challenger from)
    : ChoicePopup(stage, game, style, "challenge_received"), opponent_(withDefaults(std::move(from)))
{
    // From here on only `opponent_` may be used, because `from` has been moved out of.
    card().add<RoundAvatar>(
        game.avatars, getFrame("avatar"), opponent_.avatar,
        RoundAvatarOptions{.ring = "images/popup/friend_mode/popup_invite_avatar_frame.png"});
    card().add<Label>(game.texts.string(titleKey, {opponent_.username}), getFrame("title"),
                      LabelStyle{.color = palette::ink, .fit = Fit::Block});
    cancelButton = addButtons(game.texts.string("IGNORE_FRIEND_CHALLENGE"),
                              game.texts.string("ACCEPT_FRIEND_CHALLENGE"));
}

ChallengeReceived::ChallengeReceived(Stage& stage, Game& game, ChallengeId requestID, Challenger from)
    : InvitationPopup(stage, game, challengeStyle, "FRIEND_CHALLENGE_RECEIVED", std::move(from)),
      requestID_(std::move(requestID))
{
}

void ChallengeReceived::choose(Choice choice)
{
    if (choice == Choice::Accept) {
        const Challenger& from = opponent();
        // Passing the request as `answers` makes this an accept and not a new challenge. The popup
        // stays up until onAnswered, so its scope lasts while the order needs it.
        ChallengeQueue::of(game).challenge(scope(), {.opponent = {from.id, from.username, from.avatar},
                                                     .answers = requestID_,
                                                     .origin = "accept_request_btn",
                                                     .onAnswered = [this] { hide(2); }});
        return;
    }
    hide(1);
    game.analytics.designEvent("withfriends:decline_request_btn");
    game.waitScreen.appear();
    // The popup is already closing, so the reply hangs on the game's lifetime and the lambda holds
    // the overlay, not `this`. An error lowers the overlay just as a success does.
    game.server.cancelChallenge(game.lifetime, requestID_,
                                [&overlay = game.waitScreen](const ServerReply&) { overlay.disappear(); });
}

RematchReceived::RematchReceived(Stage& stage, Game& game, Challenger from, Callback rematch,
                                 Callback decline)
    : InvitationPopup(stage, game, rematchStyle, "ASKED_REMATCH", std::move(from)),
      rematch_(std::move(rematch)), decline_(std::move(decline))
{
}

void RematchReceived::choose(Choice choice)
{
    (choice == Choice::Accept ? rematch_ : decline_)();
    // Closing comes last, after the chosen action has run.
    hide();
}

} // namespace kelvaro::friends
