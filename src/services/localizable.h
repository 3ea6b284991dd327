// The game's texts in the player's language.
#pragma once

#include "engine/device/device.h"
#include "rules/format.h"

#include <array>
#include <map>

namespace kelvaro {

inline constexpr std::array<std::string_view, 10> languages{"da", "de", "en", "es", "fi",
                                                            "fr", "it", "nl", "pt", "sv"};

/// The one of `languages` that serves a device language such as "pt-BR"; English when none does.
std::string languageFor(std::string_view deviceLanguage);

class Localizable {
public:
    /// Throws when the English texts cannot be read.
    Localizable(const Device& device, const std::string& language);

    /// The text of the language, else the English one, else (reported as an error) the key itself.
    std::string string(std::string_view key) const;

    /// The same with its placeholders filled.
    std::string string(std::string_view key, std::initializer_list<TextArgument> arguments) const;

    bool has(std::string_view key) const { return tb_.contains(key); }

private:
    const EventLoop& loop_;
    std::map<std::string, std::string, std::less<>> tb_;
};

} // namespace kelvaro
