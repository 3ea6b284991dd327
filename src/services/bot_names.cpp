/*
 * Picks a country, then draws an identity from the rows of its file.
 */
#include "services/bot_names.h"

#include "engine/device/files.h"
#include "rules/json.h"
#include "rules/random.h"
#include "rules/text.h"

namespace kelvaro {

BotIdentity GET_RANDOM_BOT(const Files& files, Random& random)
{
    const std::string_view country = random.pick(botCountries);
    const std::string text = files.read("data/bots/" + lowerAscii(country) + ".json").value_or("");
    if (const auto rows = decode<std::vector<BotIdentityRow>>(text)) {
        // A draw may yield nothing even from a readable file; the made-up name below then keeps
        // the country already picked.
        if (const auto identity = drawBotIdentity(random, country, *rows))
            return *identity;
    }
    return {.country = std::string(country), .username = "player" + std::to_string(random.between(100, 999))};
}

} // namespace kelvaro
