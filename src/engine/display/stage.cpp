/*
 * Runs the frame cycle and turns the tree of objects into draw lists. A frame runs the event loop,
 * destroys removed objects and, if anything was active, lets the native controls follow. Screen
 * and capture lists come from the same render walk, differing in their starting object, clip and
 * capture flag.
 */
#include "engine/display/stage.h"

#include "engine/core/event_loop.h"
#include "engine/device/device.h"
#include "engine/display/graphics.h"
#include "engine/display/native_controls.h"

namespace kelvaro {

Stage::Stage(Device& device, Size size) : device_(device), size_(size), root_(std::make_unique<Group>(*this))
{
}

// Members go in reverse order, so `root_` is destroyed while `nativeControls_`, from which dying
// controls erase themselves, still exists.
Stage::~Stage() = default;

EventLoop& Stage::loop() const
{
    return device_.loop;
}

Graphics& Stage::graphics() const
{
    return device_.graphics;
}

NativeUi& Stage::native() const
{
    return device_.native;
}

PicturePtr Stage::picture(const File& file) const
{
    PicturePtr picture = graphics().picture(file);
    if (!picture && file.folder == Folder::Resource)
        loop().reportError("missing picture " + file.name);
    return picture;
}

bool Stage::capture(const File& file) const
{
    return graphics().saveJpeg(captureList(), area(), file);
}

bool Stage::capture(const DisplayObject& object, const File& file) const
{
    return graphics().saveJpeg(captureList(object), object.bounds(), file);
}

bool Stage::runFrame()
{
    // Each batch of removed objects is swapped out before it is destroyed, so removals made by a
    // destructor land in a fresh list and get another round.
    loop().runFrame();
    // A destructor may remove further objects.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
    if (!loop().takeActivity())
        return false;
    for (NativeControl* control : nativeControls_)
        control->follow();
    return true;
}

DisplayList Stage::displayList() const
{
    DisplayList list;
    root_->render({.list = list, .clip = area()});
    return list;
}

DisplayList Stage::captureList() const
{
    DisplayList list;
    root_->render({.list = list, .clip = area(), .isCapture = true});
    return list;
}

DisplayList Stage::captureList(const DisplayObject& object) const
{
    DisplayList list;
    // No ancestor's transform or clip applies here: the object is drawn in its parent's
    // coordinates, the same that bounds() uses.
    object.render({.list = list, .clip = object.bounds(), .isCapture = true});
    return list;
}

} // namespace kelvaro
