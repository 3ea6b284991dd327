// The two ways a mail leaves the server. Both throw `std::runtime_error` when it cannot.
#pragma once

#include "server/core/host.h"

#include <string>

namespace kelvaro::server {

/// Writes a new ".eml" file, which only its owner can read, into `folder`, made when missing.
void putInOutbox(const Mail& mail, const std::string& folder);

/// Feeds the mail to `program -t -i` and waits for it, though not for ever. No shell is involved.
void pipeToSendmail(const Mail& mail, const std::string& program);

} // namespace kelvaro::server
