// Remembers the newest version that has run on this device.
#pragma once

namespace kelvaro {

class Files;

/// After an update, a rating prompt that was declined is offered again.
void updateVersionFile(Files& files);

} // namespace kelvaro
