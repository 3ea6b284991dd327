// The WebSocket wire as a server reads and writes it: the reply to an upgrade, frame heads and close codes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro::server::frames {

enum class Opcode : std::uint8_t { more = 0, text = 1, binary = 2, close = 8, ping = 9, pong = 10 };

/// The value of `Sec-WebSocket-Accept` for a client's `Sec-WebSocket-Key`.
std::string acceptKey(std::string_view clientKey);

/// The whole reply that opens a WebSocket, as the server has always written it.
std::string switchingReply(std::string_view clientKey);

struct Head {
    Opcode opcode = Opcode::text;
    bool final = true;
    std::uint64_t length = 0;
    std::array<unsigned char, 4> mask{};
    /// Bytes of the head itself.
    std::size_t size = 0;
};

enum class Reading : std::uint8_t { whole, partial, refused };

/// Reads the head of a frame that a client sent: masked, with no extension, and with its length in the
/// shortest form. `continuing` tells whether a fragmented message is under way.
Reading readHead(std::string_view bytes, bool continuing, Head& head);

/// Unmasks `payload` in place; `offset` is where it starts within the frame's payload.
void unmask(char* payload, std::size_t size, const std::array<unsigned char, 4>& mask,
            std::size_t offset = 0);

/// A close code that a peer may send.
bool isValidCloseCode(std::uint16_t code);

/// Checks the UTF-8 of `text` from `checked` on, and moves `checked` past what it found well formed. A
/// character cut short at the end is left to be checked with what follows, unless the text is `whole`.
bool checkUtf8(std::string_view text, std::size_t& checked, bool whole);

/// An unmasked frame head, as a server writes it.
std::size_t writeHead(std::array<char, 10>& head, Opcode opcode, std::size_t length);

} // namespace kelvaro::server::frames
