// Where the screen captures of a game's rounds are kept. Stage::capture saves one.
#pragma once

#include "engine/device/files.h"
#include "rules/ids.h"

namespace kelvaro {

/// The captures of one game.
class Captures {
public:
    static Captures ofDuel(UserId user, const DuelId& duel);
    /// Only the last training game has any.
    static Captures ofTraining();

    /// Deletes those of every duel of every player.
    static void deleteAllDuels(Files& files);

    /// Rounds count from 1.
    File round(int number) const;

private:
    explicit Captures(File prefix) : prefix_(std::move(prefix)) {}

    File prefix_;
};

} // namespace kelvaro
