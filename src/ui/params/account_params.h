// What the account screen is told on arrival.
#pragma once

namespace kelvaro {

struct AccountParams {
    /// The player is coming back from one of its own pages, so it does not slide in.
    bool except = false;
};

} // namespace kelvaro
