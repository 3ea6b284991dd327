// What the country picker hands back to the profile editor.
#pragma once

#include <string>

namespace kelvaro {

struct CountryChoiceParams {
    /// The country's code; empty when nothing is handed back.
    std::string ID;
};

} // namespace kelvaro
