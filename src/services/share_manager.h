// The sharing policy: whether a share box is offered, whether it starts ticked, and which story it posts.
#pragma once

#include "engine/core/scope.h"
#include "rules/category.h"
#include "rules/ids.h"

namespace kelvaro {

class FBManager;
class NSUserDefault;

class ShareManager {
public:
    enum class Box { Unticked, Ticked };

    ShareManager(EventLoop& loop, const Clock& clock, NSUserDefault& store, FBManager& social);

    /// False for a player without a linked account, or to whom the server offers no sharing.
    bool canShare() const;

    /// False for some hours after the player has unticked a box.
    bool getDefaultCheck() const;
    void setLastCheck(Box box);

    /// The story is posted and recorded even when the owner of `done` has gone.
    void shareDivisionUp(Scope& owner, int division, Callback done = {});
    void shareWonSeasonGame(Scope& owner, Category category, Callback done = {});

private:
    EpochSeconds now() const;
    void setLastShare(std::optional<Category> category);
    Callback answerHandler(Scope& owner, std::optional<Category> category, Callback done);

    const Clock& clock_;
    NSUserDefault& store_;
    FBManager& social_;
    Scope scope_;
};

} // namespace kelvaro
