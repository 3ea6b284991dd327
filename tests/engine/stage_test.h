// A fixture: an empty stage on a fake phone.
#pragma once

#include "rig/device/device_test.h"

namespace kelvaro {

class StageTest : public DeviceTest {
protected:
    StageTest() { fake.stage = &stage; }

    Stage stage{fake.device, {320, 568}};
    Group& root = stage.root();
};

} // namespace kelvaro
