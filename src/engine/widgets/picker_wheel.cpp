/*
 * Builds drums side by side, each a table whose rows stop at whole row heights, and reads a choice
 * back from where a drum rests or is heading. The two margins let the first and last label reach
 * the middle band. Offsets link the parts: offsetOf gives the offset that centres a row, and
 * selected turns one back into an index.
 */
#include "engine/widgets/picker_wheel.h"

#include "engine/widgets/table_view.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

class PickerWheel::Drum : public TableView {
public:
    Drum(Stage& stage, const Box& box, std::vector<std::string> labels, const PickerStyle& style)
        : TableView(stage, box, [this](Group& row, std::size_t index) { fill(row, index); },
                    {.anchor = anchors::left,
                     .marginBefore = (box.h - style.rowHeight) / 2,
                     .marginAfter = (box.h - style.rowHeight) / 2,
                     .step = style.rowHeight}),
          labels_(std::move(labels)), style_(style)
    {
        onRowTap = [this](std::size_t index) { scrollTo(offsetOf(index)); };
    }

    void start(std::size_t index)
    {
        setRows(labels_.size(), style_.rowHeight);
        revealRow(index);
    }

    std::size_t selected() const
    {
        // With a height of 200 and rows of 40, offsetOf(0) is 80; a drum heading for offset 0
        // gives (80 - 0) / 40 = 2. A drum without labels stays at its start and gives 0.
        return static_cast<std::size_t>(
            std::lround((offsetOf(0) - restNear(restingOffset())) / style_.rowHeight));
    }

private:
    double offsetOf(std::size_t index) const
    {
        return height / 2 - (static_cast<double>(index) + 0.5) * style_.rowHeight;
    }

    void fill(Group& row, std::size_t index) const
    {
        auto& label = row.add<Text>(labels_[index], TextStyle{style_.fontSize, style_.text},
                                    Point{row.width / 2, row.height / 2});
        // Long labels shrink to 90% of the row; the inner max keeps an empty label from dividing
        // by zero.
        label.xScale = std::min(1.0, 0.9 * row.width / std::max(1.0, label.size().w));
    }

    /// Labels flatten and fade towards the edges, as on a cylinder.
    void onScrolled() override
    {
        // The base builds the rows that came into view first, so that they get shaped in this pass
        // too.
        TableView::onScrolled();
        for (const auto& [index, row] : visibleRows()) {
            const double away = std::min(1.0, std::abs(offset() - offsetOf(index)) / (height / 2));
            // The label is the last child, because buildRow puts the clear tap rectangle in before
            // fill runs.
            DisplayObject& label = *row->children().back();
            label.yScale = label.xScale * (1 - 0.4 * away * away);
            label.alpha = std::pow(1 - away, 0.9);
        }
    }

    std::vector<std::string> labels_;
    PickerStyle style_;
};

PickerWheel::PickerWheel(Stage& stage, const Box& box, std::vector<PickerColumn> columns,
                         const PickerStyle& style)
    : Group(stage)
{
    place(box);
    add<Rectangle>(Box{0, 0, box.w, box.h}, style.background).swallowTouches();
    const double inset = style.rowHeight / 4;
    const double room = box.w - 2 * inset;
    add<Rectangle>(Box{0, 0, room, style.rowHeight}, style.band, inset);

    double weights = 0;
    for (const auto& column : columns)
        weights += column.weight;
    // Weights share out the room: 1 and 3 in a room of 200 give widths 50 and 150, starting at
    // -100 and -50.
    double left = -room / 2;
    for (auto& column : columns) {
        auto& drum =
            add<Drum>(Box{left, 0, room * column.weight / weights, box.h}, std::move(column.labels), style);
        drum.start(column.selected);
        drums_.push_back(&drum);
        left += drum.width;
    }
}

std::size_t PickerWheel::selected(std::size_t column) const
{
    return drums_.at(column)->selected();
}

} // namespace kelvaro
