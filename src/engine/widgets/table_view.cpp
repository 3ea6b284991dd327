/*
 * Turns row heights into running tops and keeps groups only for the rows that overlap the view.
 * Each change of offset reaches onScrolled, which drops rows that left and has buildRow make those
 * that came in.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>

namespace kelvaro {

TableView::TableView(Stage& stage, const Box& box, RowBuilder builder, const ScrollOptions& options)
    : ScrollView(stage, box, options), builder_(std::move(builder))
{
    setScrollSize(0);
}

void TableView::setRows(const std::vector<double>& heights)
{
    for (const auto& entry : std::exchange(rows_, {}))
        entry.second.remove();
    tops_ = {0};
    for (const double rowHeight : heights)
        tops_.push_back(tops_.back() + rowHeight);
    setScrollSize(tops_.back());
    // A place above the content is clamped to the start, and the jump builds the first rows.
    centreOn(-height);
}

void TableView::reload()
{
    for (const auto& entry : std::exchange(rows_, {}))
        entry.second.remove();
    onScrolled();
}

void TableView::revealRow(std::size_t index)
{
    if (index < rowCount())
        centreOn((tops_[index] + tops_[index + 1]) / 2);
}

void TableView::onScrolled()
{
    const double top = -offset();
    const auto isInView = [&](std::size_t i) { return tops_[i + 1] > top && tops_[i] < top + height; };
    std::erase_if(rows_, [&](const auto& entry) {
        if (!isInView(entry.first))
            entry.second.remove();
        return !entry.second;
    });
    // With tops 0, 40, 80 and 120 and the view's top at 50, the first bottom beyond it is 80, so
    // building starts at row 1.
    const auto firstBottom = std::upper_bound(tops_.begin() + 1, tops_.end(), top);
    for (auto i = static_cast<std::size_t>(firstBottom - tops_.begin() - 1); i < rowCount() && isInView(i);
         ++i) {
        if (!rows_.contains(i))
            buildRow(i);
    }
}

void TableView::buildRow(std::size_t index)
{
    Group& row = content().add<Group>(Point{0, tops_[index]});
    row.resize({width, tops_[index + 1] - tops_[index]});
    rows_[index] = row;
    if (onRowTap) {
        row.add<Rectangle>(Box{row.width / 2, row.height / 2, row.width, row.height}, Color{}.withAlpha(0));
        row.onTap = [this, index] {
            // A tap that stops moving content, or ends a drag, picks no row.
            if (const auto handler = onRowTap; !wasCaught() && !wasDragged())
                handler(index);
        };
    }
    builder_(row, index);
}

} // namespace kelvaro
