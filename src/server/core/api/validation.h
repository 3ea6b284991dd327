// The checks on what players send about themselves. Each throws a `Refusal`, or gives the value to store.
#pragma once

#include "rules/avatar_model.h"
#include "rules/profile.h"

namespace kelvaro::server {

std::string validUsername(const std::string& name);
std::string validPassword(const std::string& password);
std::string validEmail(const std::string& email);
std::string validCity(const std::string& city);
Gender validGender(Gender gender);
EpochMs validBirthDate(EpochMs date);

/// Two letters, given back in capitals.
std::string validCountry(const std::string& country, std::string_view field = "country");

/// As `validCountry`, but a device whose locale names no country gets a default.
std::string validLocaleCountry(const std::string& country);

/// An avatar code, never an address: other players' games would fetch it.
std::string validAvatar(const std::string& code, AvatarElements allowed, std::string_view field = "avatarId");

/// Text that others will see: not empty, at most `longest` bytes, and on one line.
std::string validLabel(const std::string& text, std::size_t longest, std::string_view field);

void checkListSize(std::size_t size, std::string_view field);

} // namespace kelvaro::server
