// What the profile editor's form holds, and how that differs from a profile.
#pragma once

#include "rules/forms.h"
#include "rules/profile.h"
#include "rules/requests.h"

namespace kelvaro::account {

/// The texts are as typed.
struct ProfileDraft {
    std::string name;
    std::string city;
    std::optional<EpochMs> birthdate;
    Gender gender = Gender::notGiven;
    std::string isoCountry;
    std::string email;
    std::string password;
    std::string confirmation;

    /// An emptied name or e-mail address is no change, nor is a password until it is confirmed.
    bool isThereChanges(const UserProfile& profile) const;
    /// The first fault of the whole form, changed or not.
    FormFault fault() const;
    ProfileUpdate changesTo(const UserProfile& profile) const;
};

} // namespace kelvaro::account
