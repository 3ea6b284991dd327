/*
 * Builds the cards that offer to link a social account, and starts the linking from their button.
 * The two public popups supply only texts and a picture, and the shared constructor lays out the
 * card. Its button goes through linkFromPopup(), which hides the popup on success and then
 * schedules the caller's next step on the game's lifetime.
 */
#include "features/lives/link_popups.h"

#include "features/lives/popup_parts.h"
#include "features/lives/social_link.h"
#include "ui/game.h"

namespace kelvaro::lives {
namespace {

constexpr int closed = 0;
constexpr int linked = 1;
// Counted from the call that hides the popup, to give it time to leave.
constexpr Millis nextStepDelay = 400ms;

} // namespace

void linkFromPopup(Game& game, Popup& popup, Callback next, std::string_view source)
{
    // Linking can end after the popup has gone, so it is held through a Ref that is tested first.
    // A plain reference would dangle.
    const auto onLinked = [&game, popup = Ref(popup), next = std::move(next)] {
        if (popup)
            popup->hide(linked);
        if (next)
            game.lifetime.after(nextStepDelay, next);
    };
    linkSocialAccount(game, game.lifetime, {.onLinked = onLinked, .source = source});
}

// The button keeps `source` as a view, so the text behind it must outlive the popup. Each press
// passes on a copy of `callback`, so a second try still has its next step.
LinkPopup::LinkPopup(Stage& stage, Game& game, const Wording& wording, Callback callback,
                     std::string_view source)
    : Popup(stage, game, {.onTablet = PopupStyle::OnTablet::BesideMenuUnlessSearching})
{
    const LayoutFrame frames = popupFrames(game, "connect_facebook");
    addCardLook(frames, closed);
    addSun(frames.sub("sun"));
    card().add<Image>(wording.illustration, frames.sub(wording.illustrationFrame));
    card().add<Label>(wording.title, frames.sub("title"));
    card().add<Label>(wording.description, frames.sub("description"), LabelStyle{.fit = Fit::Block});
    addConnectButton(game, card(), frames.sub("grp_bt").y,
                     [this, &game, callback = std::move(callback), source] {
                         linkFromPopup(game, *this, callback, source);
                     });
}

MOConnectFacebook::MOConnectFacebook(Stage& stage, Game& game, Callback callback, std::string_view source)
    : LinkPopup(stage, game,
                {game.texts.string("ASK_FOR_LIVES"), game.texts.string("DESCRIPTION_CONNECTION_FACEBOOK"),
                 "images/popup/invite_friends/connecttofb_hearts.png", "hearts"},
                std::move(callback), source)
{
}

MOConnectFacebook2::MOConnectFacebook2(Stage& stage, Game& game, Callback callback, std::string_view source)
    : LinkPopup(stage, game,
                {game.texts.string("ASK_FOR_HELP"), game.texts.string("DESCRIPTION_CONNECTION_FACEBOOK2"),
                 "images/popup/friend_mode/illu_friends.png", "friends"},
                std::move(callback), source)
{
}

} // namespace kelvaro::lives
