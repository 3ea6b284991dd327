// The layout section that both duel screens, and everything that borrows their views, are drawn from.
#pragma once

#include "ui/game.h"

namespace kelvaro::duel {

inline LayoutFrame boardFrame(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, screens::game.name);
}

} // namespace kelvaro::duel
