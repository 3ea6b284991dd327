/*
 * Takes a typed name and either sends it to the server or settles the matter at once. Both ways
 * end in the server object's friendAdded path: a name not worth sending is reported there as a
 * reply in which nobody was added. The popup closes before the outcome is known, so it shows no
 * result itself.
 */
#include "features/friends/add_specific_friend.h"

#include "engine/display/native_controls.h"
#include "rules/forms.h"
#include "ui/game.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

namespace kelvaro::friends {
namespace {

constexpr Color typedText = Color::grey(0.4);

// Looks like a successful answer with an empty body, so listeners need no separate case for a name
// that was never sent.
Reply<FriendsReply> nobodyAdded()
{
    return {{.status = 200, .isError = false}, {}};
}

} // namespace

// field_ is a reference and has to be bound here. addField can already use the card and the
// frames, since the ChoicePopup base is complete by then.
AddSpecificFriend::AddSpecificFriend(Stage& stage, Game& game)
    : ChoicePopup(stage, game, {.family = PopupStyle::Family::Slow}, "add_specific_friend"),
      field_(addField())
{
    const LayoutFrame title = getFrame("title");
    card().add<Label>(game.texts.string("WRITE_FRIEND_NAME_TITLE"), Box{title.x, title.y, title["lb_w"]},
                      LabelStyle{.size = title.font, .color = palette::ink});
    addButtons(game.texts.string("CANCEL"), game.texts.string("SEND"));

    // The cross hides with 0 and does not pass through choose, which hides with 1 for a refusal
    // and 2 for an acceptance.
    auto& cross = card().add<Button>(getFrame("close"), [this] { hide(0); });
    cross.setPictures("images/game_end_premium/close_cross.png");
    cross.id = "bt_close";
}

TextField& AddSpecificFriend::addField()
{
    const LayoutFrame back = getFrame("tf_back");
    card().add<Image>("images/popup/friend_mode/field.png", back);
    const double margin = back["margin"];
    // Leaves a margin on both sides but only one in height: a 300 by 50 back with margin 10 holds
    // a 280 by 40 field.
    auto& field = card().add<TextField>(Box{back.x, back.y, back.w - 2 * margin, back.h - margin},
                                        InputOptions{.kind = InputOptions::Kind::Email,
                                                     .placeholder = game.texts.string("SEARCH"),
                                                     .fontSize = back.font,
                                                     .color = typedText});
    // Submitting from the keyboard only closes it; the name is sent by the accept button, through
    // choose.
    field.onInput = [this](InputPhase phase) {
        if (phase == InputPhase::Submitted || phase == InputPhase::Ended)
            stage().native().closeKeyboard();
    };
    return field;
}

void AddSpecificFriend::choose(Choice choice)
{
    stage().native().closeKeyboard();
    hide(choice == Choice::Accept ? 2 : 1);
    if (choice == Choice::Refuse)
        return;

    const std::string currentName = field_.text();
    // An empty name, one that checkNameCharacters objects to, or the player's own name costs no
    // request and brings up no wait screen.
    if (currentName.empty() || checkNameCharacters(currentName) ||
        currentName == game.store.valueForKey(keys::profil).username) {
        game.server.friendAdded(FriendSource::regular, nobodyAdded());
        return;
    }
    game.waitScreen.appear();
    game.analytics.designEvent("withfriends:add_friend");
    game.server.addFriend(FriendSource::regular, {currentName});
}

void AddSpecificFriend::onHide(const HideReason& /*reason*/)
{
    // Only the visibility changes, so choose can still read the text after calling hide.
    field_.isVisible = false;
}

} // namespace kelvaro::friends
