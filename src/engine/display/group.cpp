/*
 * Keeps children in back-to-front order, each owned here and pointing back through `parent_`.
 * Adopting and releasing change the list and that pointer together, so a move between groups is a
 * release followed by an adoption. Painting walks the list in order, handing each child a clip
 * narrowed by this group's own.
 */
#include "engine/display/group.h"

#include <algorithm>

namespace kelvaro {

Group::Group(Stage& stage, Point position) : DisplayObject(stage)
{
    moveTo(position);
}

Group::~Group() = default;

DisplayObject& Group::adopt(std::unique_ptr<DisplayObject> child)
{
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

void Group::insert(DisplayObject& object, std::optional<std::size_t> index)
{
    // Without a parent there is no group that could hand over ownership.
    if (object.isRemoved() || !object.parent_)
        return;
    adopt(object.parent_->release(object));
    // The object now sits last. Rotating puts it at the index and shifts the rest up: A B C X with
    // index 1 becomes A X B C.
    if (index && *index < children_.size())
        std::rotate(children_.begin() + static_cast<std::ptrdiff_t>(*index), children_.end() - 1,
                    children_.end());
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child)
{
    // The child must be in this list, as the result is used untested.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& candidate) { return candidate.get() == &child; });
    std::unique_ptr<DisplayObject> released = std::move(*found);
    children_.erase(found);
    released->parent_ = nullptr;
    return released;
}

void Group::clear()
{
    for (DisplayObject* child : children())
        child->removeSelf();
}

std::vector<DisplayObject*> Group::children() const
{
    std::vector<DisplayObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_)
        list.push_back(child.get());
    return list;
}

Rect Group::localBounds() const
{
    if (clip)
        return *clip;
    Rect all;
    for (const auto& child : children_) {
        if (child->isVisible)
            all = all.united(child->bounds());
    }
    return all;
}

void Group::paint(const Canvas& canvas) const
{
    Canvas inside = canvas;
    if (clip) {
        // The clip is in the group's own coordinates and needs mapping before the two can meet.
        // Returning here, before BeginMask is pushed, keeps each mask paired with its End.
        inside.clip = canvas.clip.intersected(canvas.transform.map(*clip));
        if (inside.clip.isEmpty())
            return;
        canvas.list.push_back({draw::BeginMask{.radius = clipRadius}, *clip, canvas.transform});
    }
    for (const auto& child : children_)
        child->render(inside);
    if (clip)
        canvas.list.push_back({draw::End{}});
}

} // namespace kelvaro
