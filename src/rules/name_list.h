// A list of country or city names in one language.
#pragma once

#include "rules/record.h"

#include <map>

namespace kelvaro {

/// Always written as `version` and `content`; also read from a bare map of names, whose version is 0.
struct NameList {
    double version = 0;
    std::map<std::string, std::string> content; ///< By upper-case country code or lower-case city code.

    bool isComplete() const { return !content.empty(); }
    void members(JsonValue& json);
};

} // namespace kelvaro
