/*
 * Shows the popups about lives, the locked division and requests between friends. The first page
 * changes the profile of a running player between shots; the second fills the server before
 * launch, then opens the pickers one after another. Both depend on their order, since a popup is
 * closed before the next is opened and what was sent stays sent.
 */
#include "features/lives/request_pickers.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

// Serves both sides: the player whose division is locked, and the friend whose account sits in the
// inbox scene.
void lock(UserProfile& profile)
{
    profile.statistics.division = 7;
    profile.nbHelpNeeded = 2;
    profile.unblockedIn = 42min;
}

const TourPage livesPopups("lives", [](Tour& tour) {
    Player& player = tour.world.signedIn("Camille", {.edit = [](UserProfile& profile) {
                                             lock(profile);
                                             profile.nbLives = 0;
                                             profile.nextLifeIn = 12min + 42s;
                                         }});
    tour.shot(player.tap("hearts"), "out of lives");
    tour.shot(player.tap("BT_REFILL").expect("POPUP_LIFES_TITLE"), "next life");
    // The popup is opened while there are still no lives, and the lives are filled up behind it.
    // That way the refill button is there to be tapped although nothing is missing any more.
    player.tap("bt_close").expectGone("bt_close").tap("hearts").profile().nbLives = NB_MAX_LIVES;
    tour.shot(player.tap("BT_REFILL").expect("POPUP_LIFES_TITLE"), "lives full again");
    player.tap("bt_close").expectGone("bt_close").profile().nbLives = unlimitedLives;
    // Counted from the game's own clock, not the computer's, and 50 hours make it more than two
    // days.
    player.profile().unlimitedLivesExpireAt = player.game().clock.now() + 50h;
    tour.shot(player.wait(1s).tap("hearts"), "unlimited lives");
    player.tap("bt_close").expectGone("bt_close").profile().nbLives = 2;
    tour.shot(player.wait(1s).tap("hearts"), "link for lives");
    tour.shot(player.tap("bt_close").tap("START_A_NEW_GAME"), "locked division");
    tour.shot(player.tap("LOCKED_DIVISION_BTN"), "link for help");
});

const TourPage requests("requests", [](Tour& tour) {
    World& world = tour.world;
    // The player is not launched yet: accounts, friendship and the gift of a life must be on the
    // server before the inbox is first opened.
    Player& player = world.returning("Camille", {.social = true});
    for (const char* name :
         {"Amadou", "Linnea", "jonas_b", "sofia_r", "Maximilian_1988", "Tereza", "Yuki_Mori"})
        world.makeAccount(name, {.social = true});
    // A long name, to show how the lists cope with it.
    world.server.call("POST", "/social/login", R"({"name":"Wilhelmina van Oldenbarnevelt"})");
    // The returned string stands for the sender both in befriend() and in the server call that
    // sends the life.
    const std::string sender = world.makeAccount("marco_88", {.social = true, .edit = lock});
    world.befriend(sender, player.name);
    const SendNotificationRequest life{
        std::string(sendLifeNotification), {}, {world.server.profileOf("Camille").id}};
    world.server.call("POST", "/users/me/notifications/", encode(life), sender);

    tour.shot(player.launch().expect("MESSAGE_ACCEPT_SEND"), "inbox");
    const Point middle = player.game().stage.centre();
    tour.shot(player.drag(middle + Point{-40, 100}, middle + Point{-40, -140}), "inbox, further down",
              1500ms);
    tour.shot(player.tap("bt_close").tap("hearts").tap("Linnea").tap("Amadou"), "ask for lives");
    tour.shot(player.type("searchField", "ma"), "search");
    // The pickers are opened directly from here on, without the buttons that lead to them.
    tour.shot(player.tap("bt_close").run([](Game& game) { game.popups.open<lives::MOAskForHelp>(); }),
              "ask for help");
    tour.shot(player.tap("bt_close").run([](Game& game) { game.popups.open<lives::MOSendLives>(); }),
              "send lives");
    tour.shot(player.tap("bt_close").run([](Game& game) { game.popups.open<lives::MOInviteFriends>(); }),
              "invite");
    // Sends to the friends for real and gives the answer two seconds, so that the picker, opened
    // anew, finds them already served today.
    player.tap("bt_close")
        .run([](Game& game) { game.popups.open<lives::MOSendLives>(); })
        .tap("SEND")
        .wait(2s);
    tour.shot(player.run([](Game& game) { game.popups.open<lives::MOSendLives>(); }),
              "send lives, all sent today");
    // The social network takes the request for the friends who play and never answers it.
    player.phone.social.intercept = [](const FakeSocial::Call& call, const SocialPlugin::Done& /*done*/) {
        return call.what == "me/friends";
    };
    // The request stays open for the whole 11 seconds, so the picture shows the picker with its
    // friends still not delivered.
    tour.shot(player.tap("bt_close")
                  .wait(1s)
                  .run([](Game& game) { game.popups.open<lives::MOSendLives>(); })
                  .wait(11s),
              "send lives, no answer");
    // The network answers again before the logout, so that the last scene shows the missing
    // session and not the silence set up above.
    player.phone.social.intercept = {};
    player.game().social.logout();
    tour.shot(player.tap("bt_close").run([](Game& game) { game.popups.open<lives::MOAskForLives>(); }),
              "ask for lives, no social session");
});

} // namespace
} // namespace kelvaro::rig
