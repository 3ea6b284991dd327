/*
 * Passes version and names through JSON; content left empty by reading is tried as a bare map.
 */
#include "rules/name_list.h"

#include "rules/json.h"

namespace kelvaro {

void NameList::members(JsonValue& json)
{
    json("version", version);
    json("content", content);
    if (json.isReading() && content.empty())
        json.transfer(content);
}

} // namespace kelvaro
