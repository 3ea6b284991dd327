/*
 * Counts open connections by address and in all, and closes an idle one when a newcomer would
 * exceed a limit. A Place stands for one counted connection; while idle it has an entry in the
 * room's list, and the two point at each other.
 */
#include "server/shell/room.h"

#include <algorithm>
#include <utility>

namespace kelvaro::server {

Room::Place::Place(Place&& other) noexcept
    : room_(std::exchange(other.room_, nullptr)), address_(std::move(other.address_)),
      idleAt_(std::exchange(other.idleAt_, std::nullopt))
{
    // The entry still points at the moved-from place.
    if (idleAt_)
        (*idleAt_)->place = this;
}

void Room::Place::idle(std::function<void()> close)
{
    if (room_ == nullptr)
        return;
    // Dropping any older entry keeps one per place and puts this one last, so the list runs from
    // the longest idle to the latest.
    busy();
    idleAt_ = room_->idle_.insert(room_->idle_.end(), {this, std::move(close)});
}

void Room::Place::busy()
{
    if (idleAt_)
        room_->idle_.erase(*std::exchange(idleAt_, std::nullopt));
}

void Room::Place::leave()
{
    if (room_ == nullptr)
        return;
    busy();
    --room_->open_;
    const auto count = room_->byAddress_.find(address_);
    // Counts of zero are removed, so the map holds only addresses with open connections.
    if (--count->second == 0)
        room_->byAddress_.erase(count);
    room_ = nullptr;
}

std::optional<Room::Place> Room::enter(const std::string& address, bool unlimited)
{
    const auto countOf = [this, &address] {
        const auto found = byAddress_.find(address);
        return found == byAddress_.end() ? 0 : found->second;
    };
    // Making way here lowers the total too. With limits of 2 and 10, both reached, closing one
    // idle connection of this address leaves 1 and 9, and the next test passes.
    if (!unlimited && countOf() >= perAddress_ && !makeWay(&address))
        return std::nullopt;
    if (open_ >= inAll_ && !makeWay())
        return std::nullopt;
    ++open_;
    ++byAddress_[address];
    return Place(*this, address);
}

bool Room::makeWay(const std::string* address)
{
    const auto found = std::ranges::find_if(idle_, [address](const Idle& idle) {
        return address == nullptr || idle.place->address_ == *address;
    });
    if (found == idle_.end())
        return false;
    // leave() erases the entry that holds the function, so it is moved out first. The counts have
    // already dropped when it runs.
    const std::function<void()> close = std::move(found->close);
    found->place->leave();
    close();
    return true;
}

} // namespace kelvaro::server
