/*
 * Builds the account screen once, then refreshes its header and the online and social switches
 * from the stored profile at each showing. The sound, music and vibration options are written
 * straight to the store, while the online state and the social link go through requests. When such
 * a request ends, the switches are set again from the store, so a change that failed moves its
 * knob back.
 */
#include "features/account/ma_account.h"

#include "engine/device/audio.h"
#include "engine/device/native_ui.h"
#include "engine/widgets/scroll_view.h"
#include "features/account/account_requests.h"
#include "features/account/controls.h"
#include "features/account/settings_panel.h"
#include "features/lives/inbox.h"
#include "features/lives/social_link.h"
#include "services/keys.h"
#include "ui/avatar/round_avatar.h"
#include "ui/kit/buttons.h"
#include "ui/kit/flags.h"
#include "ui/kit/label.h"
#include "ui/params/account_params.h"
#include "ui/screen/navigation_bar.h"
#include "ui/session.h"

namespace kelvaro::account {
namespace {

constexpr Millis linkAfterReconnection = 1000ms;

} // namespace

AccountScreen::AccountScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::ma_account, Placement::BesideMenu)
{
    addBackground(backdrops::home3);
    const LayoutFrame frame = getFrame("list");
    Group& list = add<ScrollView>(frame, ScrollOptions{.marginAfter = frame["end_strip"]}).content();
    // Stays empty until showHeader() fills it.
    header_ = list.add<Group>(Point{frame.x, getFrame("infos_bg").y});
    auto& panel = list.add<SettingsPanel>(game.layout, frame.x, getFrame("rows"), text("SETTINGS"));
    // Has to run before the first showing, because showStoredState() uses the two switches kept
    // here.
    addSwitches(panel);
    addActions(panel);
    addTopBar(text("MY_ACCOUNT"));
}

// Rebuilds the whole header from the profile, so an avatar, name or country changed on another
// screen appears when the player returns.
void AccountScreen::showHeader()
{
    const UserProfile player = game.store.valueForKey(keys::profil);
    const LayoutFrame background = getFrame("infos_bg");
    header_->clear();
    sliceImage::newImage(*header_, "images/home3/rectangle_black.png",
                         sliceImage::cutsOf(background.sub("panel")), background.at({}));
    header_->add<RoundAvatar>(game.avatars, getFrame("avatar"), player.avatar,
                              RoundAvatarOptions{.ring = rings::grey, .keep = Keep::Yes});
    header_->add<Image>(flagOf(game, player.country), getFrame("flag"));
    header_->add<Label>(player.username, getFrame("username"), LabelStyle{.align = TextAlign::Left});

    const LayoutFrame edit = getFrame("edit_profile");
    Button& button = addPictureButton(
        *header_, {"images/popup/btn_blue_askfriends.png", "images/popup/btn_blue_askfriends_hover.png"},
        edit, text("CHANGE_PROFIL"), {});
    // Opens the profile editor when the button goes down, without waiting for the release.
    button.onPressed = [this](bool pressed) {
        if (pressed)
            game.screens.gotoScene(screens::mp_profile, game.screens.forward());
    };
    button.label().x = edit["lb_x"];
    button.add<Image>("images/my_account/icn_edit_profile.png", edit.sub("icon"));
}

void AccountScreen::addSwitches(SettingsPanel& panel)
{
    // A profile counts as linked when it has a `facebookId`; changeSocialLink() and
    // showStoredState() use the same test.
    const bool isLinked = game.store.valueForKey(keys::profil).facebookId.has_value();
    sw_busy_ = panel.addSwitch(text("APPEAR_ONLINE"), "sw_busy", appearsOnline(game),
                               [this](bool on) { changeOnlineState(on); });
    sw_fb_ =
        panel.addSwitch(text("FACEBOOK_LINK"), "sw_fb", isLinked, [this](bool on) { changeSocialLink(on); });

    // `option` points to a member of UserOptions, so one lambda serves three switches: the
    // starting value is read through it and the new value written through it.
    const auto addOption = [&](const std::string& label, const char* name, bool UserOptions::*option,
                               const Callback& sample) {
        // The listener copies `option` and `sample`, since it runs long after this function has
        // returned.
        panel.addSwitch(label, name, game.store.valueForKey(keys::options).*option,
                        [this, option, sample](bool on) {
                            (*game.store.getOrCreate(keys::options)).*option = on;
                            // The option is stored before this, so whatever plays the sample
                            // already finds it switched on. Switching off is silent.
                            if (on)
                                sample();
                        });
    };
    panel.addBand(text("SOUND_SETTINGS"));
    addOption(text("SOUND"), "sw_sound", &UserOptions::sound,
              [this] { game.sounds.play("sounds/Set/Point Counting End Note.wav"); });
    // The music's sample is heard even with the sound effects off.
    addOption(text("MUSIC"), "sw_music", &UserOptions::music,
              [this] { game.device.audio.play("sounds/local_notif.wav", Audio::Repeat::Once); });
    addOption(text("VIBRATION"), "sw_vibration", &UserOptions::vibration, [this] { game.sounds.vibrate(); });
}

void AccountScreen::addActions(SettingsPanel& panel)
{
    panel.addBand(text("OTHER"));
    panel.addAction(text("MESSAGES"), [this] { lives::openMessages(game); });
    panel.addAction(text("SUBMIT_QUESTION"),
                    [this] { game.screens.gotoScene(screens::submit_question, game.screens.forward()); });
    panel.addAction(text("TUTORIAL_AGAIN"),
                    [this] { game.screens.gotoScene(screens::tutorial, game.screens.forward()); });
    panel.addAction(text("ABOUT"), [this] { game.device.native.openUrl(game.settings.aboutUrl); });
    panel.addAction(text("LOG_OUT"), [this] { logOut(); });
    panel.addAction(text("RESET_ACCOUNT"), [this] { askWhetherToReset(); });
}

// Sets the switches without notifying, so their own listeners can end here without sending another
// request.
void AccountScreen::showStoredState()
{
    showHeader();
    showValue(*sw_busy_, appearsOnline(game));
    showValue(*sw_fb_, game.store.valueForKey(keys::profil).facebookId.has_value());
}

void AccountScreen::willShow()
{
    // logOut() leaves the flag set, so it is cleared for the next showing; otherwise the action
    // would stay dead.
    loginOut_ = false;
    showStoredState();
    // `except` matters only on an iPad; elsewhere the screen does not slide in, whatever its
    // value.
    if (game.deviceClass.IS_IPAD && !params(screens::ma_account).except)
        slideIn();
    else
        placeOpenOnTablet();
}

void AccountScreen::didShow()
{
    game.screens.removeHidden();
}

void AccountScreen::willHide()
{
    game.waitScreen.disappear();
    // The option switches change the store without calling synchronize(), which is left for the
    // moment the screen is hidden.
    game.store.synchronize();
}

void AccountScreen::handleBack()
{
    // The bar may not exist. Where it does, its active tab has to follow the move to the home
    // screen.
    if (game.navigation_bar)
        game.navigation_bar->changeActive(NavigationBar::Tab::Home);
    game.screens.gotoScene(screens::home2, slideLeft(0ms));
}

void AccountScreen::changeOnlineState(bool online)
{
    // The alert has already been shown by this call. The player's knob has moved, though, so it is
    // put back without a request.
    if (refusesStatusSpam(game))
        showStoredState();
    else
        sendOnlineState(game, visit(), online ? PresenceState::available : PresenceState::busy,
                        [this](const ServerReply&) { showStoredState(); });
}

// Also returns when the switch agrees with the profile: turned on for an account already linked,
// it asks for nothing.
void AccountScreen::changeSocialLink(bool linked)
{
    // The knob may arrive after the player has left.
    if (!game.screens.isCurrent(screens::ma_account) ||
        linked == game.store.valueForKey(keys::profil).facebookId.has_value())
        return;
    if (linked) {
        // Serves both outcomes. There was no stored id when the request began, so a failed link
        // shows the switch off again.
        const Callback show = [this] { showStoredState(); };
        lives::linkSocialAccount(game, visit(),
                                 {.failures = lives::SocialLink::Failures::ByStatus,
                                  .afterReconnection = linkAfterReconnection,
                                  .onLinked = show,
                                  .onFailed = show});
        return;
    }
    sendUnlink(game, visit(), [this](const ServerReply& reply) {
        if (reply.isError)
            lives::showStatusAlert(game, reply);
        // Needed after a failure too: the id is then still stored, and the switch has to return to
        // on.
        showStoredState();
    });
}

void AccountScreen::askWhetherToReset()
{
    const auto onClosed = [this](int button) {
        // Buttons are numbered from 1 in the order of `buttons` below, so 2 is YES. Any other
        // value leaves the statistics alone.
        constexpr int yes = 2;
        if (button != yes)
            return;
        // The header shows no statistics, so success needs no refresh here and only a failure is
        // reported.
        sendStatisticsReset(game, visit(), [this](const ServerReply& reply) {
            if (reply.isError)
                showNetworkError(game, reply);
        });
    };
    game.alerts.showAlert(visit(), {.title = text("RESET_POPUP"),
                                    .message = text("RESET_TEXT"),
                                    .buttons = {{text("NO")}, {text("YES"), AlertButton::Colour::white}},
                                    .layout = Alert::Layout::horizontal,
                                    .onClosed = onClosed});
}

void AccountScreen::logOut()
{
    // Sets the flag and returns its former value: the first call gets false and goes on, a second
    // tap during the slide gets true and stops.
    if (std::exchange(loginOut_, true))
        return;
    logout(game);
    game.screens.gotoScene(screens::co_connection, slideLeft(slideTime));
}

} // namespace kelvaro::account
