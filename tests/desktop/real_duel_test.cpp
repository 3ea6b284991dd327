/*
 * Plays one whole duel between two windowed games that reach a server over sockets. The server
 * starts first, then each player is signed up and launched against its port. Both games advance
 * only while the test steps them, which runUntilBothOn does on the way from home through the duel
 * to the results and home again. At the end the profile stored by each game and the one the server
 * sends to a new connection must pass the same checks.
 */
#include "desktop/desktop_test.h"
#include "loopback/loopback.h"
#include "rig/window/window_player.h"
#include "rig/world/sight.h"

namespace kelvaro::desktop {
namespace {

using rig::WindowPlayer;
using Choice = rig::Move::Choice;

class RealDuel : public DesktopTest {
protected:
    WindowPlayer launch(const std::string& name)
    {
        rig::signUpInto(folder + '/' + name, server.port(), name);
        return {folder + '/' + name, server.port()};
    }

    /// Runs both games, and `eachFrame` between their frames, until both show that screen.
    void runUntilBothOn(
        ScreenName screen, const Callback& eachFrame = [] {})
    {
        // Both games are stepped on each pass, also when one has already arrived, because the
        // other may still need its partner to go on.
        const auto haveArrived = [&] {
            ada.step();
            ben.step();
            eachFrame();
            return ada.isOn(screen) && ben.isOn(screen);
        };
        if (!eventually(haveArrived, 8min)) {
            throw rig::Failure("waited in vain for " + std::string(screen.name) + ", showing\n" +
                               rig::describeShown(ada.game().stage) + '\n' +
                               rig::describeShown(ben.game().stage));
        }
    }

    // Declared before the players because launch() reads its port while they are being
    // initialized; it is also destroyed after them.
    server::ServerProcess server{folder + "/server"};
    WindowPlayer ada = launch("Camille");
    WindowPlayer ben = launch("marco_88");
};

TEST_F(RealDuel, TwoWindowsPlayEachOtherOverSocketsAndAgreeWithTheServer)
{
    runUntilBothOn(screens::home2);
    ASSERT_TRUE(ada.tryTap("START_A_NEW_GAME") && ben.tryTap("START_A_NEW_GAME"));

    int benAnswers = 0;
    runUntilBothOn(screens::stats_end_game, [&] {
        ada.tryAnswer(Choice::right);
        // Only answers that tryAnswer reports as given are counted, so Ben is right exactly twice
        // however many frames pass in between. Those two make the 40 points expected below.
        benAnswers += ben.tryAnswer(benAnswers < 2 ? Choice::right : Choice::wrong) ? 1 : 0;
    });
    runUntilBothOn(screens::home2, [&] {
        for (WindowPlayer* player : {&ada, &ben})
            player->tryTap("NEXT");
    });

    for (WindowPlayer* player : {&ada, &ben}) {
        const bool won = player == &ada;
        const auto expectTheDuelIn = [&](const UserProfile& profile) {
            ASSERT_EQ(profile.games.size(), 1U);
            // Each profile lists its own player as player1: Ada's reads maximum to 40, Ben's 40 to
            // maximum.
            EXPECT_EQ(profile.games.front().player1.score, won ? GAME_MAX_POINTS : 40);
            EXPECT_EQ(profile.games.front().player2.score, won ? 40 : GAME_MAX_POINTS);
            EXPECT_EQ(profile.statistics.nbPointsForSeason, won ? PTS_GAME_WIN : PTS_GAME_LOSE);
        };
        expectTheDuelIn(player->game().store.valueForKey(keys::profil));

        // The server tells its own record to whoever connects next, once the game has made way.
        const std::string token = player->game().server.currentUserToken;
        // The handler comes off before the disconnect, so the game is not told of a close that the
        // test caused.
        player->game().PHManager.behavior = nullptr;
        player->game().PHManager.disconnect();
        // The comma drops the result of step() and yields the state check; without the stepping
        // the game would get no frames in which to finish closing.
        ASSERT_TRUE(eventually(
            [&] { return player->step(), player->game().PHManager.getState() == PHPusher::State::Closed; }));
        expectTheDuelIn(server::WebSocketClient(server.port(), server::presenceName(token), token)
                            .await(events::userInfo));
    }
}

} // namespace
} // namespace kelvaro::desktop
