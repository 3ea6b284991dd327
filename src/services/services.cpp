#include "services/services.h"

namespace kelvaro {

Services::Services(Device& device, Settings settings, std::uint64_t seed)
    : device(device), clock(device.clock), settings(std::move(settings)),
      deviceClass(DeviceClass::of(device.info)), LANG_CODE(languageFor(device.info.language)), random(seed),
      lifetime(device.loop), layout(device, deviceClass.layoutFile), texts(device, LANG_CODE)
{
}

} // namespace kelvaro
