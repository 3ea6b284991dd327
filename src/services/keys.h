// Every key of the store, under the name that it has in the file.
#pragma once

#include "rules/duel.h"
#include "rules/profile.h"
#include "rules/stored.h"
#include "services/store.h"

namespace kelvaro::keys {

// The signed-in player.
extern const StoreKey<std::string> usk; ///< The session token.
extern const StoreKey<UserProfile> profil;
extern const StoreKey<FriendMap> friends;
extern const StoreKey<FriendStatsMap> friends_stats;
extern const StoreKey<EpochSeconds> last_status_switch;

// This device.
extern const StoreKey<UserOptions> options;
extern const StoreKey<bool> tutorial;
extern const StoreKey<bool> already_launched;
extern const StoreKey<std::string> device_token;

// The presence connection.
extern const StoreKey<LastCloseRecord> last_close;
extern const StoreKey<bool> last_close_was_wanted;

// Duels.
extern const StoreKey<int> opponent_confrontation; ///< Duels played with the friend of a pending challenge.
extern const StoreKey<GameCreated> waiting_game_created;
extern const StoreKey<PendingBotGame> previous_bot;
extern const StoreKey<DuelId> game_left; ///< The last left duel that the player has been told of.
extern const StoreKey<std::map<DuelId, std::vector<QuestionRef>>> previous_season_games_infos;
extern const StoreKey<std::vector<QuestionRef>> previous_friend_game_infos;
extern const StoreKey<std::vector<QuestionRef>> previous_training_game_infos;

// The social network.
extern const StoreKey<std::string> facebook_token;
extern const StoreKey<InviteHistory> last_fb_invits;
extern const StoreKey<EpochSeconds> share_check_off; ///< When a share box was last unticked, or the epoch.
extern const StoreKey<ShareHistory> last_share;

} // namespace kelvaro::keys
