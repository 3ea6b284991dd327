/*
 * Checks how codes of countries and cities become display names, how a downloaded list replaces
 * the one in use, and that computer opponents live in known cities. A code without an entry comes
 * back unchanged, which the last test uses to detect a missing city.
 */
#include "rules/text.h"
#include "services/bot_names.h"
#include "services/services_fixture.h"

namespace kelvaro {
namespace {

using Names = ServicesFixture;

TEST_F(Names, AreShownAsTheirListSpellsThem)
{
    EXPECT_EQ(services.places.GET_FULL_COUNTRY("us"), "United States");
    EXPECT_EQ(services.places.GET_FULL_CITY("FR-Paris"), "Paris");
    EXPECT_EQ(services.places.GET_FULL_COUNTRY("zz"), "zz");
    EXPECT_EQ(PlaceNames(fake.device, services.settings, "de").GET_FULL_COUNTRY("AT"), "Österreich");
    // There is no list for this language, so the English one is used.
    EXPECT_EQ(PlaceNames(fake.device, services.settings, "ja").GET_FULL_COUNTRY("AT"), "Austria");
}

TEST_F(Names, OnlyAWholeNewerListReplacesTheOneInUse)
{
    const std::string list = R"({"version": 7, "content": {"FR": "île de France"}})";
    const auto franceAfter = [this](const HttpReply& reply) {
        fake.network.script("GET", "/kelvaro/countries/en.json", reply);
        // The list in use is older than version 8 each time, so the download is always attempted
        // and the reply alone decides the outcome.
        services.places.downloadIfOlderThan(8);
        settle();
        return services.places.GET_FULL_COUNTRY("FR");
    };
    // The body is complete, but the failed status rules it out.
    EXPECT_EQ(franceAfter({HttpReply::timedOut, list}), "France");
    // The list spells the name with a small letter; the first letter is raised for display, even
    // an accented one.
    EXPECT_EQ(franceAfter({200, list}), "Île de France");
    EXPECT_EQ(franceAfter({200, list.substr(0, 30)}), "Île de France");
    EXPECT_EQ(franceAfter({200, "{}"}), "Île de France");

    fake.network.requests.clear();
    // The saved list is version 7, which is not older than 7, so no request is made.
    services.places.downloadIfOlderThan(7);
    EXPECT_THAT(fake.network.requests, IsEmpty());

    // An unreadable saved list falls back to the shipped one.
    writeDocument("countries.json", "damaged");
    EXPECT_EQ(services.places.GET_FULL_COUNTRY("FR"), "France");
}

TEST_F(Names, ComputerOpponentsComeFromTheShippedFiles)
{
    for (int draw = 0; draw < 24; ++draw) {
        const BotIdentity bot = GET_RANDOM_BOT(fake.files, services.random);
        EXPECT_NE(services.places.GET_FULL_CITY(bot.city), bot.city) << bot.country << " " << bot.username;
    }
}

} // namespace
} // namespace kelvaro
