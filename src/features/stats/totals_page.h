// The first statistics page: the player's totals, and their success in each category.
#pragma once

#include "engine/display/group.h"
#include "features/stats/figures.h"

namespace kelvaro {
class SwipePager;
struct Game;
} // namespace kelvaro

namespace kelvaro::stats {

class TotalsPage : public Group {
public:
    /// The categories block stays empty until showCategories.
    TotalsPage(Stage& stage, Game& game, SwipePager& pager, const UserStatistics& totals);

    void showCategories(const std::vector<CategoryRow>& rows);

private:
    void addRings(Group& block, const UserStatistics& totals) const;
    void addRecords(Group& block, const UserStatistics& totals) const;
    void addCategory(Group& slot, const CategoryRow& row) const;

    Game& game_;
    Ref<Group> categories_;
};

} // namespace kelvaro::stats
