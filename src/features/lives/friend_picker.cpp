/*
 * Runs the searchable list of friends that the pickers share. A derived picker starts a request
 * through loadFriends(); its reply reaches updateTableViewWithFriends(), which replaces selection_
 * and rebuilds the rows. selection_ alone holds who is ticked: taps and searches change it first,
 * and the checkboxes and the count are then redrawn from it. Row indexes point into
 * selection_.editableFriends(), so the rows must be inserted anew whenever that list changes.
 */
#include "features/lives/friend_picker.h"

#include "engine/display/native_controls.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/table_view.h"
#include "features/lives/popup_parts.h"
#include "features/lives/social_link.h"
#include "features/lives/social_requests.h"
#include "ui/game.h"
#include "ui/kit/palette.h"

namespace kelvaro::lives {
namespace {

constexpr const char* checkboxSheet = "images/popup/invite_friends/checkbox.png";

} // namespace

// The base reads look before it is moved into look_, as bases are built first; frames() works only
// from then on. The spinner runs until the first list arrives.
FriendPicker::FriendPicker(Stage& stage, Game& game, PickerLook look, PopupListener listener)
    : Popup(stage, game, {.MOName = look.MOName, .kind = look.kind, .dimClosesKeyboard = true},
            std::move(listener)),
      look_(std::move(look))
{
    addCardLook(frames(), "close");
    card().add<Label>(look_.title, frames().sub("title"));
    addSearchField();
    addListBackground(card(), frames().sub("bg_list"));
    tb_ = card().add<TableView>(frames().sub("tableView"),
                                [this](Group& row, std::size_t index) { fillRow(row, index); });
    tb_->onRowTap = [this](std::size_t index) { toggle(index); };
    addSelectAll();
    num_ = card().add<Label>("", frames().sub("num_selected"), LabelStyle{.align = TextAlign::Right});
    startSpinner();
}

void FriendPicker::addSearchField()
{
    const bool isNative = look_.placeholder == PickerLook::Placeholder::Native;
    const LayoutFrame frame = frames().sub("textField");
    const std::string hint = game.texts.string("SEARCH");

    card().add<Image>(isNative ? "images/popup/invite_friends/search_field.png"
                               : "images/popup/ask_for_lives/search_textfield.png",
                      frames().sub("search_bg"));
    // Exists in both styles, with no text in the native one, so that the other methods can show
    // and hide it without asking. It starts at the field's left edge: x 300 and w 200 put it at
    // 200.
    placeholder_ =
        card().add<Label>(isNative ? "" : hint, frame.at({frame.x - frame.w / 2, frame.y}),
                          LabelStyle{.color = palette::ink.withAlpha(0.5), .align = TextAlign::Left});
    searchField_ = card().add<TextField>(
        frame, InputOptions{.placeholder = isNative ? hint : "", .fontSize = frame.font});
    searchField_->id = "searchField";
    searchField_->onInput = [this](InputPhase phase) { handleInput(phase); };
}

void FriendPicker::addSelectAll()
{
    // Shared by the text and the box, and ignores the box's own value, since selection_ decides.
    const auto toggleAll = [this] {
        selection_.toggleAll();
        updateCheckboxes();
    };
    const LayoutFrame label = frames().sub("lb_select_all");
    // The button is centred over text that starts at label.x: with x 100 and w 80 it sits at 140,
    // and its label at -40 inside it starts at 100 again.
    card()
        .add<Button>(label.at({label.x + label.w / 2, label.y}), toggleAll)
        .add<Label>(game.texts.string("SELECT_ALL"), label.at({-label.w / 2, 0}),
                    LabelStyle{.align = TextAlign::Left});
    cb_select_all_ = card().add<CheckBox>(checkboxSheet, frames().sub("sw_select_all"),
                                          [toggleAll](bool) { toggleAll(); });
    cb_select_all_->id = "sw_select_all";
}

void FriendPicker::handleInput(InputPhase phase)
{
    // onHide() removes the field, so it can be gone by the time an input event is handled.
    if (!searchField_)
        return;
    const bool isDone = phase == InputPhase::Submitted || phase == InputPhase::Ended;
    placeholder_->isVisible = isDone && searchField_->text().empty();
    if (isDone) {
        stage().native().closeKeyboard();
    } else if (phase == InputPhase::Editing && hasFriends_) {
        selection_.search(searchField_->text());
        insertRows();
    }
}

void FriendPicker::loadFriends(Callback request)
{
    // Kept so that the connect button of the empty list can make it again.
    request_ = std::move(request);
    request_();
}

std::function<void(const SocialFriends&)> FriendPicker::listReceiver()
{
    // Holds this picker, so the request must not call it once the picker is gone.
    return [this](const SocialFriends& friends) { updateTableViewWithFriends(friends.list, friends.failed); };
}

void FriendPicker::updateTableViewWithFriends(std::vector<SocialFriend> friends, bool failed)
{
    stopSpinner();
    // Set even for an empty or failed list: it means that a reply has come. It must precede
    // insertRows(), or the count would not be written.
    hasFriends_ = true;
    listFailed_ = failed;
    selection_ = FriendSelection(std::move(friends));
    insertRows();
    emptyState_.remove();
    if (selection_.friends().empty())
        showEmptyState();
}

void FriendPicker::showEmptyState()
{
    const LayoutFrame list = frames().sub("tableView");
    const bool isConnected = game.social.status() == FBManager::Status::Connected;
    auto& state = card().add<Group>(list.position());
    emptyState_ = state;
    // Without a session the text takes the upper half and leaves the lower to the button: for a
    // list 400 high, the text is 200 high at y -100 and the button is at 100.
    const double textHeight = isConnected ? list.h : list.h / 2;
    state.add<Label>(
        game.texts.string(!isConnected  ? look_.unlinkedText
                          : listFailed_ ? std::string_view("ERROR_CONNECTION")
                                        : look_.emptyText),
        Box{0, (textHeight - list.h) / 2, list.w * 0.9, textHeight * 0.9},
        LabelStyle{.size = frames().sub("lb_select_all").font, .color = palette::white, .fit = Fit::Block});
    if (isConnected || !request_)
        return;
    addConnectButton(game, state, list.h / 4, [this] {
        game.sounds.PlayClicButtonSound();
        linkSocialAccount(game, scope(), {.onLinked = [this] {
                              emptyState_.remove();
                              startSpinner();
                              request_();
                          }});
    });
}

void FriendPicker::refreshTableView()
{
    if (searchField_)
        searchField_->setText("");
    stage().native().closeKeyboard();
    placeholder_->isVisible = true;
    // The friends are passed by value, so the copy outlives the selection_ that it replaces.
    updateTableViewWithFriends(selection_.friends(), listFailed_);
}

void FriendPicker::insertRows()
{
    // Sized before setRows(), because fillRow() writes into it by index.
    checkboxes_.assign(selection_.editableFriends().size(), {});
    tb_->setRows(checkboxes_.size(), frames().sub("tableView")["rowHeight"]);
    updateCheckboxes();
}

void FriendPicker::fillRow(Group& row, std::size_t index)
{
    const SocialFriend& person = selection_.editableFriends()[index];
    const LayoutFrame cell = frames().sub("cell");
    Group& content =
        addPersonCell(game, row, cell, person.pictureUrl.value_or(socialPicture(game, cell, person.id)));
    content.add<Label>(person.name, cell.sub("name"),
                       LabelStyle{.align = TextAlign::Left, .fit = Fit::Ellipsis});
    if (!look_.rowIcon.name.empty())
        content.add<Image>(look_.rowIcon, cell.sub("heart"));
    checkboxes_[index] =
        content.add<CheckBox>(checkboxSheet, cell.sub("sw"), [this, index](bool) { toggle(index); });
    checkboxes_[index]->setOn(selection_.isSelected(person.id));
}

void FriendPicker::toggle(std::size_t index)
{
    selection_.toggle(selection_.editableFriends()[index].id);
    updateCheckboxes();
}

void FriendPicker::updateCheckboxes()
{
    // Rows out of view have no checkbox to set; fillRow() gives them the right state when they
    // appear.
    for (const auto& row : tb_->visibleRows())
        checkboxes_[row.first]->setOn(selection_.isSelected(selection_.editableFriends()[row.first].id));
    cb_select_all_->setOn(selection_.isAllSelected());
    if (hasFriends_)
        updateLabelNumberSelected();
    onSelectionChanged();
}

void FriendPicker::updateLabelNumberSelected()
{
    num_->setText(std::to_string(selection_.selectedIds().size()) + "/" +
                  std::to_string(selection_.editableFriends().size()));
}

void FriendPicker::inviteToPlay()
{
    game.sounds.PlayClicButtonSound();
    // The selection is read after hide(), so onHide() has to leave selection_ alone.
    hide("send_invite_friends");
    sendRequests(game, selection_.selectedIds(), RequestKind::inviteToPlay,
                 {.path = look_.sentEvent, .count = SentEvent::Count::selected});
}

void FriendPicker::onHide(const HideReason& /*reason*/)
{
    searchField_.remove();
}

} // namespace kelvaro::lives
