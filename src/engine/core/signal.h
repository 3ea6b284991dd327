// A list of listeners, each owned by a scope.
#pragma once

#include "engine/core/scope.h"

#include <vector>

namespace kelvaro {

/// Ends one subscription before its scope does. Dropping it ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Lifetime> owner) : owner_(std::move(owner)) {}

    void cancel()
    {
        if (const auto owner = owner_.lock())
            owner->reset();
    }

private:
    std::weak_ptr<Lifetime> owner_;
};

enum class CallOrder { OldestFirst, NewestFirst };

/// Listeners may subscribe and cancel while they are being called; new ones hear the next emission.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(const Arguments&...)>;

    Signal() = default;
    explicit Signal(CallOrder order) : order_(order) {}

    Subscription connect(Scope& owner, Listener listener)
    {
        std::erase_if(slots_, [](const auto& slot) { return slot->owner.expired(); });
        const auto slot = std::make_shared<Slot>(Slot{owner.lifetime(), std::move(listener)});
        slots_.insert(order_ == CallOrder::OldestFirst ? slots_.end() : slots_.begin(), slot);
        return Subscription(std::shared_ptr<Lifetime>(slot, &slot->owner));
    }

    void operator()(const Arguments&... arguments) const
    {
        for (const auto& slot : std::vector(slots_)) {
            if (!slot->owner.expired())
                slot->listener(arguments...);
        }
    }

    /// How many listeners are alive.
    std::size_t size() const
    {
        std::size_t alive = 0;
        for (const auto& slot : slots_)
            alive += slot->owner.expired() ? 0 : 1;
        return alive;
    }

private:
    struct Slot {
        Lifetime owner;
        Listener listener;
    };

    CallOrder order_ = CallOrder::OldestFirst;
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace kelvaro
