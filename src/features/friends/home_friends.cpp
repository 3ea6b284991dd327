/*
 * Shows the stored friends in two lists, online above offline, and moves them between the two as
 * presence events and server replies come in. Additions and removals are written to the store
 * first and then go through handleUpdateEvent, because manageEditAlpha reads the store to decide
 * whether there is anyone to remove. Changes of place go through placeFriend, which compares a
 * record with what the lists are about to show. The panel's button and the mode of both lists
 * change together in switchMode, and arrange lays everything out again when a list grows.
 */
#include "features/friends/home_friends.h"

#include "engine/widgets/scroll_view.h"
#include "features/friends/add_friend_popups.h"
#include "features/friends/challenge_queue.h"
#include "ui/screen/navigation_bar.h"
#include "ui/screen/top_bar.h"

#include <algorithm>

namespace kelvaro::friends {
namespace {

using Action = FriendsPanel::Action;
using EventType = FriendList::Event::Type;

/// The head-to-head records are kept up to date after each duel; the friend records are not.
int gamesPlayed(const NSUserDefault& store, UserId friendId)
{
    // A missing table and a friend without an entry both count as 0 games.
    const auto records = store.getObjectForKey(keys::friends_stats);
    return records && records->contains(friendId) ? records->at(friendId).nbGames : 0;
}

// Someone with a Facebook id, or without a username, does not count as removable. If all the
// stored friends are like that, the edit button is not offered.
bool isRemovable(const FriendMap::value_type& entry)
{
    return !entry.second.facebookId && !entry.second.username.empty();
}

void countPresence(const Game& game, UserId friendId, PresenceState state)
{
    if (game.navigation_bar)
        game.navigation_bar->updateFriendsCount(friendId, state);
}

void storeNewFriend(NSUserDefault& store, const FriendRecord& added)
{
    // Losses are what remains: 10 games with 4 wins and 1 draw give 5. A friend who arrives with 0
    // games leaves any record already kept here as it is.
    if (added.nbGames > 0) {
        (*store.getOrCreate(keys::friends_stats))[added.id] = {.w = added.nbWins,
                                                               .d = added.nbDraws,
                                                               .l = added.nbGames - added.nbWins -
                                                                    added.nbDraws,
                                                               .nbGames = added.nbGames,
                                                               .avatar = added.avatar};
    }
    (*store.getOrCreate(keys::friends))[added.id] = added;
    store.synchronize();
}

} // namespace

// The scroll view must stay the first of these members in the class, since the panel and both
// lists are created inside its content.
FriendsScreen::FriendsScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::home_friends, Placement::BesideMenu), sv_(addScrollView()),
      panel_(sv_.content().add<FriendsPanel>(game, getFrame("edit"), [this](Action action) { act(action); })),
      onlineList_(addList("online_list", text("ONLINE_FRIENDS_TITLE"), text("NO_ONLINE_FRIEND"))),
      offlineList_(addList("offline_list", text("OFFLINE_FRIENDS_TITLE"), text("NO_OFFLINE_FRIEND")))
{
    // The scroll view already exists by now, so the background has to be sent behind it.
    addBackground(backdrops::home3).toBack();
    addTopBarButtons();
    // Scrolling brings other rows into view, and their faces are asked for here. `this->game` is
    // the member; the bare name would be the constructor's parameter, which the lambda does not
    // capture.
    sv_.onMoved = [this] {
        loadFaces();
        this->game.avatars.postponeDrawing();
    };
}

ScrollView& FriendsScreen::addScrollView()
{
    const LayoutFrame frame = getFrame("scrollview");
    return add<ScrollView>(frame,
                           ScrollOptions{.anchor = anchors::topLeft, .marginAfter = frame["margin_after"]});
}

// Both lists report to the same screen: growth of either one lays out both, and a tick in either
// looks at the ticks of both. The button reads Remove as soon as one friend is ticked and falls
// back to Cancel when the last tick goes.
FriendList& FriendsScreen::addList(std::string_view frame, std::string title, std::string empty)
{
    return sv_.content().add<FriendList>(
        game, FriendList::Options{
                  .frame = getFrame(frame),
                  .title = std::move(title),
                  .empty = std::move(empty),
                  .grow_callback = [this] { arrange(FriendList::slideTime); },
                  .challenge_callback = [this](const FriendRecord& opponent) { challenge(opponent); },
                  .check_callback =
                      [this] { panel_.offer(tickedFriends().empty() ? Action::Cancel : Action::Remove); }});
}

void FriendsScreen::addTopBarButtons()
{
    TopBar& bar = addTopBar(text("FRIEND_GAME_MODE"));
    bar.addIconButton(TopBar::Side::Left, "images/home_friends/icn_addfriend2.png", [this] {
        game.sounds.PlayClicButtonSound();
        openAddFriends(game);
    });
    bar.addIconButton(TopBar::Side::Right, "images/home_friends/icn_stats2.png", [this] {
        game.sounds.PlayClicButtonSound();
        game.screens.gotoScene(screens::stats_friends, game.screens.forward());
    });
}

void FriendsScreen::willShow()
{
    stage().native().setIdle(NativeUi::Idle::MayLock);
    placeOpenOnTablet();
    // A friend duel ends here, whichever tab its challenge was accepted on.
    if (game.navigation_bar)
        game.navigation_bar->changeActive(NavigationBar::Tab::Friends);
    fillLists();

    Observer& presence = game.PHManager.observer;
    presence.addObs(visit(), events::clientStateChanged,
                    [this](const FriendStateChange& change) { followPresence(change.id); });
    // This is the only news of a friendship that the other side has ended, and of what changed while the
    // connection was down.
    presence.addObs(visit(), events::userInfo, [this](const UserProfile&) { followStoredFriends(); });
    game.server.friendAdded.connect(
        visit(), [this](FriendSource, const Reply<FriendsReply>& reply) { handleFriendAdd(reply); });
}

void FriendsScreen::didShow()
{
    game.screens.removeHidden();
    game.challengeQueue->checkInvit();
}

void FriendsScreen::handleBack()
{
    // Only this screen can take the reply that lowers the overlay.
    if (game.waitScreen.isOnScreen())
        return;
    if (game.navigation_bar)
        game.navigation_bar->changeActive(NavigationBar::Tab::Home);
    game.screens.gotoScene(screens::home2);
}

void FriendsScreen::fillLists()
{
    std::vector<FriendRecord> online;
    std::vector<FriendRecord> offline;
    // The record is taken by reference, so the fresh game count lands in the stored friend as well
    // as in the copy for the list.
    for (auto& [friendId, record] : *game.store.getOrCreate(keys::friends)) {
        record.nbGames = gamesPlayed(game.store, friendId);
        (record.isOnline() ? online : offline).push_back(record);
    }
    onlineList_.fill(std::move(online));
    offlineList_.fill(std::move(offline));
    // switchMode offers Edit whoever is in the lists, so manageEditAlpha has to come after it to
    // take the button away when nobody can be removed.
    switchMode(ListMode::edit);
    manageEditAlpha();
    arrange(0ms);
}

void FriendsScreen::arrange(Millis time)
{
    // The offline list starts where the online one ends. With the online list at y 100 and 300
    // high, the seam is at 400; an offline list 500 high then puts the bottom at 900, which is
    // also the scroll size.
    const double seam = onlineList_.y + onlineList_.height;
    const double bottom = seam + offlineList_.height;
    // A slide that is still running aims at the old seam, so it is stopped before the new one
    // starts.
    offlineList_.cancelAnimations();
    offlineList_.animate({.time = time, .y = seam});
    panel_.growTo(bottom - panel_.y, time);
    sv_.setScrollSize(bottom);
    loadFaces();
}

// Turns the scroll offset into the visible stretch of the content. At offset -300 in a view 800
// high, that is 300 to 1100.
void FriendsScreen::loadFaces()
{
    for (FriendList* list : {&onlineList_, &offlineList_})
        list->loadFacesNear(-sv_.offset(), sv_.height - sv_.offset());
}

void FriendsScreen::placeFriend(FriendRecord record)
{
    FriendList& right = record.isOnline() ? onlineList_ : offlineList_;
    FriendList& wrong = record.isOnline() ? offlineList_ : onlineList_;
    // Leaving the old list comes first, so that a friend who has just gone offline is not kept in
    // both.
    if (wrong.comingStateOf(record.id))
        wrong.update({EventType::minus, record});
    record.nbGames = gamesPlayed(game.store, record.id);
    // A friend who is not in the list yet has no state there, which differs from any real one and
    // leads to an add. One who is already shown in the same state causes no update at all.
    if (const std::optional<PresenceState> shown = right.comingStateOf(record.id); shown != record.state)
        right.update({shown ? EventType::change : EventType::add, std::move(record)});
}

// Takes the state from the stored record, not from the event. Someone who is not among the stored
// friends is passed over.
void FriendsScreen::followPresence(UserId friendId)
{
    const auto friends = game.store.getOrCreate(keys::friends);
    if (const auto found = friends->find(friendId); found != friends->end())
        placeFriend(found->second);
    manageEditAlpha();
}

// Brings the lists in line with the whole store: first those who are no longer stored drop out,
// then each remaining friend is added, moved or changed as needed.
void FriendsScreen::followStoredFriends()
{
    const auto friends = game.store.getOrCreate(keys::friends);
    for (FriendList* list : {&onlineList_, &offlineList_})
        list->keepOnly(*friends);
    for (const auto& entry : *friends)
        placeFriend(entry.second);
    manageEditAlpha();
}

void FriendsScreen::handleFriendAdd(const Reply<FriendsReply>& reply)
{
    // The overlay is lowered before the outcome is looked at, so the two early returns below
    // cannot leave it up.
    game.waitScreen.disappear();
    if (reply.isError) {
        game.alerts.showAlert(text("ERROR"), "");
        return;
    }
    // A reply without an error can still have added nobody.
    if (reply.body.totalCount == 0) {
        game.alerts.showAlert("", text("ADD_FRIENDS_ERROR"));
        return;
    }
    for (const FriendRecord& added : reply.body.data)
        storeNewFriend(game.store, added);
    handleUpdateEvent({}, reply.body.data);
}

void FriendsScreen::handleUpdateEvent(const std::vector<FriendRecord>& removed,
                                      const std::vector<FriendRecord>& added)
{
    for (const FriendRecord& record : removed) {
        // Both lists are searched, because the friend may have come online or gone offline since
        // this copy of the record was made.
        for (FriendList* holder : {&onlineList_, &offlineList_}) {
            if (holder->comingStateOf(record.id))
                holder->update({EventType::minus, record});
        }
        countPresence(game, record.id, PresenceState::offline);
    }
    for (const FriendRecord& record : added) {
        placeFriend(record);
        countPresence(game, record.id, record.state);
    }
    manageEditAlpha();
}

void FriendsScreen::manageEditAlpha()
{
    if (std::ranges::none_of(*game.store.getOrCreate(keys::friends), isRemovable)) {
        // Without a button there would be no way back to the challenge buttons of those who remain.
        if (panel_.offered() == Action::Cancel || panel_.offered() == Action::Remove)
            switchMode(ListMode::edit);
        panel_.offer(Action::None);
    } else if (panel_.offered() == Action::None) {
        // Edit is offered only where nothing was. A Cancel or Remove on offer belongs to a
        // selection in progress and stays.
        panel_.offer(Action::Edit);
    }
}

void FriendsScreen::act(Action action)
{
    // The ticks are collected before the lists change mode below.
    if (action == Action::Remove)
        removeFriends(tickedFriends());
    switchMode(action == Action::Edit ? ListMode::remove : ListMode::edit);
    if (action == Action::Remove)
        game.analytics.designEvent("withfriends:remove_friend");
}

// `ListMode::edit` is the ordinary state, in which the panel offers Edit; `ListMode::remove` is
// the one for ticking friends. Setting the button here keeps it in step with both lists.
void FriendsScreen::switchMode(ListMode mode)
{
    onlineList_.switchMode(mode);
    offlineList_.switchMode(mode);
    panel_.offer(mode == ListMode::remove ? Action::Cancel : Action::Edit);
}

std::vector<FriendRecord> FriendsScreen::tickedFriends() const
{
    std::vector<FriendRecord> ticked = onlineList_.getCheckedFriends();
    std::ranges::move(offlineList_.getCheckedFriends(), std::back_inserter(ticked));
    return ticked;
}

void FriendsScreen::removeFriends(const std::vector<FriendRecord>& leaving)
{
    UpdateFriendsRequest request;
    for (const FriendRecord& record : leaving)
        request.remove.push_back(std::to_string(record.id));
    game.waitScreen.appear();
    // `leaving` is captured by value, since the caller's vector is a temporary that is gone when
    // the reply comes. Until the server agrees nothing is erased, so after an error the store and
    // the lists still match.
    game.server.updateFriends(visit(), request, [this, leaving](const ServerReply& reply) {
        game.waitScreen.disappear();
        if (reply.isError) {
            game.alerts.showAlert(text("ERROR_REMOVE"), "");
            return;
        }
        for (const FriendRecord& record : leaving)
            game.store.getOrCreate(keys::friends)->erase(record.id);
        handleUpdateEvent(leaving, {});
    });
}

void FriendsScreen::challenge(const FriendRecord& opponent)
{
    // Lowered again in onAnswered and not in onFailed, because an attempt that fails also calls
    // onAnswered first.
    disableInvit = true;
    ChallengeQueue::of(game).challenge(
        scope(), {.opponent = {opponent.id, opponent.username, opponent.avatar, opponent.nbGames},
                  .origin = "send_request",
                  .onAnswered = [this] { disableInvit = false; }});
}

} // namespace kelvaro::friends
