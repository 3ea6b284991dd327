// The two ways in which a record from the server replaces the stored profile.
#pragma once

#include "rules/profile.h"

namespace kelvaro {

class NSUserDefault;

/// For "USER_INFO": the season's stored duels stay only when the record lists none of its own. Saves the
/// store.
void storeUserInfo(NSUserDefault& store, UserProfile profile);

/// For the reply to an avatar, profile or link change: the stored duels always stay. Saves the store.
void storeProfileReply(NSUserDefault& store, UserProfile profile);

} // namespace kelvaro
