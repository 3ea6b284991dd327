/*
 * Checks the WebSocket layer as plain functions on bytes, with no socket or server involved. The
 * tests follow a connection's course: the handshake reply, the head of a frame, the unmasking of
 * its payload, the check of its text, and the code that closes it. Input that arrives in pieces
 * gets special care, since a frame may be cut anywhere: a head can be partial, a mask can be
 * resumed midway, and a character can be split between two pieces.
 */
#include "server/shell/frames.h"

#include <gmock/gmock.h>

#include <optional>

namespace kelvaro::server::frames {
namespace {

// The first is the standard's own example; the others end the hashed text on either side of a block.
TEST(Frames, TheAcceptKeyIsTheHashOfTheClientsKey)
{
    // The standard appends 36 characters to the key before hashing with SHA-1, whose blocks hold
    // 64 bytes and whose padding needs at least 9. A key of 19 makes 55, the longest that still
    // fits one block with its padding; 20 makes 56 and needs a second. Keys of 27 and 28 make 63
    // and 64, and those of 91 and 92 make 127 and 128.
    const std::vector<std::pair<std::string, std::string>> keys{
        {"dGhlIHNhbXBsZSBub25jZQ==", "s3pPLMBiTxaQ9kYGzzhZRbK+xOo="},
        {"", "Kfh9QIsMVZcl6xEPYxPHzW8SZ8w="},
        {"abc", "zwKd5BnoWxQ6GxTxxSmBSHGHX9M="},
        {std::string(19, 'A'), "aY4PwGcVNJA8APkO5DyVUWJM+GI="},
        {std::string(20, 'A'), "/3M+5HFywElctYU7s1JYO+XV104="},
        {std::string(24, 'A'), "+1XVGPukJlMRXVi0YzK5bWQz38s="},
        {std::string(27, 'B'), "MYhkOfuKtqda67TgcbirL1Nnbyw="},
        {std::string(28, 'C'), "SE8WIymgq1alTxpvhguckHRqUik="},
        {std::string(91, 'D'), "C7jPADRk8pnLg4N6GZk+36YKLrs="},
        {std::string(92, 'D'), "8+SJSKtL3v7kXb0tGkF3TSG2w70="},
        {std::string(100, 'E'), "LN6nHlbuwdHCtmlALTpD6ZZLCW0="}};
    for (const auto& [key, accept] : keys)
        EXPECT_EQ(acceptKey(key), accept) << key.size();
    // Start and end are matched separately, so further headers may stand between them, but the
    // blank line that ends the reply has to be there.
    EXPECT_THAT(switchingReply(keys[0].first),
                ::testing::StartsWith("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: "
                                      "upgrade\r\nSec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"));
    EXPECT_THAT(switchingReply(keys[0].first), ::testing::EndsWith("\r\n\r\n"));
}

TEST(Frames, HeadsAreReadOnlyInTheFormAClientMustSend)
{
    // The length is that of the payload and the size that of the head itself, mask included. Both
    // are compared just for whole heads, so the other cases leave them at zero.
    struct Case {
        std::string bytes;
        bool continuing = false;
        Reading reading;
        std::uint64_t length = 0;
        std::size_t size = 0;
    };
    const std::string mask = "abcd";
    // Bytes that contain a zero are built with an explicit count, because a plain literal would
    // end at the zero. The literal before "abc" is split because a hex escape would otherwise
    // swallow the letters as further digits. The sizes add up as 2 + 4 for a short length, 2 + 2 +
    // 4 for one in two bytes and 2 + 8 + 4 for one in eight.
    const std::vector<Case> cases{
        {"\x81\x85" + mask, false, Reading::whole, 5, 6},
        {std::string("\x01\xFE\x00\xC8", 4) + mask, false, Reading::whole, 200, 8},
        {std::string("\x82\xFF\x00\x00\x00\x00\x00\x01\x11\x70", 10) + mask, false, Reading::whole, 70000,
         14},
        {"\x80\x80" + mask, true, Reading::whole, 0, 6},
        {"\x89\xFD" + mask, false, Reading::whole, 125, 6},
        {"\x81", false, Reading::partial},
        {"\x81\x85"
         "abc",
         false, Reading::partial},
        {std::string("\x81\xFE\x00", 3), false, Reading::partial},
        {"\x81\x05", false, Reading::refused},                                // not masked
        {"\xC1\x85" + mask, false, Reading::refused},                         // an extension's bit
        {"\x83\x85" + mask, false, Reading::refused},                         // no such opcode
        {"\x8B\x85" + mask, false, Reading::refused},                         // nor this one
        {"\x09\x85" + mask, false, Reading::refused},                         // a control frame in parts
        {"\x89\xFE" + mask, false, Reading::refused},                         // a control frame too long
        {std::string("\x81\xFE\x00\x7D", 4) + mask, false, Reading::refused}, // a short length made long
        {std::string("\x81\xFF\x00\x00\x00\x00\x00\x00\xFF\xFF", 10) + mask, false, Reading::refused},
        {"\x80\x85" + mask, false, Reading::refused},    // nothing to continue
        {"\x81\x85" + mask, true, Reading::refused},     // a message within a message
        {"\x89\x80" + mask, true, Reading::whole, 0, 6}, // a ping within one
    };
    for (const Case& each : cases) {
        Head head;
        const Reading reading = readHead(each.bytes, each.continuing, head);
        EXPECT_EQ(reading, each.reading) << ::testing::PrintToString(each.bytes);
        // A wrong reading is reported by the line above; the head is looked at just when it should
        // be filled and was.
        if (reading == Reading::whole && each.reading == Reading::whole) {
            EXPECT_EQ(head.length, each.length);
            EXPECT_EQ(head.size, each.size);
            EXPECT_EQ(std::string(head.mask.begin(), head.mask.end()), mask);
        }
    }
}

// The offset is how many payload bytes came before this piece. With offset 3 the first byte uses
// mask[3] and the next mask[0], and offset 4 has to behave like 0. Sizes from 0 to 19 include the
// empty piece and lengths that are no multiple of four.
TEST(Frames, UnmaskingKeepsItsPlaceInTheMaskAcrossPieces)
{
    const std::array<unsigned char, 4> mask{0x12, 0x34, 0x56, 0x78};
    for (std::size_t size = 0; size < 20; ++size) {
        for (std::size_t offset = 0; offset < 5; ++offset) {
            std::string text;
            for (std::size_t at = 0; at < size; ++at)
                text += static_cast<char>('a' + at);
            std::string masked = text;
            for (std::size_t at = 0; at < size; ++at)
                masked[at] =
                    static_cast<char>(static_cast<unsigned char>(masked[at]) ^ mask[(offset + at) % 4]);
            unmask(masked.data(), masked.size(), mask, offset);
            EXPECT_EQ(masked, text) << size << " from " << offset;
        }
    }
}

TEST(Frames, Utf8IsCheckedAsItComes)
{
    // Starts each check from zero and gives the number of bytes accepted, or nothing when the text
    // is refused.
    const auto check = [](std::string_view text, bool whole) -> std::optional<std::size_t> {
        std::size_t checked = 0;
        if (!checkUtf8(text, checked, whole))
            return std::nullopt;
        return checked;
    };
    EXPECT_EQ(check("plain ascii, longer than eight", true), 30U);
    EXPECT_EQ(check("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true), 14U);
    EXPECT_EQ(check("abcdefgh\xC3", false), 8U) << "cut short, to be checked with the rest";
    // Three bytes of a four-byte character are held back, so the count stops at 3, where that
    // character begins.
    EXPECT_EQ(check("abc\xF0\x9F\x98", false), 3U);
    EXPECT_EQ(check("abcdefgh\xC3", true), std::nullopt) << "cut short at the end of the message";
    // No further bytes could mend these, so they are refused even while more is expected: bytes
    // that cannot start a character, a lead byte without its continuation, overlong forms, a
    // surrogate, and a value above the Unicode range.
    for (const std::string_view bad : {"abcdefgh\xFF", "\x80", "\xC0\xAF", "\xC3\x28", "\xED\xA0\x80",
                                       "\xF4\x90\x80\x80", "\xE0\x80\xAF", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_EQ(check(bad, false), std::nullopt) << ::testing::PrintToString(bad);
        EXPECT_EQ(check(bad, true), std::nullopt) << ::testing::PrintToString(bad);
    }

    // The caller keeps the count between calls and passes the whole message again. The first call
    // stops at 2, before the unfinished character; the second resumes there and reaches 6.
    std::string message = "ab\xE2\x82";
    std::size_t checked = 0;
    ASSERT_TRUE(checkUtf8(message, checked, false));
    EXPECT_EQ(checked, 2U);
    message += "\xAC!";
    ASSERT_TRUE(checkUtf8(message, checked, true));
    EXPECT_EQ(checked, message.size());
}

TEST(Frames, OnlyCodesInUseOrLeftForApplicationsMayClose)
{
    for (const int code :
         {1000, 1001, 1002, 1003, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 3000, 4000, 4999})
        EXPECT_TRUE(isValidCloseCode(static_cast<std::uint16_t>(code))) << code;
    // 1005, 1006 and 1015 stand for conditions that an endpoint reports locally, and the standard
    // forbids sending them in a close frame.
    for (const int code : {0, 999, 1004, 1005, 1006, 1014, 1015, 1016, 2999})
        EXPECT_FALSE(isValidCloseCode(static_cast<std::uint16_t>(code))) << code;
}

} // namespace
} // namespace kelvaro::server::frames
