/*
 * Answers a WebSocket upgrade and then reads, unmasks, checks and writes the parts of frames. The
 * accept key is the base64 of a SHA-1 digest, both worked out here, and goes into the fixed reply.
 * For incoming frames a caller reads the head until it is whole, then unmasks the payload with the
 * mask found there. Nothing is kept between calls: whether a message is under way, the offset in a
 * payload and the place reached in a text are all held by the caller.
 */
#include "server/shell/frames.h"

#include "rules/json_text.h"

#include <boost/beast/version.hpp>

#include <algorithm>
#include <bit>
#include <cstring>

namespace kelvaro::server::frames {
namespace {

using Digest = std::array<unsigned char, 20>;

/// One of SHA-1's 80 steps, in the group of 20 that `Group` names. The five words turn round by one place
/// from step to step, which the caller does by naming them in turn.
template <int Group>
void step(std::uint32_t a, std::uint32_t& b, std::uint32_t c, std::uint32_t d, std::uint32_t& e,
          std::uint32_t word)
{
    // Group 0 takes each bit from c where b has a 1 and from d where it has a 0; groups 1 and 3
    // take the parity of the three words, and group 2 their majority.
    if constexpr (Group == 0)
        e += ((b & c) | (~b & d)) + 0x5A827999U;
    else if constexpr (Group == 1)
        e += (b ^ c ^ d) + 0x6ED9EBA1U;
    else if constexpr (Group == 2)
        e += ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDCU;
    else
        e += (b ^ c ^ d) + 0xCA62C1D6U;
    // The new word is built up in e, which the next step names as its a. Only b changes besides,
    // and it must turn after the mixing above has used its old value.
    e += std::rotl(a, 5) + word;
    b = std::rotl(b, 30);
}

template <int Group>
void steps(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c, std::uint32_t& d, std::uint32_t& e,
           const std::array<std::uint32_t, 80>& schedule)
{
    // After five steps the names are back where they began, so the words never have to be moved.
    // Group 1, for example, covers schedule entries 20 to 39.
    for (std::size_t at = 20 * Group; at < 20 * Group + 20; at += 5) {
        step<Group>(a, b, c, d, e, schedule[at]);
        step<Group>(e, a, b, c, d, schedule[at + 1]);
        step<Group>(d, e, a, b, c, schedule[at + 2]);
        step<Group>(c, d, e, a, b, schedule[at + 3]);
        step<Group>(b, c, d, e, a, schedule[at + 4]);
    }
}

/// SHA-1, which the opening handshake asks for; it guards nothing here.
Digest sha1(std::string_view text)
{
    std::array<std::uint32_t, 5> state{0x67452301U, 0xEFCDAB89U, 0x98BADCFEU, 0x10325476U, 0xC3D2E1F0U};
    // Mixes 64 bytes into state, which carries over from block to block, so blocks must be given
    // in the order of the text.
    const auto block = [&state](const unsigned char* bytes) {
        std::array<std::uint32_t, 80> schedule{};
        // The words are big-endian whatever the machine, hence the shifts instead of a copy.
        for (std::size_t at = 0; at < 16; ++at)
            schedule[at] = std::uint32_t{bytes[4 * at]} << 24 | std::uint32_t{bytes[4 * at + 1]} << 16 |
                           std::uint32_t{bytes[4 * at + 2]} << 8 | std::uint32_t{bytes[4 * at + 3]};
        for (std::size_t at = 16; at < 80; ++at)
            schedule[at] =
                std::rotl(schedule[at - 3] ^ schedule[at - 8] ^ schedule[at - 14] ^ schedule[at - 16], 1);
        std::uint32_t a = state[0];
        std::uint32_t b = state[1];
        std::uint32_t c = state[2];
        std::uint32_t d = state[3];
        std::uint32_t e = state[4];
        steps<0>(a, b, c, d, e, schedule);
        steps<1>(a, b, c, d, e, schedule);
        steps<2>(a, b, c, d, e, schedule);
        steps<3>(a, b, c, d, e, schedule);
        // The block's result is added to the state it started from; unsigned overflow wraps, as
        // SHA-1 requires.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
    };

    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t whole = text.size() / 64 * 64;
    for (std::size_t at = 0; at < whole; at += 64)
        block(bytes + at);
    // The rest, the bit 1, zeros and the length in bits fill one or two more blocks.
    std::array<unsigned char, 128> tail{};
    const std::size_t rest = text.size() - whole;
    std::copy_n(bytes + whole, rest, tail.begin());
    tail[rest] = 0x80;
    // The marker and the 8-byte length need 9 bytes, so at most 55 left over fit in one block. A
    // 24-character key with the 36-character GUID makes 60 bytes, which takes two blocks, with the
    // length 480 in bytes 120 to 127.
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    // Fills the length from the last byte backwards, which makes it big-endian.
    for (std::size_t at = 0; at < 8; ++at)
        tail[tailSize - 1 - at] = static_cast<unsigned char>(bits >> (8 * at) & 0xFFU);
    for (std::size_t at = 0; at < tailSize; at += 64)
        block(tail.data() + at);

    Digest digest{};
    for (std::size_t at = 0; at < 20; ++at)
        digest[at] = static_cast<unsigned char>(state[at / 4] >> (24 - 8 * (at % 4)) & 0xFFU);
    return digest;
}

std::string base64(const Digest& bytes)
{
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Every three bytes begun make four letters: 20 bytes make 28, the last of them "=", since the
    // final group has only two bytes.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        const std::uint32_t group = std::uint32_t{bytes[at]} << 16 |
                                    (left > 1 ? std::uint32_t{bytes[at + 1]} << 8 : 0U) |
                                    (left > 2 ? std::uint32_t{bytes[at + 2]} : 0U);
        out += letters[group >> 18 & 0x3FU];
        out += letters[group >> 12 & 0x3FU];
        out += left > 1 ? letters[group >> 6 & 0x3FU] : '=';
        out += left > 2 ? letters[group & 0x3FU] : '=';
    }
    return out;
}

} // namespace

std::string acceptKey(std::string_view clientKey)
{
    constexpr std::string_view guid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<char, 128> text{};
    // The GUID takes 36 of the 128 characters, so keys of up to 92 are joined without a heap
    // allocation for the joined text.
    if (clientKey.size() > text.size() - guid.size())
        return base64(sha1(std::string(clientKey) + std::string(guid)));
    std::copy(clientKey.begin(), clientKey.end(), text.begin());
    std::copy(guid.begin(), guid.end(), text.begin() + static_cast<std::ptrdiff_t>(clientKey.size()));
    return base64(sha1({text.data(), clientKey.size() + guid.size()}));
}

std::string switchingReply(std::string_view clientKey)
{
    constexpr std::string_view opening = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                                         "Connection: upgrade\r\nSec-WebSocket-Accept: ";
    constexpr std::string_view closing = "\r\nServer: " BOOST_BEAST_VERSION_STRING "\r\n\r\n";
    std::string reply;
    // 28 is the length of every accept key.
    reply.reserve(opening.size() + 28 + closing.size());
    reply += opening;
    reply += acceptKey(clientKey);
    reply += closing;
    return reply;
}

Reading readHead(std::string_view bytes, bool continuing, Head& head)
{
    // On partial, call again with the same bytes and more behind them. The head may be half filled
    // by then, so use it only after whole.
    if (bytes.size() < 2)
        return Reading::partial;
    const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned first = byte(0);
    const unsigned second = byte(1);
    const unsigned opcode = first & 0x0FU;
    head.final = (first & 0x80U) != 0;
    head.opcode = static_cast<Opcode>(opcode);
    const bool control = opcode >= 8;
    const bool known = opcode <= 2 || (opcode >= 8 && opcode <= 10);
    // No extension is offered, so every reserved bit is clear.
    if (!known || (first & 0x70U) != 0 || (control && !head.final) || (control && (second & 0x7FU) > 125))
        return Reading::refused;
    // A continuation needs a message under way, and a new text or binary frame needs none. Control
    // frames may come in between.
    if ((opcode == 0) != continuing && !control)
        return Reading::refused;
    if ((second & 0x80U) == 0)
        return Reading::refused; // a client masks every frame
    const unsigned shortLength = second & 0x7FU;
    // A short length of 126 or 127 says that 2 or 8 more bytes hold the real one. With 126 the
    // head takes 2 + 2 + 4 = 8 bytes, the last four being the mask.
    const std::size_t lengthBytes = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
    head.size = 2 + lengthBytes + 4;
    if (bytes.size() < head.size)
        return Reading::partial;
    head.length = shortLength;
    if (lengthBytes > 0) {
        head.length = 0;
        for (std::size_t at = 0; at < lengthBytes; ++at)
            head.length = head.length << 8 | byte(2 + at);
        // Refuses a length that a shorter form could hold, such as 100 in two bytes or 65535 in
        // eight.
        if (head.length < (lengthBytes == 2 ? 126U : 0x10000U))
            return Reading::refused;
    }
    for (std::size_t at = 0; at < 4; ++at)
        head.mask[at] = byte(2 + lengthBytes + at);
    return Reading::whole;
}

void unmask(char* payload, std::size_t size, const std::array<unsigned char, 4>& mask, std::size_t offset)
{
    // The mask repeats every 4 bytes, so 8 bytes of it, turned to start at the offset, fit every
    // 8-byte stride. At offset 5 they begin with mask[1].
    std::array<unsigned char, 8> turned{};
    for (std::size_t at = 0; at < 8; ++at)
        turned[at] = mask[(offset + at) % 4];
    std::uint64_t word = 0;
    std::memcpy(&word, turned.data(), 8);
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t bytes = 0;
        // memcpy allows for a payload at any alignment. Mask and payload are loaded alike, so byte
        // order does not matter.
        std::memcpy(&bytes, payload + at, 8);
        bytes ^= word;
        std::memcpy(payload + at, &bytes, 8);
    }
    for (; at < size; ++at)
        payload[at] = static_cast<char>(static_cast<unsigned char>(payload[at]) ^ turned[at % 8]);
}

bool isValidCloseCode(std::uint16_t code)
{
    if (code < 1000 || (code >= 1016 && code <= 2999))
        return false;
    // Codes above 1015 are 3000 or more by now. Below that, 1000 to 1003 and 1007 to 1013 pass.
    return code > 1015 || (code != 1004 && code != 1005 && code != 1006 && code != 1014 && code != 1015);
}

bool checkUtf8(std::string_view text, std::size_t& checked, bool whole)
{
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    while (checked < text.size()) {
        // Eight bytes without a high bit are all ASCII and are passed over in one go.
        if (text.size() - checked >= 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, text.data() + checked, 8);
            if ((bytes & highBits) == 0) {
                checked += 8;
                continue;
            }
        }
        const auto lead = static_cast<unsigned char>(text[checked]);
        if (lead < 0x80) {
            ++checked;
            continue;
        }
        const std::size_t length = jsontext::utf8Length(text, checked);
        if (length > 0) {
            checked += length;
            continue;
        }
        // The lead byte tells how many bytes the character needs. With E2 82 at the end of a text
        // that is not whole, 2 bytes are there and 3 are wanted, so the answer is true and checked
        // stays at E2. The next call must pass the text from the same start, with more added.
        const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Cut short, the rest is checked once it has come.
        return !whole && lead >= 0xC2 && lead <= 0xF4 && text.size() - checked < wanted;
    }
    return true;
}

std::size_t writeHead(std::array<char, 10>& head, Opcode opcode, std::size_t length)
{
    // The final bit is set on every head, so each message goes out as a single frame.
    head[0] = static_cast<char>(0x80U | static_cast<unsigned>(opcode));
    std::size_t size = 2;
    std::size_t lengthBytes = 0;
    if (length < 126) {
        head[1] = static_cast<char>(length);
    } else if (length <= 0xFFFF) {
        head[1] = static_cast<char>(126);
        lengthBytes = 2;
    } else {
        head[1] = static_cast<char>(127);
        lengthBytes = 8;
    }
    // Big-endian: a length of 300 gives 126, 0x01, 0x2C and a head of 4 bytes. Only the returned
    // number of bytes in head is meaningful.
    for (std::size_t at = 0; at < lengthBytes; ++at)
        head[size + at] = static_cast<char>(length >> (8 * (lengthBytes - 1 - at)) & 0xFFU);
    return size + lengthBytes;
}

} // namespace kelvaro::server::frames
