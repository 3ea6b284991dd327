// Which friends a picker shows, and which of those are ticked.
#pragma once

#include "services/social_answers.h"

namespace kelvaro::lives {

/// Only a friend who is shown can be selected, so a request never goes to somebody out of sight.
class FriendSelection {
public:
    /// Sorted by name, with everyone shown and selected.
    explicit FriendSelection(std::vector<SocialFriend> friends = {});

    const std::vector<SocialFriend>& friends() const { return friends_; }
    const std::vector<SocialFriend>& editableFriends() const { return editableFriends_; }
    /// In the order in which they were selected.
    const std::vector<SocialId>& selectedIds() const { return selectedIds_; }

    bool isSelected(const SocialId& id) const;
    bool isAllSelected() const { return selectedIds_.size() == editableFriends_.size(); }

    void toggle(const SocialId& id);
    /// Selects everyone shown, or nobody if they all were.
    void toggleAll();

    /// Shows those whose names hold the text, whatever the case of A to Z, and deselects the others.
    void search(std::string_view text);

private:
    std::vector<SocialFriend> friends_;
    std::vector<SocialFriend> editableFriends_;
    std::vector<SocialId> selectedIds_;
};

} // namespace kelvaro::lives
