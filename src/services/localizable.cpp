/*
 * Loads the texts of one language with the English ones beneath them, and answers lookups from
 * that single table. The English file is required; another language's may be missing or
 * incomplete, and its gaps then read in English.
 */
#include "services/localizable.h"

#include "engine/core/event_loop.h"
#include "engine/device/files.h"
#include "rules/json.h"
#include "rules/text.h"

#include <algorithm>
#include <stdexcept>

namespace kelvaro {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

Table readTable(const Files& files, const std::string& language)
{
    return decode<Table>(files.read("data/localizable/" + language + ".json").value_or("")).value_or(Table{});
}

} // namespace

std::string languageFor(std::string_view deviceLanguage)
{
    // "pt-BR" is cut to "pt", "BR" becomes "pt" below, and "zh", which is not in the list, gives
    // "en".
    const std::string code = lowerAscii(deviceLanguage.substr(0, 2));
    if (code == "br")
        return "pt";
    return std::ranges::find(languages, code) == languages.end() ? "en" : code;
}

Localizable::Localizable(const Device& device, const std::string& language) : loop_(device.loop)
{
    Table secure = readTable(device.files, "en");
    if (secure.empty())
        throw std::runtime_error("the English texts are missing from the assets");
    if (language != "en")
        tb_ = readTable(device.files, language);
    // Adds only the keys that tb_ lacks, so a translated text is not replaced by the English one.
    tb_.merge(secure);
}

std::string Localizable::string(std::string_view key) const
{
    if (const auto found = tb_.find(key); found != tb_.end())
        return found->second;
    loop_.reportError("missing text " + std::string(key));
    return std::string(key);
}

std::string Localizable::string(std::string_view key, std::initializer_list<TextArgument> arguments) const
{
    return fillPlaceholders(string(key), arguments);
}

} // namespace kelvaro
