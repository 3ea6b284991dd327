/*
 * Shows a season's points as a bar whose fill, colour and markers move from one state to the next.
 * Each update stores the division's maximum first, because sizeForPoints turns points into fill
 * widths and marker positions with it. Three fills lie on top of one another and at most one is
 * lit, so a change of colour is a cross-fade. The movements share motion_, which the next update
 * cancels before it starts its own.
 */
#include "features/duel/progress_bar2.h"

#include "engine/display/stage.h"
#include "services/services.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"
#include "ui/screen/screen_names.h"

#include <algorithm>

namespace kelvaro::duel {
namespace {

constexpr SeasonMarker::Look relegationLook{"images/home3/points_line_red.png",
                                            "images/home3/points_marker_red.png", palette::red};
constexpr SeasonMarker::Look promotionLook{"images/home3/points_line_green.png",
                                           "images/home3/points_marker_green.png", palette::green};

/// With fewer points the fill does not reach under the number, and a shadow has nothing to fall on.
constexpr int fewestPointsWithShadow = 3;
constexpr double shadowAlpha = 0.2;

} // namespace

SeasonMarker::SeasonMarker(Stage& stage, const LayoutFrame& frames, const Look& look)
    : Group(stage), division_(add<Label>("", frames.sub("marker_label"), LabelStyle{.color = look.color})),
      tag_(sliceImage::newImage(*this, look.tag, frames.sub("marker"))),
      points_(add<Label>("", frames.sub("marker").sub("text"))), tagMargin_(frames.sub("marker")["margin"])
{
    add<Image>(look.line, frames.sub("bar")).toBack();
    division_.rotation = 90;
    // Zero also tells moveMarker that the marker is not on show and has no position to move on
    // from.
    alpha = 0;
}

void SeasonMarker::setTexts(const std::string& division, const std::string& points, Millis time)
{
    division_.setText(division);
    points_.setText(points);
    // The tag's resizing is not part of the bar's motion_, so an earlier one is stopped here. The
    // new width is measured after the text has been set.
    tag_.cancelAnimations();
    sliceImage::changeSize(tag_, points_.size().w + tagMargin_, time, sliceImage::Direction::horizontal);
}

// The initialisers depend on the order of the members: addFill reads frames_ and maxWidth_, and
// addPoints fills lb_points_number_shadow_. That reference must stay declared before shadows_, or
// its own initialisation would empty it again.
SeasonBar::SeasonBar(Stage& stage, Services& services, Point position)
    : Group(stage, position), services_(services),
      frames_(services.layout.getFrame("progress_bar", screens::home2.name)),
      maxWidth_(frames_.sub("bar_yellow")["maxWidth"]), motion_(stage.loop()),
      red_fill_(addFill("images/home3/rectangle_rouge.png")),
      yellow_fill_(addFill("images/home3/rectangle_orange.png")),
      green_fill_(addFill("images/home3/rectangle_vert.png")),
      relegation_(add<SeasonMarker>(frames_, relegationLook)),
      promotion_(add<SeasonMarker>(frames_, promotionLook)),
      shadows_(addPoints(palette::black, 1, lb_points_number_shadow_))
{
    // The fills and markers already exist by now, so the background has to be sent behind them.
    // The white number is added after its shadow and lies over it.
    sliceImage::newImage(*this, "images/home3/rectangle_black_medium.png", frames_).toBack();
    shadows_.alpha = 0;
    addPoints(palette::white, 0, lb_points_number_);
}

Image& SeasonBar::addFill(const char* picture)
{
    Image& fill = sliceImage::newImage(*this, picture, frames_.sub("bar_yellow"));
    // Anchored at the bar's left end, so that a growing width extends to the right.
    fill.anchor = anchors::left;
    fill.x = -maxWidth_ / 2;
    fill.alpha = 0;
    return fill;
}

Group& SeasonBar::addPoints(Color color, double offset, Ref<Label>& number)
{
    const LayoutFrame frame = frames_.sub("lb_pnts");
    auto& points = add<Group>(Point{frame.x, offset});
    number =
        points.add<Label>("0", Box{0, frame["y_nb"]}, LabelStyle{.size = frame["font_nb"], .color = color});
    points.add<Label>(services_.texts.string("PTS"), Box{0, frame["y_pts"]},
                      LabelStyle{.size = frame["font_pts"], .color = color});
    return points;
}

double SeasonBar::sizeForPoints(int points) const
{
    // With a maxWidth_ of 300 and a maximum of 30, 12 points give 120, and 40 points are held at
    // 300. Before the first update the maximum is 0, and the width of 1 avoids a division by zero.
    return maxPoints_ == 0 ? 1 : maxWidth_ * std::clamp(points, 0, maxPoints_) / maxPoints_;
}

void SeasonBar::update(int division, int points, Millis time, Callback onDone)
{
    division = std::clamp(division, topDivision, bottomDivision);
    const DivisionValues& marks = DIV_VALUES(division);
    maxPoints_ = marks.maxPoints;
    motion_.cancel();

    lb_points_number_->setText(std::to_string(points));
    lb_points_number_shadow_->setText(std::to_string(points));
    shadows_.animate(motion_, {.time = time, .alpha = points < fewestPointsWithShadow ? 0 : shadowAlpha});

    // The relegation mark itself is already out of danger, and the promotion mark itself already
    // counts. With marks at 10 and 18, 9 points light red, 10 yellow and 18 green. With no points,
    // none is lit.
    const bool isBelow = marks.relegate && points < *marks.relegate;
    const bool isAbove = marks.promotion && points >= *marks.promotion;
    const Image& lit = isBelow ? red_fill_ : isAbove ? green_fill_ : yellow_fill_;
    for (Image* fill : {&red_fill_, &yellow_fill_, &green_fill_}) {
        fill->animate(
            motion_,
            {.time = time, .width = sizeForPoints(points), .alpha = points > 0 && fill == &lit ? 1 : 0});
    }

    moveMarker(relegation_, marks.relegate, division + 1, time);
    moveMarker(promotion_, marks.promotion, division - 1, time);
    // A marker's own colour does not show on a fill that has run past it.
    relegation_.setDivisionColor(marks.relegate && points > *marks.relegate ? palette::navy : palette::red);
    // Exactly on the mark the label stays green, as the fill ends at the line. isAbove also
    // ensures that the mark exists.
    promotion_.setDivisionColor(isAbove && points > *marks.promotion ? palette::navy : palette::green);
    showTrophy(division == topDivision);

    // The extra millisecond lets the animations finish first. The timer hangs on scope() instead
    // of motion_, so a later update does not swallow the callback.
    if (onDone)
        scope().after(time + 1ms, std::move(onDone));
}

void SeasonBar::moveMarker(SeasonMarker& marker, std::optional<int> mark, int leadsTo, Millis time)
{
    if (!mark) {
        marker.animate(motion_, {.time = time, .alpha = 0});
        return;
    }
    const double leftEdge = -maxWidth_ / 2;
    // A hidden marker slides in from the left end, while one still visible, even halfway through
    // fading out, goes on from where it is.
    if (marker.alpha == 0)
        marker.x = leftEdge;
    marker.alpha = 1;
    marker.setTexts(services_.texts.string("DIV@", {leadsTo}),
                    std::to_string(*mark) + services_.texts.string("PTS"), time);
    marker.animate(motion_, {.time = time, .x = leftEdge + sizeForPoints(*mark)});
}

void SeasonBar::showTrophy(bool shown)
{
    // Called on each update, so an existing trophy is kept instead of being added twice.
    if (!shown) {
        trophy_.remove();
    } else if (!trophy_) {
        const LayoutFrame frame = frames_.sub("trophy");
        trophy_ = add<Group>();
        trophy_->add<Image>("images/home3/10wins_line_iPad.png", frame.sub("line")).anchor = anchors::right;
        trophy_->add<Image>("images/home3/trophy_10wins.png", frame);
    }
}

} // namespace kelvaro::duel
