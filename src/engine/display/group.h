// A display object that owns others and draws them in order, the last in front.
#pragma once

#include "engine/display/display_object.h"

namespace kelvaro {

/// Views derive from Group: their constructors take the stage first and add their own children.
class Group : public DisplayObject {
public:
    explicit Group(Stage& stage, Point position = {});
    ~Group() override;

    /// Confines the children, for drawing and for touches, to this area of the group's own coordinates.
    std::optional<Rect> clip;
    double clipRadius = 0;

    /// Makes a `T(stage, arguments...)` as the frontmost child.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return static_cast<T&>(adopt(std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...)));
    }

    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);

    /// Moves an object here from any group, this one included: to the front, or to that place from the back.
    void insert(DisplayObject& object, std::optional<std::size_t> index = {});

    /// Removes every child.
    void clear();

    /// A copy of the list, back to front, so children may come and go during a walk.
    std::vector<DisplayObject*> children() const;

    /// The clip, or else the area of all visible children.
    Rect localBounds() const override;
    Group* asGroup() override { return this; }

protected:
    void paint(const Canvas& canvas) const override;

private:
    friend class DisplayObject;

    std::unique_ptr<DisplayObject> release(DisplayObject& child);

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

} // namespace kelvaro
