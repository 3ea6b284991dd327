/*
 * Lists the friends with whom the player has a record, in a panel inside a scroll view. Both
 * willShow and callers that hold newer statistics go through showList, which matches stored
 * friends to records by id, sorts them and passes them to createFriendList. That method discards
 * the old scroll view and builds a new one, so the list can be replaced while the screen is
 * showing.
 */
#include "features/friends/stats_friends.h"

#include "engine/widgets/scroll_view.h"
#include "features/friends/head_to_head_bar.h"
#include "rules/text.h"
#include "ui/avatar/round_avatar.h"
#include "ui/kit/titled_panel.h"
#include "ui/screen/top_bar.h"

#include <algorithm>

namespace kelvaro::friends {
namespace {

std::string slashed(const std::array<std::string, 3>& pieces)
{
    return join(pieces, "/");
}

// Three words that begin with W, D and L give the legend "W/D/L" once slashed has joined them.
std::string initial(const std::string& word)
{
    return std::string(firstCharacter(word));
}

} // namespace

HeadToHeadScreen::HeadToHeadScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::stats_friends, Placement::BesideMenu)
{
    addBackground(backdrops::home3);
    TopBar& bar = addTopBar(text("STATS"));
    if (!game.deviceClass.IS_IPAD)
        bar.addBackButton([this] { handleBack(); });
}

void HeadToHeadScreen::willShow()
{
    placeOpenOnTablet();
    showList(game.store.valueForKey(keys::friends_stats));
}

void HeadToHeadScreen::didShow()
{
    game.screens.removeHidden();
}

void HeadToHeadScreen::handleBack()
{
    // Back is ignored during a transition, so a second scene change is not started on top of the
    // first.
    if (!isTransiting())
        game.screens.gotoScene(screens::home_friends, game.screens.back());
}

void HeadToHeadScreen::showList(const FriendStatsMap& statistics)
{
    std::vector<Entry> entries;
    for (const auto& [friendId, player] : game.store.valueForKey(keys::friends)) {
        // A friend without a record, or without a name to show, gets no row. The contains test
        // must come before the lookup with at.
        if (statistics.contains(friendId) && !player.username.empty())
            entries.push_back({player.username, statistics.at(friendId)});
    }
    // Most games first; equal counts keep the order in which the friends were read. Counts of 3, 7
    // and 3 become 7, then the two 3s as they stood.
    std::ranges::stable_sort(entries, std::greater(),
                             [](const Entry& entry) { return entry.record.nbGames; });
    createFriendList(entries);
}

void HeadToHeadScreen::createFriendList(const std::vector<Entry>& entries)
{
    sv_.remove();
    const LayoutFrame view = getFrame("scrollview");
    auto& scroller =
        add<ScrollView>(view, ScrollOptions{.anchor = anchors::topLeft, .marginAfter = view["margin_after"]});
    sv_ = scroller;

    const LayoutFrame list = getFrame("list");
    // The row height comes from the layout of the friends screen, so a change there also changes
    // this list.
    const double row_h = getFrame("online_list", screens::home_friends)["step_h"];
    auto& box = scroller.content().add<TitledPanel>(game.layout, list,
                                                    text("FRIENDS", {static_cast<int>(entries.size())}));
    const double title_h = box.titleBarHeight();
    box.setHeight(title_h + row_h * static_cast<double>(entries.size()));
    box.add<Label>(slashed({initial(text("WIN")), initial(text("DRAW")), initial(text("LOOSE"))}),
                   list.sub("legend"), LabelStyle{.align = TextAlign::Right});

    // Rows are placed by their middle. With a title of 40 and rows of 60, three entries give
    // centres at 70, 130 and 190, in a box 220 high.
    double centre = title_h + row_h / 2;
    for (const Entry& entry : entries) {
        auto& row = box.add<Group>(Point{0, centre});
        createRow(row, entry);
        // Comparing addresses works because entry is a reference into the vector itself; a copy in
        // the loop would put a separator under the last row too.
        if (&entry != &entries.back())
            row.add<Image>("images/home3/separator.png", game.layout.getFrame("separator", "friend_list"));
        centre += row_h;
    }
    scroller.setScrollSize(list.y + box.height);
}

void HeadToHeadScreen::createRow(Group& row, const Entry& entry) const
{
    const LayoutFrame frames = game.layout.section("friend_list");
    const FriendStatsEntry& record = entry.record;
    row.add<RoundAvatar>(game.avatars, frames.sub("avatar"), record.avatar,
                         RoundAvatarOptions{.ring = "images/home3/photo_frame_white.png",
                                            .ringDiameter = frames.sub("border").w});
    row.add<Label>(entry.username, frames.sub("username"), LabelStyle{.align = TextAlign::Left});
    row.add<HeadToHeadBar>(getFrame("rate_bar"), record);
    row.add<Label>(slashed({std::to_string(record.w), std::to_string(record.d), std::to_string(record.l)}),
                   getFrame("score_label"), LabelStyle{.align = TextAlign::Right});
}

} // namespace kelvaro::friends
