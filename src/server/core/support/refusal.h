// The exception by which a request is turned down.
#pragma once

#include "rules/api_error.h"

#include <exception>
#include <utility>

namespace kelvaro::server {

// A refusal is an exception that carries an HTTP status and the error body to answer with, and its
// static functions build the common kinds. The enumerators are the HTTP codes themselves, so a
// cast gives the number.
enum class Status {
    ok = 200,
    created = 201,
    noContent = 204,
    badRequest = 400,
    unauthorised = 401,
    forbidden = 403,
    notFound = 404,
    methodNotAllowed = 405,
    conflict = 409,
    tooManyRequests = 429,
    serverError = 500,
    unavailable = 503,
};

struct Refusal : std::exception {
    Refusal(Status given, std::string_view code) : status(given), error{std::string(code)} {}

    static Refusal notFound() { return {Status::notFound, "not_found"}; }

    /// `value` goes back to the caller: never a password.
    static Refusal invalid(std::string_view field, std::string_view message = "invalid",
                           std::string value = {})
    {
        // The general validation code goes on the error itself and the details into its list:
        // invalid("name") gives status 400 and one entry, for "name" with the message "invalid".
        Refusal refusal(Status::badRequest, errorCodes::validationFailed);
        refusal.error.errors.push_back({std::string(field), std::string(message), std::move(value)});
        return refusal;
    }

    const char* what() const noexcept override { return error.code.c_str(); }

    Status status;
    ApiError error;
};

} // namespace kelvaro::server
