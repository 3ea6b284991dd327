// The names of countries and cities in the player's language.
#pragma once

#include "engine/core/scope.h"
#include "engine/device/files.h"
#include "rules/name_list.h"

namespace kelvaro {

struct Device;
struct Settings;

/// A downloaded list is preferred to the shipped one for as long as it decodes.
class PlaceNames {
public:
    PlaceNames(Device& device, const Settings& settings, const std::string& language);

    /// The name as its list spells it, with a capital first letter. A code without a name is given back.
    /// Codes may be in either case.
    std::string GET_FULL_COUNTRY(std::string_view code) const;
    std::string GET_FULL_CITY(std::string_view code) const;

    /// Every country's name by its upper-case code, as first read in this run.
    const std::map<std::string, std::string>& CountryTrad() const;

    /// Fetches both lists. Each replaces the old one only when it arrives whole and decodes.
    void download();

    /// The same, when the country list in use is older than a duel needs.
    void downloadIfOlderThan(double assetsVersion);

private:
    struct Source {
        std::string url;
        File downloaded;
        std::vector<File> shipped; ///< The language's own, then the English one.
        /// The list in use, and the revision of the downloaded file when it was read.
        mutable std::optional<NameList> list;
        mutable std::optional<std::uint64_t> revision;
    };

    const NameList& listOf(const Source& source) const;
    void download(const Source& source);

    Device& device_;
    Scope scope_;
    Source countries_;
    Source cities_;
    mutable std::optional<NameList> firstCountries_;
};

} // namespace kelvaro
