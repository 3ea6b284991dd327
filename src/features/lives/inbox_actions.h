// What answering messages does: on the server, at the social network and in the store.
#pragma once

#include "engine/core/scope.h"
#include "rules/replies.h"
#include "services/social_answers.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::lives {

struct Messages {
    /// Lives that friends have sent.
    std::vector<LifeNotification> SEND_LIFE;
    /// Friends who can be sent one.
    std::vector<SocialFriend> SENDABLE;
    /// Friends whose division is locked.
    std::vector<FriendRecord> ASK_HELP;
};

/// Under the busy overlay: takes the received lives, sends one to their senders and to the other friends, and
/// helps those who ask. Nothing is undone when a request fails. `done` comes after the last reply, and the
/// work outlives whoever asked for it: pass it through a scope's guard.
void answerAllMessages(Game& game, const Messages& messages, Callback done);

/// The same for lists that hold one entry between them.
void answerMessage(Game& game, const Messages& message);

} // namespace kelvaro::lives
