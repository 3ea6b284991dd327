/*
 * Gathers three lists, one from the store and two from replies, into a single table of messages.
 * When both replies are in, the lists are trimmed, sorted and turned into row descriptions, and
 * the table calls back to have each row's widgets built from its description. A row's button takes
 * its entry out, rebuilds the rows and then sends the answer. The button for all sends the three
 * lists together and hides the popup when the last reply has come.
 */
#include "features/lives/inbox.h"

#include "engine/widgets/table_view.h"
#include "features/lives/link_popups.h"
#include "features/lives/popup_parts.h"
#include "features/lives/social_requests.h"
#include "rules/text.h"
#include "ui/game.h"
#include "ui/kit/palette.h"
#include "ui/session.h"

#include <algorithm>

namespace kelvaro::lives {
namespace {

/// The name stands on a line of its own, so the sentence under it goes without.
std::string withoutName(const std::string& sentence)
{
    // Each "%s" with a space after it goes, so "%s is stuck at %s" becomes "is stuck at %s". A
    // placeholder that is to be filled later must not have a space behind it.
    return replaceAll(sentence, "%s ", "");
}

} // namespace

void openMessages(Game& game)
{
    if (game.store.valueForKey(keys::profil).facebookId)
        game.popups.open<MOAcceptMessages>();
    else
        game.popups.open<MOConnectFacebook>();
}

MOAcceptMessages::MOAcceptMessages(Stage& stage, Game& game, PopupListener listener)
    : Popup(stage, game, {.MOName = "accept_messages", .kind = "mo_messages", .dimClosesKeyboard = true},
            std::move(listener)),
      frames_(popupFrames(game, "messages"))
{
    const LayoutFrame cardFrames = popupFrames(game, "invite_friends");
    addCardLook(cardFrames, "close");
    card().add<Label>(game.texts.string("MESSAGE_POPUP_TITLE"), cardFrames.sub("title"));
    addListBackground(card(), frames_.sub("bg_list"));
    // The table knows a row only by its index, so rows_ and the heights passed to setRows() must
    // have the same length and order.
    tb_ = card().add<TableView>(frames_.sub("tableview"),
                                [this](Group& row, std::size_t index) { fillRow(row, rows_[index]); });
    addGreenButton(card(), frames_.sub("accept_all_btn"), game.texts.string("MESSAGE_ACCEPT_ALL_BTN"),
                   [this] { acceptAll(); });
    // Started before load(), because the last list to arrive stops it.
    startSpinner();
    load();
}

void MOAcceptMessages::load()
{
    // These come from the store at once, so awaitedLists_ does not count them.
    for (const auto& entry : game.store.valueForKey(keys::friends)) {
        if (entry.second.isBlocked)
            invitations_.ASK_HELP.push_back(entry.second);
    }
    // A failed request has an empty list, and the other two still show.
    game.server.getNotifications(scope(), [this](const Reply<NotificationsReply>& reply) {
        invitations_.SEND_LIFE = reply.body.data;
        handleListArrived();
    });
    // Signed in by password, a linked player may have no social session, and none is on its way.
    game.social.getFriends(
        scope(),
        [this](const SocialFriends& friends) {
            invitations_.SENDABLE = sendableFriends(game, friends.list);
            handleListArrived();
        },
        FBManager::Patience::WhileLoggingIn);
}

void MOAcceptMessages::handleListArrived()
{
    // The count starts at 2: the first reply makes it 1 and leaves, the second makes it 0 and goes
    // on. The replies may come in either order, and the trimming below needs both lists.
    if (--awaitedLists_ > 0)
        return;
    // Accepting a life sends one back, so its sender needs no second row.
    for (const LifeNotification& life : invitations_.SEND_LIFE)
        std::erase_if(invitations_.SENDABLE,
                      [&](const SocialFriend& person) { return person.id == life.facebookId; });
    // Rows refer to entries by position, so the lists get their final order before insertRows()
    // runs.
    std::ranges::sort(invitations_.SEND_LIFE, {}, &LifeNotification::senderName);
    std::ranges::sort(invitations_.SENDABLE, {}, &SocialFriend::name);
    std::ranges::sort(invitations_.ASK_HELP, {}, &FriendRecord::username);
    stopSpinner();
    insertRows();
}

// Builds rows_ and the heights side by side from what the lists hold now, so it has to run again
// after each removal. Two received lives, one friend to send to and nobody asking for help give
// five rows: a subtitle, two entries, one entry and the closing spacer.
void MOAcceptMessages::insertRows()
{
    const LayoutFrame table = frames_.sub("tableview");
    std::vector<double> heights;
    rows_.clear();
    const auto append = [&](RowType type, std::string_view height, std::size_t count = 1) {
        for (std::size_t position = 0; position < count; ++position) {
            rows_.push_back({type, position});
            heights.push_back(table[height]);
        }
    };
    if (!invitations_.SEND_LIFE.empty() || !invitations_.SENDABLE.empty()) {
        append(RowType::subtitle_lives, "subitle_row_h");
        append(RowType::SEND_LIFE, "classic_row_h", invitations_.SEND_LIFE.size());
        append(RowType::SENDABLE, "classic_row_h", invitations_.SENDABLE.size());
    }
    if (!invitations_.ASK_HELP.empty()) {
        // The gap parts the two sections, so it is left out when the help section comes first. The
        // count is worked out before append() adds anything.
        append(RowType::spacer, "empty_row_h", rows_.empty() ? 0 : 1);
        append(RowType::subtitle_help, "subitle_row_h");
        append(RowType::ASK_HELP, "classic_row_h", invitations_.ASK_HELP.size());
    }
    // Added whatever the lists hold, so even an empty inbox has one row.
    append(RowType::spacer, "last_row_h");

    // Somebody working down a long list keeps their place in it.
    const double offset = tb_->offset();
    // The old offset is read before the rows change. The new list may be too short for it, so
    // restNear() turns it into the place to scroll to.
    tb_->setRows(heights);
    tb_->scrollTo(tb_->restNear(offset), 0ms);
}

// The member pointer picks the list, so one body serves all three kinds of entry. A position fits
// only the rows it was made for: when entry 0 is taken out, entry 1 becomes entry 0, and the rows
// have to be made anew.
template <class Item>
Callback MOAcceptMessages::answerOne(std::vector<Item> Messages::*list, std::size_t position)
{
    return [this, list, position] {
        game.sounds.PlayClicButtonSound();
        std::vector<Item>& items = invitations_.*list;
        // The entry is copied before the erase, which ends its place in the list. The other two
        // lists of this value stay empty, and answerMessage() goes by that to tell what it was
        // given.
        Messages one;
        one.*list = {items[position]};
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
        // The row goes without waiting for a reply, and a failed request does not bring it back.
        insertRows();
        answerMessage(game, one);
    };
}

// The position counts within the entry's own list, not within the table. With two received lives,
// table row 3 is SENDABLE entry 0, after the subtitle and rows 1 and 2.
void MOAcceptMessages::fillRow(Group& row, const Row& what)
{
    const Localizable& texts = game.texts;
    const LayoutFrame cell = frames_.sub("row");
    switch (what.row_type) {
    case RowType::subtitle_lives:
        addHeading(row, "images/popup/messages/icn_lives_heart.png", "icon_live",
                   texts.string("MESSAGE_POPUP_LIFE_SUBTITLE"));
        break;
    case RowType::subtitle_help:
        addHeading(row, "images/popup/messages/icn_help_division.png", "icon_help",
                   texts.string("MESSAGE_POPUP_HELP_SUBTITLE"));
        break;
    case RowType::SEND_LIFE: {
        const LifeNotification& life = invitations_.SEND_LIFE[what.position];
        addEntry(row, {socialPicture(game, cell, life.facebookId), life.senderName(),
                       withoutName(texts.string("MESSAGE_RECEIVED_LIFE")),
                       texts.string("MESSAGE_ACCEPT_SEND"), answerOne(&Messages::SEND_LIFE, what.position)});
        break;
    }
    case RowType::SENDABLE: {
        const SocialFriend& person = invitations_.SENDABLE[what.position];
        // The empty text makes addEntry() leave out the second line, so the name stands alone.
        addEntry(row, {socialPicture(game, cell, person.id), person.name, "", texts.string("SEND"),
                       answerOne(&Messages::SENDABLE, what.position)});
        break;
    }
    case RowType::ASK_HELP: {
        const FriendRecord& person = invitations_.ASK_HELP[what.position];
        // The name's placeholder has to go before the filling, or the division would land in it.
        addEntry(row, {person.avatar, person.username,
                       fillPlaceholders(withoutName(texts.string("MESSAGE_NEEDS_HELP")),
                                        {person.statistics.division}),
                       texts.string("MESSAGE_ACCEPT_BTN"), answerOne(&Messages::ASK_HELP, what.position)});
        break;
    }
    case RowType::spacer: break;
    }
}

void MOAcceptMessages::addHeading(Group& row, const File& icon, std::string_view iconFrame,
                                  const std::string& text)
{
    const LayoutFrame cell = frames_.sub("row");
    auto& content = row.add<Group>(Point{row.width / 2, row.height / 2});
    content.add<Image>(icon, cell.sub(iconFrame));
    content.add<Label>(text, cell.sub("subtitle"), LabelStyle{.align = TextAlign::Left});
}

void MOAcceptMessages::addEntry(Group& row, const Entry& entry)
{
    const LayoutFrame cell = frames_.sub("row");
    Group& content = addPersonCell(game, row, cell, entry.picture);

    // The name is anchored at its bottom and the text at its top, so the two grow away from each
    // other.
    auto& words = content.add<Group>();
    words.add<Label>(entry.name, cell.sub("name"), LabelStyle{.align = TextAlign::Left, .fit = Fit::Ellipsis})
        .anchor = {0, 1};
    if (!entry.text.empty())
        words
            .add<Label>(entry.text, cell.sub("text"),
                        LabelStyle{.color = palette::quiet, .align = TextAlign::Left, .fit = Fit::Block})
            .anchor = anchors::topLeft;
    // Centres name and text as one block, or the name alone, so it has to follow the adding of
    // both. Bounds from -30 to 50 have their centre at 10, and y becomes -10.
    words.y = -words.localBounds().centre().y;

    const LayoutFrame frame = cell.sub("button");
    auto& button = content.add<Button>(frame, entry.onAction);
    button.setPictures("images/popup/messages/btn_accept.png",
                       File("images/popup/messages/btn_accept_hover.png"));
    auto& label = button.add<Label>(entry.action, frame.sub("label"), LabelStyle{.fit = Fit::Block});
    // The label belongs to the button, so the reference lasts as long as this handler is needed.
    // The resting height is copied now, and a press mirrors it: a label resting at -4 goes to 4
    // and back.
    button.onPressed = [&label, rest = label.y](bool pressed) { label.y = pressed ? -rest : rest; };
}

void MOAcceptMessages::acceptAll()
{
    // Until both replies are in, the lists are incomplete, and the button does nothing.
    if (awaitedLists_ > 0)
        return;
    game.sounds.PlayClicButtonSound();
    answerAllMessages(game, invitations_, scope().guard([this] { hide("accept_all"); }));
}

// The request is tied to the game's lifetime and not to the popup's scope, since the popup is on
// its way out when it starts.
void MOAcceptMessages::onHide(const HideReason& /*reason*/)
{
    // The reply brings the side menu's badge up to date.
    if (hasSessionToken(game))
        game.server.getNotifications(game.lifetime);
}

} // namespace kelvaro::lives
