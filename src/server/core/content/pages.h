// The plain pages that the game opens in a browser.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvaro::server {

struct Page {
    std::string_view path;
    std::string_view title;
    std::string_view body; ///< HTML.

    /// The whole document.
    std::string html() const;
};

std::span<const Page> pages();

} // namespace kelvaro::server
