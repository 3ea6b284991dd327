// The profile editor, the country picker and the avatar editor.
#include "account_fixture.h"
#include "features/account/country_list.h"
#include "features/account/profile_form.h"
#include "rules/avatar_model.h"
#include "rules/json.h"

namespace kelvaro::rig {
namespace {

using Profile = AccountTest;

constexpr const char* hairstyles = "images/avatar/ui/hairstyle_icn.png";

// Reads the state of the save button from the opacity of its label's parent, after giving the
// screen a second to settle. Only an alpha of exactly 1 counts, so a button that is still faded
// reads as not ready.
bool canSave(Player& player)
{
    return player.wait(1s).find("SAVE").parent()->alpha == 1;
}

// Counts the entries equal to the whole text, so a caller must include the "design event " or
// "error event " in front; part of an entry finds nothing.
std::size_t noted(const Player& player, std::string_view event)
{
    return std::ranges::count(player.phone.log, event);
}

TEST_F(Profile, EveryEditIsFoundAgainAfterLoggingInWithTheNewPassword)
{
    Player& player = at(screens::ma_account);
    const std::string oldAvatar = player.profile().avatar;
    // The name is typed with blanks around it but the login below uses "Camille_2", so saving has
    // to trim it. The password keeps its blanks: " a b c " is typed the same way both times.
    player.tap("CHANGE_PROFIL")
        .type("USERNAME", " Camille_2 ")
        .type("CITY", "Reykjavík")
        .submit()
        .tap("female");
    player.tap("bt_birth").wait(1s).tap("FEBRUARY").wait(1s).tap("bt_hideList").wait(1s);
    player.tap("bt_countries")
        .type("Search...", "ÎCEL")
        .tap("Iceland")
        .tap("BACK")
        .expectScreen(screens::mp_profile);
    player.tap("btn_avatar")
        .expectScreen(screens::mp_choose_avatar)
        .tap("images/avatar/ui/background_icn.png")
        .wait(1s);
    // The look must really change, or the last check of the test would fail. An avatar ending in
    // ",1" gets the choice at x 300, any other the one at x 20.
    player.tapAt({player.profile().avatar.ends_with(",1") ? 300.0 : 20.0, 540})
        .tap("SAVE")
        .expectScreen(screens::mp_profile);
    player.type("ENTER_YOUR_EMAIL", "c@example.org")
        .type("CHANGE_YOUR_PASSWORD", " a b c ")
        .type("CONFIRM_YOUR_NEW_PASSWORD", " a b c ");
    player.tap("SAVE").expectAlert("TEXT_SUCCESS_MODIF_PROFILE").tap("OK");
    // Typing the city that was just saved is no change: the form compares with the saved profile,
    // not with what it held when it was opened.
    EXPECT_FALSE(canSave(player.type("CITY", "Reykjavík")));

    // Logging out drops the stored profile, so the checks after the new login see what the server
    // kept, not what the form left in memory.
    player.tap("BACK")
        .tap("LOG_OUT")
        .tap("ALREADY_SIGNED")
        .type("USERNAME", "Camille_2")
        .type("PASSWORD", " a b c ");
    const UserProfile found = player.tap("LOGIN").expectScreen(screens::home2).profile();
    EXPECT_EQ(found.city, "Reykjavík");
    EXPECT_EQ(found.country, "IS");
    EXPECT_EQ(found.gender, Gender::female);
    EXPECT_EQ(found.email, "c@example.org");
    // Only the month was tapped on the wheel, so day and year come from the date it already held.
    // A birth date is kept as noon UTC of its day.
    EXPECT_EQ(found.birthDate, std::chrono::sys_days(1990y / 2 / 1) + 12h);
    EXPECT_NE(found.avatar, oldAvatar);
}

TEST_F(Profile, SendsOnlyWhatThePlayerChanged)
{
    Player& player =
        at(screens::mp_profile, {.edit = [](UserProfile& profile) { profile.email = "c@example.org"; }});
    // An email can be replaced but not emptied: on submit the field goes back to the old address,
    // which leaves nothing to save.
    EXPECT_FALSE(canSave(player.type("ENTER_YOUR_EMAIL", "").submit()));
    EXPECT_EQ(dynamic_cast<TextField&>(player.find("ENTER_YOUR_EMAIL")).text(), "c@example.org");
    player.type("CITY", "Lyon").tap("SAVE").expectAlert("TEXT_SUCCESS_MODIF_PROFILE");
    // Compares the whole body, so repeating an unchanged field such as the email would fail here.
    // The save must also be the last request sent.
    EXPECT_EQ(player.phone.network.requests.back().body, encode(ProfileUpdate{.city = "Lyon"}));
}

TEST_F(Profile, TheBirthDateIsWrittenAsTheLanguageWritesDates)
{
    const auto born = [](UserProfile& profile) {
        profile.birthDate = std::chrono::sys_days(1965y / 3 / 24) + 12h;
    };
    for (const auto& [language, date] : std::initializer_list<std::pair<const char*, const char*>>{
             {"en", "24/03/1965"}, {"de", "24.03.1965"}, {"sv", "1965-03-24"}}) {
        // The three players share one world, so each needs a name of its own, such as Camille_de.
        Player& player = world.signedIn(std::string("Camille_") + language,
                                        {.device = DeviceOptions{.language = language}, .edit = born});
        player.tap("EDIT_PROFILE_SMALL").tap("CHANGE_PROFIL").expect(date);
    }
}

TEST_F(Profile, EachRefusalIsExplainedAndKeepsTheForm)
{
    world.makeAccount("marco_88");
    Player& player = at(screens::mp_profile);
    player.type("USERNAME", "no way").tap("SAVE").expectAlert("ALERT_WRONG_USER_CHAR").tap("OK");
    player.type("USERNAME", "marco_88").tap("SAVE").expectAlert("\"marco_88\" is already taken.").tap("OK");
    player.phone.network.script(
        "PUT", "/users/me",
        {.status = 400, .body = R"({"code":"validation_failed","errors":[{"field":"username"}]})"});
    // This name is well formed and free, so the refusal can only come from the scripted answer.
    player.type("USERNAME", "Camille_2")
        .tap("SAVE")
        .expectAlert("AV_DESCRIPTION_VALIDATION_FAILED")
        .tap("OK");
    // A scripted answer serves one request. The first save gets the 500 and RETRY reaches the
    // normal server, with the name still in the form from the step before.
    player.phone.network.script("PUT", "/users/me", {.status = 500});
    player.tap("SAVE").tap("RETRY").expectAlert("TEXT_SUCCESS_MODIF_PROFILE");
    EXPECT_EQ(player.profile().username, "Camille_2");
}

TEST_F(Profile, NativeFieldsGiveWayToTheWheelAlertsAndOtherScreens)
{
    Player& player = at(screens::mp_profile);
    DisplayObject* form = player.find("CITY").parent()->parent();
    // Releases a hold that nobody has taken. It must not be saved up against the next one: when
    // the wheel opens afterwards, the fields still have to hide.
    player.run([form](Game&) { dynamic_cast<account::ProfileFormView&>(*form).showFields(); });
    EXPECT_FALSE(showsNativeFields(player.tap("bt_birth").wait(1s))) << "a spare release cancelled the hold";
    EXPECT_TRUE(showsNativeFields(player.tap("bt_hideList").wait(1s)));
    EXPECT_FALSE(showsNativeFields(player.tap("BACK").expectAlert("TEXT_POPUP_SAVE_PROFILE")));
    EXPECT_TRUE(showsNativeFields(player.tap("NO").wait(1s)));
    EXPECT_FALSE(showsNativeFields(player.tap("btn_avatar").expectScreen(screens::mp_choose_avatar)));
}

TEST_F(Profile, PhotoSwitchLinksFirstAndMovesBackOnFailure)
{
    Player& player = at(screens::mp_profile);
    EXPECT_FALSE(isOn(player.tap("switch_fb").tap("CANCEL"), "switch_fb"));
    player.phone.social.name = "Camille";
    EXPECT_TRUE(isOn(player.tap("switch_fb").tap("CONNECT").wait(1s), "switch_fb"));
    EXPECT_FALSE(AvatarModel::isValidCode(onServer().avatar));

    // The switch moves at once but must return to on when the server refuses. The second tap meets
    // no scripted failure and brings back an avatar code.
    player.phone.network.script("PUT", "/users/me", {.status = 500});
    EXPECT_TRUE(isOn(player.tap("switch_fb").expectAlert("ERROR_5XX").tap("OK"), "switch_fb"));
    EXPECT_FALSE(isOn(player.tap("switch_fb"), "switch_fb"));
    EXPECT_TRUE(AvatarModel::isValidCode(onServer().avatar));
}

TEST_F(Profile, LeavingDuringThePhotoSwitchsLoginLowersTheOverlay)
{
    Player& player = at(screens::mp_profile, {.device = android});
    // Returning true without ever calling the callback leaves the login pending, so the overlay
    // stays up until the back key is pressed.
    player.phone.social.intercept = [](const auto&, const auto&) { return true; };
    EXPECT_TRUE(isBusy(player.tap("switch_fb").tap("CONNECT").wait(1s)));
    EXPECT_FALSE(isBusy(player.backKey().expectScreen(screens::ma_account)));
}

TEST_F(Profile, ALockedLookIsShownButNotSaved)
{
    Player& player = at(screens::mp_choose_avatar);
    EXPECT_FALSE(canSave(player));
    player.tap(hairstyles)
        .tap("images/avatar/ui/locked_icn@2x.png")
        .expect("images/avatar/ui/locked_icn_big.png");
    player.tap("SAVE").tap("BACK").tap("YES").wait(1s).expectScreen(screens::mp_choose_avatar);
    player.tap("BACK").tap("NO").expectScreen(screens::home2);
    EXPECT_EQ(player.phone.network.count("PUT", "/users/me"), 0U);
    // Both ways of saving run into the lock: the SAVE button once and YES in the leaving prompt
    // once. Neither counts as a save nor sends a request.
    EXPECT_EQ(noted(player, "design event profile:avatar:create:locked_by_premium"), 2U);
    EXPECT_EQ(noted(player, "design event profile:avatar:create:no_save"), 1U);
    EXPECT_EQ(noted(player, "design event profile:avatar:create:save"), 0U);
}

TEST_F(Profile, AFailedAvatarSaveKeepsTheLookForAnotherTry)
{
    Player& player = at(screens::mp_choose_avatar, {.premium = true});
    const std::string before = player.profile().avatar;
    player.phone.network.script("PUT", "/users/me", {.status = 500});
    player.tap("bt_random").tap("SAVE").expectAlert("ERROR_CONNECTION").tap("OK");
    EXPECT_EQ(player.profile().avatar, before);
    EXPECT_NE(player.tap("SAVE").expectScreen(screens::home2).profile().avatar, before);
    // The event counts attempts, not successes: the failed save and the repeated one make two,
    // while the error is noted once.
    EXPECT_EQ(noted(player, "design event profile:avatar:create:save"), 2U);
    EXPECT_EQ(noted(player, "error event saveAvatar:500"), 1U);
}

TEST(CountryList, OrdersByBytesAndSearchesWithoutCaseOrAccents)
{
    const account::CountryList list(
        {{"EG", "Égypte"}, {"GB", "Großbritannien"}, {"ZM", "Zambie"}, {"CG", "Congo (Rép.)"}});
    // With nothing typed, Égypte comes last because the first byte of É in UTF-8 is above that of
    // Z. "ss" finds the ß, and "." and "%" are plain characters, not wildcards: "." finds only
    // "Congo (Rép.)".
    for (const auto& [typed, codes] : std::initializer_list<std::pair<const char*, const char*>>{
             {"", "CGGBZMEG"}, {"èg", "EG"}, {"ss", "GB"}, {".", "CG"}, {"%", ""}}) {
        std::string found;
        for (const auto& country : list.matching(typed))
            found += country.code;
        EXPECT_EQ(found, codes) << typed;
    }
}

} // namespace
} // namespace kelvaro::rig
