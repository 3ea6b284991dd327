/*
 * Writes a local time as a timestamp with the offset of its zone. The abbreviation is looked up in
 * a table grouped by offset, then the seconds are parted into a calendar date and a time of day.
 * The offset is only appended: the time counts as local already and is not shifted by it.
 */
#include "rules/time_zones.h"

#include "rules/text.h"

#include <algorithm>
#include <array>

namespace kelvaro {

namespace {

struct ZoneGroup {
    std::string_view offset;
    std::string_view abbreviations;
};

// Blanks part the abbreviations of a group, and the offset goes into the timestamp exactly as it
// is spelt here.
constexpr auto TIMEZONES = std::to_array<ZoneGroup>({
    {"−12", "BIT"},
    {"−11", "NUT"},
    {"−10", "CKT HAST HST TAHT"},
    {"−09:30", "MART MIT"},
    {"−09", "AKST GAMT GIT HADT"},
    {"−08", "AKDT CIST PST"},
    {"−07", "PDT"},
    {"−06", "EAST GALT MDT"},
    {"−05", "COT CST EASST ECT PET"},
    {"−04:30", "VET"},
    {"−04", "AST BOT CDT CLT COST EDT FKT GYT PYT"},
    {"−03:30", "NST NT"},
    {"−03", "ADT ART BRT CLST FKST GFT PMST PYST ROTT SRT UYT"},
    {"−02:30", "NDT"},
    {"−02", "FNT PMDT UYST"},
    {"−01", "AZOST CVT EGT"},
    {"+00", "EGST GMT UCT UTC WET Z"},
    {"+01", "BST CET DFT MET WAT WEDT WEST"},
    {"+02", "CAT CEDT CEST EET HAEC IST MEST SAST WAST"},
    {"+03", "EAT EEDT EEST FET IDT IOT SYOT"},
    {"+03:30", "IRST"},
    {"+04", "AMT AZT GET GST MSK MUT RET SAMT SCT VOLT"},
    {"+04:30", "AFT IRDT"},
    {"+05", "AMST HMT MAWT MVT ORAT PKT TFT TJT TMT UZT"},
    {"+05:30", "SLST"},
    {"+05:45", "NPT"},
    {"+06", "BIOT BTT KGT VOST YEKT"},
    {"+06:30", "CCT MMT MST"},
    {"+07", "CXT DAVT HOVT ICT KRAT OMST THA WIT"},
    {"+08", "ACT AWST BDT CHOT CIT CT HKT MYT PHT SGT SST ULAT WST"},
    {"+08:45", "CWST"},
    {"+09", "AWDT EIT IRKT JST KST TLT"},
    {"+09:30", "ACST"},
    {"+10", "AEST CHUT ChST DDUT EST PGT VLAT YAKT"},
    {"+10:30", "ACDT"},
    {"+11", "AEDT KOST LHST MIST NCT PONT SAKT SBT VUT"},
    {"+11:30", "NFT"},
    {"+12", "FJT GILT MAGT MHT NZST PETT TVT WAKT"},
    {"+12:45", "CHAST"},
    {"+13", "NZDT PHOT TKT TOT"},
    {"+13:45", "CHADT"},
    {"+14", "LINT"},
});

// Meant for numbers from 0 up, as the parts of a date and a clock are: 7 gives "07" and 12 stays
// "12".
std::string twoDigits(std::int64_t number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::optional<std::string> localTimestamp(EpochSeconds localTime, std::string_view zone)
{
    const auto* const group = std::ranges::find_if(TIMEZONES, [zone](const ZoneGroup& candidate) {
        // Compares whole abbreviations with their case, so "ST" does not match "EST", nor "CHST"
        // the "ChST" of the table. An empty zone matches nothing, since `split` gives no empty
        // pieces.
        return std::ranges::count(split(candidate.abbreviations), zone) > 0;
    });
    if (group == TIMEZONES.end())
        return std::nullopt;

    // Rounds down even before 1970, which keeps the time of day from being negative: one second
    // before the epoch gives 1969-12-31 and 23:59:59.
    const auto midnight = std::chrono::floor<std::chrono::days>(localTime);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(localTime - midnight);
    return std::to_string(int(date.year())) + "-" + twoDigits(unsigned(date.month())) + "-" +
           twoDigits(unsigned(date.day())) + "T" + twoDigits(time.hours().count()) + ":" +
           twoDigits(time.minutes().count()) + ":" + twoDigits(time.seconds().count()) +
           std::string(group->offset);
}

} // namespace kelvaro
