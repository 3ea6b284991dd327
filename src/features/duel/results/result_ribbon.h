// The ribbon at the top of a results screen.
#pragma once

#include "engine/display/group.h"
#include "rules/scoring.h"

namespace kelvaro {
class Layout;
class Localizable;
} // namespace kelvaro

namespace kelvaro::duel {

/// What the ribbon says of a duel.
std::string resultText(const Localizable& texts, DuelResult result);

/// The sound that goes with it.
const char* resultSound(DuelResult result);

/// Centred on its origin, and as wide as its text needs.
class ResultRibbon : public Group {
public:
    ResultRibbon(Stage& stage, const Layout& layout, Point position, const std::string& text);
};

} // namespace kelvaro::duel
