// The game's events on the presence and duel channels, each with the record that it carries.
#pragma once

#include "rules/channel.h"
#include "rules/duel.h"
#include "rules/profile.h"

namespace kelvaro {

/// Names the player who granted the premium right, or the one whose game was suspended.
struct NamedPlayer {
    std::string username;

    void members(JsonValue& json);
};

struct FriendStateChange {
    UserId id = 0;
    PresenceState state = PresenceState::offline;

    void members(JsonValue& json);
};

struct Challenger {
    UserId id = 0;
    std::string username;
    std::string avatar;

    void members(JsonValue& json);
};

/// Also the custom data of a push notification, which has no `id`.
struct ChallengeRequest {
    ChallengeId id;
    Challenger user;
    std::optional<int> nbGames; ///< Duels that the two have played.

    bool isComplete() const { return user.id != 0; }
    void members(JsonValue& json);
};

enum class CancelReason { cancelled, declined, timeout };

constexpr std::array<std::string_view, 3> wireNames(CancelReason)
{
    return {"cancelled", "declined", "timeout"};
}

struct ChallengeCancelled {
    CancelReason reason = CancelReason::cancelled;
    /// The request that ended. A server that does not say is taken to mean whichever the game is showing.
    std::optional<ChallengeId> id;

    void members(JsonValue& json);
};

/// The server's word on a duel that the opponent left: whether it counts, and the scores as booked. A server
/// that says nothing sends no `counts`.
struct DuelVerdict {
    std::optional<bool> counts;
    int score = 0;
    /// How many of the player's own answers were taken, from the first round on.
    int answers = 0;
    int opponentScore = 0;
    int opponentAnswers = 0;

    void members(JsonValue& json);
};

/// The server's word to the sender of an answer: the time at which it took it, which may be later than the
/// answer claimed, and in a duel against a computer the time of the computer's answer that came with it.
struct TakenAnswer {
    int index = -1; ///< The round, from 0.
    std::chrono::milliseconds time = TIME_ROUND;
    std::optional<std::chrono::milliseconds> opponentTime;

    void members(JsonValue& json);
};

struct AlreadyConnected {
    std::string channel;

    void members(JsonValue& json);
};

namespace events {

// From the server, on the presence channel.
inline constexpr ChannelEvent<UserProfile> userInfo{"USER_INFO"};
inline constexpr ChannelEvent<NamedPlayer> userGotPremium{"user_got_premium"};
inline constexpr ChannelEvent<NoData> userReceivedHelp{"user_received_help"};
inline constexpr ChannelEvent<FriendStateChange> clientStateChanged{"client_state_changed"};
inline constexpr ChannelEvent<ChallengeRequest> gameRequest{"game_request"};
inline constexpr ChannelEvent<ChallengeCancelled> gameRequestCancelled{"game_request_cancelled"};
inline constexpr ChannelEvent<GameCreated> gameCreated{"game_created"};
inline constexpr ChannelEvent<NoData> gameCreationFailed{"game_creation_failed"};
inline constexpr ChannelEvent<DuelVerdict> playerLeft{"player_left"};
inline constexpr ChannelEvent<NoData> invalidClientVersion{"invalid_client_version"};
inline constexpr ChannelEvent<AlreadyConnected> clientAlreadyConnected{"client_already_connected"};
inline constexpr ChannelEvent<NoData> clientDisconnected{"client_disconnected"};

// Between the players, on the duel's channel.
inline constexpr ChannelEvent<GameAnswer> gameAnswer{"client-game_answer"};
inline constexpr ChannelEvent<NamedPlayer> pauseApp{"client-pause_app"};
// From the server, on the duel's channel, to the sender of an answer alone.
inline constexpr ChannelEvent<TakenAnswer> answerTaken{"answer_taken"};

} // namespace events

} // namespace kelvaro
