/*
 * Plays the sign-in screens as a person would, typing into fields and tapping buttons, against a
 * simulated server and network. The fixture launches one device on the connection screen, and its
 * helpers fill in a form and send it, assuming the form is already open. A scripted reply stands
 * in for the server once, after which the real handlers answer again. Many tests go on after a
 * refusal without retyping, which is how they show that the fields keep their text.
 */
#include "rig/world/stand_in_screen.h"
#include "rig/world/world.h"
#include "rules/avatar_model.h"
#include "ui/session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

class SignIn : public testing::Test {
protected:
    // The tutorial flag has to be on disk before the launch, because the first screen is chosen
    // from it.
    SignIn()
    {
        player.phone.files.write({Folder::Documents, "nsuserdefault"}, R"({"tutorial":true})");
        player.launch().expectScreen(screens::co_connection);
    }

    // The mail field is typed into even when no mail is given, so a mail left from an earlier
    // attempt is cleared.
    Player& signUp(const std::string& name, const std::string& password, const std::string& mail = "")
    {
        return player.type("USERNAME", name)
            .type("PASSWORD", password)
            .type("OPTIONAL_MAIL", mail)
            .tap("SIGN_UP");
    }

    Player& logIn(const std::string& name, const std::string& password)
    {
        return player.type("USERNAME", name).type("PASSWORD", password).tap("LOGIN");
    }

    Player& askForReminder(const std::string& mail)
    {
        return player.type("ENTER_YOUR_EMAIL", mail).tap("RESET_PASSWORD");
    }

    /// The alert says that, and leaves the player free to try again.
    void expectRefusal(std::string_view message)
    {
        // Besides the message, a refusal must take down the busy overlay and leave no session
        // token, or the next attempt would be blocked or start half signed in.
        player.expectAlert(message).tap("OK").expectGone("alert");
        EXPECT_FALSE(player.game().waitScreen.isOnScreen());
        EXPECT_FALSE(hasSessionToken(player.game()));
    }

    // Declared first because the two references below reach into it.
    World world{{.device = {.device = "android"}}};
    Player& player = world.newDevice();
    FakeNetwork& network = player.phone.network;
};

TEST_F(SignIn, ANewPlayerSignsUpAndIsStillSignedInTheNextTime)
{
    player.tap("CONNECTION_CLASSIC");
    // The blanks around the name must be trimmed: the account is looked up without them.
    signUp("  Camille ", "compass").expectScreen(screens::home2);
    const UserProfile account = world.server.profileOf("Camille");
    EXPECT_FALSE(account.email);
    // The avatar given to a new player has to decode, since value() throws otherwise, and must not
    // be one reserved for premium players.
    EXPECT_FALSE(AvatarModel::isPremiumAvatar(AvatarModel::getListFromCode(account.avatar).value()));
    // The token is stored, the password must not be. The log below may hold neither.
    EXPECT_EQ(player.phone.files.read({Folder::Documents, "nsuserdefault"})->find("compass"),
              std::string::npos);
    EXPECT_EQ(std::ranges::count(player.phone.log, "design event firstLogin:email"), 1);
    const std::string token = player.game().store.valueForKey(keys::usk);
    for (const std::string& line : player.phone.log)
        EXPECT_TRUE(line.find("compass") == std::string::npos && line.find(token) == std::string::npos)
            << line;

    // No form is filled in after the restart, so the same id can only come from the stored
    // session.
    EXPECT_EQ(player.restart().expectScreen(screens::home2).profile().id, account.id);
}

TEST_F(SignIn, FaultyFormsNeverReachTheServer)
{
    player.tap("CONNECTION_CLASSIC");
    // The rows also fix the order of the checks. The first has neither name nor password and
    // reports the name; the fourth has a short password and a bad mail and reports the password. A
    // name of blanks counts as empty, and a mail ending in a single letter is refused.
    for (const auto& [name, password, mail, fault] : std::vector<std::array<std::string, 4>>{
             {" ", "", "", "ALERT_NO_NAME"},
             {"Cam", "compass", "", "ALERT_TOO_LONG"},
             {"Cam ille", "compass", "", "ALERT_WRONG_USER_CHAR"},
             {"Camille", "four", "nonsense", "ALERT_PWD_TOO_SHORT"},
             {"Camille", "compass", "camille@example.o", "ALERT_WRONG_EMAIL"}}) {
        signUp(name, password, mail);
        expectRefusal(fault);
    }
    player.tap("ALREADY_ACCOUNT").tap("ALREADY_SIGNED");
    logIn("Camille", "");
    expectRefusal("ALERT_NO_PASSWORD");
    player.tap("FORGOT_PASSWORD").tap("RESET_PASSWORD");
    expectRefusal("ALERT_NO_MAIL");
    // Sign-up and reminder requests are POSTs, so a count of zero shows that each fault was caught
    // on the device.
    EXPECT_EQ(network.count("POST", "/"), 0U);
}

TEST_F(SignIn, ARefusedSignUpSaysWhyAndKeepsWhatWasTyped)
{
    world.makeAccount("Camille");
    player.tap("CONNECTION_CLASSIC");
    signUp("Camille", "compass");
    expectRefusal("\"Camille\" is already taken.");

    // Only the name is typed again. The password from the first attempt has to stay in its field
    // for the last sign-up to succeed.
    player.type("USERNAME", "Linnea");
    // The most precise reason wins: a known message inside the errors, then the reply's code, then
    // the class of the status. A 503 is reported by its class even though its body has a readable
    // code, and a 200 without a token is still a failure.
    for (const auto& [reply, message] : std::vector<std::pair<HttpReply, std::string>>{
             {{400, R"({"code":"validation_failed","errors":[{"message":"email_used"}]})"},
              "EMAIL_ALREADY_USED"},
             {{400, R"({"code":"validation_failed","errors":7})"}, "AV_DESCRIPTION_VALIDATION_FAILED"},
             {{400, R"({"code":"valid)"}, "ERROR_4XX"},
             {{503, R"({"code":"validation_failed"})"}, "ERROR_5XX"},
             {{200, R"({"token":null})"}, "ERROR_CONNECTION"}}) {
        // Serves one reply only, so the tap after the loop reaches the server itself.
        network.script("POST", "/users", reply);
        player.tap("SIGN_UP");
        expectRefusal(message);
    }
    player.tap("SIGN_UP").expectScreen(screens::home2);
}

TEST_F(SignIn, LoggingInTakesTheRightPasswordAndAServer)
{
    world.makeAccount("Camille");
    player.tap("ALREADY_SIGNED");
    logIn("Camille", "x");
    expectRefusal("AV_DESCRIPTION_AUTH_FAILED");

    network.setOnline(false);
    // The trailing blank is trimmed. Both fields keep their text while offline, so once the
    // network is back a single tap on LOGIN is enough.
    logIn("Camille ", World::password);
    expectRefusal("ERROR_-1");

    network.setOnline(true);
    EXPECT_EQ(player.tap("LOGIN").expectScreen(screens::home2).profile().username, "Camille");
    EXPECT_FALSE(player.game().waitScreen.isOnScreen());
}

TEST_F(SignIn, TheSocialSignInIsSilentWhenCancelledAndClosedWhenRefused)
{
    // No account name is set on the social network yet, which makes this a cancelled login:
    // neither the game's alert nor a native one may appear.
    player.tap("CONNECTION_FACEBOOK").wait(1s);
    EXPECT_FALSE(player.game().alerts.isAlert());
    EXPECT_TRUE(player.phone.native.alerts.empty());

    // A server without the social network's stand-in.
    player.phone.social.name = "Linnea";
    // This failure is told in a native alert, while the refused session further down uses the
    // game's own.
    network.script("POST", "/social/login", {404});
    player.tap("CONNECTION_FACEBOOK").wait(1s);
    ASSERT_EQ(player.phone.native.alerts.size(), 1U);
    EXPECT_EQ(player.phone.native.alerts.front().message,
              player.game().texts.string("MESSAGE_FACEBOOK_CONNECTION_ERROR"));
    player.phone.native.choose(1);
    player.expectScreen(screens::co_connection);

    network.script("POST", "/sessions", {500});
    player.tap("CONNECTION_FACEBOOK");
    expectRefusal("ERROR_5XX");
    // The social login itself had succeeded. It has to be closed again when the server refuses the
    // session.
    EXPECT_EQ(player.game().social.status(), FBManager::Status::Disconnected);

    // The delay keeps the first sign-in under way while the second tap lands. The count of two is
    // the refused session above plus one for both taps.
    network.latency = 300ms;
    player.tap("CONNECTION_FACEBOOK").tap("CONNECTION_FACEBOOK").expectScreen(screens::home2);
    EXPECT_TRUE(player.profile().facebookId);
    EXPECT_EQ(network.count("POST", "/sessions"), 2U) << "a double tap signs in once";
}

TEST_F(SignIn, OnlyTheFirstSignInOnTheDeviceIsNoted)
{
    const auto noted = [&](std::string_view way) {
        return std::ranges::count(player.phone.log, "design event firstLogin:" + std::string(way));
    };
    world.makeAccount("Camille");
    player.phone.social.name = "Linnea";
    player.tap("CONNECTION_FACEBOOK").expectScreen(screens::home2);
    EXPECT_EQ(noted("facebook"), 1);

    // Logging out leaves the device's own records in place, so a later sign-in by another way must
    // add no second note.
    player.run(logout).run([](Game& game) { game.screens.gotoScene(screens::co_connection); });
    player.tap("ALREADY_SIGNED");
    logIn("Camille", World::password).expectScreen(screens::home2);
    EXPECT_EQ(noted("email") + noted("facebook"), 1) << "the home screen has been shown on this device";
}

TEST_F(SignIn, AReminderIsMailedToAKnownAddressOnly)
{
    const ProfileUpdate address{.email = "camille@example.org"};
    // A new account has no mail address, so one is set through the server's own call, using the
    // token that makeAccount() returns.
    world.server.call("PUT", "/users/me", encode(address), world.makeAccount("Camille"));
    player.tap("ALREADY_SIGNED").tap("FORGOT_PASSWORD");
    askForReminder("nobody@example.org");
    expectRefusal("ALERT_UNKNOWN_MAIL");
    // This form shows the bare status, not the ERROR_5XX text of the other forms.
    network.script("POST", "/password/remind", {502});
    askForReminder("camille@example.org");
    expectRefusal("Error 502");

    player.tap("RESET_PASSWORD").expectAlert("ALERT_SENT_MAIL").tap("OK").expectScreen(screens::co_login);
    // Three reminders were asked for, but the unknown address and the scripted 502 mailed nothing.
    EXPECT_EQ(world.server.mails.size(), 1U);
}

TEST_F(SignIn, AFormRisesForTheKeyboardAndItsFieldsGiveWayToAlerts)
{
    // Waits a second so that the form has stopped sliding before it is measured. Smaller values
    // lie higher on the screen.
    const auto logoY = [&] { return player.wait(1s).find("images/logo.png").stageBounds().centre().y; };
    // A field counts as floating while it has an area on the screen.
    const auto floatingFields = [&] {
        return std::ranges::count_if(player.phone.native.inputs,
                                     [](const FakeInput* input) { return input->area.has_value(); });
    };
    player.tap("ALREADY_SIGNED");
    const double resting = logoY();
    player.type("USERNAME", "Cam");
    EXPECT_NEAR(logoY(), resting - 170, 0.01);
    player.submit();
    EXPECT_NEAR(logoY(), resting, 0.01);

    // The password is empty, so an alert opens. Native fields would lie over it, so both must go
    // and come back once it is closed.
    player.tap("LOGIN").wait(1s);
    EXPECT_EQ(floatingFields(), 0);
    player.tap("OK").wait(1s);
    EXPECT_EQ(floatingFields(), 2);

    // A desktop's keyboard covers nothing, so the form stays under the pointer.
    Player& desktop = world.newDevice();
    // Must be set before the launch, like the tutorial flag below.
    desktop.phone.device.info.hasOnScreenKeyboard = false;
    desktop.phone.files.write({Folder::Documents, "nsuserdefault"}, R"({"tutorial":true})");
    desktop.launch().tap("ALREADY_SIGNED").wait(1s);
    const double still = desktop.find("images/logo.png").stageBounds().centre().y;
    desktop.type("USERNAME", "Cam").wait(1s);
    EXPECT_NEAR(desktop.find("images/logo.png").stageBounds().centre().y, still, 0.01);
    // The phone's form is back at rest by now, so the two heights can be compared directly.
    EXPECT_NEAR(desktop.find("USERNAME").stageBounds().centre().y,
                player.find("USERNAME").stageBounds().centre().y, 0.01);
}

TEST_F(SignIn, TheBackKeyRetracesTheStepsAndAFormThatWasLeftIsEmpty)
{
    player.tap("ALREADY_SIGNED").type("USERNAME", "Camille").tap("FORGOT_PASSWORD");
    // The address has not been submitted, so the first back key is spent on the field and the
    // second one leaves the form.
    player.type("ENTER_YOUR_EMAIL", "camille").wait(1s).backKey().backKey().expectScreen(screens::co_login);
    // A name was typed here before, but leaving the form emptied it, unlike a refusal, which keeps
    // the text.
    player.tap("LOGIN");
    expectRefusal("ALERT_NO_NAME");
    player.wait(1s).backKey().expectScreen(screens::co_connection).backKey().expectAlert("WANNA_QUIT");
}

TEST_F(SignIn, TheBackKeyCannotStrandThePlayerUnderTheBusyOverlay)
{
    world.makeAccount("Camille");
    network.latency = 1s;
    player.tap("ALREADY_SIGNED");
    // Half a second into a one-second reply the back key must not end the wait: the login still
    // goes through to the home screen.
    logIn("Camille", World::password).wait(500ms).backKey().expectScreen(screens::home2);
}

TEST(AfterTheTutorial, AHintShowsUntilTheFirstButtonIsUsed)
{
    World world;
    Player& player = world.newDevice();
    // Building and starting are separate steps here so that the tutorial can be replaced before
    // the first screen opens. No tutorial flag is stored, so the game starts there.
    player.build().screens.define<StandInScreen>(screens::tutorial);
    player.start().expectScreen(screens::tutorial);
    player.run([](Game& game) { game.screens.gotoScene(screens::co_connection, slideLeft(slideTime)); });
    player.expect("TUTO_STEP_4").tap("ALREADY_SIGNED").tap("NO_ACCOUNT").expectScreen(screens::co_connection);
    EXPECT_FALSE(player.sees("TUTO_STEP_4"));
}

} // namespace
} // namespace kelvaro::rig
