/*
 * Keeps a sorted column of friend rows and changes it at a pace the eye can follow. `fill`
 * replaces everything at once, while `update` queues events that `takeTurn` applies one by one,
 * each turn starting a timer for the next. `rows_` holds the order, the group holds the row
 * objects, and `arrange` brings positions, separators, the empty text and `height` into line with
 * `rows_` after each change of its contents.
 */
#include "features/friends/friend_list.h"

#include "rules/text.h"
#include "ui/game.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

#include <algorithm>

namespace kelvaro::friends {
namespace {

constexpr Millis turnTime = 200ms;
constexpr Millis fadeInTime = 100ms;
constexpr double rowsLoadedAhead = 12;

// More games come first, and a tie goes by name without regard to ASCII case, so "anna" precedes
// "Bob". `fill` sorts by this and `insertRow` searches by it: the two must use the same order, or
// new rows land in the wrong place.
bool comesBefore(const FriendRecord& one, const FriendRecord& other)
{
    if (one.nbGames != other.nbGames)
        return one.nbGames > other.nbGames;
    return upperAscii(one.username) < upperAscii(other.username);
}

bool isNameless(const FriendRecord& player)
{
    return player.username.empty();
}

} // namespace

// The base class reads `options.frame` before `options` is moved from. The members after it read
// `options_`, and `centreOfRow` needs `row_h_`, so their order of declaration matters.
FriendList::FriendList(Stage& stage, Game& game, Options options)
    : Group(stage, options.frame.position()), game_(game), options_(std::move(options)),
      row_h_(options_.frame["step_h"]), infosGrp_(add<Group>(Point{0, options_.frame["title_h"]})),
      myEmpty_(infosGrp_.add<Label>(options_.empty,
                                    game.layout.getFrame("empty", "friend_list").at({0, centreOfRow(0)}),
                                    LabelStyle{.color = palette::quiet}))
{
    width = options_.frame.w;
    const Box bar{0, infosGrp_.y / 2, width, infosGrp_.y};
    add<Image>("images/home_friends/online_offline_text_bg.png", bar);
    const LayoutFrame title = game.layout.getFrame("title", "friend_list");
    add<Label>(options_.title, title.at({title.x, bar.y}),
               LabelStyle{.color = palette::quiet, .align = TextAlign::Left});
    arrange(0ms);
}

void FriendList::fill(std::vector<FriendRecord> friends)
{
    // A timer that is still running may stay: it finds the queue empty and does nothing, or takes
    // an event that came later.
    queue_.clear();
    for (FriendRow* row : std::exchange(rows_, {}))
        row->removeSelf();
    std::erase_if(friends, isNameless);
    std::ranges::stable_sort(friends, comesBefore);
    for (FriendRecord& player : friends) {
        // An id that comes twice keeps its first record in sorted order: with 5 and 2 games, the
        // one with 5.
        if (findRow(player.id) == nullptr)
            createRow(rows_.size(), std::move(player));
    }
    arrange(0ms);
}

void FriendList::update(Event event)
{
    // Only an addition needs a name; the other events find their row by id.
    if (event.type == Event::Type::add && isNameless(event.player))
        return;
    queue_.push_back(std::move(event));
    if (!turn_.isActive())
        takeTurn();
}

void FriendList::keepOnly(const FriendMap& friends)
{
    // The ids are copied first because `update` may take a turn at once, which changes both
    // `rows_` and `queue_`.
    std::vector<UserId> candidates;
    for (const FriendRow* row : rows_)
        candidates.push_back(row->player().id);
    for (const Event& event : queue_)
        candidates.push_back(event.player.id);
    for (const UserId friendId : candidates) {
        // An id may be among the candidates twice. Once its removal is applied or queued,
        // `comingStateOf` returns nothing and the second is passed over.
        if (!friends.contains(friendId) && comingStateOf(friendId))
            update({Event::Type::minus, {.id = friendId}});
    }
}

std::optional<PresenceState> FriendList::comingStateOf(UserId friendId) const
{
    const FriendRow* row = findRow(friendId);
    std::optional<PresenceState> state = row ? std::optional(row->player().state) : std::nullopt;
    // Replays the queue as `takeTurn` would. A listed friend with a removal and then an addition
    // waiting ends with the addition's state; a change for somebody who is not listed has no
    // effect.
    for (const Event& event : queue_) {
        if (event.player.id != friendId)
            continue;
        if (event.type == Event::Type::minus)
            state.reset();
        else if (state || event.type == Event::Type::add)
            state = event.player.state;
    }
    return state;
}

void FriendList::takeTurn()
{
    if (queue_.empty())
        return;
    const Event event = std::move(queue_.front());
    queue_.pop_front();
    // The timer starts before the event is applied, so an `update` made from a callback below
    // waits its turn instead of running inside this one. It also starts when the queue is now
    // empty, which keeps the next event at its distance.
    turn_ = scope().after(turnTime, [this] { takeTurn(); });

    if (event.type == Event::Type::minus)
        removeRow(event.player.id);
    else if (FriendRow* row = findRow(event.player.id))
        row->changeState(event.player.state);
    else if (event.type == Event::Type::add)
        insertRow(event.player);
}

void FriendList::insertRow(const FriendRecord& player)
{
    // The new row goes after those that compare equal, as the stable sort in `fill` would have it.
    const auto place = std::ranges::upper_bound(rows_, player, comesBefore, &FriendRow::player);
    FriendRow& row = createRow(static_cast<std::size_t>(place - rows_.begin()), player);
    row.alpha = 0;
    row.animate({.time = fadeInTime, .alpha = 1});
    // The new row already stands at its own centre, so only the rows below it slide.
    arrange(slideTime);
    options_.grow_callback();
}

void FriendList::removeRow(UserId friendId)
{
    FriendRow* row = findRow(friendId);
    if (row == nullptr)
        return;
    // The tick is read while the row still exists. The callback comes last, when
    // `getCheckedFriends` no longer counts the row.
    const bool wasTicked = row->isTicked();
    std::erase(rows_, row);
    row->removeSelf();
    arrange(slideTime);
    options_.grow_callback();
    if (wasTicked)
        options_.check_callback();
}

FriendRow& FriendList::createRow(std::size_t index, FriendRecord player)
{
    auto& row =
        infosGrp_.add<FriendRow>(game_, std::move(player), mode_,
                                 FriendRow::Actions{options_.challenge_callback, options_.check_callback});
    row.y = centreOfRow(index);
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), &row);
    return row;
}

FriendRow* FriendList::findRow(UserId friendId) const
{
    const auto found =
        std::ranges::find(rows_, friendId, [](const FriendRow* row) { return row->player().id; });
    return found == rows_.end() ? nullptr : *found;
}

double FriendList::centreOfRow(std::size_t index) const
{
    // With rows 60 high, row 0 is centred at 30 and row 1 at 90.
    return row_h_ * (static_cast<double>(index) + 0.5);
}

void FriendList::arrange(Millis time)
{
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        FriendRow& row = *rows_[index];
        row.showSeparator(&row != rows_.back());
        if (row.y != centreOfRow(index))
            row.animate({.time = time, .y = centreOfRow(index)});
    }
    myEmpty_.isVisible = rows_.empty();

    // An empty list keeps the height of one row for its text. With a title of 40 and rows of 60,
    // none or one gives 100 and three give 220.
    height = infosGrp_.y + row_h_ * static_cast<double>(std::max<std::size_t>(rows_.size(), 1));
}

void FriendList::loadFacesNear(double top, double bottom)
{
    const double reach = rowsLoadedAhead * row_h_;
    for (FriendRow* row : rows_) {
        // Adding the three offsets takes the row's centre into the coordinates of the list's
        // parent, in which `top` and `bottom` are given.
        const double centre = y + infosGrp_.y + row->y;
        if (centre > top - reach && centre < bottom + reach)
            row->loadFace();
        else
            row->giveUpFace();
    }
}

void FriendList::switchMode(ListMode mode)
{
    mode_ = mode;
    for (FriendRow* row : rows_)
        row->switchMode(mode);
}

std::vector<FriendRecord> FriendList::getCheckedFriends() const
{
    std::vector<FriendRecord> ticked;
    for (const FriendRow* row : rows_) {
        if (row->isTicked())
            ticked.push_back(row->player());
    }
    return ticked;
}

} // namespace kelvaro::friends
