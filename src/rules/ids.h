// The ids and points in time that records carry.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kelvaro {

/// 0 is nobody.
using UserId = std::int64_t;

/// A player's id at the social network.
using SocialId = std::string;

using EpochMs = std::chrono::sys_time<std::chrono::milliseconds>;
using EpochSeconds = std::chrono::sys_seconds;

/// The number that `text` spells in decimal, with nothing around it.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

/// An id that a server may send as a number or as text. Ids of different kinds do not mix.
template <class Kind>
class OpaqueId {
public:
    OpaqueId() = default;
    explicit OpaqueId(std::string text) : text_(std::move(text)) {}
    explicit OpaqueId(std::int64_t number) : text_(std::to_string(number)) {}

    /// Outside input: pass it through `fileNameFor` or `addressPiece` before building a path with it.
    const std::string& text() const { return text_; }
    std::optional<std::int64_t> number() const { return parseWholeNumber(text_); }
    bool empty() const { return text_.empty(); }

    bool operator==(const OpaqueId&) const = default;
    bool operator<(const OpaqueId& other) const { return text_ < other.text_; }

private:
    std::string text_;
};

using DuelId = OpaqueId<struct DuelKind>;
using QuestionId = OpaqueId<struct QuestionKind>;
using ChallengeId = OpaqueId<struct ChallengeKind>;
using NotificationId = OpaqueId<struct NotificationKind>;

} // namespace kelvaro
