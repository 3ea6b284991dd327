/*
 * Fills two lists, global and friends, and lets a tab bar show one at a time. The constructor
 * makes empty groups and tabs; show later passes the reply through the leaderboard functions,
 * which add the stored player, sort and rank, and then draws both lists. The global list has the
 * player's own line on top, a podium for the first three and plain rows for the rest, while the
 * friends' list has plain rows only. Both take their row layout from the "global" frame, so they
 * look alike.
 */
#include "features/stats/leaderboards_page.h"

#include "engine/widgets/scroll_view.h"
#include "features/stats/figures.h"
#include "features/stats/page_parts.h"
#include "ui/game.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"
#include "ui/kit/titled_panel.h"

namespace kelvaro::stats {
namespace {

// Indexed by place. Its size is also the number of users that the podium takes off the head of the
// global list.
constexpr std::array badges{"images/stats/v2/badge_first.png", "images/stats/v2/badge_second.png",
                            "images/stats/v2/badge_third.png"};

RoundAvatarOptions avatarLook(Keep keep)
{
    return {.ring = rings::grey, .keep = keep, .hasSpinner = false};
}

double rowY(const LayoutFrame& rows, std::size_t index)
{
    // This is the middle of the row, since addRow centres its parts on y.
    return rows["first_y"] + rows["step_y"] * static_cast<double>(index);
}

/// The top edge of that row, which is also the bottom edge of a list of that many.
double rowTop(const LayoutFrame& rows, std::size_t index)
{
    // With first_y 100 and step_y 40, row 2 is centred on 180 and its top is at 160, which is
    // where a list of two rows ends.
    return rowY(rows, index) - rows["step_y"] / 2;
}

} // namespace

LeaderboardsPage::LeaderboardsPage(Stage& stage, Game& game, SwipePager& pager)
    : Group(stage, pageFrame(game, "grp_3").position()), game_(game), pager_(pager), global_(add<Group>()),
      friends_(add<Group>())
{
    // The tabs have to exist before showGlobal, which sets their pictures through leftTab_ and
    // rightTab_.
    addTabs();
    showGlobal(true);
}

void LeaderboardsPage::addTabs()
{
    const LayoutFrame tab = pageFrame(game_, "choose_tab");
    auto& bar = add<Group>(tab.position());
    const auto addTab = [&](const char* picture, double centre, const char* key) -> Image& {
        auto& image = bar.add<Image>(picture, tab.at({centre, 0}));
        bar.add<Label>(game_.texts.string(key), Box{centre, 0, tab["lb_w"]},
                       LabelStyle{.size = tab["fontsize"]});
        return image;
    };
    // left_x and right_x are the outer edges of the bar, so each centre lies half a tab inwards:
    // with edges at -150 and 150 and a width of 150, the centres are -75 and 75.
    leftTab_ = addTab("images/stats/v2/tab_left_active.png", tab["left_x"] + tab.w / 2, "GLOBAL_LEADERBOARD");
    rightTab_ =
        addTab("images/stats/v2/tab_right_inactive.png", tab["right_x"] - tab.w / 2, "FRIENDS_LEADERBOARD");
    bar.onTouch = [this](const Touch& touch) {
        // A press flips to the other list whichever half of the bar it lands on. The current state
        // is read from global_, so there is no separate flag to keep in step.
        if (touch.phase == Touch::Phase::Began && !isLoading)
            showGlobal(!global_.isVisible);
        return true;
    };
}

void LeaderboardsPage::showGlobal(bool global)
{
    // Exactly one of the two groups is visible after each call, and the tab pictures follow the
    // same value.
    global_.isVisible = global;
    friends_.isVisible = !global;
    leftTab_->setFile(global ? "images/stats/v2/tab_left_active.png"
                             : "images/stats/v2/tab_left_inactive.png");
    rightTab_->setFile(global ? "images/stats/v2/tab_right_inactive.png"
                              : "images/stats/v2/tab_right_active.png");
}

void LeaderboardsPage::show(const LadderReply& ladder, const UserProfile& player)
{
    // Both lists are drawn now, the hidden one too, so that changing tabs only switches
    // visibility. The groups are expected to be empty, as nothing here clears them.
    loadSV2Global(ladder.nbUsers, globalLeaderboard(ladder.users, player), player);
    loadSV2Friends(friendsLeaderboard(ladder.friends, player), player);
}

void LeaderboardsPage::loadSV2Global(int nbUsers, const std::vector<LadderEntry>& users,
                                     const UserProfile& player)
{
    const LayoutFrame frames = pageFrame(game_, "global");
    Group& content = addPageScroller(global_, pager_, frames.sub("scrollview")).content();

    const LayoutFrame own = frames.sub("user_row");
    auto& ownLine = content.add<Group>(own.position());
    sliceImage::newImage(ownLine, "images/home3/rectangle_black.png",
                         sliceImage::cutsOf(game_.layout.getFrame("rectangle_black", screens::home2.name)),
                         own.at({}));
    // This line shows the rank stored in the profile, while the list below shows ranks counted
    // within the list, so the two can differ.
    addRow(ownLine, 0, ladderEntryOf(player), Keep::Yes);

    const LayoutFrame board = frames.sub("leaderboard");
    const LayoutFrame rows = board.sub("rows");
    // Taking the smaller size keeps the unsigned subtraction from wrapping: 10 users leave 7 rows,
    // and 2 users leave 0.
    const std::size_t following = users.size() - std::min(users.size(), badges.size());
    Box place = frames.sub("blue_bar");
    // The panel ends at the bottom edge of its last row, or right where the rows would begin if
    // the podium holds everyone.
    place.h = rowTop(rows, following);
    // The title gives the server's number of players, not the length of the list drawn here.
    auto& panel = content.add<TitledPanel>(game_.layout, place, game_.texts.string("PLAYERS", {nbUsers}));
    addPodium(panel, users);
    for (std::size_t i = 0; i < following; ++i) {
        // Each row has its line above it, so the first one parts the podium from the row of the
        // fourth user.
        addSeparator(panel, board.sub("separator"), rowTop(rows, i));
        addRow(panel, rowY(rows, i), users[badges.size() + i]);
    }
}

void LeaderboardsPage::addPodium(Group& panel, const std::vector<LadderEntry>& users) const
{
    const LayoutFrame board = pageFrame(game_, "global").sub("leaderboard");
    const LayoutFrame podium = board.sub("top_three");
    const std::array columns{podium["x1"], podium["x2"], podium["x3"]};
    for (std::size_t place = 0; place < columns.size(); ++place) {
        if (place > 0) {
            // Midway between two columns: centres at 60 and 160 put it at 110. Height and width
            // are swapped in the box because the picture is then turned by 90 degrees.
            const Box line{(columns[place - 1] + columns[place]) / 2, podium["sep_y"], podium["sep_h"],
                           podium["sep_w"]};
            panel.add<Image>("images/home3/separator.png", line).rotation = 90;
        }
        auto& column = panel.add<Group>(Point{columns[place], podium["ava_y"]});
        const Box portrait{0, 0, podium["ava_w"], podium["ava_h"]};
        // With fewer than three users, the columns left over get a placeholder picture instead of
        // reading past the end of the list.
        if (place < users.size()) {
            const LadderEntry& entry = users[place];
            column.add<RoundAvatar>(game_.avatars, portrait, entry.avatar, avatarLook(Keep::No));
            column.add<Label>(entry.username, Box{0, podium["name_y"], podium["name_w"]},
                              LabelStyle{.size = podium["name_font"]});
            column.add<Label>(std::to_string(entry.statistics.totalScore),
                              Box{0, podium["score_y"], podium["name_w"]},
                              LabelStyle{.size = podium["score_font"], .color = palette::amber});
        } else {
            column.add<Image>("images/stats/v2/free_place.png", portrait);
        }
        // Added last, so that the badge lies over the portrait; a free place gets its badge too.
        column.add<Image>(badges[place], board.sub("badge"));
    }
}

void LeaderboardsPage::loadSV2Friends(const std::vector<LadderEntry>& friends, const UserProfile& player)
{
    const LayoutFrame shared = pageFrame(game_, "global");
    const LayoutFrame frames = pageFrame(game_, "friends");
    const LayoutFrame rows = frames.sub("rows");
    const LayoutFrame line = shared.sub("user_row");
    const LayoutFrame badge = frames.sub("fb_icon");
    // The ladder entries are matched by id with the stored friends, whose records tell who is
    // linked to Facebook.
    const FriendMap stored = game_.store.valueForKey(keys::friends);

    Group& content = addPageScroller(friends_, pager_, shared.sub("scrollview")).content();
    auto& panel = content.add<TitledPanel>(
        game_.layout,
        Box{line.x, frames.sub("leaderboard").y, line.w, rowTop(rows, friends.size()) + rows["foot"]},
        game_.texts.string("FRIENDS", {friends.size() - 1}));
    for (std::size_t i = 0; i < friends.size(); ++i) {
        const LadderEntry& entry = friends[i];
        // Shades the player's own row, unless there is nobody else to tell it from. It is added
        // before the row so that it lies behind the text.
        if (entry.id == player.id && friends.size() > 1)
            panel.add<Rectangle>(line.at({0, rowY(rows, i)}), palette::black.withAlpha(0.3));
        if (i > 0)
            addSeparator(panel, shared.sub("leaderboard").sub("separator"), rowTop(rows, i));
        Group& row = addRow(panel, rowY(rows, i), entry);
        // Looked up with find because an entry may have no stored record, as can happen for the
        // player's own; such a row gets no icon.
        if (const auto record = stored.find(entry.id); record != stored.end() && record->second.facebookId)
            row.add<Image>("images/home_friends/icn_fb_friend.png",
                           badge.at({line["ava_x"] + badge.x, badge.y}));
    }
}

// Draws avatar, name, score and rank around the row's own origin, so y alone places the whole row.
// The row is returned so that a caller can add to it, as the friends' list does with its icon.
Group& LeaderboardsPage::addRow(Group& parent, double y, const LadderEntry& entry, Keep keep) const
{
    const LayoutFrame frame = pageFrame(game_, "global").sub("user_row");
    auto& row = parent.add<Group>(Point{0, y});
    row.add<RoundAvatar>(game_.avatars, Box{frame["ava_x"], 0, frame["ava_w"], frame["ava_w"]}, entry.avatar,
                         avatarLook(keep));
    addTwoLines(row,
                {{frame["text_x"], 0, frame["text_w"]},
                 frame["name_font"],
                 frame["score_font"],
                 frame["text_margin"]},
                entry.username, std::to_string(entry.statistics.totalScore));
    // The rank is printed as the entry carries it, so entries must have been ranked before they
    // get here.
    row.add<Label>(
        std::to_string(entry.statistics.rank), Box{frame["rank_x"], 0, frame["rank_w"]},
        LabelStyle{.size = frame["rank_font"], .color = palette::amber, .align = TextAlign::Right});
    return row;
}

} // namespace kelvaro::stats
