/*
 * Turns country and city codes into display names taken from JSON lists. Both sources have one
 * downloaded file and shipped fallbacks; `listOf` reads them on demand and keeps the decoded list
 * until the downloaded file's revision changes. A download merely writes that file, and the next
 * lookup notices the new revision.
 */
#include "services/place_names.h"

#include "engine/device/device.h"
#include "engine/device/network.h"
#include "rules/endpoints.h"
#include "rules/json.h"
#include "rules/text.h"
#include "services/settings.h"

namespace kelvaro {

namespace {

// `key` is in the case the list uses and `code` is what the caller passed, so a miss gives the
// latter back untouched: "fr" is looked up as "FR" but returned as "fr".
std::string nameIn(const NameList& list, const std::string& key, std::string_view code)
{
    const auto found = list.content.find(key);
    return found == list.content.end() ? std::string(code) : capitalised(found->second);
}

} // namespace

PlaceNames::PlaceNames(Device& device, const Settings& settings, const std::string& language)
    : device_(device), scope_(device.loop),
      countries_{settings.fileHost + std::string(hostedFiles::countries) + language + ".json",
                 {Folder::Documents, "countries.json"},
                 {"data/countries/country_" + language + ".json", "data/countries/country_en.json"}},
      cities_{settings.fileHost + std::string(hostedFiles::cities) + language + ".json",
              {Folder::Documents, "cities.json"},
              {"data/cities/cities_" + language + ".json", "data/cities/cities_en.json"}}
{
}

std::string PlaceNames::GET_FULL_COUNTRY(std::string_view code) const
{
    return nameIn(listOf(countries_), upperAscii(code), code);
}

std::string PlaceNames::GET_FULL_CITY(std::string_view code) const
{
    return nameIn(listOf(cities_), lowerAscii(code), code);
}

const std::map<std::string, std::string>& PlaceNames::CountryTrad() const
{
    // This is a copy because `listOf` replaces its list in place after a download, which would
    // change the map under callers who hold the reference.
    if (!firstCountries_)
        firstCountries_ = listOf(countries_);
    return firstCountries_->content;
}

const NameList& PlaceNames::listOf(const Source& source) const
{
    const auto revision = device_.files.revision(source.downloaded);
    if (source.list && revision == source.revision)
        return *source.list;

    const auto read = [this](const File& file) {
        return decodeComplete<NameList>(device_.files.read(file).value_or(""));
    };
    std::optional<NameList> list = read(source.downloaded);
    for (const File& file : source.shipped) {
        if (!list)
            list = read(file);
    }
    source.revision = revision;
    // If no file decodes, an empty list is cached: lookups then give codes back, and nothing is
    // read again until the revision changes.
    return source.list.emplace(std::move(list).value_or(NameList{}));
}

void PlaceNames::download()
{
    download(cities_);
    download(countries_);
}

void PlaceNames::downloadIfOlderThan(double assetsVersion)
{
    // The country list's version decides for both lists.
    if (listOf(countries_).version < assetsVersion)
        download();
}

void PlaceNames::download(const Source& source)
{
    device_.network.request({.url = source.url}, scope_.guard([this, &source](const HttpReply& reply) {
        // The body is decoded here just as a test, so that a broken one cannot overwrite a good
        // earlier download.
        if (reply.isSuccess() && decodeComplete<NameList>(reply.body))
            device_.files.write(source.downloaded, reply.body);
    }));
}

} // namespace kelvaro
