// What the tutorial's steps have in common: their frames, backdrop, dim layer and white cards.
#pragma once

#include "engine/widgets/button.h"
#include "ui/kit/label.h"
#include "ui/screen/screen.h"

namespace kelvaro::tutorial {

LayoutFrame stepFrames(const Game& game, std::string_view step);

/// Tells the analytics that the player has reached a step, on the first launch only.
using StepNote = std::function<void(std::string_view)>;

void addBackdrop(Group& parent, const Game& game, const Backdrop& backdrop);

/// Darkens the whole stage, and takes every tap that nothing in front of it does.
Button& addOverlay(Group& parent, Callback onTap);

/// A group that holds the step's white block. Taps go through it.
Group& addCard(Group& parent, const LayoutFrame& step, Point centre);

Label& addCardText(Group& card, const std::string& text, const LayoutFrame& frame,
                   TextAlign align = TextAlign::Centre);

} // namespace kelvaro::tutorial
