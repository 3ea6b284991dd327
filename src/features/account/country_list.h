// The countries in the order of their names, and the search through them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace kelvaro::account {

class CountryList {
public:
    struct Country {
        std::string code;
        std::string name;
        /// The name without case or accents.
        std::string folded;
    };

    /// From the names by their codes. They are ordered by their bytes, so accented initials come last.
    explicit CountryList(const std::map<std::string, std::string>& names);

    /// Those whose name holds the text anywhere, whatever its case and accents.
    std::vector<Country> matching(const std::string& typed) const;

private:
    std::vector<Country> ordreISO_;
};

} // namespace kelvaro::account
