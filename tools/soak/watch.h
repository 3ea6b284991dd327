// Looks over the players' shoulders: notes where they have been, and fails when something does not add up.
#pragma once

#include "rig/world/world.h"
#include "ui/params/duel_result_params.h"

#include <set>

namespace kelvaro::rig {

class Watch {
public:
    explicit Watch(TestServer& server) : server_(server) {}

    /// Call it between steps. Two players who finish one duel must have seen the same scores, and what the
    /// results of a random duel show and the game booked must be what the server booked.
    void observe(const Player& player);

    /// Garbled traffic may well change a score, so nothing is compared while this is set.
    bool isGarbling = false;

    /// For a player at home and connected.
    static void compareWithServer(const Player& player, TestServer& server);
    /// For a player at home: what lives outside the home screen must not grow from one visit to the next.
    void takeCensus(const Player& player);

    int randomDuelsOf(const Player& player) const;
    std::size_t duelsSeen() const { return scores_.size(); }
    int duelsCompared() const { return compared_; }
    int bookingsCompared() const { return bookingsCompared_; }
    const std::set<std::string>& reached() const { return reached_; }

private:
    struct Score {
        const Player* witness;
        int own;
        int other;
    };
    struct Census {
        std::size_t objects = 0;
        std::size_t tasks = 0;
        std::size_t observers = 0;
    };

    void noteResult(const Player& player, const DuelId& duel, int own, int other);
    void compareBooking(const Player& player, const DuelResultParams& duel);

    TestServer& server_;
    std::set<std::string> reached_;
    std::map<DuelId, Score> scores_;
    std::map<const Player*, DuelId> lastResult_;
    std::map<const Player*, int> randomDuels_;
    std::map<const Player*, Census> smallest_;
    int compared_ = 0;
    int bookingsCompared_ = 0;
};

} // namespace kelvaro::rig
