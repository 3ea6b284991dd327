/*
 * Speaks the server's side of the WebSocket protocol on a socket taken over from an HTTP session.
 * `accept` answers the upgrade and enters the session on the board, whose reference keeps it alive
 * between events. Input then goes round from `waitForInput` through `readable`, `take` and `frame`
 * to the handler for whole text messages, while outgoing frames gather in the socket until a
 * flush. One timer first watches for silence and later limits the closing. `closeCode_`,
 * `shutDown_` and `lingering_` are never taken back, so closing goes one way, and `finish` ends it
 * by telling the handler once.
 */
#include "server/shell/websocket_session.h"

#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <sys/socket.h>

#include <cerrno>

namespace kelvaro::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using boost::system::error_code;
using frames::Opcode;

// For a message as a whole, over all its fragments.
constexpr std::size_t maxMessageBytes = 10UL * 1024;
// A peer that reads too slowly is dropped once more than this would wait for it.
constexpr std::size_t maxUnsentBytes = 1024UL * 1024;
/// Reads of a full buffer that one socket may make before the others have their turn: more than the
/// largest message.
constexpr int readsPerTurn = 4;

// Close codes as RFC 6455 numbers them.
constexpr std::uint16_t normalClosure = 1000;
constexpr std::uint16_t protocolError = 1002;
constexpr std::uint16_t unknownData = 1003;
constexpr std::uint16_t badPayload = 1007;
constexpr std::uint16_t tooBig = 1009;

// How long the peer has to answer a close and take what is still unsent.
constexpr auto lingerTime = 2s;

/// The key of an upgrade that Beast would accept, or nothing.
std::optional<std::string_view> upgradeKey(const WebSocketSession::Request& upgrade)
{
    // The views point into the request, so the key is good only as long as the request is.
    const auto field = [&upgrade](http::field name) -> std::optional<std::string_view> {
        const auto found = upgrade.find(name);
        if (found == upgrade.end())
            return std::nullopt;
        return std::string_view(found->value().data(), found->value().size());
    };
    // Looks for the token in a comma-separated list and ignores case, so "keep-alive, Upgrade" has
    // "upgrade".
    const auto has = [](std::optional<std::string_view> list, std::string_view token) {
        return list && http::token_list{*list}.exists(token);
    };
    const std::optional<std::string_view> key = field(http::field::sec_websocket_key);
    // A missing version header is refused too, since an empty optional never equals "13".
    if (upgrade.version() != 11 || upgrade.method() != http::verb::get || !field(http::field::host) ||
        !has(field(http::field::connection), "upgrade") || !has(field(http::field::upgrade), "websocket") ||
        !key || key->size() > websocket::detail::sec_ws_key_type::static_capacity ||
        field(http::field::sec_websocket_version) != "13")
        return std::nullopt;
    return key;
}

std::string controlFrame(Opcode opcode, std::string_view payload)
{
    std::array<char, 10> head{};
    std::string frame(head.data(), frames::writeHead(head, opcode, payload.size()));
    frame += payload;
    return frame;
}

std::string closingFrame(std::uint16_t code)
{
    // The high byte goes first: 1000 is sent as 3 and 232, as 3 * 256 + 232 = 1000.
    const std::array<char, 2> payload{static_cast<char>(code >> 8), static_cast<char>(code & 0xFFU)};
    return controlFrame(Opcode::close, {payload.data(), payload.size()});
}

} // namespace

// Numbers only count up, so a late call for a closed socket cannot reach a newer one.
WebSocketSession::WebSocketSession(Socket socket, Switchboard& board, Room::Place place)
    : socket_(std::move(socket)), timer_(socket_.get_executor()), board_(board), id_(++board.lastSocket),
      place_(std::move(place))
{
}

void WebSocketSession::accept(const Request& upgrade, asio::const_buffer early)
{
    const std::optional<std::string_view> key = upgradeKey(upgrade);
    if (!key) {
        // Beast words the refusal, as it always has.
        websocket::stream<GatheringSocket, false> refusing(socket_);
        error_code failure;
        refusing.accept(upgrade, failure);
        return socket_.flush();
    }
    // Queued before the handler runs, so that whatever it sends comes after the handshake's reply.
    socket_.append(frames::switchingReply(*key));
    // The board's reference goes if the session finishes in here.
    const auto self = shared_from_this();
    board_.sockets.emplace(id_, self);
    board_.deliver([this, &upgrade] { board_.handlers.socketOpened(id_, upgrade.target()); });
    socket_.flush();
    heard();
    watchSilence(board_.silence / 2);
    // Bytes that came right behind the upgrade have left the socket already, so no wait would
    // report them. They are copied because `take` unmasks in place and this buffer is read-only.
    if (early.size() > 0) {
        std::string bytes(static_cast<const char*>(early.data()), early.size());
        board_.deliver([&] { take(bytes.data(), bytes.size()); });
    }
    waitForInput();
}

void WebSocketSession::send(std::string_view text)
{
    // Nothing may follow a close frame, whichever side sent it first.
    if (closeCode_ || !socket_.next_layer().is_open())
        return;
    // Dropping only closes the socket. The handler hears of it later, from the read side, and not
    // inside this call.
    if (text.size() + socket_.unsentBytes() > maxUnsentBytes)
        return drop();
    std::array<char, 10> head{};
    const bool first = socket_.append({head.data(), frames::writeHead(head, Opcode::text, text.size())});
    socket_.append(text);
    if (first)
        board_.sentTo(socket_);
}

// Starts the closing handshake. Input is still read, to find the peer's own close frame, but its
// messages are no longer passed on.
void WebSocketSession::close(int code)
{
    if (closeCode_)
        return;
    closeCode_ = static_cast<std::uint16_t>(code);
    linger();
    // The close frame leaves after every frame sent before it.
    if (socket_.next_layer().is_open() && socket_.append(closingFrame(*closeCode_)))
        board_.sentTo(socket_);
}

void WebSocketSession::readable()
{
    const auto self = shared_from_this();
    // One buffer serves all sockets, which works because `take` copies any unfinished frame before
    // the next read.
    auto& bytes = board_.received;
    for (int reads = 0; reads < readsPerTurn; ++reads) {
        if (!socket_.next_layer().is_open())
            return finish();
        const ssize_t got =
            ::recv(socket_.next_layer().native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT);
        // The peer has ended its side.
        if (got == 0)
            return finish();
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            return finish();
        }
        // Any bytes count as a sign of life, not just a pong.
        heard();
        bool reading = true;
        // All frames of one read are handled in one delivery, so the replies to them can leave
        // together.
        board_.deliver([&] { reading = take(bytes.data(), static_cast<std::size_t>(got)); });
        if (!reading && !shutDown_)
            return;
        // A read that did not fill the buffer took all there was.
        if (static_cast<std::size_t>(got) < bytes.size())
            break;
    }
    waitForInput();
}

void WebSocketSession::waitForInput()
{
    if (!socket_.next_layer().is_open())
        return finish();
    // The reactor looks at the socket again as the wait starts, so bytes that came before it are not missed.
    socket_.next_layer().async_wait(Socket::wait_read, [session = weak_from_this()](error_code failure) {
        const auto self = session.lock();
        if (!self)
            return;
        // Closing the socket ends the wait with a failure, which is how a dropped session comes to
        // `finish`.
        if (failure)
            self->finish();
        else
            self->readable();
    });
}

// Handles each whole frame in the bytes and keeps an unfinished one for the next call. False once
// no more frames are to be read.
bool WebSocketSession::take(char* bytes, std::size_t size)
{
    // Once both sides have closed, the rest is read only to see the peer go.
    if (shutDown_)
        return false;
    char* data = bytes;
    // The start of this frame came with an earlier read, so the new bytes are joined to it and
    // parsed from there.
    if (!partial_.empty()) {
        partial_.append(bytes, size);
        data = partial_.data();
        size = partial_.size();
    }
    std::size_t used = 0;
    bool reading = true;
    // A socket dropped by what its frames did reads no more of them.
    while (reading && socket_.next_layer().is_open()) {
        frames::Head head;
        const frames::Reading read = frames::readHead({data + used, size - used}, continuing_, head);
        if (read == frames::Reading::partial)
            break;
        if (read == frames::Reading::refused) {
            fail(protocolError);
            return false;
        }
        // Opcodes from 8 up are control frames, which may come between the fragments of a message
        // and do not count towards its size.
        const bool control = static_cast<unsigned>(head.opcode) >= 8;
        // Checked from the head alone, before the payload is waited for. With 6000 bytes gathered,
        // the next fragment may have 10240 - 6000 = 4240. The same check keeps `message_` within
        // the limit, so the subtraction cannot wrap.
        if (!control && head.length > maxMessageBytes - (continuing_ ? message_.size() : 0)) {
            fail(tooBig);
            return false;
        }
        // The payload is not all here. `used` still points at the head, which is read again with
        // the rest.
        if (size - used - head.size < head.length)
            break;
        char* payload = data + used + head.size;
        used += head.size + head.length;
        reading = frame(head, payload);
    }
    if (!reading)
        return false;
    // Of 50 bytes with two whole frames of 20, the last 10 are kept. When `partial_` itself was
    // parsed, it is emptied by a swap, which also gives its memory back, or loses only its used
    // front.
    if (data == bytes)
        partial_.assign(bytes + used, size - used);
    else if (used == size)
        std::string().swap(partial_);
    else
        partial_.erase(0, used);
    return true;
}

bool WebSocketSession::frame(const frames::Head& head, char* payload)
{
    const auto length = static_cast<std::size_t>(head.length);
    frames::unmask(payload, length, head.mask);
    if (static_cast<unsigned>(head.opcode) >= 8) {
        if (head.opcode == Opcode::close)
            return closeFrame({payload, length});
        control(head.opcode, {payload, length});
        return true;
    }
    // A continuation keeps the kind that the first fragment set.
    if (head.opcode != Opcode::more)
        binary_ = head.opcode == Opcode::binary;
    std::string_view message(payload, length);
    // A message in one frame is passed on from the read buffer without a copy; only fragments are
    // gathered.
    if (continuing_ || !head.final) {
        message_.append(payload, length);
        message = message_;
    }
    // `utf8Checked_` carries the position between fragments, so text already checked is not gone
    // over again.
    if (!binary_ && !frames::checkUtf8(message, utf8Checked_, head.final)) {
        fail(badPayload);
        return false;
    }
    continuing_ = !head.final;
    if (continuing_)
        return true;
    // Binary is refused only once the message is whole. Reading goes on after it, as the peer's
    // answer to the close is still to come.
    if (binary_)
        close(unknownData);
    else if (!closeCode_)
        board_.handlers.textReceived(id_, message);
    // A swap frees the memory, which `clear` would keep for as long as the socket is open.
    // `message` may point into it and must not be used after this.
    std::string().swap(message_);
    utf8Checked_ = 0;
    return true;
}

bool WebSocketSession::closeFrame(std::string_view payload)
{
    std::uint16_t code = normalClosure;
    // A code takes two bytes, so a single one is malformed. An empty payload is allowed and counts
    // as 1000.
    if (payload.size() == 1) {
        fail(protocolError);
        return false;
    }
    if (payload.size() >= 2) {
        // 3 and 233 give 3 * 256 + 233 = 1001. Without the casts, a byte over 127 could be
        // negative where `char` is signed.
        code = static_cast<std::uint16_t>(static_cast<unsigned char>(payload[0]) << 8 |
                                          static_cast<unsigned char>(payload[1]));
        // The check starts behind the code, at the text of the reason.
        std::size_t checked = 2;
        if (!frames::isValidCloseCode(code) || !frames::checkUtf8(payload, checked, true)) {
            fail(protocolError);
            return false;
        }
    }
    // Either the answer to ours, or theirs, which is answered with its code.
    fail(code);
    return false;
}

void WebSocketSession::control(Opcode opcode, std::string_view payload)
{
    // A pong needs nothing more, as `readable` has noted the sign of life already.
    if (opcode != Opcode::ping || closeCode_ || !socket_.next_layer().is_open())
        return;
    // A peer that pings and never reads is dropped like one that is sent more than it reads.
    const std::string pong = controlFrame(Opcode::pong, payload);
    if (pong.size() + socket_.unsentBytes() > maxUnsentBytes)
        return drop();
    if (socket_.append(pong))
        board_.sentTo(socket_);
}

// Ends the conversation from this side. If a close frame was queued before, `code` is ignored and
// no second one is sent.
void WebSocketSession::fail(std::uint16_t code)
{
    if (!closeCode_) {
        closeCode_ = code;
        if (socket_.next_layer().is_open() && socket_.append(closingFrame(code)))
            board_.sentTo(socket_);
    }
    shutDown();
}

void WebSocketSession::shutDown()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    linger();
    // The close frame has to be written before the sending side is shut, after which nothing more
    // could leave.
    socket_.flush();
    // What could not be sent at once is cut short by the deadline instead.
    if (socket_.unsentBytes() == 0 && socket_.next_layer().is_open())
        ::shutdown(socket_.next_layer().native_handle(), SHUT_WR);
}

void WebSocketSession::heard()
{
    // The timer is left as it is: `silence` works out what is left to wait when it rings, so a
    // read costs no rearming.
    heardAt_ = std::chrono::steady_clock::now();
    pinged_ = false;
}

void WebSocketSession::watchSilence(Duration after)
{
    timer_.expires_after(after);
    // Setting the timer again cancels the wait before, but one whose time had come may still
    // arrive without a failure. The number tells it from the current one.
    timer_.async_wait([session = weak_from_this(), wait = ++timerWait_](error_code failure) {
        const auto self = session.lock();
        if (self && !failure && wait == self->timerWait_)
            self->silence();
    });
}

// With a silence of 40 s and the last bytes at 15 s, the check at 20 s waits 15 s more, the one at
// 35 s pings, and the one at 55 s finishes the session if nothing has come.
void WebSocketSession::silence()
{
    if (lingering_)
        return;
    const auto quiet = std::chrono::steady_clock::now() - heardAt_;
    const Duration pingAfter = board_.silence / 2;
    // Rounded up, so that the next check does not come just short of the half.
    if (quiet < pingAfter)
        return watchSilence(std::chrono::ceil<Duration>(pingAfter - quiet));
    // Still set only if no byte has come since the ping, as `heard` clears it.
    if (pinged_)
        return finish();
    pinged_ = true;
    if (!closeCode_ && socket_.next_layer().is_open() && socket_.append(controlFrame(Opcode::ping, {})))
        board_.sentTo(socket_);
    watchSilence(pingAfter);
}

// Takes the timer over from the watch for silence. Only the first call sets the deadline, so later
// steps of the closing cannot put it off.
void WebSocketSession::linger()
{
    if (lingering_)
        return;
    lingering_ = true;
    timer_.expires_after(lingerTime);
    timer_.async_wait([session = weak_from_this(), wait = ++timerWait_](error_code failure) {
        const auto self = session.lock();
        if (self && !failure && wait == self->timerWait_)
            self->finish();
    });
}

void WebSocketSession::drop()
{
    error_code ignored;
    socket_.next_layer().close(ignored);
}

// May be called again, for instance by the wait that closing the socket ends: only the call that
// removes the session from the board reports it. That can release the board's reference, so
// callers hold one of their own.
void WebSocketSession::finish()
{
    drop();
    if (board_.sockets.erase(id_) > 0)
        board_.deliver([this] { board_.handlers.socketClosed(id_); });
}

} // namespace kelvaro::server
