/*
 * Decides whether an advert is due at the given moment. The position is tested first, so a call
 * for the other moment asks neither the ads manager nor the random source.
 */
#include "features/duel/advert_rule.h"

#include "services/services.h"

namespace kelvaro::duel {

bool drawAdvert(Services& services, AdvertPosition position)
{
    ABAttributes attributes = services.AB_module.getAttributes("screen", "premiumEnd");
    // Any text other than exactly "after" selects `before`.
    const auto wanted =
        attributes["position"].text() == "after" ? AdvertPosition::after : AdvertPosition::before;
    return position == wanted && services.adsManager.haveAdReady() &&
           attributes["percentage"].number().value_or(1) < services.random.unit();
}

} // namespace kelvaro::duel
