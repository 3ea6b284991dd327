// A round gauge: a picture uncovered like a pie, by the clock, in steps, or to a fixed value.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace kelvaro {

struct GaugeLook {
    /// The whole picture, its right half and its top right quarter.
    File filename;
    File halfFilename;
    File quarterFilename;
    /// The pie grows clockwise from the top; -1 mirrors it, pictures and all, left to right or top to bottom.
    int invX = 1;
    int invY = 1;
};

/// Times are in seconds, or for a fixed pie in whatever is being counted.
class Gauge : public Group {
public:
    /// Stopped, with nothing drawn.
    Gauge(Stage& stage, Point centre, double radius, const GaugeLook& look);

    /// To empty a stopped gauge in steps, its owner sets these two again.
    bool running = false;
    double currentTime = 0;

    void start(double duration);
    void pause();
    void resume();
    /// Forgets the time; the shape drawn last stays.
    void stop();
    /// Stops and takes the shape away.
    void die();

    /// One frame by the clock. Past the duration it stops.
    void run();

    /// The step for specialRun that empties the gauge in that time. An empty gauge is first made full.
    double getSpecialSpeed(double seconds);
    /// One frame by steps. At the target it stops.
    void specialRun(double step, double target = 0);

    /// Shows a fixed value: start(total), stop(), setPosition(value).
    void setPosition(double time);

    /// How much of the circle the shape on screen covers, from 0 to 1.
    double shownShare() const { return shownShare_; }

private:
    double now() const;
    void drawPosition();

    double radius_;
    PicturePtr whole_;
    PicturePtr half_;
    PicturePtr quarter_;
    Polygon& polygon_;
    double duration_ = 0;
    double startedMoment_ = 0;
    std::optional<double> stoppedTime_;
    double shownShare_ = 0;
};

} // namespace kelvaro
