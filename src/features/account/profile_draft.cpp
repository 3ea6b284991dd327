/*
 * Compares what was typed into the profile form with a profile, and prepares the check and the
 * update request. changesTo fills in just the fields that differ, and isThereChanges judges that
 * same result, so the save button and the request rest on one comparison.
 */
#include "features/account/profile_draft.h"

#include "rules/text.h"

namespace kelvaro::account {

bool ProfileDraft::isThereChanges(const UserProfile& profile) const
{
    const ProfileUpdate changes = changesTo(profile);
    // An empty password leaves changes.password unset, and an unset optional never equals a
    // string, so two empty fields are no change. "abc" with "ab" is none either, while "abc" typed
    // twice is one.
    return (changes.username && !changes.username->empty()) || changes.city || changes.birthDate ||
           changes.gender || changes.country || changes.email || changes.password == confirmation;
}

FormFault ProfileDraft::fault() const
{
    return checkProfile({.name = trim(name),
                         .city = city,
                         .password = password,
                         .confirmation = confirmation,
                         .email = trim(email)});
}

ProfileUpdate ProfileDraft::changesTo(const UserProfile& profile) const
{
    ProfileUpdate changes;
    if (trim(name) != profile.username)
        changes.username = trim(name);
    if (city != profile.city)
        changes.city = city;
    if (birthdate != profile.birthDate)
        changes.birthDate = birthdate;
    if (gender != profile.gender)
        changes.gender = gender;
    // Case is ignored in the comparison, so "fr" against "FR" is no change, but a real change is
    // sent in the case the form holds.
    if (upperAscii(isoCountry) != upperAscii(profile.country))
        changes.country = isoCountry;
    if (const std::string address = trim(email); !address.empty() && address != profile.email)
        changes.email = address;
    // Logging in does not trim a password, so neither does this.
    if (!password.empty())
        changes.password = password;
    return changes;
}

} // namespace kelvaro::account
