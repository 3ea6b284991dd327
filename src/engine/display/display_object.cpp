/*
 * Turns a tree of display objects into the draw items of a frame, and takes objects out of that
 * tree. Rendering works on a copy of the parent's canvas, changed by the object's own transform,
 * alpha and mask, while the copies append to one shared list. Removal marks the object and its
 * descendants and ends their scopes, but the stage keeps the object for later destruction.
 * References follow that destruction through a separate lifetime token.
 */
#include "engine/display/display_object.h"

#include "engine/display/stage.h"

#include <stdexcept>

namespace kelvaro {

void Canvas::draw(DrawItem::Shape shape, const Rect& area) const
{
    constexpr double overhang = 4; // outlines and accents reach past their area
    if (!area.isEmpty() && !transform.map(area).grown(overhang).intersected(clip).isEmpty())
        list.push_back({std::move(shape), area, transform, alpha});
}

DisplayObject::DisplayObject(Stage& stage)
    : stage_(stage), scope_(stage.loop()), animations_(stage.loop()), existence_(stage.loop())
{
    ++stage_.liveObjects_;
}

DisplayObject::~DisplayObject()
{
    --stage_.liveObjects_;
}

void DisplayObject::swallowTouches()
{
    onTouch = [](const Touch&) { return true; };
}

void DisplayObject::setMask(const std::string& resource, Size size)
{
    if (const PicturePtr picture = stage_.picture(resource))
        mask = Mask{
            .picture = picture, .xScale = size.w / picture->size().w, .yScale = size.h / picture->size().h};
}

void DisplayObject::toFront()
{
    if (parent_)
        parent_->insert(*this);
}

void DisplayObject::toBack()
{
    if (parent_)
        parent_->insert(*this, 0);
}

void DisplayObject::removeSelf()
{
    if (removed_ || !parent_)
        return;
    // The stage takes ownership first, so the object outlives a handler of its own that called
    // this.
    stage_.removed_.push_back(parent_->release(*this));
    markRemoved();
}

void DisplayObject::markRemoved()
{
    // Set before onRemoved(), so a removeSelf() from there returns at once.
    removed_ = true;
    scope_.cancel();
    animations_.cancel();
    onRemoved();
    if (const Group* group = asGroup()) {
        for (DisplayObject* child : group->children())
            child->markRemoved();
    }
}

bool DisplayObject::isShown() const
{
    // The chain of parents must end at the stage's root, so nothing in a detached group counts as
    // shown.
    return isVisible && alpha > 0 && (parent_ ? parent_->isShown() : this == &stage_.root());
}

Rect DisplayObject::localBounds() const
{
    return anchored({width, height});
}

Rect DisplayObject::anchored(Size size) const
{
    // A size of 100 by 40 with a centred anchor gives -50, -20, 50, 20.
    return {-anchor.x * size.w, -anchor.y * size.h, (1 - anchor.x) * size.w, (1 - anchor.y) * size.h};
}

Transform DisplayObject::stageTransform() const
{
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

Rect DisplayObject::stageClip() const
{
    if (!parent_)
        return stage_.area();
    const Rect outer = parent_->stageClip();
    return parent_->clip ? outer.intersected(parent_->stageTransform().map(*parent_->clip)) : outer;
}

void DisplayObject::render(const Canvas& canvas) const
{
    if (!isVisible || alpha <= 0)
        return;
    Canvas own = canvas;
    own.transform = canvas.transform * transform();
    own.alpha *= std::min(alpha, 1.0);
    if (!mask || !mask->picture) {
        paint(own);
        return;
    }
    const Size size = mask->picture->size();
    const Rect area{-size.w / 2, -size.h / 2, size.w / 2, size.h / 2};
    const Transform placed =
        own.transform * Transform::of({mask->x, mask->y}, mask->rotation, mask->xScale, mask->yScale);
    own.clip = own.clip.intersected(placed.map(area));
    // Leaving before BeginMask is pushed keeps each one paired with an End.
    if (own.clip.isEmpty())
        return;
    own.list.push_back({draw::BeginMask{mask->picture}, area, placed});
    paint(own);
    own.list.push_back({draw::End{}});
}

void RefBase::remove() const
{
    if (*this)
        object_->removeSelf();
}

DisplayObject& RefBase::object() const
{
    // Tests destruction, not removal: a removed object still held by the stage can be reached
    // here, though the reference already converts to false.
    if (exists_.expired())
        throw std::logic_error("use of a display object that is not there");
    return *object_;
}

} // namespace kelvaro
