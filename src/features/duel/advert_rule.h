// The draw that decides whether a random duel is followed by a full-screen advert.
#pragma once

namespace kelvaro {
struct Services;
}

namespace kelvaro::duel {

/// On arriving at the results, or on leaving them.
enum class AdvertPosition { before, after };

/// True by the chance that the A/B attributes give, if they put the advert there and one is ready.
bool drawAdvert(Services& services, AdvertPosition position);

} // namespace kelvaro::duel
