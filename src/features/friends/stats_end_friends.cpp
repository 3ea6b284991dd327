/*
 * Builds the results page of a friend duel and then governs what may happen to a rematch. The
 * constructor lays out the scrolling part and the bottom bar from duel_; after that the screen is
 * a small state machine on rematchID_, forbidden_popup_ and isLeaving_. takeRematchRequest stores
 * the opponent's request, and askForRematch, reached from the popup or the rematch button, names
 * that request as the one it answers. leave cancels a request that still stands, and is refused
 * while the player's own challenge is under way.
 */
#include "features/friends/stats_end_friends.h"

#include "engine/device/native_ui.h"
#include "features/duel/results/capture_section.h"
#include "features/duel/results/result_bar.h"
#include "features/duel/results/result_ribbon.h"
#include "features/duel/results/section_title.h"
#include "features/friends/challenge_queue.h"
#include "features/friends/duel_summary.h"
#include "features/friends/head_to_head_bar.h"
#include "features/friends/invitation_popups.h"
#include "rules/events.h"
#include "ui/kit/buttons.h"

namespace kelvaro::friends {

FriendResultsScreen::FriendResultsScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::stats_end_friends, Placement::Whole),
      duel_(params(screens::stats_end_friends))
{
    addBackground(backdrops::gameEnd);
    auto& list = add<ScrollView>(getFrame("scrollview"));
    Group& content = list.content();
    content.add<duel::ResultRibbon>(game.layout, getFrame("grp_ribbon", screens::stats_end_game).position(),
                                    duel::resultText(game.texts, duel_.result));
    content.add<DuelSummary>(game, duel_);
    addHeadToHead(content);
    duel::addCaptureSection(list, game, game.layout.section(screens::stats_end_friends.name), duel_.gameID,
                            game.store.valueForKey(keys::previous_friend_game_infos));

    bottomBar_ = add<duel::ResultBar>(game);
    if (duel_.result == DuelResult::won)
        bottomBar_->offerToShareWin(duel_.category);
    addButtons();
}

// An opponent found among the stored friends gets the bar and the record line. For anyone else
// there is no bar, and a block of text takes the place of both.
void FriendResultsScreen::addHeadToHead(Group& content)
{
    const LayoutFrame frame = getFrame("confrontation");
    const FriendDuelResultParams::Opponent& other = duel_.player2;
    content.add<duel::SectionTitle>(frame.sub("title"), text("CONFRONTATIONS_TITLE"));

    if (game.store.valueForKey(keys::friends).contains(other.id)) {
        content.add<HeadToHeadBar>(frame, FriendStatsEntry{other.w, other.d, other.l, other.nbGames},
                                   game.deviceClass.IS_IPAD ? "images/stats_end_friends/medium_stats_bar_"
                                                            : "images/stats_friends/mini_stats_bar_");
        content.add<Label>(text("CONFRONTATIONS_RESULTS", {other.w, other.d, other.l}), frame.sub("record"));
    } else {
        content.add<Label>(text("CONFRONTATIONS_ERROR", {other.w, other.d, other.l}), frame.sub("stranger"),
                           LabelStyle{.fit = Fit::Block});
    }
}

void FriendResultsScreen::addButtons()
{
    Button& quit = addPictureButton(
        *bottomBar_, {"images/stats_end_friends/btn_quit.png", "images/stats_end_friends/btn_quit_hover.png"},
        getFrame("bt_quit"), text("BACK"), [this] { handleBack(); });
    Button& rematch = addPictureButton(
        *bottomBar_,
        {"images/stats_end_friends/btn_revengev2.png", "images/stats_end_friends/btn_revengev2_hover.png"},
        getFrame("bt_next"), text("REMATCH_BUTTON"), [this] {
            game.sounds.PlayClicButtonSound();
            askForRematch();
        });
    // Both labels take the smaller of the two sizes, so that a long translation on one does not
    // leave the pair uneven: 30 and 24 both become 24.
    quit.label().style.size = rematch.label().style.size =
        std::min(quit.label().style.size, rematch.label().style.size);
}

void FriendResultsScreen::willShow()
{
    game.device.native.setIdle(NativeUi::Idle::MayLock);
    game.PHManager.observer.addObs(visit(), events::gameRequestCancelled,
                                   [this](const ChallengeCancelled& ended) { handleRequestEnded(ended); });
}

// Accepting a rematch that has ended could only fail, and would leave a request to answer that no longer
// stands, so that the player's own rematch would fail too.
void FriendResultsScreen::handleRequestEnded(const ChallengeCancelled& ended)
{
    // An event without an id is dropped first, since an empty id could otherwise match an empty
    // rematchID_ and close a popup that it has nothing to do with.
    if (!ended.id || ended.id != rematchID_)
        return;
    rematchID_.reset();
    if (auto* popup = game.popups.find<RematchReceived>())
        popup->hide(0);
}

void FriendResultsScreen::didShow()
{
    game.sounds.play(duel::resultSound(duel_.result));
}

// Returns false for anyone but this duel's opponent, and once the player is leaving. While the
// player's own challenge is pending the result is still true, but nothing is stored and no popup
// opens.
bool FriendResultsScreen::takeRematchRequest(const ChallengeId& request, const Challenger& from)
{
    const FriendDuelResultParams::Opponent& other = duel_.player2;
    if (from.id != other.id || isLeaving_)
        return false;
    if (!forbidden_popup_) {
        rematchID_ = request;
        game.popups.open<RematchReceived>(Challenger{other.id, other.username, other.avatar},
                                          visit().guard([this] { askForRematch(); }),
                                          visit().guard([this] { leave(); }));
    }
    return true;
}

void FriendResultsScreen::askForRematch()
{
    // Raised before the challenge goes out, because it blocks leave() and silences incoming
    // requests from then on. Only onFailed lowers it again, which gives the player back both the
    // way out and the popups.
    forbidden_popup_ = true;
    const FriendDuelResultParams::Opponent& other = duel_.player2;
    ChallengeQueue::of(game).challenge(visit(),
                                       {.opponent = {other.id, other.username, other.avatar, other.nbGames},
                                        .answers = rematchID_,
                                        .origin = "rematch",
                                        .onFailed = [this] { forbidden_popup_ = false; },
                                        .onEnded =
                                            [this, answered = rematchID_] {
                                                // The id was copied when the challenge was made. If
                                                // request A was answered and B has been stored
                                                // since, the end of A leaves B in place.
                                                if (rematchID_ == answered)
                                                    rematchID_.reset();
                                            }});
}

void FriendResultsScreen::handleBack()
{
    game.sounds.PlayClicButtonSound();
    leave();
}

// The order of the two tests matters: isLeaving_ is set only when no challenge is pending, so a
// refused attempt does not use up the one departure that is allowed.
void FriendResultsScreen::leave()
{
    // The back key reaches past the busy overlay, and must not walk away from a duel that is being created.
    if (forbidden_popup_ || std::exchange(isLeaving_, true))
        return;
    // The friend's request may have come just as the player turned to leave: it is declined, so its popup
    // goes.
    if (auto* popup = game.popups.find<RematchReceived>())
        popup->hide(0);
    // handleRequestEnded has already cleared a request that the server ended, so this cancels only
    // one that is still stored.
    if (rematchID_)
        game.server.cancelChallenge(*rematchID_);
    // The change of screen is handed over as the step after sharing. isLeaving_ is set by now, so
    // pressing back again meanwhile does not start it twice.
    bottomBar_->shareThen(visit(),
                          [this] { game.screens.gotoScene(screens::home_friends, game.screens.forward()); });
}

} // namespace kelvaro::friends
