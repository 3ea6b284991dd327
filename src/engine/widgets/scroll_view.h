// A window on content that a finger or the mouse wheel moves along one axis.
#pragma once

#include "engine/widgets/button.h"

#include <deque>

namespace kelvaro {

enum class Axis { Horizontal, Vertical };

struct ScrollOptions {
    Axis axis = Axis::Vertical;
    /// The point of the view that lies at its box's x and y.
    Point anchor = anchors::centre;
    /// Whether the content can be pulled past its ends, to spring back.
    bool bounces = true;
    /// Extra room before the content's start and after its end.
    double marginBefore = 0;
    double marginAfter = 0;
    /// When above 0, the content comes to rest only at multiples of this from its start.
    double step = 0;
};

/// Add children to content(). The view's x and y, and the content's origin, are its top left corner.
/// The offset is where the content's origin is: 0 at the start (plus any margin), negative further on.
class ScrollView : public DragTaker {
public:
    enum class Outcome { Completed, Interrupted };
    using Done = std::function<void(Outcome)>;

    static constexpr Millis defaultTime = 400ms;

    ScrollView(Stage& stage, const Box& box, const ScrollOptions& options = {});

    /// Sees each phase after the view has acted on it, so that a scrollTo here replaces the momentum. Moved
    /// comes only once the touch is a drag; Cancelled also comes when another view takes the touch.
    std::function<void(const Touch&)> onScrollTouch;
    /// The offset has been set, by whatever means.
    Callback onMoved;
    /// A locked view follows neither finger nor wheel; scrollTo still moves it.
    bool isLocked = false;

    Group& content() const { return content_; }
    double offset() const;
    /// Where the movement under way will end.
    double restingOffset() const { return motion_.isActive() ? destination_ : offset(); }
    /// The nearest offset at which the content may rest.
    double restNear(double offset) const;

    /// The content's length along the axis. Until it is set, it reaches to the far edge of the children.
    double scrollSize() const;
    void setScrollSize(double size);
    void setMargins(double before, double after);

    /// Goes to an offset, even one past the ends; with no time, within this call. A touch or another scroll
    /// interrupts it.
    void scrollTo(double offset, Millis time = defaultTime, Done done = {});
    /// Scrolls at once, and so do the scroll views around it, to bring a descendant towards the middle.
    void reveal(const DisplayObject& object);

    /// Being dragged, coasting or scrolling.
    bool isMoving() const { return motion_.isActive() || (grip_ && dragged_); }
    /// Whether the current touch, or else the last one, went further than a tap does.
    bool wasDragged() const { return dragged_; }

    bool takeFocus(const Touch& touch) override;
    bool scrollByWheel(Point distance) override;

protected:
    /// The offset has changed.
    virtual void onScrolled() {}
    /// Jumps so that this place in the content is as near the middle as the ends allow.
    virtual void centreOn(double place);

    double along(Point point) const { return options_.axis == Axis::Horizontal ? point.x : point.y; }
    double length() const { return along({width, height}); }
    /// Whether the last touch came down on content that was still moving.
    bool wasCaught() const { return caught_; }

private:
    struct Sample {
        Millis time;
        double finger;
    };
    struct Grip {
        /// The offset less the finger's place.
        double lead;
        std::deque<Sample> recent;
    };

    void handle(const Touch& touch);
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void coast(double speed);
    void glide(double to, Millis time, Callback then = {});
    void stop();
    void setOffset(double offset);
    double withinEnds(double offset) const;
    double fingerOf(const Touch& touch) const;

    ScrollOptions options_;
    Group& content_;
    std::optional<double> scrollSize_;
    std::optional<Grip> grip_;
    bool dragged_ = false;
    bool caught_ = false;
    Task motion_;
    double destination_ = 0;
    Done done_;
};

} // namespace kelvaro
