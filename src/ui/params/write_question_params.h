// What the screen for writing a suggested question is told on arrival.
#pragma once

#include <string>

namespace kelvaro {

struct WriteQuestionParams {
    /// As shown, in the player's language.
    std::string category;
};

} // namespace kelvaro
