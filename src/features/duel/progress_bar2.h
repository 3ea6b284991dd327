// The season bar: the season's points against a division's relegation and promotion marks.
#pragma once

#include "engine/display/group.h"
#include "ui/kit/label.h"

namespace kelvaro {
struct Services;
}

namespace kelvaro::duel {

/// A line across the bar, with the division that it leads to beside it and its points on a tag below.
class SeasonMarker : public Group {
public:
    struct Look {
        const char* line;
        const char* tag;
        Color color;
    };

    /// Built transparent. Its origin lies on the line, in the middle of the bar.
    SeasonMarker(Stage& stage, const LayoutFrame& frames, const Look& look);

    void setTexts(const std::string& division, const std::string& points, Millis time);
    void setDivisionColor(Color color) { division_.style.color = color; }

private:
    Label& division_;
    Image& tag_;
    Label& points_;
    double tagMargin_;
};

/// Centred on its origin; the markers' tags hang below it. It is empty until the first update.
class SeasonBar : public Group {
public:
    SeasonBar(Stage& stage, Services& services, Point position);

    /// Moves on from whatever it shows now. `onDone` comes just after `time`, never within the call.
    void update(int division, int points, Millis time = {}, Callback onDone = {});

    /// The width of the fill in the division shown last.
    double sizeForPoints(int points) const;

    SeasonMarker& relegation() const { return relegation_; }
    SeasonMarker& promotion() const { return promotion_; }

private:
    Image& addFill(const char* picture);
    Group& addPoints(Color color, double offset, Ref<Label>& number);
    void moveMarker(SeasonMarker& marker, std::optional<int> mark, int leadsTo, Millis time);
    void showTrophy(bool shown);

    Services& services_;
    const LayoutFrame frames_;
    const double maxWidth_;
    int maxPoints_ = 0;
    /// Owns the animations of the latest update.
    Scope motion_;

    Image& red_fill_;
    Image& yellow_fill_;
    Image& green_fill_;
    SeasonMarker& relegation_;
    SeasonMarker& promotion_;
    Ref<Label> lb_points_number_;
    Ref<Label> lb_points_number_shadow_;
    Group& shadows_;
    Ref<Group> trophy_;
};

} // namespace kelvaro::duel
