// The rig itself: what a game lives through must still fail the test that caused it.
#include "ui/game_test.h"

#include <functional>

namespace kelvaro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using Rig = GameTest;

TEST_F(Rig, FailsAFrameInWhichTheGameLivedThroughAFault)
{
    const std::pair<const char*, std::function<void()>> faults[]{
        {"missing picture images/nowhere.png", [&] { screen().add<Image>(File("images/nowhere.png")); }},
        {"missing sound sounds/nowhere.wav", [&] { game.sounds.play("sounds/nowhere.wav"); }},
        {"missing text NO_SUCH_TEXT", [&] { (void)game.texts.string("NO_SUCH_TEXT"); }},
        {"missing from the layout", [&] { (void)game.layout.getFrame("no_such_frame", "popup"); }},
        {"handler gave up", [&] { fake.loop.post([] { throw std::runtime_error("handler gave up"); }); }},
    };
    for (const auto& [message, fault] : faults) {
        fault();
        EXPECT_THAT([&] { timeline.step(); }, ThrowsMessage<rig::Failure>(HasSubstr(message))) << message;
        EXPECT_NO_THROW(timeline.step()) << "reported twice: " << message;
    }
}

} // namespace
} // namespace kelvaro
