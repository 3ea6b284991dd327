// The body of a refusal, and the reasons that the game tells apart.
#pragma once

#include "rules/record.h"

#include <vector>

namespace kelvaro {

struct FieldError {
    std::string field;
    std::string message;
    std::string value;

    void members(JsonValue& json);
};

struct ApiError {
    std::string code;
    std::vector<FieldError> errors; ///< The screens read the first.

    void members(JsonValue& json);
};

/// Values of `ApiError::code`.
namespace errorCodes {

inline constexpr std::string_view validationFailed = "validation_failed";
inline constexpr std::string_view authenticationFailed = "authentication_failed";
inline constexpr std::string_view clientNotConnected = "client_not_connected";
inline constexpr std::string_view facebookAccountAlreadyUsed = "facebook_account_already_used";
inline constexpr std::string_view noMoreLives = "no_more_lives";
inline constexpr std::string_view mustChooseLastGame = "must_choose_last_game";
inline constexpr std::string_view clientAlreadyInGame = "client_already_in_game";
inline constexpr std::string_view invalidClientVersion = "invalid_client_version";

} // namespace errorCodes

/// Values of `FieldError::message`. The two spellings of a taken name are both part of the protocol.
namespace fieldMessages {

inline constexpr std::string_view nameTakenAtSignUp = "already taken";
inline constexpr std::string_view nameTakenOnUpdate = "already_taken";
inline constexpr std::string_view emailUsed = "email_used";

} // namespace fieldMessages

} // namespace kelvaro
