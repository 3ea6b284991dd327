/*
 * Tells whether a name stays inside its folder; the added slashes catch ".." at either end too.
 */
#include "engine/device/files.h"

namespace kelvaro {

bool File::staysInside() const
{
    using namespace std::string_view_literals;
    return !name.starts_with('/') && name.find_first_of("\\\0"sv) == std::string::npos &&
           ('/' + name + '/').find("/../") == std::string::npos;
}

} // namespace kelvaro
