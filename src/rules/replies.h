// The bodies of the successful replies of the account and game servers.
#pragma once

#include "rules/duel.h"
#include "rules/profile.h"

namespace kelvaro {

/// Of `signUp` and `login`.
struct SessionReply {
    std::string token;

    bool isComplete() const { return !token.empty(); }
    void members(JsonValue& json);
};

/// A life that a friend sent.
struct LifeNotification {
    NotificationId id;
    SocialId facebookId;
    std::optional<std::string> name;
    std::optional<std::string> from;

    std::string senderName() const { return name.value_or(from.value_or("")); }
    void members(JsonValue& json);
};

struct NotificationsReply {
    std::vector<LifeNotification> data;

    void members(JsonValue& json);
};

/// Of `addFriend` and `updateFriends`: the friends that were added.
struct FriendsReply {
    int totalCount = 0;
    std::vector<FriendRecord> data;

    void members(JsonValue& json);
};

/// The asking player's duels against one friend.
struct HeadToHead {
    struct Opponent {
        UserId id = 0;
        std::string avatar;
        void members(JsonValue& json);
    };

    Opponent opponent;
    int nbGames = 0;
    int nbWins = 0;
    int nbDraws = 0;

    void members(JsonValue& json);
};

struct FriendsStatsReply {
    std::vector<HeadToHead> data;

    /// The form in which the store keeps them.
    FriendStatsMap byFriend() const;
    void members(JsonValue& json);
};

struct CategoryStats {
    Category categorySlug = Category::unknown;
    int nbCorrectAnswers = 0;
    int nbAnswers = 0;

    void members(JsonValue& json);
};

struct CategoriesReply {
    std::vector<CategoryStats> data;

    void members(JsonValue& json);
};

struct LadderEntry {
    struct Statistics {
        int totalScore = 0;
        int rank = 0;
        void members(JsonValue& json);
    };

    UserId id = 0;
    std::string username;
    std::string avatar;
    Statistics statistics;

    void members(JsonValue& json);
};

struct LadderReply {
    std::vector<LadderEntry> users;
    std::vector<LadderEntry> friends; ///< Ends with the player.
    int nbUsers = 0;

    void members(JsonValue& json);
};

struct DivisionCount {
    int division = 0;
    int count = 0;

    void members(JsonValue& json);
};

struct DivisionsReply {
    std::vector<DivisionCount> data;

    void members(JsonValue& json);
};

struct ChallengeReply {
    ChallengeId id;

    void members(JsonValue& json);
};

struct QuestionsReply {
    std::vector<QuestionRecord> data;

    void members(JsonValue& json);
};

} // namespace kelvaro
