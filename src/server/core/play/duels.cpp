/*
 * Holds the running duels and takes each from its start to the moment its last player leaves.
 * Answers are recorded on the score sheet, relayed to the opponent and confirmed to the sender;
 * the last one books the duel. A duel also ends when a player pauses or leaves, or when a timer
 * finds them missing or silent. From then on `over` is set and nothing more is booked, but the
 * seats stay held until their players leave. `seated_` points into `duels_`, so a duel may be
 * erased only when no player holds a seat in it.
 */
#include "server/core/play/duels.h"

#include "server/core/play/bookkeeping.h"
#include "server/core/support/secrets.h"

namespace kelvaro::server {
namespace {

using namespace std::chrono_literals;

// Runs from the start of the duel, whether or not anybody has answered by then.
constexpr auto timeToJoin = 15s;
constexpr auto timeToFollowOpponent = 30s;
constexpr auto timeToAnswerComputer = 60s;
/// Longer than the slowest lobby and a round together.
constexpr auto timeWithoutAnyAnswer = 90s;
/// For the players to read their alerts and close the channel.
constexpr auto timeAfterTheEnd = 120s;

std::vector<UserId> holdersOf(const Duel& duel)
{
    // The ids are copied into a list of their own, so callers can go on looping over it while
    // `leave` clears seats and finally erases the duel.
    std::vector<UserId> users;
    for (const Seat& seat : duel.seats) {
        if (seat.held)
            users.push_back(seat.player.id);
    }
    return users;
}

} // namespace

Duels::Duels(Storage& storage, StorageWriter& writer, DuelMaker& maker, Presence& presence, Sockets& sockets,
             Timers& timers, Host& host)
    : storage_(storage), writer_(writer), maker_(maker), presence_(presence), sockets_(sockets),
      timers_(timers), host_(host)
{
}

void Duels::start(const Pairing& pairing)
{
    NewDuel made;
    try {
        made = maker_.make(pairing);
    } catch (const std::runtime_error& failure) {
        // Nothing has been seated or stored at this point, so telling the players and setting them
        // idle is all there is to undo.
        host_.log(failure.what());
        for (const UserId user : pairing.players) {
            presence_.send(user, events::gameCreationFailed);
            presence_.setActivity(user, Activity::idle);
        }
        return;
    }

    const DuelId id = made.duel.id;
    // Elements of a std::map keep their address while others come and go. The timers and `seated_`
    // rely on that, as they hold on to this very duel.
    Duel& duel = duels_.emplace(id, std::move(made.duel)).first->second;
    duel.joining = timers_.after(timeToJoin, [this, &duel] { joiningTimeIsUp(duel); });
    watch(duel);
    for (const UserId user : holdersOf(duel)) {
        seated_[user] = &duel;
        presence_.send(user, events::gameCreated, made.announcements[duel.sideOf(user)]);
    }
    for (const UserId user : holdersOf(duel))
        presence_.setActivity(user, Activity::duelling);
}

const Duel* Duels::duelOf(UserId user) const
{
    const auto found = seated_.find(user);
    return found == seated_.end() ? nullptr : found->second;
}

std::optional<UserId> Duels::awaitedOn(const DuelChannel& channel) const
{
    const auto found = duels_.find(channel.duel);
    if (found == duels_.end())
        return std::nullopt;
    for (const Seat& seat : found->second.seats) {
        // A seat that already has a socket matches no more, so its secret lets in one socket only.
        // A computer's seat is never held and so never matches.
        if (seat.held && !seat.socket && sameSecret(seat.secret, channel.secret))
            return seat.player.id;
    }
    return std::nullopt;
}

void Duels::join(UserId user, SocketId socket)
{
    Duel* duel = find(user);
    if (duel == nullptr)
        return;
    const Side side = duel->sideOf(user);
    duel->seats[side].socket = socket;
    // The opponent may have answered before this socket was there, and `relay` drops what it has
    // no socket for. Those answers are made up for here, which needs the seat's socket to be set
    // first.
    for (const auto& missed : duel->sheet.answersOf(otherSide(side))) {
        if (missed && !duel->over)
            relay(*duel, otherSide(side), *missed);
    }
}

void Duels::answer(UserId user, const GameAnswer& answer)
{
    Duel* duel = find(user);
    if (duel == nullptr || duel->over)
        return;
    const Side side = duel->sideOf(user);
    // Without a reported opponent's answer an empty one stands in. Its index is overwritten, so
    // both answers belong to the same round.
    RoundAnswer drawn = answer.opponentAnswer.value_or(RoundAnswer{});
    drawn.index = answer.index;
    const bool isComputer = duel->kind == DuelKind::computer;
    // An answer that the sheet does not take is neither relayed nor confirmed, and it does not
    // restart the wait for the next one.
    if (!duel->sheet.record(side, answer.own(), timers_.now(), isComputer ? drawn.time : Duration{}))
        return;
    // The computer's time is the player's word either way, and a later one could only help the player.
    if (isComputer)
        duel->sheet.record(otherSide(side), drawn, timers_.now(), TIME_ROUND);
    // Relayed, and then confirmed, before anything is booked: both games are waiting for it, and the
    // opponent's need not wait for the sender's confirmation to be made.
    relay(*duel, side, duel->sheet.recorded(side, answer.index));
    sockets_.flush();
    confirm(*duel, side, answer.index);
    sockets_.flush();
    if (duel->sheet.isComplete()) {
        book(*duel, std::nullopt);
        finish(*duel);
    } else {
        watch(*duel);
    }
}

// Ends the duel but not the seat: the player keeps seat and socket until they leave or the time
// after the end runs out.
void Duels::pause(UserId user)
{
    Duel* duel = find(user);
    if (duel == nullptr || duel->over)
        return;
    const Side side = duel->sideOf(user);
    sockets_.holdDuring([&] {
        if (const auto socket = duel->seats[otherSide(side)].socket)
            sockets_.send(*socket, events::pauseApp, {duel->seats[side].player.username});
        forfeit(*duel, side);
    });
}

void Duels::leave(UserId user)
{
    Duel* duel = find(user);
    if (duel == nullptr)
        return;
    const Side side = duel->sideOf(user);
    // A duel that is already over was decided earlier, so leaving it only frees the seat.
    if (!duel->over)
        forfeit(*duel, side);

    Seat& seat = duel->seats[side];
    // The seat is emptied before the socket is closed, so whatever the closing sets off finds no
    // socket here.
    if (const auto socket = std::exchange(seat.socket, std::nullopt))
        sockets_.close(*socket, ChannelCode::done);
    seat.held = false;
    seated_.erase(user);
    // The last one out takes the duel with them. `duel` and `seat` may dangle from here on, so the
    // rest uses `user` alone.
    if (holdersOf(*duel).empty())
        duels_.erase(duels_.find(duel->id));
    presence_.setActivity(user, Activity::idle);
    writer_.afterWrites([this, user] { presence_.sendProfile(user); });
    if (onSeatGivenUp)
        onSeatGivenUp(user);
}

void Duels::dressComputer(UserId user, const BotReport& dress)
{
    // Seat 1 is where DuelMaker puts the computer. The whole player is replaced, so what the
    // report does not give, such as the id, returns to its default.
    if (Duel* duel = find(user); duel != nullptr && duel->kind == DuelKind::computer)
        duel->seats[1].player = {
            .username = dress.botUsername, .avatar = dress.botAvatar, .country = dress.botCountry};
}

void Duels::catchUp(UserId user)
{
    if (Duel* duel = find(user); duel != nullptr) {
        // The exchange empties the slot, so the verdict is not repeated at the next arrival.
        if (auto owed = std::exchange(duel->seats[duel->sideOf(user)].owedVerdict, std::nullopt))
            presence_.send(user, events::playerLeft, *owed);
    }
}

Duel* Duels::find(UserId user)
{
    const auto found = seated_.find(user);
    return found == seated_.end() ? nullptr : found->second;
}

void Duels::relay(const Duel& duel, Side from, const RoundAnswer& answer)
{
    if (const auto socket = duel.seats[otherSide(from)].socket)
        sockets_.send(*socket, events::gameAnswer,
                      {answer.answer, answer.time, answer.index, duel.id, duel.seats[from].player.id});
}

/// The sender's game scores its own answer, and the computer's, at the times taken here, which the opponent
/// has been told.
void Duels::confirm(const Duel& duel, Side from, int index)
{
    const auto socket = duel.seats[from].socket;
    if (!socket)
        return;
    TakenAnswer taken{.index = index, .time = duel.sheet.recorded(from, index).time};
    // The computer's time is added only if its answer to this round is on the sheet.
    if (const auto& computers = duel.sheet.answersOf(otherSide(from)).at(static_cast<std::size_t>(index));
        duel.kind == DuelKind::computer && computers)
        taken.opponentTime = computers->time;
    sockets_.send(*socket, events::answerTaken, taken);
}

/// Starts the wait for the next answer.
void Duels::watch(Duel& duel)
{
    // Setting the watchdog replaces the earlier wait. Its callback keeps the user's id rather than
    // the side, and goes through `leave`, so a silent player forfeits like one who walks out.
    const auto dropAfter = [this, &duel](Duration silence, Side side) {
        duel.watchdog = timers_.after(silence, [this, user = duel.seats[side].player.id] { leave(user); });
    };
    // Against a computer the player has 60 seconds. Between two humans, a side that the sheet is
    // waiting for has 30. If it waits for neither in particular, 90 seconds of silence dissolve
    // the duel, and nobody wins or loses by it.
    if (duel.kind == DuelKind::computer)
        dropAfter(timeToAnswerComputer, 0);
    else if (const std::optional<Side> side = duel.sheet.waitedFor())
        dropAfter(timeToFollowOpponent, *side);
    else
        duel.watchdog = timers_.after(timeWithoutAnyAnswer, [this, &duel] { dissolve(duel); });
}

void Duels::joiningTimeIsUp(Duel& duel)
{
    std::vector<UserId> absent = holdersOf(duel);
    const std::size_t expected = absent.size();
    // What remains are the holders without a socket. If both of two are missing, the counts match
    // and the duel is dissolved unbooked; if one is, that player leaves and forfeits. Against a
    // computer one holder is expected, so their absence dissolves it.
    std::erase_if(absent, [&duel](UserId user) { return duel.seats[duel.sideOf(user)].socket.has_value(); });

    // A game that cannot reach the channel would otherwise wait in its lobby for ever.
    if (!duel.over) {
        for (const UserId user : absent)
            presence_.send(user, events::gameCreationFailed);
    }
    if (absent.size() == expected)
        return dissolve(duel);
    for (const UserId user : absent)
        leave(user);
}

/// Decides, once and on this clock, whether the duel counts, and tells the one who stayed what was booked.
void Duels::forfeit(Duel& duel, Side leaver)
{
    // A duel that ends too early is finished and reported to the stayer all the same, only with
    // `counts` false and nothing booked.
    const bool counts = duel.sheet.isPastFirstRound(timers_.now());
    if (counts)
        book(duel, leaver);
    finish(duel);
    const Side side = otherSide(leaver);
    // A computer, or a player who has already left, holds no seat and is told nothing. The verdict
    // is taken by value, since the duel may be gone by the time the writes are done.
    if (const Seat& stayer = duel.seats[side]; stayer.held) {
        const DuelVerdict verdict{.counts = counts,
                                  .score = duel.sheet.scoreOf(side),
                                  .answers = duel.sheet.countOf(side),
                                  .opponentScore = duel.sheet.scoreOf(leaver),
                                  .opponentAnswers = duel.sheet.countOf(leaver)};
        writer_.afterWrites(
            [this, user = stayer.player.id, id = duel.id, verdict] { tellStayer(user, id, verdict); });
    }
}

void Duels::tellStayer(UserId stayer, DuelId duel, const DuelVerdict& verdict)
{
    // The stayer may have left or begun another duel meanwhile, hence the check of the id. If the
    // message cannot be sent, the verdict waits in the seat for `catchUp`.
    if (Duel* held = find(stayer);
        held != nullptr && held->id == duel && !presence_.send(stayer, events::playerLeft, verdict))
        held->seats[held->sideOf(stayer)].owedVerdict = verdict;
}

/// A duel that cannot be booked is void, and the profiles that follow tell the games so.
void Duels::book(const Duel& duel, std::optional<Side> leaver)
{
    // The copy outlives the duel, which may be erased before the writer gets to it, and it carries
    // no running timers.
    const auto booked = std::make_shared<const Duel>(duel); // for the writer's thread
    // Both clocks are read here, at the end of the duel, so a wait in the writer's queue does not
    // lengthen the time played.
    writer_.write([booked, leaver, endedAt = host_.now(), now = timers_.now()](
                      Storage& storage) { bookOutcome(storage, *booked, leaver, endedAt, now); },
                  [this, id = duel.id](const std::exception_ptr& failure) {
                      // Rethrown to reach its message. A runtime_error is logged; an exception of
                      // another kind is passed on.
                      try {
                          if (failure)
                              std::rethrow_exception(failure);
                      } catch (const std::runtime_error& reason) {
                          host_.log("duel " + id.text() + " was not booked: " + reason.what());
                      }
                  });
}

void Duels::finish(Duel& duel)
{
    duel.over = true;
    // Takes the place of the wait for an answer, so the players are sent away after 120 seconds if
    // they have not left by themselves.
    duel.watchdog = timers_.after(timeAfterTheEnd, [this, &duel] { dissolve(duel); });
}

/// Sends everyone away without booking anything more. The duel is gone afterwards.
void Duels::dissolve(Duel& duel)
{
    // Set before anyone leaves, because `leave` would otherwise forfeit the duel for the first
    // player and book it.
    duel.over = true;
    for (const UserId user : holdersOf(duel))
        leave(user);
}

} // namespace kelvaro::server
