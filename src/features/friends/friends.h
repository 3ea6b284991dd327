// Friends, their challenges and the duels between them.
#pragma once

namespace kelvaro {
class Screens;
}

namespace kelvaro::friends {

void defineScreens(Screens& table);

} // namespace kelvaro::friends
