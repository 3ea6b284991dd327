// The base of everything on the stage, and the reference by which game code holds on to it.
#pragma once

#include "engine/core/easing.h"
#include "engine/core/scope.h"
#include "engine/display/display_list.h"

#include <optional>

namespace kelvaro {

class DisplayObject;
class Group;
class Stage;

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    /// On the stage: where the finger is, and where and when it came down.
    Point position;
    Point start;
    Millis time{};
    Millis startTime{};

    Point travel() const { return position - start; }
};

/// Shows an object only where a picture is opaque. The picture is centred on x and y of the object's own
/// coordinates, at its natural size times the scales.
struct Mask {
    PicturePtr picture;
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
};

/// Where an animation takes an object. Properties that are not given stay as they are.
struct Tween {
    Millis time = 500ms;
    Millis delay{};
    Easing easing = easing::linear;
    std::optional<double> x, y, width, height;
    /// Both scales at once.
    std::optional<double> scale;
    std::optional<double> xScale, yScale, rotation, alpha, maskX, maskY;
};

/// Collects the items of a frame. Objects draw in their own coordinates.
struct Canvas {
    DisplayList& list;
    Transform transform;
    double alpha = 1;
    /// The part of the stage that can show; items outside it are left out.
    Rect clip;
    /// A capture also shows what native controls would draw.
    bool isCapture = false;

    void draw(DrawItem::Shape shape, const Rect& area) const;
};

namespace anchors {
inline constexpr Point centre{0.5, 0.5}, left{0, 0.5}, right{1, 0.5}, top{0.5, 0}, bottom{0.5, 1},
    topLeft{0, 0};
}

/// Its properties are plain data: change them at will, and the next frame shows the difference.
/// A group owns each object; make one with Group::add.
class DisplayObject {
public:
    explicit DisplayObject(Stage& stage);
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0;
    double y = 0;
    /// The size before scaling. Texts measure their own, and groups have none: see bounds().
    double width = 0;
    double height = 0;
    double xScale = 1;
    double yScale = 1;
    /// Clockwise, in degrees.
    double rotation = 0;
    double alpha = 1;
    /// The point of the object that lies at x and y, in shares of its size. Groups ignore it.
    Point anchor = anchors::centre;
    bool isVisible = true;
    std::optional<Mask> mask;
    /// Names a control that shows no text, for those who cannot see it, tests among them.
    std::string id;

    /// Touches go to the frontmost object under the finger, then to its groups, then to what lies behind,
    /// until a handler returns true. An object that is invisible or has alpha 0 takes none.
    std::function<bool(const Touch&)> onTouch;
    /// A short touch that hardly moved, unless something in front took it.
    Callback onTap;
    /// Native controls behind this object give way to a drawing of themselves, so that they do not show
    /// through.
    bool coversNativeControls = false;

    /// Takes every touch and does nothing with it.
    void swallowTouches();

    Point position() const { return {x, y}; }
    void moveTo(Point to) { x = to.x, y = to.y; }
    void resize(Size to) { width = to.w, height = to.h; }
    void place(const Box& box) { moveTo(box.position()), resize(box.size()); }
    void setScale(double scale) { xScale = yScale = scale; }

    /// Masks the object by a picture stretched to that size.
    void setMask(const std::string& resource, Size size);

    /// Animates for as long as the object lives. With no time and no delay the change is made at once, and
    /// `done` comes with the next frame.
    Task animate(const Tween& tween, Callback done = {});
    /// The same, but it also stops when `owner` ends.
    Task animate(Scope& owner, const Tween& tween, Callback done = {});
    /// Stops this object's animations where they are, without their callbacks.
    void cancelAnimations() { animations_.cancel(); }

    /// Ends when the object is removed.
    Scope& scope() { return scope_; }
    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }

    void toFront();
    void toBack();

    /// Takes the object off the stage and ends its scope, and those of its children. It is destroyed between
    /// frames, so its own handlers may call this.
    void removeSelf();
    bool isRemoved() const { return removed_; }

    /// Whether it is on the stage and neither it nor a group around it is invisible or fully transparent.
    bool isShown() const;

    /// The area that it covers: in its own coordinates, in its parent's, and on the stage.
    virtual Rect localBounds() const;
    Rect bounds() const { return transform().map(localBounds()); }
    Rect stageBounds() const { return stageTransform().map(localBounds()); }

    Transform transform() const { return Transform::of({x, y}, rotation, xScale, yScale); }
    Transform stageTransform() const;

    /// The part of the stage to which the groups around it confine it.
    Rect stageClip() const;

    /// Adds the object to a frame; `canvas` is in its parent's coordinates.
    void render(const Canvas& canvas) const;

    /// The mouse wheel turned over this object or a child. Returns whether it scrolled.
    virtual bool scrollByWheel(Point /*distance*/) { return false; }

    virtual Group* asGroup() { return nullptr; }

protected:
    virtual void paint(const Canvas& canvas) const = 0;

    /// The object has been taken off the stage.
    virtual void onRemoved() {}

    /// A rectangle of that size around the anchor.
    Rect anchored(Size size) const;

private:
    friend class Group;
    friend class RefBase;

    void markRemoved();

    Stage& stage_;
    Group* parent_ = nullptr;
    Scope scope_;
    Scope animations_;
    mutable Scope existence_;
    bool removed_ = false;
};

class RefBase {
public:
    /// True until the object is removed.
    explicit operator bool() const { return !exists_.expired() && !object_->isRemoved(); }

    /// Removes the object, if it is still there.
    void remove() const;

protected:
    RefBase() = default;
    explicit RefBase(DisplayObject& object) : object_(&object), exists_(object.existence_.lifetime()) {}
    DisplayObject& object() const;

private:
    DisplayObject* object_ = nullptr;
    Lifetime exists_;
};

/// Refers to an object that may be removed meanwhile. Using an empty one throws; it never dangles.
/// A plain reference will do for a child that lives as long as its holder.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T& object) : RefBase(object) {}

    T& operator*() const { return static_cast<T&>(object()); }
    T* operator->() const { return &**this; }
    T* get() const { return *this ? &**this : nullptr; }
};

} // namespace kelvaro
