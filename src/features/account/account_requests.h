// The requests that change the player's account, each under the busy overlay.
#pragma once

#include "engine/core/scope.h"
#include "rules/profile.h"
#include "rules/requests.h"
#include "services/server_reply.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::account {

// `owner` owns only `done`. An accepted change is stored even when the owner has gone, unless its player has
// signed out meanwhile.

void sendProfile(Game& game, Scope& owner, const ProfileUpdate& changes, OnStatus done);
/// `avatar` is a code or `socialPictureAvatar`. The pictures kept of the former avatar are deleted.
void sendAvatar(Game& game, Scope& owner, const std::string& avatar, OnStatus done);
/// Also ends the session at the social network.
void sendUnlink(Game& game, Scope& owner, OnStatus done);
void sendStatisticsReset(Game& game, Scope& owner, OnStatus done);
void sendOnlineState(Game& game, Scope& owner, PresenceState state, OnStatus done);

bool appearsOnline(const Game& game);
/// Whether the last change of the online state is too recent for another. If so, an alert says so.
bool refusesStatusSpam(Game& game);

/// The alert that names a failed request's status.
void showNetworkError(Game& game, const ServerReply& reply);

} // namespace kelvaro::account
