// The people of the social stand-in, and their tokens.
#pragma once

#include "rules/ids.h"
#include "server/core/settings.h"
#include "server/core/storage/database.h"

namespace kelvaro::server {

struct SocialPerson {
    SocialId id;
    std::string name;
};

class SocialStore {
public:
    SocialStore(Database& database, const Settings& settings) : database_(database), settings_(settings) {}

    /// Gives the person of that name, who is made when new, a new token.
    void logIn(std::string_view name, std::string_view token);

    /// These two find nobody while the stand-in is off.
    std::optional<SocialPerson> ownerOf(std::string_view token);
    std::optional<SocialPerson> find(std::string_view id);

    /// Those who logged in first, in that order.
    std::vector<SocialPerson> othersThan(std::string_view id, int most);

    std::string pictureAddress(const SocialId& id) const;

private:
    std::optional<SocialPerson> personIn(Rows row) const;

    Database& database_;
    const Settings& settings_;
};

} // namespace kelvaro::server
