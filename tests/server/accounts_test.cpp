/*
 * Drives the server core through its HTTP requests and checks accounts from sign-up to reset:
 * sessions, password guesses, reminders, profile updates and what reaches the disk. A call to
 * start leaves password hashing queued, so several requests can be under way at once until
 * finishBackgroundWork or runBackgroundJob runs the queue. Time moves by advance, which lets the
 * tests step over lock-outs and expiries exactly. The tests also steer the fixture's shared state:
 * peer is the address that requests come from, mails collects what was sent, and settings is
 * changed before the core starts or after a crash.
 */
#include "loopback/folders.h"
#include "rules/avatar_model.h"
#include "rules/text.h"
#include "server/core/storage/database.h"
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

using Accounts = CoreTest;

// Draws random avatars until one is premium. The fixed seed repeats the same draws in each call,
// so the cases that use it do not vary between runs.
std::string premiumAvatar()
{
    Random random(1);
    for (;;) {
        const RandomAvatar avatar = AvatarModel::getRandomAvatar(random, {.elements = AvatarElements::all});
        if (AvatarModel::isPremiumAvatar(avatar.list))
            return avatar.code;
    }
}

// Splitting from the label on gives "Password:" as piece 0 and the password itself as piece 1. A
// mail without the label makes substr throw, which fails the test.
std::string passwordIn(const Mail& mail)
{
    return split(mail.body.substr(mail.body.find("Password: "))).at(1);
}

TEST_F(Accounts, ANewPlayerGetsTheWholeProfileWithABarePasswordMarker)
{
    Player& ada = signUp("ada_lovelace");
    connect(ada);

    const UserProfile profile = ada.presence->last(events::userInfo);
    EXPECT_EQ(profile.email, "ada_lovelace@example.org");
    EXPECT_EQ(profile.country, "FR");
    EXPECT_EQ(profile.nbLives, 3);
    EXPECT_EQ(profile.nextLifeRate, 30min);
    EXPECT_EQ(profile.statistics.division, 10);
    EXPECT_EQ(profile.statistics.rank, 1);
    EXPECT_TRUE(profile.carriesFriends && profile.carriesGames);
    // The game is told that a password exists, as a bare true, and not what it is.
    EXPECT_THAT(ada.presence->lastData("USER_INFO"), HasSubstr(R"("password":true)"));
}

TEST_F(Accounts, SignUpRefusesWhatTheFormsRefuseAndWhatIsTaken)
{
    signUp("ada_lovelace");
    const std::string avatar = freeAvatar();
    // The fields are email, username, password, avatar and country; {} leaves the email out, which
    // is allowed. Each form has a single fault, so the reply names the rule under test. The name
    // and the email already in use are written in another case, as both are compared without
    // regard to it.
    const std::vector<std::pair<SignUpRequest, std::string>> cases{
        {{{}, "ADA_lovelace", "secret", avatar, "FR"}, "username already taken"},
        {{"Ada_Lovelace@example.org", "ben_ben", "secret", avatar, "FR"}, "email email_used"},
        {{{}, "ben", "secret", avatar, "FR"}, "username invalid"},
        {{{}, "ben' OR 1=1", "secret", avatar, "FR"}, "username invalid"},
        {{{}, "ben_ben", "1234", avatar, "FR"}, "password invalid"},
        {{"ben@example.org\nBcc: eve@example.org", "ben_ben", "secret", avatar, "FR"}, "email invalid"},
        {{{}, "ben_ben", "secret", premiumAvatar(), "FR"}, "avatarId premium_required"},
        {{{}, "ben_ben", "secret", "http://tracker.example/" + avatar, "FR"}, "avatarId invalid"},
        {{{}, "ben_ben", "secret", avatar + "99", "FR"}, "avatarId invalid"},
        {{{}, "ben_ben", "secret", avatar, "../x"}, "country invalid"},
    };
    for (const auto& [form, fault] : cases)
        EXPECT_EQ(request("POST", "/users", "", encode(form)).outcome(), "400 validation_failed " + fault);
    // A refused form must leave no account behind, not even when just its last field was wrong.
    EXPECT_FALSE(core().profileOf("ben_ben"));
}

TEST_F(Accounts, OfTwoSignUpsBeingHashedAtOnceOnlyTheFirstGetsTheName)
{
    const HttpRequest form{"POST", "/users", "", signUpBody("ada_lovelace")};
    // Both forms arrive while the name is still free, so a check on arrival lets both through. The
    // name has to be checked again once the hash is ready, or the second would be stored too.
    const auto first = start(form);
    const auto second = start(form);
    finishBackgroundWork();
    EXPECT_EQ(first->outcome(), "201");
    EXPECT_EQ(second->outcome(), "400 validation_failed username already taken");
}

TEST_F(Accounts, LoginNeedsThePasswordAndEndsTheEarlierSession)
{
    const Player& ada = signUp("ada_lovelace");
    EXPECT_EQ(logIn(ada.name, "wrong").outcome(), "401 authentication_failed");
    // An unknown name gets the same answer as a wrong password, so the reply does not tell which
    // names exist.
    EXPECT_EQ(logIn("nobody_here", testPassword).outcome(), "401 authentication_failed");
    // Failed logins leave the running session alone; a successful one, as below, replaces it.
    EXPECT_EQ(request(ada, "GET", "/ladder").outcome(), "200");

    // The player object still holds the token from sign-up, so requests made with ada use the old
    // session and those with token the new one.
    const std::string token = logIn("Ada_Lovelace", testPassword).as<SessionReply>().token;
    EXPECT_EQ(request("GET", "/ladder", token).outcome(), "200");
    EXPECT_EQ(request(ada, "GET", "/ladder").outcome(), "401 invalid_token");
}

TEST_F(Accounts, LoggingOutEndsTheSessionOfTheTokenThatAsks)
{
    Player& ada = online("ada_lovelace");
    EXPECT_EQ(request(ada, "DELETE", "/devices/3F2504E0-4F89-11D3").status, 204);
    EXPECT_EQ(request(ada, "GET", "/ladder").outcome(), "401 invalid_token");
    EXPECT_EQ(request(ada, "PUT", "/users/me/password", encode(PasswordRequest{"stolen"})).outcome(),
              "401 invalid_token");
    EXPECT_EQ(ada.presence->count(events::clientDisconnected.name), 0); // the game is closing it anyway
    // Someone who subscribes later with the ended token is told at once, since the first notice
    // went out before they were listening.
    EXPECT_EQ(subscribe(presenceName(ada.token), ada.token).count(events::clientDisconnected.name), 1);
    EXPECT_EQ(logIn(ada.name, testPassword).status, 200);
}

TEST_F(Accounts, ATokenLeftUnusedForThirtyDaysSignsThePlayerOut)
{
    const Player& ada = signUp("ada_lovelace");
    // Twelve weeks are 84 days, far beyond the limit, but no pause is longer than 7 days: each use
    // starts the thirty days again.
    for (int week = 0; week < 12; ++week) {
        advance(24h * 7);
        ASSERT_EQ(request(ada, "GET", "/ladder").status, 200) << week;
    }

    // The limit itself is already too late: one minute less than 30 days still passes, exactly 30
    // days does not.
    const std::vector<std::pair<Duration, std::string>> moments{
        {24h * 30 - 1min, "200"}, {24h * 30, "401 invalid_token"}, {24h * 400, "401 invalid_token"}};
    int player = 0;
    for (const auto& [idle, outcome] : moments) {
        // Each wait needs a player of its own, because the request that tests a token also renews
        // it.
        const Player& idler = signUp("idle_player_" + std::to_string(++player));
        advance(idle);
        EXPECT_EQ(request(idler, "GET", "/ladder").outcome(), outcome) << idle;
        const Inbox& presence = subscribe(presenceName(idler.token), idler.token);
        EXPECT_EQ(presence.count(events::clientDisconnected.name), outcome == "200" ? 0 : 1) << idle;
    }
}

TEST_F(Accounts, APasswordStillBeingHashedIsDroppedWhenItsSessionEnds)
{
    const Player& ada = signUp("ada_lovelace");
    // The order of these two matters. The token is still valid when the password change is sent,
    // but the login ahead of it in the queue opens a new session and ends that token. The change
    // must look at the session again after hashing, or it would replace the owner's password.
    const auto owner = start({"POST", "/sessions", "", encode(LoginRequest{ada.name, testPassword})});
    const auto thief =
        start({"PUT", "/users/me/password", "Token " + ada.token, encode(PasswordRequest{"stolen"})});
    finishBackgroundWork();
    EXPECT_EQ(owner->outcome(), "200");
    EXPECT_EQ(thief->outcome(), "401 invalid_token");
    EXPECT_EQ(logIn(ada.name, testPassword).outcome(), "200");
}

TEST_F(Accounts, GuessingIsThrottledWithoutLockingTheOwnerOut)
{
    const Player& ada = signUp("ada_lovelace");
    // Successful logins do not count as attempts: twenty of them are more than the guesses that
    // lock an address out below.
    for (int login = 0; login < 20; ++login)
        ASSERT_EQ(logIn(ada.name, testPassword).status, 200);

    // The guesses are sent without running the background work, so the eleventh is refused while
    // the ones before it still wait for their hash. Guesses under way have to count, not just
    // failures already known.
    std::shared_ptr<Response> lastGuess;
    for (int guess = 0; guess < 11; ++guess)
        lastGuess = start({"POST", "/sessions", "", encode(LoginRequest{ada.name, "guess"}), peer});
    EXPECT_EQ(lastGuess->outcome(), "429 too_many_attempts");
    EXPECT_EQ(logIn(ada.name, testPassword).status, 429);

    // exchange moves the test to another address and keeps the old one for later. The same account
    // opens from there, so the lock-out belongs to the guessing address and not to the account.
    const std::string guesser = std::exchange(peer, "192.0.2.2");
    EXPECT_EQ(logIn(ada.name, testPassword).status, 200);
    peer = guesser;
    advance(5min);
    EXPECT_EQ(logIn(ada.name, testPassword).status, 200);
}

TEST_F(Accounts, SettingTheClockBackDoesNotStretchALockOut)
{
    const Player& ada = signUp("ada_lovelace");
    for (int guess = 0; guess < 10; ++guess)
        logIn(ada.name, "guess");
    EXPECT_EQ(logIn(ada.name, testPassword).status, 429);
    // Were the lock-out measured by the wall clock, its end would now lie a day further off and
    // five minutes would not be enough.
    stepWallClock(-24h);
    advance(5min);
    EXPECT_EQ(logIn(ada.name, testPassword).status, 200);
}

TEST_F(Accounts, AnAddressMakesTenAccountsAnHour)
{
    // Unlike request, this returns before the hashing is done, which the burst below needs.
    const auto signUpAs = [&](const std::string& name) {
        return start({"POST", "/users", "", signUpBody(name), peer});
    };
    for (int account = 0; account < 10; ++account)
        ASSERT_EQ(request("POST", "/users", "", signUpBody("player_" + std::to_string(account))).status, 201);
    // The eleventh account within the hour is refused, while another address has a count of its
    // own.
    EXPECT_EQ(request("POST", "/users", "", signUpBody("player_10")).outcome(), "429 too_many_attempts");
    const std::string first = std::exchange(peer, "192.0.2.2");
    EXPECT_EQ(request("POST", "/users", "", signUpBody("player_11")).status, 201);
    peer = first;
    advance(1h);
    EXPECT_EQ(request("POST", "/users", "", signUpBody("player_12")).status, 201);

    // Sent at once, they get no further; a refused one counts for nothing.
    peer = "192.0.2.3";
    // player_12 was made just above from the other address, so this form fails on its name. Had it
    // used up one of the ten places, the burst would get 9 accounts instead of 10.
    EXPECT_EQ(request("POST", "/users", "", signUpBody("player_12")).outcome(),
              "400 validation_failed username already taken");
    std::vector<std::shared_ptr<Response>> burst;
    for (int account = 0; account < 30; ++account)
        burst.push_back(signUpAs("burst_" + std::to_string(account)));
    finishBackgroundWork();
    // Thirty forms sent together end as ten sent one by one would: places are taken on arrival,
    // not when the hash is done.
    EXPECT_EQ(std::ranges::count_if(burst, [](const auto& reply) { return reply->status == 201; }), 10);
    EXPECT_EQ(std::ranges::count_if(burst, [](const auto& reply) { return reply->status == 429; }), 20);
}

TEST_F(Accounts, PlayersLogInWhileSignUpsQueue)
{
    const Player& ada = signUp("ada_lovelace");
    std::vector<std::shared_ptr<Response>> signUps;
    for (int account = 0; account < 300; ++account) {
        const std::string address =
            "10.0." + std::to_string(account / 100) + "." + std::to_string(account % 100);
        signUps.push_back(
            start({"POST", "/users", "", signUpBody("newcomer_" + std::to_string(account)), address}));
    }
    const auto login = start({"POST", "/sessions", "", encode(LoginRequest{ada.name, testPassword}), peer});
    // A status of 0 means not answered yet. Running one job at a time stops right after the login,
    // which shows how much of the queue went ahead of it.
    while (login->status == 0)
        runBackgroundJob();
    EXPECT_EQ(login->status, 200);
    // The login was sent last and still gets its turn after at most one finished sign-up.
    EXPECT_LE(std::ranges::count_if(signUps, [](const auto& reply) { return reply->status == 201; }), 1);

    finishBackgroundWork();
    const auto made = std::ranges::count_if(signUps, [](const auto& reply) { return reply->status == 201; });
    const auto busy = std::ranges::count_if(signUps, [](const auto& reply) { return reply->status == 503; });
    EXPECT_GT(made, 0);
    // Sign-ups that find no room are answered 503, so none is left without a reply.
    EXPECT_EQ(made + busy, 300);
}

TEST_F(Accounts, GuessesFromEverywhereLeaveTheOwnerAPlaceToLogInFrom)
{
    const Player& ada = signUp("ada_lovelace");
    // Thirty addresses with ten guesses each make 300 attempts on one account, more than a limit
    // per address alone would notice.
    for (int address = 0; address < 30; ++address) {
        peer = "198.51.100." + std::to_string(address);
        for (int guess = 0; guess < 10; ++guess)
            logIn(ada.name, "guess");
        advance(1s);
    }
    peer = "192.0.2.1";
    EXPECT_EQ(logIn(ada.name, testPassword).status, 200);

    // The guessers keep at it, and the owner, who has not been guessing, still gets in.
    for (int round = 0; round < 20; ++round) {
        peer = "198.51.100." + std::to_string(round);
        logIn(ada.name, "guess");
        peer = "192.0.2.1";
        EXPECT_EQ(logIn(ada.name, testPassword).status, 200) << round;
        // Twenty rounds of 15 s last five minutes, so the owner's access is tested over a stretch
        // of steady guessing and not just once.
        advance(15s);
    }
}

TEST_F(Accounts, AnAddressThatGuessesWaitsLongerAfterEachFailure)
{
    const Player& ada = signUp("ada_lovelace");
    std::vector<Duration> checked;
    // Tries again every half second for half an hour. A 401 means that the password was looked at,
    // a 429 that the guess was turned away, so checked holds the moments at which a guess got
    // through.
    for (Duration elapsed{}; elapsed < 30min; elapsed += 500ms, advance(500ms)) {
        if (logIn(ada.name, "guess").status == 401)
            checked.push_back(elapsed);
    }
    ASSERT_GE(checked.size(), 7U);
    EXPECT_LE(checked.size(), 16U);
    // From here on each wait is at least double the one before, as with 2 s and then 4 s. The 500
    // ms allow for the step of the loop, which can notice an opening late.
    for (std::size_t at = 7; at < checked.size(); ++at)
        EXPECT_GE(checked[at] - checked[at - 1], 2 * (checked[at - 1] - checked[at - 2]) - 500ms) << at;
    EXPECT_LE(std::ranges::count_if(checked, [](Duration when) { return when >= 15min; }), 2);

    // Sent at once, guesses get no further than one by one.
    const Player& ben = signUp("ben_franklin");
    peer = "198.51.100.1";
    std::vector<std::shared_ptr<Response>> burst;
    for (int guess = 0; guess < 50; ++guess)
        burst.push_back(start({"POST", "/sessions", "", encode(LoginRequest{ben.name, "guess"}), peer}));
    finishBackgroundWork();
    // Five failures are free, so five guesses are looked at and the other 45 are turned away,
    // though none had failed yet when they were sent.
    EXPECT_EQ(std::ranges::count_if(burst, [](const auto& reply) { return reply->status == 401; }), 5);
    EXPECT_EQ(std::ranges::count_if(burst, [](const auto& reply) { return reply->status == 429; }), 45);
}

TEST_F(Accounts, TheRightPasswordFromAGuessingAddressWaitsOnlyUntilItsTurn)
{
    // Five failures are free; the sixth attempt may come a second after the fifth failure.
    const std::vector<std::pair<Duration, int>> moments{
        {0ms, 429}, {999ms, 429}, {1000ms, 200}, {1001ms, 200}, {1h, 200}};
    int account = 0;
    for (const auto& [wait, status] : moments) {
        // A new owner and a new address in each round keep the failures of one wait out of the
        // next.
        const Player& owner = signUp("owner_" + std::to_string(++account));
        peer = "198.51.100." + std::to_string(account);
        for (int guess = 0; guess < 5; ++guess)
            ASSERT_EQ(logIn(owner.name, "guess").status, 401);
        advance(wait);
        EXPECT_EQ(logIn(owner.name, testPassword).status, status) << wait;
    }
}

TEST_F(Accounts, ALoginTurnedAwayAsBusyIsNoGuess)
{
    const Player& ada = signUp("ada_lovelace");
    const Player& ben = signUp("ben_franklin");
    // Password changes need hashing too. They are sent from another address and with another
    // player's token, so the 256 of them fill the queue without counting against ada or peer.
    const HttpRequest change{"PUT", "/users/me/password", "Token " + ben.token,
                             encode(PasswordRequest{"changed"}), "192.0.2.9"};
    for (int waiting = 0; waiting < 256; ++waiting)
        start(change);
    for (int login = 0; login < 20; ++login) {
        const auto reply =
            start({"POST", "/sessions", "", encode(LoginRequest{ada.name, testPassword}), peer});
        ASSERT_EQ(reply->outcome(), "503 server_busy");
    }
    finishBackgroundWork();
    // If a 503 counted as a failed attempt, the twenty above would have locked this address out.
    EXPECT_EQ(logIn(ada.name, testPassword).status, 200);
}

TEST_F(Accounts, AReminderMailsAPasswordThatWorksOnceWithinAnHour)
{
    const Player& ada = signUp("ada_lovelace");
    const auto remind = [&](const std::string& email) {
        return request("POST", "/password/remind", "", encode(EmailRequest{email})).status;
    };
    const std::string address = "ada_lovelace@example.org";
    EXPECT_EQ(remind("nobody@example.org"), 404);

    ASSERT_EQ(remind(address), 204);
    EXPECT_EQ(mails.at(0).to, address);
    // Logging in with the usual password works while a reminder is open, and does not use up the
    // mailed one.
    EXPECT_EQ(logIn(ada.name, testPassword).status, 200);
    EXPECT_EQ(logIn(ada.name, passwordIn(mails[0])).status, 200);
    // The mailed password was used just now, so its second use fails.
    EXPECT_EQ(logIn(ada.name, passwordIn(mails[0])).status, 401);

    // With the first one these make three reminders for the address, and the next is refused. The
    // last of the three, at index 2, has not been used and so fails later because of its age
    // alone.
    remind(address);
    remind(address);
    EXPECT_EQ(remind(address), 429);
    advance(1h);
    EXPECT_EQ(logIn(ada.name, passwordIn(mails.at(2))).status, 401);
}

TEST_F(Accounts, AReminderHasOneRecipientAndDiesWithTheAddress)
{
    const Player& ada = signUp("ada_lovelace");
    // The text holds two addresses. The first one found is kept and mailed; passing the whole text
    // on would send the password to the second as well.
    const std::string loose = encode(EmailRequest{"Ada <ada_l@example.org>, eve@example.org"});
    request(ada, "PUT", "/users/me/credentials", loose);
    request("POST", "/password/remind", "", loose);
    EXPECT_EQ(mails.at(0).to, "ada_l@example.org");

    // The open reminder went to the old address, so changing the address has to end it.
    request(ada, "PUT", "/users/me/credentials", R"({"email":"new@example.org"})");
    EXPECT_EQ(logIn(ada.name, passwordIn(mails[0])).status, 401);
}

TEST_F(Accounts, AnAddressIsTakenWhateverTheCaseOfItsLetters)
{
    const std::string avatar = freeAvatar();
    const auto signUpWith = [&](const std::string& name, const std::string& email) {
        return request("POST", "/users", "", encode(SignUpRequest{email, name, testPassword, avatar, "FR"}));
    };
    ASSERT_EQ(signUpWith("elise_reclus", "\u00c9lise.\u00d8stergaard@example.org").status, 201);
    for (const std::string email :
         {"\u00e9lise.\u00f8stergaard@example.org", "\u00c9LISE.\u00d8STERGAARD@EXAMPLE.ORG"})
        EXPECT_EQ(signUpWith("ben_franklin", email).outcome(), "400 validation_failed email email_used")
            << email;

    const Player& ben = signUp("ben_franklin");
    EXPECT_EQ(request(ben, "PUT", "/users/me/credentials",
                      encode(EmailRequest{"\u00e9lise.\u00f8stergaard@example.org"}))
                  .outcome(),
              "400 validation_failed email email_used");
    EXPECT_EQ(request("POST", "/password/remind", "",
                      encode(EmailRequest{"\u00e9lise.\u00f8stergaard@Example.org"}))
                  .status,
              204);
    // The reminder was asked for in lower case, yet it finds the account stored with capitals.
    EXPECT_THAT(mails.at(0).body, HasSubstr("elise_reclus"));
}

TEST_F(Accounts, AddressesStoredApartByTheCaseOfOtherLettersStayApart)
{
    // Earlier servers told letters beyond ASCII apart by case, so a database may hold both forms. Their
    // sessions go on.
    const ScratchFolder folder;
    settings.databaseFile = folder.path() + "/db";
    const Player& first = signUp("elise_reclus");
    const Player& second = signUp("elise_second");
    crash();
    // Turns the file back into the older layout while no core has it open. Without email_key and
    // its index the two addresses can be stored side by side, and user_version = 1 makes the next
    // start bring the file up to date.
    Database(settings.databaseFile)
        .executeScript("DROP TABLE seen_questions;"
                       "DROP INDEX accounts_by_email_key; ALTER TABLE accounts DROP COLUMN email_key;"
                       "ALTER TABLE sessions DROP COLUMN used_at;"
                       "UPDATE accounts SET email = '\u00c9lise@example.org' WHERE username = 'elise_reclus';"
                       "UPDATE accounts SET email = '\u00e9lise@example.org' WHERE username = 'elise_second';"
                       "PRAGMA user_version = 1");

    // The tokens were made before the change of layout and must still work, although the used_at
    // of their sessions was dropped.
    for (const Player* player : {&first, &second})
        EXPECT_EQ(request(*player, "PUT", "/users/me", encode(ProfileUpdate{.city = "Paris"})).status, 200);
    // Both forms stay with their owners, but neither player can take over the other's, and no new
    // account can take a third spelling.
    EXPECT_EQ(request(second, "PUT", "/users/me/credentials", encode(EmailRequest{"\u00c9lise@example.org"}))
                  .outcome(),
              "400 validation_failed email email_used");
    EXPECT_EQ(request("POST", "/users", "", signUpBody("ben_franklin")).status, 201);
    EXPECT_EQ(
        request("POST", "/users", "",
                encode(SignUpRequest{"\u00c9LISE@example.org", "eve_eve", testPassword, freeAvatar(), "FR"}))
            .outcome(),
        "400 validation_failed email email_used");

    // With two accounts that differ just by case, the exact spelling has to win over the loose
    // comparison, or both mails would go to one player.
    for (const std::string email : {"\u00c9lise@example.org", "\u00e9lise@example.org"})
        request("POST", "/password/remind", "", encode(EmailRequest{email}));
    ASSERT_EQ(mails.size(), 2U);
    EXPECT_THAT(mails[0].body, HasSubstr("elise_reclus"));
    EXPECT_THAT(mails[1].body, HasSubstr("elise_second"));
}

TEST_F(Accounts, AnUpdateChangesWhatItNamesOrNothingAtAll)
{
    Player& ada = signUp("ada_lovelace");
    signUp("ben_franklin");
    // The encoded profile is compared as a whole at the end, so a refused update that still stored
    // its city or another valid field would show.
    const std::string before = encode(profileOf(ada));
    const std::vector<std::pair<ProfileUpdate, std::string>> cases{
        {{.username = "Ben_Franklin", .city = "Paris", .password = "changed"}, "username already_taken"},
        {{.city = "Paris", .email = "ben_franklin@example.org"}, "email email_used"},
        {{.city = "Paris", .password = "1234"}, "password invalid"},
        {{.city = std::string(101, 'x')}, "city invalid"},
        {{.city = std::string("Paris\0", 6)}, "city invalid"},
        {{.city = "Paris\r\nX-Admin: 1"}, "city invalid"},
        {{.city = "Paris\x7F"}, "city invalid"},
        {{.city = "Paris\u0085"}, "city invalid"},
        {{.city = "\u202Esirap"}, "city invalid"},
        {{.city = "Paris\u2066"}, "city invalid"},
        {{.email = "ada@example.org\u200F"}, "email invalid"},
        {{.gender = static_cast<Gender>(3)}, "gender invalid"},
        {{.birthDate = EpochMs{24h * 365 * 100}}, "birthDate invalid"},
        {{.avatarId = premiumAvatar()}, "avatarId premium_required"},
        {{.avatarId = "facebook"}, "avatarId not_linked"},
    };
    for (const auto& [update, fault] : cases)
        EXPECT_EQ(request(ada, "PUT", "/users/me", encode(update)).outcome(),
                  "400 validation_failed " + fault);
    EXPECT_EQ(encode(profileOf(ada)), before);

    edit(ada, [](UserProfile& profile) { profile.premium = true; });
    // The fields go by position; the empty sixth one is the email, which therefore stays as it
    // was. The day before 1970 has to pass as a birth date, and so has the player's own name in
    // another case.
    const ProfileUpdate update{"Ada_Lovelace", "London", Gender::female, EpochMs{-24h},
                               "gb",           {},       "changed",      premiumAvatar()};
    const auto profile = request(ada, "PUT", "/users/me", encode(update)).as<UserProfile>();
    EXPECT_EQ(std::tie(profile.username, profile.city, profile.gender, profile.birthDate, profile.avatar),
              std::tie(update.username, update.city, update.gender, update.birthDate, update.avatarId));
    EXPECT_EQ(profile.country, "GB");
    EXPECT_EQ(profile.email, "ada_lovelace@example.org");
    // An empty city, outer spaces and right-to-left letters are kept, in contrast to the invisible
    // marks refused above.
    for (const std::string city : {"", " São Paulo ", "القاهرة"}) // as typed
        EXPECT_EQ(
            request(ada, "PUT", "/users/me", encode(ProfileUpdate{.city = city})).as<UserProfile>().city,
            city);
    EXPECT_EQ(logIn(ada.name, testPassword).status, 401);
    EXPECT_EQ(logIn(ada.name, "changed").status, 200);
}

TEST_F(Accounts, AResetKeepsOnlyTheBestDivisionAndTheLastGameTime)
{
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    // A real duel fills the statistics and the list of games, so that the reset has something to
    // remove.
    startRandomDuel(ada, ben);
    play(ada, ben);
    leaveChannel(ada);
    edit(ada, [](UserProfile& profile) {
        profile.statistics.division = profile.statistics.bestDivision = 4;
        profile.nbHelpNeeded = 2;
        profile.unblockedIn = 10min;
    });
    // Read before the reset, since the expected statistics need the old value.
    const EpochMs lastGameAt = profileOf(ada).statistics.lastGameAt;

    EXPECT_EQ(request(ada, "DELETE", "/users/me/statistics").status, 204);
    const UserProfile profile = ada.presence->last(events::userInfo);
    // Comparing the encoded whole shows that every other encoded field is back at its default,
    // including a division that was 4.
    EXPECT_EQ(encode(profile.statistics),
              encode(UserStatistics{.lastGameAt = lastGameAt, .bestDivision = 4, .rank = 1}));
    EXPECT_TRUE(profile.games.empty());
    EXPECT_FALSE(profile.isDivisionLocked());
    edit(ada, [](UserProfile& profile) { profile.premium = true; });
    EXPECT_TRUE(request(ada, "GET", "/users/me/categories").as<CategoriesReply>().data.empty());
}

TEST_F(Accounts, TheWriteAheadLogDoesNotGrowWithEveryChange)
{
    const ScratchFolder folder;
    settings.databaseFile = folder.path() + "/db";
    const Player& ada = signUp("ada_lovelace");
    for (int change = 0; change < 2500; ++change)
        request(ada, "PUT", "/users/me", encode(ProfileUpdate{.city = std::to_string(change)}));
    // SQLite appends changed pages to the log until a checkpoint. With the usual pages of 4096
    // bytes, 2500 separate commits without one would need over 10 MB.
    EXPECT_LT(folder.allBytes().size(), 6'000'000U);
}

TEST_F(Accounts, WhatTheSettingsGiveIsNotStoredAndNeitherIsAnySecret)
{
    const ScratchFolder folder;
    settings.databaseFile = folder.path() + "/db";
    // Written in capitals to show that the setting matches names whatever their case.
    settings.premium.usernames = {"ADA_LOVELACE"};
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    EXPECT_FALSE(profileOf(ben).premium);
    EXPECT_EQ(profileOf(ada).nbLives, 5);
    const SocialId socialId = link(ada, "Ada");
    request(ada, "PUT", "/users/me", R"({"avatarId":"facebook"})");
    request("POST", "/password/remind", "", R"({"email":"ada_lovelace@example.org"})");
    // The duel puts a copy of ada among ben's games, which the last check of this test reads after
    // the restart.
    startRandomDuel(ben, ada);
    play(ben, ada);
    leaveChannel(ben);
    // Searches the raw bytes of the folder, so a secret would also be found in the log beside the
    // database. The premium player, the link and the reminder above are there to give each kind of
    // secret a chance to be written.
    for (const std::string& secret : {ada.token, testPassword, passwordIn(mails.at(0)), socialToken("Ada")})
        EXPECT_EQ(folder.allBytes().find(secret), std::string::npos) << secret;

    crash();
    // Changed after the crash, so the next request meets a core started with the new settings.
    // Premium and its five lives came from the old ones and must be gone.
    settings.premium = {};
    settings.publicUrl = "https://kelvaro.example";
    const auto profile = request(ada, "PUT", "/users/me", "{}").as<UserProfile>();
    EXPECT_FALSE(profile.premium);
    EXPECT_EQ(profile.nbLives, 3);
    // The address begins with the new publicUrl, so it is put together when the profile is read
    // and not stored whole. The same holds for the picture in ben's list of games.
    EXPECT_EQ(profile.avatar, "https://kelvaro.example/social/graph/" + socialId + "/picture");
    EXPECT_EQ(profileOf(ben).games.at(0).player2.avatar, profile.avatar);
}

} // namespace
} // namespace kelvaro::server
