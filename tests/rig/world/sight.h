// What a player can see on a stage, found the way a player would: by words and pictures.
#pragma once

#include "engine/display/shapes.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::rig {

/// Every shown object from back to front, scrolled out of view or not, leaving out what lies under a dim.
std::vector<DisplayObject*> shownObjects(const Stage& stage);

/// Those that `what` names: the key of a text (whose placeholders match anything), a text itself, an object's
/// id, or a picture's path.
std::vector<DisplayObject*> findShown(const Game& game, std::string_view what);

/// The shown texts, for a failure's message.
std::string describeShown(const Stage& stage);

/// A complaint for each shown text that leaves its frame or the screen, or is too small to read.
std::vector<std::string> faultyTexts(const Stage& stage);

/// Whether the object is `group` or lies within it.
bool isWithin(const DisplayObject& object, const DisplayObject& group);

} // namespace kelvaro::rig
