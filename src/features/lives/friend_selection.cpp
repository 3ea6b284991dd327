/*
 * Keeps a name-sorted list of friends, the part of it that a search leaves visible, and the ids
 * ticked within that part. Searching drops the ids it hides, so comparing two sizes is enough to
 * tell whether everyone shown is ticked. toggle() adds the id it gets without looking it up, so
 * callers must pass one that is shown.
 */
#include "features/lives/friend_selection.h"

#include "rules/text.h"

#include <algorithm>
#include <set>

namespace kelvaro::lives {

FriendSelection::FriendSelection(std::vector<SocialFriend> friends)
{
    std::set<SocialId> seen;
    for (SocialFriend& entry : friends) {
        if (seen.insert(entry.id).second)
            friends_.push_back(std::move(entry));
    }
    std::ranges::sort(friends_, {}, &SocialFriend::name);
    editableFriends_ = friends_;
    // Nothing is selected yet, so this selects everyone.
    toggleAll();
}

bool FriendSelection::isSelected(const SocialId& id) const
{
    return std::ranges::find(selectedIds_, id) != selectedIds_.end();
}

void FriendSelection::toggle(const SocialId& id)
{
    if (std::erase(selectedIds_, id) == 0)
        selectedIds_.push_back(id);
}

void FriendSelection::toggleAll()
{
    if (isAllSelected()) {
        selectedIds_.clear();
        return;
    }
    for (const SocialFriend& entry : editableFriends_) {
        if (!isSelected(entry.id))
            selectedIds_.push_back(entry.id);
    }
}

void FriendSelection::search(std::string_view text)
{
    // An empty text is found in each name and shows everyone again, but ids dropped by an earlier
    // search stay unselected.
    const std::string wanted = lowerAscii(text);
    editableFriends_.clear();
    for (const SocialFriend& entry : friends_) {
        if (lowerAscii(entry.name).find(wanted) != std::string::npos)
            editableFriends_.push_back(entry);
        else
            std::erase(selectedIds_, entry.id);
    }
}

} // namespace kelvaro::lives
