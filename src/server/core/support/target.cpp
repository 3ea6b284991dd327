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
    const std::string prefix = std::string(name) + "=";
    for (const std::string& pair : split(query, "&")) {
        if (pair.starts_with(prefix))
            return pair.substr(prefix.size());
    }
    return {};
}

} // namespace kelvaro::server
