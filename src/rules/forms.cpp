/*
 * Checks form input and answers with the key of a text for the first fault. Small checks each
 * return a `FormFault`, and the whole-form functions pass them to `firstOf` in the order in which
 * faults are to be reported. Lengths are counted in bytes.
 */
#include "rules/forms.h"

#include "rules/text.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr std::size_t shortestName = 6;
constexpr std::size_t longestName = 15;
constexpr std::size_t shortestPassword = 5;
constexpr std::size_t longestPassword = 15;
constexpr std::size_t longestCity = 100;

// Compares ASCII ranges directly, so the result does not depend on the locale and the bytes of
// accented letters fail.
bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isEmailCharacter(char c)
{
    return isLetterOrDigit(c) || c == '.' || c == '%' || c == '+' || c == '-';
}

// Needs one character or more before a dot and two letters or digits after it: "b.cc" passes,
// "b.c" and ".cc" do not. The loop bound keeps `at + 2` inside the text.
bool startsWithDomain(std::string_view text)
{
    for (std::size_t at = 0; at + 2 < text.size() && isEmailCharacter(text[at]); ++at) {
        if (at > 0 && text[at] == '.' && isLetterOrDigit(text[at + 1]) && isLetterOrDigit(text[at + 2]))
            return true;
    }
    return false;
}

FormFault checkNameLength(std::string_view name)
{
    if (name.size() < shortestName || name.size() > longestName)
        return "ALERT_TOO_LONG";
    return std::nullopt;
}

FormFault checkOptionalEmail(std::string_view email)
{
    if (!email.empty() && !looksLikeEmail(email))
        return "ALERT_WRONG_EMAIL";
    return std::nullopt;
}

// The result only views `key`, which must therefore outlive it; the callers here pass literals.
FormFault faultIf(bool isFault, std::string_view key)
{
    return isFault ? FormFault(key) : std::nullopt;
}

// All the checks have run by the time this is called, so order decides only which fault is shown,
// and each check must cope with input that another one rejects.
FormFault firstOf(std::initializer_list<FormFault> faults)
{
    const auto* const found = std::ranges::find_if(faults, &FormFault::has_value);
    return found == faults.end() ? std::nullopt : *found;
}

} // namespace

// An empty name passes, which is why emptiness and length are checked separately.
FormFault checkNameCharacters(std::string_view name)
{
    if (!std::ranges::all_of(name, [](char c) { return isLetterOrDigit(c) || c == '_'; }))
        return "ALERT_WRONG_USER_CHAR";
    return std::nullopt;
}

FormFault checkUsername(std::string_view name)
{
    // An empty name also fails the length check, so its own key has to come first.
    return firstOf(
        {faultIf(name.empty(), "ALERT_NO_NAME"), checkNameLength(name), checkNameCharacters(name)});
}

FormFault checkNewPassword(std::string_view password)
{
    return faultIf(password.size() < shortestPassword || password.size() > longestPassword,
                   "ALERT_PWD_TOO_SHORT");
}

FormFault checkCity(std::string_view city)
{
    return faultIf(city.size() > longestCity, "ALERT_CITY_TOO_LONG");
}

bool looksLikeEmail(std::string_view text)
{
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '@' && isEmailCharacter(text[at - 1]) && startsWithDomain(text.substr(at + 1)))
            return true;
    }
    return false;
}

FormFault checkSignUp(std::string_view name, std::string_view password, std::string_view email)
{
    // Only the name is trimmed; spaces in a password count towards its length.
    return firstOf({checkUsername(trim(name)), checkNewPassword(password), checkOptionalEmail(email)});
}

FormFault checkLogin(std::string_view name, std::string_view password)
{
    // The password merely has to be present here; the length limits apply to new ones.
    return firstOf({checkUsername(trim(name)), faultIf(password.empty(), "ALERT_NO_PASSWORD")});
}

FormFault checkPasswordReminder(std::string_view email)
{
    return firstOf({faultIf(email.empty(), "ALERT_NO_MAIL"), checkOptionalEmail(email)});
}

FormFault checkProfile(const ProfileForm& form)
{
    // An empty password means no change, and the confirmation is then ignored as well.
    const bool changesPassword = !form.password.empty();
    return firstOf(
        {checkNameCharacters(form.name), checkNameLength(form.name), checkCity(form.city),
         changesPassword ? checkNewPassword(form.password) : std::nullopt,
         faultIf(changesPassword && form.password != form.confirmation, "AV_DESCRIPTION_PWD_FAILED"),
         checkOptionalEmail(form.email)});
}

} // namespace kelvaro
