/*
 * Defines the store's keys, each a name with two functions that turn its value from JSON and back.
 * The functions work on untyped pointers, so keys of different types share one form, and the type
 * of the key says what the pointer means. Named picks both functions from the declared type.
 */
#include "services/keys.h"

#include "rules/json.h"

namespace kelvaro::keys {
namespace {

template <class Value>
std::shared_ptr<void> decodeAs(std::string_view json)
{
    // Null when the JSON does not decode. The shared pointer remembers how to delete a Value,
    // though its own type is void.
    std::optional<Value> value = decode<Value>(json);
    return value ? std::make_shared<Value>(std::move(*value)) : nullptr;
}

template <class Value>
std::string encodeAs(const void* value)
{
    // The cast is unchecked: value must point to the key's own type.
    return encode(*static_cast<const Value*>(value));
}

/// Becomes a key of whichever type it initialises.
struct Named {
    std::string_view name;

    // Value is deduced from the key being initialised, so a StoreKey<bool> gets decodeAs<bool> and
    // encodeAs<bool>.
    template <class Value>
    constexpr operator StoreKey<Value>() const
    {
        return {{name, decodeAs<Value>, encodeAs<Value>}};
    }
};

} // namespace

// With constinit the keys are ready before any dynamic initialisation, so other static objects can
// use them while they are built.
constinit const StoreKey<std::string> usk = Named{"usk"};
constinit const StoreKey<UserProfile> profil = Named{"profil"};
constinit const StoreKey<FriendMap> friends = Named{"friends"};
constinit const StoreKey<FriendStatsMap> friends_stats = Named{"friends_stats"};
constinit const StoreKey<EpochSeconds> last_status_switch = Named{"last_status_switch"};
constinit const StoreKey<UserOptions> options = Named{"options"};
constinit const StoreKey<bool> tutorial = Named{"tutorial"};
constinit const StoreKey<bool> already_launched = Named{"already_launched"};
constinit const StoreKey<std::string> device_token = Named{"device_token"};
constinit const StoreKey<LastCloseRecord> last_close = Named{"last_close"};
constinit const StoreKey<bool> last_close_was_wanted = Named{"last_close_was_wanted"};
constinit const StoreKey<int> opponent_confrontation = Named{"opponent_confrontation"};
constinit const StoreKey<GameCreated> waiting_game_created = Named{"waiting_game_created"};
constinit const StoreKey<PendingBotGame> previous_bot = Named{"previous_bot"};
constinit const StoreKey<DuelId> game_left = Named{"game_left"};
// Holds a question list for each duel, where the two keys below hold a single list.
constinit const StoreKey<std::map<DuelId, std::vector<QuestionRef>>> previous_season_games_infos =
    Named{"previous_season_games_infos"};
constinit const StoreKey<std::vector<QuestionRef>> previous_friend_game_infos =
    Named{"previous_friend_game_infos"};
constinit const StoreKey<std::vector<QuestionRef>> previous_training_game_infos =
    Named{"previous_training_game_infos"};
constinit const StoreKey<std::string> facebook_token = Named{"facebook_token"};
constinit const StoreKey<InviteHistory> last_fb_invits = Named{"last_fb_invits"};
constinit const StoreKey<EpochSeconds> share_check_off = Named{"share_check_off"};
constinit const StoreKey<ShareHistory> last_share = Named{"last_share"};

} // namespace kelvaro::keys
