// Slows down password guessing, by account and by address, without locking an owner out from elsewhere.
#pragma once

#include "rules/ids.h"
#include "server/core/host.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace kelvaro::server {

/// A few failures are free; after them each one makes its key wait twice as long as the one before, up to a
/// cap, before it may try again. An address waits for its own failures, and for the account's too once it
/// has failed on that account: a right password from an address that has not been guessing always goes
/// through. Attempts under way hold their places, so that many sent at once get no further than a series.
class LoginGuard : public std::enable_shared_from_this<LoginGuard> {
public:
    class Attempt;

    /// Throws the refusal "too_many_attempts" when the caller has to wait. Unknown names are user 0.
    std::shared_ptr<Attempt> admit(UserId user, const std::string& peer, SteadyTime now);

private:
    struct Rule {
        int freeFailures;
        Duration longestWait;
    };

    struct Record {
        int failures = 0;
        int underWay = 0;
        SteadyTime lastFailure;
    };

    enum Scope { pairScope, peerScope, accountScope, scopes };

    using Keys = std::array<std::string, scopes>;

    static Keys keysOf(UserId user, const std::string& peer);
    static bool mustWait(const Rule& rule, const Record* record, SteadyTime now);
    static bool isStale(const Record& record, SteadyTime now);
    const Record* find(Scope scope, const std::string& key) const;
    void release(const Keys& keys);
    void sweep(SteadyTime now);

    static constexpr std::array<Rule, scopes> rules_{{
        {.freeFailures = 5, .longestWait = std::chrono::minutes(15)},
        {.freeFailures = 20, .longestWait = std::chrono::minutes(15)},
        {.freeFailures = 10, .longestWait = std::chrono::minutes(1)},
    }};

    std::array<std::unordered_map<std::string, Record>, scopes> records_;
    SteadyTime nextSweep_;
};

/// Counts as a failure only when told so; dropped without a word, it counts for nothing.
class LoginGuard::Attempt {
public:
    Attempt(std::shared_ptr<LoginGuard> guard, Keys keys) : guard_(std::move(guard)), keys_(std::move(keys))
    {
    }
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt() { guard_->release(keys_); }

    void failed(SteadyTime now);

    /// Clears what the address had against this account.
    void succeeded();

private:
    std::shared_ptr<LoginGuard> guard_;
    Keys keys_;
};

} // namespace kelvaro::server
