/*
 * Keeps each country with a folded copy of its name, made once, so that a search folds only the
 * typed text and looks for it in those copies.
 */
#include "features/account/country_list.h"

#include "rules/text.h"

#include <algorithm>
#include <iterator>

namespace kelvaro::account {
namespace {

std::string fold(const std::string& text)
{
    return SimplifySpecialChar(UpperAccents(text));
}

} // namespace

CountryList::CountryList(const std::map<std::string, std::string>& names)
{
    for (const auto& [code, name] : names)
        ordreISO_.push_back({code, name, fold(name)});
    // Stable, so countries of equal name stay in the map's order, by code.
    std::ranges::stable_sort(ordreISO_, {}, &Country::name);
}

std::vector<CountryList::Country> CountryList::matching(const std::string& typed) const
{
    const std::string wanted = fold(typed);
    std::vector<Country> found;
    // Text that folds to nothing is found in every name, so the whole list comes back.
    std::ranges::copy_if(ordreISO_, std::back_inserter(found), [&](const Country& country) {
        return country.folded.find(wanted) != std::string::npos;
    });
    return found;
}

} // namespace kelvaro::account
