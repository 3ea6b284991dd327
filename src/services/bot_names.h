// Draws a computer opponent's identity from the shipped name files.
#pragma once

#include "rules/bot.h"

namespace kelvaro {

class Files;

/// Should that country's file be unusable, the opponent gets a made-up name and no city.
BotIdentity GET_RANDOM_BOT(const Files& files, Random& random);

} // namespace kelvaro
