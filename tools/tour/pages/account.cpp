// The account screen and all that it leads to, with the side menu on tablets.
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

// Jumps straight to the screen instead of tapping through to it, then insists that it is the one
// showing.
Player& open(Player& player, ScreenName screen)
{
    return player.run([screen](Game& game) { game.screens.gotoScene(screen); }).expectScreen(screen);
}

/// Android has its key in place of the button.
Player& goBack(Player& player)
{
    return player.game().deviceClass.isiOS ? player.tap("BACK") : player.backKey();
}

const TourPage account("account", [](Tour& tour) {
    Player& player = tour.world.signedIn();
    player.wait(1s).tap(player.game().deviceClass.IS_IPAD ? "MY_ACCOUNT" : "EDIT_PROFILE_SMALL");
    tour.shot(player, "account");
    // The taps inside an argument run before the shot is taken, so the picture shows what they led
    // to.
    tour.shot(player.tap("RESET_ACCOUNT"), "reset");
    // Declining the reset lets the same player go on to the question form.
    tour.shot(player.tap("NO"), "account, scrolled");
    tour.shot(open(player, screens::submit_question), "categories");
    player.tap("SUBMIT_QUESTION_CATEGORY_2").expectScreen(screens::write_question);
    tour.shot(player.type("textBox", "Which capital lies highest above the sea?"), "a question");
});

const TourPage help("help", [](Tour& tour) {
    Player& player = tour.world.signedIn();
    tour.shot(open(player, screens::about), "about");
    // Nothing is tapped between the web shots. Only the address changes, and the callback in
    // main.cpp paints that page onto the picture of the current screen.
    tour.webShot(open(player, screens::he_categories), "help", player.settings.helpUrl);
    tour.webShot(player, "its link to about", player.settings.aboutUrl);
    tour.webShot(player, "to the terms", player.settings.termsUrl);
    tour.webShot(player, "to privacy", player.settings.privacyUrl);
    tour.webShot(player, "to the credits", player.settings.creditsUrl);
});

const TourPage profile("profile", [](Tour& tour) {
    Player& player = tour.world.signedIn();
    tour.shot(open(player, screens::mp_profile), "profile");
    tour.shot(player.tap("female").tap("bt_birth"), "birth date");
    tour.shot(player.tap("bt_hideList").wait(1s).type("CHANGE_YOUR_PASSWORD", "compass"), "new password");
    tour.shot(player.submit().wait(1s).tap("bt_countries"), "countries");
    tour.shot(player.type("Search...", "fr"), "search");
    // The profile has to be back from the list of countries before its avatar button can be
    // tapped.
    goBack(player).expectScreen(screens::mp_profile);
    tour.shot(player.tap("btn_avatar"), "avatar editor");
    player.tap("images/avatar/ui/hairstyle_icn.png");
    tour.shot(player.tap("images/avatar/ui/locked_icn@2x.png"), "a locked look");
    // Leaving the editor after trying on a look, without saving, is what leads to this picture, so
    // the taps on the hairstyles must come first.
    tour.shot(goBack(player), "unsaved look");
});

} // namespace
} // namespace kelvaro::rig
