#include "features/lives/request_pickers.h"

#include "features/lives/popup_parts.h"
#include "features/lives/social_link.h"
#include "features/lives/social_requests.h"
#include "ui/game.h"

#include <algorithm>

namespace kelvaro::lives {
namespace {

constexpr const char* oneLifeIcon = "images/popup/invite_friends/plusoneheart.png";

} // namespace

AskingPicker::AskingPicker(Stage& stage, Game& game, RequestKind kind, PickerLook look,
                           PopupListener listener)
    : FriendPicker(stage, game, std::move(look), std::move(listener)), kind_(kind)
{
    const LayoutFrame frame = frames().sub("invit_back");
    auto& bar = card().add<Group>(frame.position());
    bar.add<Image>("images/popup/ask_for_lives/bg_bar.png", frame.at({}));
    selectedLayer_ = bar.add<Image>("images/popup/ask_for_lives/bar_selectedfriends.png", frame.at({}));
    sentLayer_ = bar.add<Image>("images/popup/ask_for_lives/bar_sending.png", frame.at({}));
    selectedLayer_->isVisible = sentLayer_->isVisible = false;
    bar.setMask("images/popup/ask_for_lives/progressbar_mask.png", frame.size());

    addGreenButton(card(), frames().sub("bt"), game.texts.string("INVITE_BUTTON"), [this] { send(); });
    loadFriends([this] { this->game.social.getAllFriends(scope(), listReceiver()); });
}

void AskingPicker::onSelectionChanged()
{
    showShare(*selectedLayer_, selection().selectedIds().size());
}

void AskingPicker::send()
{
    game.sounds.PlayClicButtonSound();
    nb_sent_ = 0;
    sendRequests(game, selection().selectedIds(), kind_, {.path = sentEvent()},
                 scope().guard([this](std::size_t recipients) { countRecipients(recipients); }));
}

void AskingPicker::countRecipients(std::size_t recipients)
{
    nb_sent_ += recipients;
    const bool isComplete = nb_sent_ == selection().selectedIds().size();
    updateBarInvitSent(isComplete ? 0 : nb_sent_);
    if (isComplete)
        refreshTableView();
}

void AskingPicker::updateBarInvitSent(std::size_t count)
{
    showShare(*sentLayer_, count);
}

void AskingPicker::showShare(Image& layer, std::size_t count) const
{
    layer.isVisible = count > 0;
    // A search may leave fewer friends on show than have been reached.
    const std::size_t whole = std::max({selection().editableFriends().size(), count, std::size_t{1}});
    layer.x = (static_cast<double>(count) / static_cast<double>(whole) - 1) * layer.width;
}

MOAskForLives::MOAskForLives(Stage& stage, Game& game, PopupListener listener)
    : AskingPicker(stage, game, RequestKind::askForLives,
                   {.MOName = "ask_for_lives",
                    .kind = "mo_ask_for_lives",
                    .title = game.texts.string("ASK_FOR_LIVES"),
                    .frames = popupFrames(game, "ask_for_lives"),
                    .rowIcon = oneLifeIcon,
                    .sentEvent = "virals:sent:lives"},
                   std::move(listener))
{
}

MOAskForHelp::MOAskForHelp(Stage& stage, Game& game, PopupListener listener)
    : AskingPicker(stage, game, RequestKind::askForHelp,
                   {.MOName = "ask_for_help",
                    .kind = "mo_ask_for_help",
                    .title = game.texts.string("ASK_FOR_HELP"),
                    .frames = popupFrames(game, "ask_for_help"),
                    .rowIcon = "images/popup/messages/icn_help_division.png",
                    .sentEvent = "virals:sent:help",
                    .unlinkedText = "DESCRIPTION_CONNECTION_FACEBOOK2"},
                   std::move(listener))
{
}

MOSendLives::MOSendLives(Stage& stage, Game& game, PopupListener listener)
    : FriendPicker(stage, game,
                   {.MOName = "send_lives",
                    .kind = "mo_send_lives",
                    .title = game.texts.string("SEND_LIVES"),
                    .frames = popupFrames(game, "invite_friends"),
                    .rowIcon = oneLifeIcon,
                    .sentEvent = "virals:sent:lives",
                    .emptyText = "SEND_LIVES_PICKER_EMPTY"},
                   std::move(listener))
{
    addGreenButton(card(), frames().sub("bt"), game.texts.string("SEND"), [this] { send(); });
    loadFriends([this] {
        this->game.social.getFriends(
            scope(),
            [this](const SocialFriends& friends) {
                updateTableViewWithFriends(sendableFriends(this->game, friends.list), friends.failed);
            },
            FBManager::Patience::WhileLoggingIn);
    });
}

void MOSendLives::send()
{
    game.sounds.PlayClicButtonSound();
    game.waitScreen.appear();
    const std::vector<SocialId> ids = selection().selectedIds();
    const auto onReply = [&game = game, ids, event = sentEvent(),
                          close = scope().guard([this] { hide("send_lives"); })](const ServerReply& reply) {
        game.waitScreen.disappear();
        if (reply.isError) {
            showStatusAlert(game, reply);
            return;
        }
        sendRequests(game, ids, RequestKind::sendLife, {.path = event});
        close();
    };
    game.server.sendNotification(game.lifetime, sendLifeNotification, ids, {}, onReply);
}

MOInviteFriends::MOInviteFriends(Stage& stage, Game& game, PopupListener listener)
    : FriendPicker(stage, game,
                   {.MOName = "invite_friends",
                    .kind = "mo_invite_friends",
                    .title = game.texts.string("ASK_FOR_LIVES"),
                    .frames = popupFrames(game, "invite_friends"),
                    .placeholder = PickerLook::Placeholder::Native,
                    .rowIcon = oneLifeIcon,
                    .sentEvent = "virals:sent:hearts",
                    .emptyText = "INVITE_PICKER_EMPTY"},
                   std::move(listener))
{
    addGreenButton(card(), frames().sub("bt"), game.texts.string("INVITE_BUTTON"),
                   [this] { inviteToPlay(); });
    loadFriends([this] { this->game.social.getInvitableFriends(scope(), listReceiver()); });
}

} // namespace kelvaro::lives
