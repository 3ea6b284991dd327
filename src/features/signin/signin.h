// Signing up and logging in.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::signin {

void defineScreens(Screens& table);

} // namespace kelvaro::signin
