// Room for connections: a share for each address and a limit in all, with idle connections making way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace kelvaro::server {

class Room {
    struct Idle;

public:
    /// A connection's share of the room, given back when it goes.
    class Place {
    public:
        Place(Place&& other) noexcept;
        Place& operator=(Place&&) = delete;
        ~Place() { leave(); }

        /// Until `busy`, the room may call `close` to make way for another connection; the place is then
        /// given back at once.
        void idle(std::function<void()> close);
        void busy();

    private:
        friend class Room;
        Place(Room& room, std::string address) : room_(&room), address_(std::move(address)) {}
        void leave();

        Room* room_;
        std::string address_;
        std::optional<std::list<Idle>::iterator> idleAt_;
    };

    /// No address may hold more than seven eighths of the room in all, which connections that stay open could
    /// otherwise fill: the rest is kept for the others.
    Room(std::size_t perAddress, std::size_t inAll)
        : perAddress_(std::min(perAddress, std::max<std::size_t>(inAll - inAll / 8, 1))), inAll_(inAll)
    {
    }

    /// Closes idle connections, the longest idle first, when there is no room otherwise; nothing when that
    /// does not make room. An `unlimited` address has no share of its own.
    std::optional<Place> enter(const std::string& address, bool unlimited = false);

    /// Closes the longest idle connection, of `address` when one is given. False when there is none.
    bool makeWay(const std::string* address = nullptr);

    std::size_t open() const { return open_; }

private:
    struct Idle {
        Place* place;
        std::function<void()> close;
    };

    std::size_t perAddress_;
    std::size_t inAll_;
    std::size_t open_ = 0;
    std::unordered_map<std::string, std::size_t> byAddress_;
    std::list<Idle> idle_;
};

} // namespace kelvaro::server
