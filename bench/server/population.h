// Fills a data folder with accounts, far quicker than signing them up would.
#pragma once

#include <string>
#include <vector>

namespace kelvaro::server {

struct Population {
    int accounts = 0;
    int sessions = 0;
    int friendsOfFirst = 0;
};

/// Gives the tokens of the first accounts. Each of those has a few friends among the others.
std::vector<std::string> populate(const std::string& dataFolder, const Population& population);

} // namespace kelvaro::server
