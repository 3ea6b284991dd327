// A vertical list of any length that builds only the rows in view.
#pragma once

#include "engine/widgets/scroll_view.h"

#include <map>

namespace kelvaro {

/// Rows count from 0. A row's group is removed when it leaves the view, so take its downloads and timers
/// through the row's own scope.
class TableView : public ScrollView {
public:
    /// Fills an empty row, whose origin is its top left corner and whose width and height are set.
    using RowBuilder = std::function<void(Group& row, std::size_t index)>;

    TableView(Stage& stage, const Box& box, RowBuilder builder, const ScrollOptions& options = {});

    /// A tap that no control in the row took. Set it before the rows.
    std::function<void(std::size_t index)> onRowTap;

    /// Replaces the rows and goes back to the top.
    void setRows(const std::vector<double>& heights);
    void setRows(std::size_t count, double rowHeight) { setRows(std::vector(count, rowHeight)); }
    std::size_t rowCount() const { return tops_.size() - 1; }

    /// Builds the rows in view again, where they are.
    void reload();

    /// The rows that exist now, by index.
    const std::map<std::size_t, Ref<Group>>& visibleRows() const { return rows_; }

    /// Scrolls at once to bring that row towards the middle.
    void revealRow(std::size_t index);

protected:
    void onScrolled() override;

private:
    void buildRow(std::size_t index);

    RowBuilder builder_;
    /// Each row's top, then the last one's bottom.
    std::vector<double> tops_{0};
    std::map<std::size_t, Ref<Group>> rows_;
};

} // namespace kelvaro
