// The services of one game on a fake device, with no server behind it.
#pragma once

#include "rig/device/fake_device.h"
#include "services/services.h"

#include <gmock/gmock.h>

namespace kelvaro {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct ServicesFixture : testing::Test {
    /// Lets whatever is on its way arrive.
    void settle() { timeline.run(100ms); }

    void writeDocument(const std::string& name, std::string_view text)
    {
        fake.files.write({Folder::Documents, name}, text);
    }
    std::optional<std::string> document(const std::string& name) const
    {
        return fake.files.read({Folder::Documents, name});
    }

    const HttpRequest& lastRequest() const
    {
        return fake.network.requests.at(fake.network.requests.size() - 1);
    }
    rig::Connection& socket() const
    {
        return *fake.network.connections.at(fake.network.connections.size() - 1);
    }

    /// Plays the channel service's side of the handshake on the newest socket.
    void acceptSubscription()
    {
        settle();
        socket().deliver(R"({"event": "pusher:connection_established", "data": "{\"socket_id\": \"1.2\"}"})");
        socket().deliver(R"({"event": "pusher_internal:subscription_succeeded", "data": "{}"})");
        settle();
    }

    rig::Timeline timeline;
    rig::FakeDevice fake{timeline};
    Services services{fake.device, Settings("http://host"), 1};
    Scope screen{fake.loop};
};

} // namespace kelvaro
