// The checks on what a player types into a form. The server makes the same ones.
#pragma once

#include <optional>
#include <string_view>

namespace kelvaro {

/// The key of the text that tells the player what is wrong; nothing when all is well.
using FormFault = std::optional<std::string_view>;

/// 6 to 15 ASCII letters, digits or underscores. The forms trim the name first.
FormFault checkUsername(std::string_view name);

/// The characters alone, whatever their number.
FormFault checkNameCharacters(std::string_view name);

/// 5 to 15 bytes.
FormFault checkNewPassword(std::string_view password);

/// At most 100 bytes.
FormFault checkCity(std::string_view city);

/// Deliberately loose: passes any text with something like "a@b.cc" anywhere in it.
bool looksLikeEmail(std::string_view text);

// Whole forms, as typed. Each gives its first fault.
FormFault checkSignUp(std::string_view name, std::string_view password, std::string_view email);
FormFault checkLogin(std::string_view name, std::string_view password);
FormFault checkPasswordReminder(std::string_view email);

/// An empty password or e-mail address is no fault here.
struct ProfileForm {
    std::string_view name;
    std::string_view city;
    std::string_view password;
    std::string_view confirmation;
    std::string_view email;
};

FormFault checkProfile(const ProfileForm& form);

} // namespace kelvaro
