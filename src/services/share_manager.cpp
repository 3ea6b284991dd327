/*
 * Decides from the stored profile whether sharing is offered and starts ticked, and hands stories
 * to `FBManager` while keeping their history in the store. Each share first notes its time through
 * `setLastShare`, then posts under the manager's own scope, and the callback from `answerHandler`
 * notes the answer. All this changes the store's memory; nothing here calls `synchronize`.
 */
#include "services/share_manager.h"

#include "services/fb_manager.h"
#include "services/keys.h"

namespace kelvaro {

namespace {

constexpr int usualHoursUnticked = 24;

} // namespace

ShareManager::ShareManager(EventLoop& loop, const Clock& clock, NSUserDefault& store, FBManager& social)
    : clock_(clock), store_(store), social_(social), scope_(loop)
{
}

EpochSeconds ShareManager::now() const
{
    return std::chrono::floor<std::chrono::seconds>(clock_.now());
}

bool ShareManager::canShare() const
{
    const auto profile = store_.getObjectForKey(keys::profil);
    // A profile without `nbHoursCheckShare` may still share, because an empty optional differs
    // from 0; only a stored 0 refuses.
    return profile && profile->facebookId && profile->nbHoursCheckShare != 0;
}

bool ShareManager::getDefaultCheck() const
{
    const std::chrono::hours unticked(
        store_.valueForKey(keys::profil).nbHoursCheckShare.value_or(usualHoursUnticked));
    // With 24 hours, a box unticked at 10:00 still starts unticked at 10:00 the next day and
    // starts ticked one second later.
    return now() - store_.valueForKey(keys::share_check_off) > unticked;
}

void ShareManager::setLastCheck(Box box)
{
    // Ticking stores the epoch, which lies further back than any ordinary waiting time.
    store_.setObjectForKey(keys::share_check_off, box == Box::Ticked ? EpochSeconds{} : now());
}

void ShareManager::shareDivisionUp(Scope& owner, int division, Callback done)
{
    setLastShare(std::nullopt);
    social_.shareDivUp(scope_, division, answerHandler(owner, std::nullopt, std::move(done)));
}

void ShareManager::shareWonSeasonGame(Scope& owner, Category category, Callback done)
{
    setLastShare(category);
    social_.shareWonSeasonGame(scope_, category, answerHandler(owner, category, std::move(done)));
}

void ShareManager::setLastShare(std::optional<Category> category)
{
    // This is the store's own object, so the assignments below need no `setObjectForKey`.
    const auto history = store_.getOrCreate(keys::last_share);
    history->date = now();
    if (category)
        history->categories[*category] = now();
}

Callback ShareManager::answerHandler(Scope& owner, std::optional<Category> category, Callback done)
{
    return [this, category, alive = owner.lifetime(), done = std::move(done)] {
        const auto history = store_.getOrCreate(keys::last_share);
        history->date = now();
        if (category)
            history->answered[*category] = now();
        if (done && !alive.expired())
            done();
    };
}

} // namespace kelvaro
