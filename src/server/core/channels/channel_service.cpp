/*
 * Runs the channel protocol over the game's sockets: it greets a connection, checks subscriptions
 * and passes events on to presence, lobby and duels. A socket's `Connection` holds its role, which
 * decides what its frames may do, and a socket has at most one subscription, to its player's
 * presence or to a duel. Joining a presence channel may read the session on another thread; frames
 * that arrive meanwhile wait in the connection and are handled in order afterwards. `unsubscribe`
 * and `closed` both end in `depart`, which tells the other services.
 */
#include "server/core/channels/channel_service.h"

#include "server/core/support/secrets.h"
#include "server/core/support/target.h"

#include <algorithm>
#include <array>

namespace kelvaro::server {
namespace {

using Role = Connection::Role;

constexpr std::chrono::seconds activityTimeout{120};
// Per socket, and counted for every kind of frame, pings included.
constexpr int messagesPerSecond = 20;
constexpr std::size_t longestChannelName = 164;
constexpr std::string_view unsubscribeEvent = "pusher:unsubscribe";

/// The protocol's socket ids are two numbers with a dot between them.
std::string publicId(SocketId socket)
{
    // Also part of the text that a subscription signs, so the form given at the greeting and the
    // one checked later must agree.
    return "1." + std::to_string(socket);
}

// A table built at compile time, one entry for each byte value. The casts matter, since a plain
// `char` may be negative and would index before the table.
bool isChannelName(std::string_view name)
{
    static constexpr std::array<bool, 256> allowed = [] {
        std::array<bool, 256> bytes{};
        for (const char c :
             std::string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-=@,.;"))
            bytes[static_cast<unsigned char>(c)] = true;
        return bytes;
    }();
    return name.size() <= longestChannelName &&
           std::ranges::all_of(name, [](char c) { return allowed[static_cast<unsigned char>(c)]; });
}

// Only the part before the first dot counts: against an `APP_VERSION` of 3.2, "2.9" is outdated
// and "3.0" is current.
GameVersion judgeVersion(std::string_view version)
{
    const auto major = [](std::string_view text) { return parseWholeNumber(text.substr(0, text.find('.'))); };
    return major(version) < major(APP_VERSION) ? GameVersion::outdated : GameVersion::current;
}

/// A presence channel has one member, its owner: the members' text, written as the string that carries it.
std::string quotedPresenceMembers(const std::string& identity)
{
    // The owner's id as it stands within that string, without the quotes that would end it.
    const std::string quoted = encodeQuoted(identity);
    // Without its outer quotes the escaped id can be set into the larger text twice, as the single
    // entry of `ids` and as the key in `hash`.
    const std::string_view id = std::string_view(quoted).substr(1, quoted.size() - 2);
    std::string members = R"("{\"presence\":{\"count\":1,\"ids\":[)";
    members += id;
    members += R"(],\"hash\":{)";
    members += id;
    members += R"(:{}}}}")";
    return members;
}

/// Brings a session read at `readAt` up to `now`, which is no earlier. False where a life, the end of a lock
/// or the session's idle end may have come meanwhile, which only a new reading tells.
bool catchUp(Presence::StoredSession& stored, Instant readAt, Instant now)
{
    const Duration late = now - readAt;
    if (late == Duration::zero())
        return true;
    UserProfile& profile = stored.profile;
    // A span of zero means that nothing is running, so it never counts as ending. With a reading 5
    // s old, a life due in 5 s calls for a new reading, while one due in 6 s is simply moved to 1
    // s.
    const auto endsWithin = [late](Duration left) { return left > Duration::zero() && left <= late; };
    // A locked friend also calls for a new reading, as the friends' cards are not brought forward
    // here.
    if (endsWithin(profile.nextLifeIn) || endsWithin(profile.unblockedIn.value_or(Duration::zero())) ||
        endsWithin(stored.sessionUsedAt + CredentialStore::idleLifetime - readAt) ||
        std::ranges::any_of(stored.friends, [](const FriendCard& card) { return card.card.locked; }))
        return false;
    if (profile.nextLifeIn > Duration::zero())
        profile.nextLifeIn -= late;
    if (profile.unblockedIn && *profile.unblockedIn > Duration::zero())
        *profile.unblockedIn -= late;
    return true;
}

} // namespace

// `reader` may be null; sessions are then read in place.
ChannelService::ChannelService(const Settings& settings, Host& host, Sockets& sockets, Presence& presence,
                               Lobby& lobby, Duels& duels, const StorageWriter& writer,
                               OffThreadReader* reader)
    : settings_(settings), host_(host), sockets_(sockets), presence_(presence), lobby_(lobby), duels_(duels),
      writer_(writer), reader_(reader), signer_(settings.channelSecret)
{
}

// Adds the connection even when it refuses it. As a stranger it stays known until it closes, and
// its frames are ignored.
void ChannelService::opened(SocketId socket, std::string_view target)
{
    Connection& connection = sockets_.add(socket);
    const Target address(target);
    const std::vector<std::string>& segments = address.segments;
    if (segments.size() != 2 || segments[0] != "app" || segments[1] != settings_.channelKey) {
        connection.role = Role::stranger;
        sockets_.sendError(socket, ChannelCode::unknownKey, "Application does not exist");
    } else if (parseWholeNumber(address.parameter("protocol")) != channelProtocolVersion) {
        connection.role = Role::stranger;
        sockets_.sendError(socket, ChannelCode::unsupportedProtocol, "Unsupported protocol version");
    } else {
        sockets_.send(socket, events::connectionEstablished, {publicId(socket), activityTimeout});
    }
}

void ChannelService::received(SocketId socket, std::string_view text)
{
    Connection* connection = sockets_.find(socket);
    if (connection == nullptr || connection->role == Role::stranger)
        return;
    // Checked before the frame is put in line, so frames that wait use up the allowance too.
    if (!isWithinRate(*connection))
        return sockets_.sendError(socket, ChannelCode::tooManyEvents, "Too many events");
    // Later frames may depend on the subscription being read, so they wait for it rather than
    // overtake it.
    if (connection->joining) {
        connection->waiting.emplace_back(text);
        return;
    }
    handle(socket, *connection, text);
}

// Reached from `received` and, for frames that had to wait, from `takeWaiting`. A pong needs no
// answer; any other name is taken as a client event.
void ChannelService::handle(SocketId socket, Connection& connection, std::string_view text)
{
    const std::optional<ChannelFrame> frame = decodeFrame(text);
    if (!frame)
        sockets_.sendError(socket, ChannelCode::malformed, "Not an event");
    else if (frame->event == events::ping.name)
        sockets_.send(socket, events::pong);
    else if (frame->event == events::subscribe.name)
        subscribe(socket, connection, *frame);
    else if (frame->event == unsubscribeEvent)
        unsubscribe(socket, connection, *frame);
    else if (frame->event != events::pong.name)
        clientEvent(socket, connection, *frame);
}

void ChannelService::closed(SocketId socket)
{
    if (const Connection* connection = sockets_.find(socket)) {
        // Copied out first, because `forget` ends the connection they are read from.
        const Role role = connection->role;
        const UserId user = connection->user;
        sockets_.forget(socket);
        depart(socket, role, user);
    }
}

// Counts within whole seconds of the steady clock. The exchange stores the current second and
// shows whether it is a new one; the 21st message within the same second is the first to be
// refused.
bool ChannelService::isWithinRate(Connection& connection) const
{
    const SteadyTime second = std::chrono::floor<std::chrono::seconds>(host_.steadyNow());
    if (std::exchange(connection.secondBegan, second) != second)
        connection.messagesThisSecond = 0;
    return ++connection.messagesThisSecond <= messagesPerSecond;
}

// Checks the form, then the signature, then whether this socket may subscribe at all, and lets the
// channel's name choose the kind of join.
void ChannelService::subscribe(SocketId socket, Connection& connection, const ChannelFrame& frame)
{
    const auto request = decode<SubscribeRequest>(frame.data, Decoding::strict);
    if (!request || !isChannelName(request->channel))
        return sockets_.sendError(socket, ChannelCode::malformed, "Not a subscription");
    // The signed text is made with this socket's id, so a signature made for another socket does
    // not match.
    const std::string signature = signer_.sign(request->textToSign(publicId(socket)));
    if (!sameSecret(request->auth, settings_.channelKey + ":" + signature))
        return sockets_.sendError(socket, ChannelCode::unauthorised, "Invalid signature");

    // A game may subscribe again to the presence channel it is on, which refreshes its state;
    // anything else needs an unsubscription first.
    const bool rejoins = connection.role == Role::presence && connection.channel == request->channel;
    if (connection.role != Role::newcomer && !rejoins)
        sockets_.sendError(socket, ChannelCode::unauthorised, "A socket holds one subscription");
    else if (const auto presence = PresenceChannel::parse(request->channel))
        joinPresence(socket, connection, *request, *presence);
    else if (const auto duel = DuelChannel::parse(request->channel))
        joinDuel(socket, connection, *request, *duel);
    else
        sockets_.sendError(socket, ChannelCode::unauthorised, "No such channel");
}

void ChannelService::joinPresence(SocketId socket, Connection& connection, const SubscribeRequest& request,
                                  const PresenceChannel& channel)
{
    // Absent channel data becomes an empty text, which does not decode and is refused as
    // malformed.
    const auto identity = decode<PresenceIdentity>(request.channel_data.value_or(""));
    if (!identity)
        return sockets_.sendError(socket, ChannelCode::malformed, "No channel data");

    // Not the token in the channel's name: a game that rejoins its last channel may have signed in anew.
    const GameVersion version = judgeVersion(channel.version);
    // Both ways end in `admitToPresence`, at once or when the reading is done.
    if (reader_ != nullptr)
        return readPresence(socket, connection, request.channel, *identity, version);
    admitToPresence(socket, connection, request.channel, *identity, version,
                    presence_.profileOfSession(identity->user_id));
}

// Takes its arguments by value, since the closures need them after the frame they came from is
// gone.
void ChannelService::readPresence(SocketId socket, Connection& connection, std::string channel,
                                  PresenceIdentity identity, GameVersion version)
{
    // Filled by the reading and taken up by the completion that follows it; sharing keeps it alive
    // for whichever runs last.
    struct Reading {
        std::optional<Presence::StoredSession> stored;
        bool failed = false;
    };
    auto reading = std::make_shared<Reading>();
    // A copy, so the reading thread has a text of its own while `identity` moves into the
    // completion.
    std::string token = identity.user_id;
    const Instant at = host_.now();
    // Set before the read starts, so no frame can slip past it, and cleared by the completion.
    connection.joining = true;
    host_.runRead(
        [reading, reader = reader_, at, token = std::move(token)] {
            // A failure is only noted here; the completion then reads again on the core, where an
            // exception can be logged.
            try {
                // The reader judges times by the same instant that `catchUp` later counts from.
                reader->clock.at = at;
                reading->stored = Presence::readSession(reader->storage, token);
            } catch (...) {
                reading->failed = true;
            }
        },
        [this, socket, reading, channel = std::move(channel), identity = std::move(identity), version, at,
         writes = writer_.writesEnded()] {
            // Looked up again by id, because the socket may have closed during the reading and the
            // old reference would then dangle.
            Connection* connection = sockets_.find(socket);
            if (connection == nullptr)
                return;
            connection->joining = false;
            try {
                std::optional<UserProfile> profile;
                // A write that ended meanwhile may have changed what was read, and told the player's friends
                // so while the player was not there yet to hear it: then the core reads it again. So it does
                // where the clock went back, which may even have brought back a session that had idled out.
                const Instant now = host_.now();
                // The reading is used only if it succeeded, no write ended since, the clock did
                // not go back and the session could be brought up to now. If it found no session
                // under those conditions, `profile` stays empty and the player is turned away.
                if (reading->failed || writer_.writesEnded() != writes || now < at ||
                    (reading->stored && !catchUp(*reading->stored, at, now)))
                    profile = presence_.profileOfSession(identity.user_id);
                else if (reading->stored)
                    profile = presence_.profileOf(std::move(*reading->stored));
                // The socket may have been set aside while the reading went on.
                if (connection->role != Role::stranger)
                    admitToPresence(socket, *connection, channel, identity, version, profile);
            } catch (const std::exception& failure) {
                host_.log(failure.what());
            }
            // Comes after the handler above, so a failed admission does not leave the waiting
            // frames stuck.
            takeWaiting(socket);
        });
}

// The common end of both ways of joining. An empty `profile` means that the token has no session.
void ChannelService::admitToPresence(SocketId socket, Connection& connection, const std::string& channel,
                                     const PresenceIdentity& identity, GameVersion version,
                                     const std::optional<UserProfile>& profile)
{
    const std::optional<UserId> user = profile ? std::optional(profile->id) : std::nullopt;
    // A rejoin may bring a new token, but it must belong to the same user. Checked before anything
    // is changed or sent.
    if (connection.role == Role::presence && user != connection.user)
        return sockets_.sendError(socket, ChannelCode::unauthorised, "A socket holds one subscription");
    connection.channel = channel;
    // Sent even when the session is gone: the game first hears that it is subscribed, then that it
    // is disconnected.
    sockets_.sendQuoted(socket, events::subscriptionSucceeded.name, quotedPresenceMembers(identity.user_id));
    if (!profile) {
        sockets_.send(socket, events::clientDisconnected);
        return sockets_.setAside(socket, Role::stranger);
    }
    // Role and user are set before presence and lobby are told, so whatever they do for this
    // player finds the socket admitted.
    connection.admit(Role::presence, profile->id);
    presence_.attach(*profile, socket, version);
    lobby_.playerArrived(profile->id);
}

// Finds the connection anew each round, since handling a frame may close the socket or begin
// another reading. In the latter case the loop stops, and the next completion takes up the rest.
void ChannelService::takeWaiting(SocketId socket)
{
    for (Connection* connection = sockets_.find(socket);
         connection != nullptr && !connection->joining && !connection->waiting.empty();
         connection = sockets_.find(socket)) {
        // Taken out of the line before it is handled, so a frame that throws is not handled twice.
        const std::string text = std::move(connection->waiting.front());
        connection->waiting.erase(connection->waiting.begin());
        // A stranger's frames are dropped one by one until the line is empty.
        if (connection->role == Role::stranger)
            continue;
        try {
            handle(socket, *connection, text);
        } catch (const std::exception& failure) {
            host_.log(failure.what());
        }
    }
}

void ChannelService::joinDuel(SocketId socket, Connection& connection, const SubscribeRequest& request,
                              const DuelChannel& channel)
{
    // The duels know which player is expected on a channel, so no session is read here.
    const std::optional<UserId> user = duels_.awaitedOn(channel);
    if (!user)
        return sockets_.sendError(socket, ChannelCode::unauthorised, "No such channel");
    connection.channel = request.channel;
    connection.admit(Role::duellist, *user);
    // Confirmed before `join`, so the game knows of its subscription before the duel can send
    // anything.
    sockets_.send(socket, events::subscriptionSucceeded);
    duels_.join(*user, socket);
}

// An unsubscription that does not fit the current channel is passed over in silence.
void ChannelService::unsubscribe(SocketId socket, const Connection& connection, const ChannelFrame& frame)
{
    const auto request = decode<SubscribeRequest>(frame.data);
    if (!request || connection.role == Role::newcomer || request->channel != connection.channel)
        return;
    // Copied before `setAside`, which changes the connection that `connection` refers to.
    const Role role = connection.role;
    const UserId user = connection.user;
    // As a newcomer again, the socket may subscribe to another channel without reconnecting.
    sockets_.setAside(socket, Role::newcomer);
    depart(socket, role, user);
}

// Takes two events from a duellist, a pause and an answer, and only on the channel of that
// player's own duel.
void ChannelService::clientEvent(SocketId socket, const Connection& connection, const ChannelFrame& frame)
{
    if (connection.role != Role::duellist || frame.channel != connection.channel)
        return sockets_.sendError(socket, ChannelCode::unauthorised, "Client events go to one's own duel");
    if (frame.event == events::pauseApp.name)
        return duels_.pause(connection.user);

    // Any other event leaves this empty and is refused below as not being an answer.
    const auto answer =
        frame.event == events::gameAnswer.name ? decode<GameAnswer>(frame.data) : std::nullopt;
    // Valid indices run from 0 to `questionsPerDuel` - 1; checked here, before the duel sees the
    // answer.
    if (!answer || answer->index < 0 || answer->index >= questionsPerDuel)
        return sockets_.sendError(socket, ChannelCode::malformed, "Not an answer");
    duels_.answer(connection.user, *answer);
}

void ChannelService::depart(SocketId socket, Role role, UserId user)
{
    if (role == Role::duellist) {
        duels_.leave(user);
    } else if (role == Role::presence) {
        // Detached first, so that `isOnline` no longer counts this socket. A player who has
        // reconnected on a new socket before the old one closed stays online, and the lobby hears
        // nothing.
        presence_.detach(user, socket);
        if (!presence_.isOnline(user))
            lobby_.playerWentOffline(user);
    }
}

} // namespace kelvaro::server
