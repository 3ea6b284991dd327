/*
 * Checks single fields of what players send and refuses a bad one by throwing a `Refusal` that
 * names the field. Good values are returned for storing, some of them tidied: labels and mail
 * addresses are trimmed, country codes put in capitals. Callers must therefore store the result,
 * not their input.
 */
#include "server/core/api/validation.h"

#include "rules/forms.h"
#include "rules/text.h"
#include "server/core/support/refusal.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

constexpr std::size_t longestEmail = 254;
constexpr std::size_t longestList = 1000;

// The `check...` functions report a fault when there is one, so callers pass their negated result.
void require(bool holds, std::string_view field)
{
    if (!holds)
        throw Refusal::invalid(field);
}

/// Controls, and the marks that reorder the text around them, by which a field could disguise what stands
/// beside it.
bool holdsControls(std::string_view text)
{
    // Reads past the end give 0, which matches no second or third byte below, so a sequence cut
    // short at the end is handled without a bounds check.
    const auto byteAt = [text](std::size_t at) {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char lead = byteAt(at);
        const unsigned char second = byteAt(at + 1);
        const unsigned char third = byteAt(at + 2);
        // Includes tab and line breaks, which is what keeps a label on one line.
        const bool c0 = lead < ' ' || lead == 0x7F;
        // U+0080 to U+009F as UTF-8 writes them. The bytes C2 85 are caught, while C3 85, a
        // letter, passes.
        const bool c1 = lead == 0xC2 && second >= 0x80 && second <= 0x9F;
        const bool arabicMark = lead == 0xD8 && second == 0x9C; // U+061C
        // U+200E and U+200F, the embeddings and overrides U+202A to U+202E, the isolates U+2066 to U+2069.
        const bool marks = lead == 0xE2 && second == 0x80 &&
                           (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE));
        const bool isolates = lead == 0xE2 && second == 0x81 && third >= 0xA6 && third <= 0xA9;
        if (c0 || c1 || arabicMark || marks || isolates)
            return true;
    }
    return false;
}

// Pairs each part of the look with the category at the same position, so both must keep one order.
bool isInCatalogue(const AvatarList& look)
{
    for (std::size_t part = 0; part < look.size(); ++part) {
        const AvatarCategory& category = AvatarModel::getElements()[part];
        if (look[part].element > category.elementCount() || look[part].color > category.colorCount())
            return false;
    }
    return true;
}

} // namespace

std::string validUsername(const std::string& name)
{
    require(!checkUsername(name), "username");
    return name;
}

std::string validPassword(const std::string& password)
{
    require(!checkNewPassword(password), "password");
    return password;
}

// `looksLikeEmail` lets other words stand around the address, so the result is not yet fit to be a
// mail's recipient; `recipientIn` picks that out.
std::string validEmail(const std::string& email)
{
    std::string address = validLabel(email, longestEmail, "email");
    require(looksLikeEmail(address), "email");
    return address;
}

std::string validCity(const std::string& city)
{
    require(!checkCity(city) && !holdsControls(city), "city");
    return city;
}

Gender validGender(Gender gender)
{
    // A decoded enum can hold a number that has no name, hence the full list.
    require(gender == Gender::notGiven || gender == Gender::male || gender == Gender::female, "gender");
    return gender;
}

EpochMs validBirthDate(EpochMs date)
{
    // The years of the game's date wheel, with a day to spare for time zones.
    using namespace std::chrono;
    // Half open: 31 December 1899 and 1 January 2015 pass, 2 January 2015 does not.
    require(date >= sys_days{1899y / December / 31} && date < sys_days{2015y / January / 2}, "birthDate");
    return date;
}

std::string validCountry(const std::string& country, std::string_view field)
{
    // Capitals come first, so "de" passes as "DE".
    std::string code = upperAscii(country);
    require(code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; }),
            field);
    return code;
}

std::string validLocaleCountry(const std::string& country)
{
    // Only an empty text gets the default; "Germany" is still refused.
    return country.empty() ? "US" : validCountry(country);
}

std::string validAvatar(const std::string& code, AvatarElements allowed, std::string_view field)
{
    const std::optional<AvatarList> look = AvatarModel::getListFromCode(code);
    // Encoding the look again must give the same code, so each look is stored in one spelling and
    // text that merely parses is refused.
    if (!look || AvatarModel::getCodeFromList(*look) != code || !isInCatalogue(*look))
        throw Refusal::invalid(field);
    // A reason of its own, so the game can tell a premium part from a broken code.
    if (allowed == AvatarElements::free && AvatarModel::isPremiumAvatar(*look))
        throw Refusal::invalid(field, "premium_required");
    return code;
}

std::string validLabel(const std::string& text, std::size_t longest, std::string_view field)
{
    // Trimmed before measuring: outer blanks do not count towards the length, and a text of blanks
    // is refused as empty.
    std::string label = trim(text);
    require(!label.empty() && label.size() <= longest && !holdsControls(label), field);
    return label;
}

void checkListSize(std::size_t size, std::string_view field)
{
    if (size > longestList)
        throw Refusal::invalid(field, "too_long");
}

} // namespace kelvaro::server
