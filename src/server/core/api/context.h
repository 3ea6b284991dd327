// What the operations work with, and the functions that put each group of them on the router.
#pragma once

#include "server/core/api/router.h"
#include "server/core/play/lobby.h"

namespace kelvaro::server {

struct Context {
    const Settings& settings;
    Host& host;
    Storage& storage; ///< For reading: every write goes through the writer.
    StorageWriter& writer;
    QuestionSource& questions;
    Presence& presence;
    Duels& duels;
    Lobby& lobby;
};

// `context` must outlive the router.
void addSignInRoutes(Router& router, Context& context);
void addProfileRoutes(Router& router, Context& context);
void addFriendRoutes(Router& router, Context& context);
void addGiftRoutes(Router& router, Context& context);
void addLadderRoutes(Router& router, Context& context);
void addGameRoutes(Router& router, Context& context);
void addFileRoutes(Router& router, Context& context);
void addExperimentRoutes(Router& router, Context& context);
void addSocialRoutes(Router& router, Context& context);

/// For what the game offers only with the premium right.
inline void requirePremium(Context& context, UserId user)
{
    if (!context.storage.accounts.card(user).premium)
        throw Refusal(Status::forbidden, "premium_required");
}

/// A handler that calls `operation` with the context.
template <class Operation>
Handler with(Context& context, Operation operation)
{
    return [&context, operation](const Call& call) -> Reply { return operation(context, call); };
}

} // namespace kelvaro::server
