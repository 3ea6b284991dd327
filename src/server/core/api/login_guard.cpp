/*
 * Keeps counts of failed sign-ins under three keys: the account and address together, the address,
 * and the account. admit refuses or hands out an Attempt, which holds a place in the records until
 * it is destroyed. The caller reports the outcome through failed or succeeded before dropping the
 * Attempt, whose destructor calls release. Records without a place are forgotten an hour after
 * their last failure.
 */
#include "server/core/api/login_guard.h"

#include "server/core/support/refusal.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

using namespace std::chrono_literals;

/// Longer than any wait, so that a key is forgotten only once it could try again anyway.
constexpr Duration forgottenAfter = 1h;
constexpr Duration firstWait = 1s;

} // namespace

std::shared_ptr<LoginGuard::Attempt> LoginGuard::admit(UserId user, const std::string& peer, SteadyTime now)
{
    sweep(now);
    Keys keys = keysOf(user, peer);
    // The sweep runs only now and then, so the caller's own stale records are removed here too,
    // before their counts are judged.
    for (int scope = 0; scope < scopes; ++scope) {
        const auto found = records_[scope].find(keys[scope]);
        if (found != records_[scope].end() && isStale(found->second, now))
            records_[scope].erase(found);
    }
    const Record* pair = find(pairScope, keys[pairScope]);
    const bool hasGuessedHere = pair != nullptr && pair->failures > 0;
    if (mustWait(rules_[pairScope], pair, now) ||
        mustWait(rules_[peerScope], find(peerScope, keys[peerScope]), now) ||
        (hasGuessedHere && mustWait(rules_[accountScope], find(accountScope, keys[accountScope]), now)))
        throw Refusal(Status::tooManyRequests, "too_many_attempts");

    // Reached only when no rule asks for a wait, so a refused attempt takes no place. User 0 has
    // an empty account key, which gets no record.
    for (int scope = 0; scope < scopes; ++scope) {
        if (!keys[scope].empty())
            ++records_[scope][keys[scope]].underWay;
    }
    // The Attempt shares ownership of the guard, so its destructor can still release the places;
    // the guard must itself be held by a shared_ptr.
    return std::make_shared<Attempt>(shared_from_this(), std::move(keys));
}

LoginGuard::Keys LoginGuard::keysOf(UserId user, const std::string& peer)
{
    // Failures with names that nobody has protect no account, and count only against the address.
    return {std::to_string(user) + " " + peer, peer, user == 0 ? std::string() : std::to_string(user)};
}

bool LoginGuard::mustWait(const Rule& rule, const Record* record, SteadyTime now)
{
    // Attempts under way count like failures: with 5 free, 3 failures and 2 attempts under way
    // leave no place for a sixth.
    if (record == nullptr || record->failures + record->underWay < rule.freeFailures)
        return false;
    // At the limit the outcome of the attempts under way is needed first, however long ago the
    // last failure was.
    if (record->underWay > 0)
        return true;
    // Nothing is under way here, so the difference is not negative. With 5 free, 7 failures give 2
    // doublings and a wait of 4 seconds; 15 give 1024 seconds, cut to 15 minutes. The limit of 20
    // keeps the shift within an int.
    const int doublings = std::min(record->failures - rule.freeFailures, 20);
    const Duration wait = std::min<Duration>(firstWait * (1 << doublings), rule.longestWait);
    return now < record->lastFailure + wait;
}

bool LoginGuard::isStale(const Record& record, SteadyTime now)
{
    // A record with an attempt under way must stay, since release still has to give its place
    // back.
    return record.underWay == 0 && now >= record.lastFailure + forgottenAfter;
}

const LoginGuard::Record* LoginGuard::find(Scope scope, const std::string& key) const
{
    const auto found = records_[scope].find(key);
    return found == records_[scope].end() ? nullptr : &found->second;
}

void LoginGuard::release(const Keys& keys)
{
    for (int scope = 0; scope < scopes; ++scope) {
        const auto found = records_[scope].find(keys[scope]);
        if (found == records_[scope].end())
            continue;
        // A record that holds failures outlives its last place, because the waits are worked out
        // from it.
        if (--found->second.underWay <= 0 && found->second.failures == 0)
            records_[scope].erase(found);
    }
}

void LoginGuard::sweep(SteadyTime now)
{
    if (now < nextSweep_)
        return;
    for (auto& records : records_) {
        std::erase_if(records, [now](const auto& entry) { return isStale(entry.second, now); });
    }
    // Sweeps are at least a quarter of an hour apart, so that not every sign-in walks through all
    // the records.
    nextSweep_ = now + forgottenAfter / 4;
}

void LoginGuard::Attempt::failed(SteadyTime now)
{
    for (int scope = 0; scope < scopes; ++scope) {
        if (keys_[scope].empty())
            continue;
        Record& record = guard_->records_[scope][keys_[scope]];
        ++record.failures;
        record.lastFailure = now;
    }
}

void LoginGuard::Attempt::succeeded()
{
    // The counts of the address and of the account stay, so signing in to one account does not
    // wipe out failures on others.
    guard_->records_[pairScope][keys_[pairScope]].failures = 0;
}

} // namespace kelvaro::server
