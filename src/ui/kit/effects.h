// Small animations and covers that many views share.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace kelvaro {

/// Turns the object round and round until it is removed or the task is cancelled.
Task spin(DisplayObject& object, Millis perTurn);

/// A sheet of colour over the whole stage, for a parent that lies at the stage's centre. It takes every touch
/// and covers native controls.
Rectangle& addDim(Group& parent, Color color);

/// A card fades in while it grows to full size, and fades out while it shrinks.
void popIn(DisplayObject& card, Millis time, Callback done = {});
void popOut(DisplayObject& card, Millis time, Callback done = {});

} // namespace kelvaro
