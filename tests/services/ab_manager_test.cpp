/*
 * Follows experiments from sign-in to the events they cause. Signing in fetches a token and the
 * experiments, reading attributes activates the experiment that supplies them, and from then on
 * its goals are posted. The fixture signs in device 7 before each test, so the first request has
 * already been made.
 */
#include "services/services_fixture.h"

namespace kelvaro {
namespace {

struct ABTesting : ServicesFixture {
    ABTesting()
    {
        // The slash in the experiment name and the ampersand in the token would break an address
        // unless escaped; the first test expects %2F and %26.
        fake.network.script("POST", "/api/token/", {200, R"({"user": {"apiToken": "a&b"}, "experiments": [
            {"name": "ads/1", "goals": ["played"], "attributes": [
                {"name": "premiumEnd_screen_percentage", "value": 0.25},
                {"name": "home_screen_colour", "value": "red"},
                {"name": "premiumEnd_screen_position", "value": "unreached"}]}]})"});
        ab.signIn(7);
        settle();
    }

    ABManager& ab = services.AB_module;
};

TEST_F(ABTesting, ExperimentsComeBeforeDefaultsAndAreActivatedByUse)
{
    // The experiment has not been used yet, so the goal is not posted and the sign-in stays the
    // last request.
    ab.achieveGoal("played");
    EXPECT_EQ(lastRequest().body, R"({"country":"en","device_id":7})");

    // The key premiumEnd_screen_percentage is made of the second argument, the first and the
    // attribute. The position follows an attribute of another screen in the list and keeps its
    // default, "after".
    ABAttributes attributes = ab.getAttributes("screen", "premiumEnd");
    EXPECT_EQ(attributes["percentage"].number(), 0.25);
    EXPECT_EQ(attributes["position"].text(), "after");
    EXPECT_EQ(lastRequest().url, "http://host/abtesting/www/web/api/experiments/ads%2F1?api_token=a%26b");

    ab.achieveGoal("played");
    EXPECT_THAT(lastRequest().body, HasSubstr(R"("name":"played")"));
}

TEST_F(ABTesting, TheNextRunUsesTheTokenAndABadReplyChangesNothing)
{
    // Shares the device and settings with the first manager, so it finds the saved token and
    // fetches with GET instead of asking for a new one. The malformed list leaves the saved 0.25
    // in force.
    ABManager nextRun(fake.device, services.settings);
    fake.network.script("GET", "/api/experiments/?api_token=a%26b", {200, R"({"experiments": "none"})"});
    nextRun.signIn(7);
    settle();
    EXPECT_EQ(lastRequest().method, "GET");
    EXPECT_EQ(nextRun.getAttributes("screen", "premiumEnd")["percentage"].number(), 0.25);
}

TEST_F(ABTesting, PostsTheSessionInLocalTimeUnlessSignedOutOrInAnUnknownZone)
{
    // After 65 seconds it is 12:01:05 in UTC, hence 04:01:05 eight hours behind. The sign before
    // 08 is a true minus character, not a hyphen.
    fake.clock.zone = -8h;
    fake.device.info.timeZone = "PST";
    timeline.run(65s);
    ab.endSession();
    EXPECT_EQ(lastRequest().body,
              R"({"events":[{"name":"session-length","timestamp":"2026-06-01T04:01:05−08","value":65}]})");

    // Neither the unknown zone nor the signed-out user adds an event, so the count stays at one.
    fake.device.info.timeZone = "XYZ";
    ab.endSession();
    fake.device.info.timeZone = "UTC";
    ab.changeUser(std::nullopt);
    EXPECT_EQ(lastRequest().body, R"({"country":"en"})");
    EXPECT_EQ(fake.network.count("POST", "/api/events/"), 1U);
}

} // namespace
} // namespace kelvaro
