// The questions that each player has met lately, so that new games can spare them.
#pragma once

#include "rules/ids.h"
#include "server/core/storage/database.h"

#include <vector>

namespace kelvaro::server {

class SeenStore {
public:
    /// The questions kept for each player: those of two whole seasons of duels, and of a few trainings.
    static constexpr int remembered = 150;

    explicit SeenStore(Database& database) : database_(database) {}

    /// The latest first.
    std::vector<QuestionId> seenBy(UserId user);

    /// `questions`, in the order met, become `user`'s latest; the oldest beyond `remembered` are forgotten.
    void see(UserId user, const std::vector<QuestionId>& questions);

private:
    Database& database_;
};

} // namespace kelvaro::server
