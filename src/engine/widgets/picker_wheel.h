// Drums of texts side by side, each turned by a drag, the mouse wheel or a tap to put one in the middle band.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {

struct PickerColumn {
    std::vector<std::string> labels;
    /// Counted from 0.
    std::size_t selected = 0;
    /// Its width, against the other columns' weights.
    double weight = 1;
};

struct PickerStyle {
    double fontSize = 20;
    double rowHeight = 40;
    Color background;
    Color band = Color::grey(0.9);
    Color text = Color::grey(0.2);
};

class PickerWheel : public Group {
public:
    /// Centred on the box.
    PickerWheel(Stage& stage, const Box& box, std::vector<PickerColumn> columns,
                const PickerStyle& style = {});

    /// The label that is in the band, or that will be when the drum has come to rest.
    std::size_t selected(std::size_t column) const;

private:
    class Drum;

    std::vector<Drum*> drums_;
};

} // namespace kelvaro
