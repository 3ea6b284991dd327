// The flags of kelvaro-server.
#pragma once

#include "server/shell/server.h"

#include <span>
#include <string_view>

namespace kelvaro::server {

std::string_view usage();

/// Reads the words after the program's name. Throws `std::invalid_argument`, saying what is wrong.
ServerOptions parseCommandLine(std::span<const std::string_view> words);

} // namespace kelvaro::server
