/*
 * Builds the shared services in one initializer list, then makes sure that an options record
 * exists. Later members take earlier ones by reference, such as `settings` and `store`, so the
 * order of declaration is also the order of dependency.
 */
#include "services/services.h"

namespace kelvaro {

Services::Services(Device& device, Settings chosen, std::uint64_t seed)
    : device(device), clock(device.clock), settings(std::move(chosen)),
      deviceClass(DeviceClass::of(device.info)), LANG_CODE(languageFor(device.info.language)), random(seed),
      lifetime(device.loop), layout(device, deviceClass.layoutFile), texts(device, LANG_CODE),
      store(device.files), sounds(device, store), places(device, settings, LANG_CODE), LAM(device.files),
      PHManager(device, settings, store, random), PHGameManager(device, settings, store, random),
      server(device, settings, store, PHManager, LANG_CODE), social(device, settings, store, texts),
      sharing(device.loop, clock, store, social), adsManager(device, settings),
      notifications(device.notifications, store, texts), AB_module(device, settings),
      analytics(device, settings)
{
    // Leaves an existing record alone; a new one is in memory only until the store is next
    // synchronized.
    store.getOrCreate(keys::options);
}

} // namespace kelvaro
