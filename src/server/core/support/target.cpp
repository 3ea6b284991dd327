/*
 * The text is cut at its first question mark: the path is split at once, while the query stays
 * whole until parameter searches it.
 */
#include "server/core/support/target.h"

#include "rules/text.h"

namespace kelvaro::server {

Target::Target(std::string_view text)
{
    const std::size_t mark = text.find('?');
    segments = split(text.substr(0, mark), "/");
    if (mark != std::string_view::npos)
        query = text.substr(mark + 1);
}

std::string Target::parameter(std::string_view name) const
{
    for (std::string_view rest = query; !rest.empty();) {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        // The '=' must follow the name directly, so "id" passes over "idle=3". In "a=1&id=7&id=8"
        // it gives 7, the first match.
        if (pair.starts_with(name) && pair.substr(name.size()).starts_with('='))
            return std::string(pair.substr(name.size() + 1));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return {};
}

} // namespace kelvaro::server
