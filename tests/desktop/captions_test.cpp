/*
 * Runs a real server process and a German game window, and checks that the training questions it
 * gets carry the German captions baked for their photos. The test steps the player until the home
 * screen appears, then asks for questions again and again until a whole reply is in German. It
 * runs once for each device kind listed at the end.
 */
#include "desktop/desktop_test.h"
#include "loopback/captions.h"
#include "loopback/loopback.h"
#include "rig/window/window_player.h"
#include "services/server_api.h"
#include "ui/game.h"

namespace kelvaro::desktop {
namespace {

/// Each photo's caption in German, by id, as baked for the server.
std::map<std::string, std::string> germanCaptions()
{
    std::map<std::string, std::string> captions;
    for (const auto& [id, tips] : server::bakedCaptions()) {
        // Photos without a German text are left out, so looking one up later with at() throws.
        if (tips.contains("de"))
            captions[id] = tips.at("de");
    }
    return captions;
}

/// The game names its language to the server when it links its device for push notifications.
class GermanDesktop : public DesktopTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(GermanDesktop, GetsItsPhotosCaptionedInGerman)
{
    const std::map<std::string, std::string> german = germanCaptions();
    ASSERT_FALSE(german.empty());
    const server::ServerProcess server(folder + "/server", {"--premium", "all"}); // for training
    rig::signUpInto(folder + "/game", server.port(), "Camille");
    rig::WindowPlayer player(folder + "/game", server.port(), "de", GetParam());

    Scope scope(player.game().device.loop);
    // Keeps one request under way at a time. The reply clears it, so a reply that isn't German
    // leads to another request on a later step instead of failing at once.
    bool asking = false;
    bool inGerman = false;
    EXPECT_TRUE(eventually([&] {
        player.step();
        if (!asking && player.isOn(screens::home2)) {
            asking = true;
            player.game().server.getTrainingQuestion(
                scope, {"photos", 20, 0, 100}, [&](const Reply<QuestionsReply>& reply) {
                    asking = false;
                    inGerman = !reply.isError;
                    for (const QuestionRecord& question : reply.body.data)
                        inGerman = inGerman && question.tips == german.at(question.id.text());
                });
        }
        return inGerman;
    }));
}

// The value reaches the window player as its device, next to the language "de".
INSTANTIATE_TEST_SUITE_P(OnEachKind, GermanDesktop, testing::Values("iphone-tall", "android"));

} // namespace
} // namespace kelvaro::desktop
