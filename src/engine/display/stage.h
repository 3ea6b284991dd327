// The content area: the root of all display objects, and the place where touches enter and frames leave.
#pragma once

#include "engine/device/files.h"
#include "engine/display/group.h"

namespace kelvaro {

struct Device;
class Graphics;
class NativeControl;
class NativeUi;

class Stage {
public:
    Stage(Device& device, Size size);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Group& root() const { return *root_; }
    Size size() const { return size_; }
    Rect area() const { return {0, 0, size_.w, size_.h}; }
    Point centre() const { return area().centre(); }
    /// The box of a centre-anchored object that covers the stage.
    Box box() const { return {size_.w / 2, size_.h / 2, size_.w, size_.h}; }

    EventLoop& loop() const;
    Graphics& graphics() const;
    NativeUi& native() const;

    /// Null when the file is no picture. A resource that is none is also reported as an error.
    PicturePtr picture(const File& file) const;

    /// Saves the whole stage, or one object within its own bounds, as a JPEG.
    bool capture(const File& file) const;
    bool capture(const DisplayObject& object, const File& file) const;

    /// Sends the rest of the touch under way to this object alone. A former holder is told Cancelled.
    void setFocus(DisplayObject& object);

    /// The objects that a touch at that point is offered to, in order.
    std::vector<Ref<DisplayObject>> touchTargets(Point point) const;

    // For the host.

    void touch(Touch::Phase phase, Point position);
    void wheel(Point position, Point distance);

    /// Runs one frame of the game. Returns whether anything may have changed since the frame before.
    bool runFrame();

    DisplayList displayList() const;
    /// The same with native controls drawn in.
    DisplayList captureList() const;
    /// What a capture of one object draws.
    DisplayList captureList(const DisplayObject& object) const;

    std::size_t liveObjects() const { return liveObjects_; }

private:
    friend class DisplayObject;
    friend class NativeControl;

    void deliver(const Touch& touch);
    void deliverTap(Point position);

    Device& device_;
    Size size_;
    std::size_t liveObjects_ = 0;
    std::vector<NativeControl*> nativeControls_;
    std::vector<std::unique_ptr<DisplayObject>> removed_;
    std::unique_ptr<Group> root_;

    std::optional<Touch> touch_;
    bool mayBeTap_ = false;
    /// Set once an object has taken the focus. If that object goes, the rest of the touch goes nowhere.
    std::optional<Ref<DisplayObject>> focus_;
    std::optional<Ref<DisplayObject>> firstTaker_;
};

} // namespace kelvaro
