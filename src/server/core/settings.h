// The settings of a server core.
#pragma once

#include "rules/server_defaults.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelvaro::server {

class QuestionBank;

enum class HashCost {
    Interactive,
    Minimum, ///< Protects nothing: for tests.
};

/// Who holds the premium right, besides the accounts that have it stored.
struct PremiumGrant {
    bool everyone = false;
    std::vector<std::string> usernames;
};

struct Settings {
    /// The SQLite file, made when missing; ":memory:" keeps nothing.
    std::string databaseFile = ":memory:";

    /// The baked assets, from which photos, name lists and the credits are served.
    std::string assetsFolder;

    /// Required. Any number of cores may share one bank.
    std::shared_ptr<const QuestionBank> questions;

    /// How games reach this server, without a trailing slash. Addresses of pictures begin with it.
    std::string publicUrl = "http://127.0.0.1:" + std::to_string(defaultServerPort);

    std::string channelKey{defaultChannelKey};
    std::string channelSecret{defaultChannelSecret};

    PremiumGrant premium;
    bool socialStandIn = false;

    /// The A/B experiments given to every player, as the text of a JSON list.
    std::string experiments = "[]";

    HashCost hashCost = HashCost::Interactive;

    /// Seeds the choice of categories and questions. Secrets come from the host.
    std::uint64_t seed = 0;
};

} // namespace kelvaro::server
