/*
 * Sends requests straight to the core and compares status, error code and body with what the API
 * promises. The cases are mostly tables of method, path, body and outcome. They cover missing
 * tokens, bodies that cannot be read, odd paths and values, public files and pages, and the
 * experiments. Requests made with a player carry that player's token, and the others pass the
 * token themselves, empty for none.
 */
#include "rules/experiments.h"
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

using Requests = CoreTest;

// Operations that need a token and also read a body. Two tests start from this list and add their
// own, so an entry here is checked both for its refusal without a token and for its refusal of a
// malformed body.
const std::vector<std::pair<std::string, std::string>> signedInWithBody{{"PUT", "/users/me"},
                                                                        {"PUT", "/users/me/password"},
                                                                        {"PUT", "/users/me/credentials"},
                                                                        {"PUT", "/users/me/facebook"},
                                                                        {"PUT", "/users/me/state"},
                                                                        {"PUT", "/users/me/last-game"},
                                                                        {"POST", "/users/me/notifications/"},
                                                                        {"POST", "/friends"},
                                                                        {"PUT", "/friends"},
                                                                        {"POST", "/devices"},
                                                                        {"POST", "/matchmaking"},
                                                                        {"POST", "/games/data/report"}};

TEST_F(Requests, EveryOperationOnAnAccountNeedsALiveToken)
{
    signUp("ada_lovelace");
    auto operations = signedInWithBody;
    // These need a token but no body. Their ids, such as notification 1, need not exist, since the
    // token is refused before the path's target matters.
    operations.insert(operations.end(), {{"DELETE", "/users/me/statistics"},
                                         {"GET", "/users/me/notifications/"},
                                         {"GET", "/users/me/categories"},
                                         {"DELETE", "/users/me/notifications/"},
                                         {"DELETE", "/users/me/notifications/1"},
                                         {"PUT", "/friends/help/1"},
                                         {"GET", "/friends/statistics/"},
                                         {"GET", "/ladder"},
                                         {"GET", "/divisions"},
                                         {"DELETE", "/devices/d"},
                                         {"DELETE", "/matchmaking"},
                                         {"PUT", "/games/1"},
                                         {"POST", "/matchmaking/users/1"},
                                         {"DELETE", "/matchmaking/requests/1"},
                                         {"GET", "/games/data/flags?count=1&min=0&max=9"}});
    for (const auto& [method, path] : operations) {
        // An empty token and a made-up one must get the same answer, although an account does
        // exist.
        EXPECT_EQ(request(method, path, "").outcome(), "401 invalid_token") << path;
        EXPECT_EQ(request(method, path, "guess").outcome(), "401 invalid_token") << path;
    }
}

TEST_F(Requests, MalformedBodiesAreRefusedAndChangeNothing)
{
    const Player& ada = online("ada_lovelace");
    // The encoded profile is a snapshot: comparing the two texts at the end covers every field
    // that the profile carries.
    const std::string before = encode(profileOf(ada));
    auto operations = signedInWithBody;
    // These four work without signing in, but their bodies must be read just as strictly.
    operations.insert(
        operations.end(),
        {{"POST", "/users"}, {"POST", "/sessions"}, {"POST", "/password/remind"}, {"POST", "/social/login"}});
    // Valid JSON in which the fields have a wrong type or an unknown value. One body serves the
    // whole list, because each operation finds at least one of its own fields spoiled.
    const std::string mistyped =
        R"({"city":"Paris","username":[],"password":{},"email":[],"facebookToken":[],"state":"asleep",
        "continue":"no","targetIds":[[]],"source":"other","id":{},"network":"none"})";
    for (const auto& [method, path] : operations) {
        // In turn: JSON cut short, JSON that is not an object, a byte that cannot occur in UTF-8,
        // and arrays nested 60,000 deep, which would exhaust the stack of a parser that recurses
        // without a limit.
        for (const std::string& body :
             {std::string("{"), std::string("[]"), std::string("\xFF"), std::string(60000, '['), mistyped})
            EXPECT_EQ(request(ada, method, path, body).outcome(), "400 malformed_request")
                << path << body.substr(0, 9);
    }
    // Anything that a refused request had put off would run within this minute and show in the
    // profile or on the socket.
    advance(1min);
    EXPECT_EQ(encode(profileOf(ada)), before);
    EXPECT_THAT(ada.presence->take(), IsEmpty());
}

TEST_F(Requests, OddAddressesAndValuesGetTheirOwnRefusal)
{
    settings.premium.everyone = true; // for training
    const Player& ada = online("ada_lovelace");
    // The id of twenty nines does not fit into 64 bits and counts as not found, like one that is
    // not a number. The state "offline" is a known word that a player may not set, so it fails
    // validation, whereas an unknown word is malformed. The photo paths try to climb out of their
    // folder, once with the slash written as %2F.
    const std::vector<std::array<std::string, 4>> cases{
        {"GET", "/users/1", "", "404 not_found"},
        {"PATCH", "/ladder", "", "405 method_not_allowed"},
        {"PUT", "/friends/help/99999999999999999999", "", "404 not_found"},
        {"POST", "/matchmaking/users/x", "", "404 not_found"},
        {"DELETE", "/matchmaking/requests/x", "", "404 not_found"},
        {"GET", "/games/data/unknown?count=1&min=0&max=9", "", "404 not_found"},
        {"GET", "/games/data/flags?count=1000&min=0&max=9", "", "400 validation_failed count invalid"},
        {"GET", "/games/data/flags?count=1&min=9&max=0", "", "400 validation_failed max invalid"},
        {"POST", "/games/data/report", R"({"id":-1})", "404 not_found"},
        {"PUT", "/users/me/state", R"({"state":"offline"})", "400 validation_failed state invalid"},
        {"POST", "/users/me/notifications/", R"({"type":"SEND_GOLD"})", "400 validation_failed type invalid"},
        {"POST", "/friends", encode(AddFriendRequest{.friends = std::vector<std::string>(1001, "x")}),
         "400 validation_failed friends too_long"},
        {"GET", "/kelvaro/photos/../questions.json", "", "404 not_found"},
        {"GET", "/kelvaro/photos/..%2Fquestions.json", "", "404 not_found"},
        {"GET", "/kelvaro/photos/..", "", "404 not_found"},
    };
    for (const auto& [method, target, body, outcome] : cases)
        EXPECT_EQ(request(ada, method, target, body).outcome(), outcome) << target;
}

TEST_F(Requests, FilesAndPagesNeedNoToken)
{
    settings.premium.everyone = true; // for training
    const Player& ada = signUp("ada_lovelace");
    const QuestionRecord photo =
        request(ada, "GET", "/games/data/photos?count=1&min=0&max=100").as<QuestionsReply>().data.at(0);
    // The question of a photo is a full URL. Taking the public prefix off leaves the path that the
    // core serves, and FF D8 are the bytes with which a JPEG begins.
    ASSERT_TRUE(photo.question.starts_with(settings.publicUrl));
    EXPECT_TRUE(
        request("GET", photo.question.substr(settings.publicUrl.size()), "").body.starts_with("\xFF\xD8"));
    EXPECT_EQ(request(ada, "POST", "/games/data/report", encode(QuestionRef{photo.id})).status, 204);

    EXPECT_THAT(request("GET", "/kelvaro/countries/fr.json", "").body, HasSubstr("Allemagne"));
    EXPECT_THAT(request("GET", "/kelvaro/cities/en.json", "").body, HasSubstr("London"));
    // The name promises 500 KB, and the body is exactly 512,000 bytes.
    EXPECT_EQ(request("GET", "/kelvaro/speed-tests/500ko.jpg", "").body.size(), 500U * 1024);
    EXPECT_EQ(request("GET", "/probe", "").status, 204);
    for (const char* page :
         {"/help", "/about", "/about/useterms", "/about/confidentiality", "/about/credits"})
        EXPECT_THAT(request("GET", page, "").body, HasSubstr("<h1>")) << page;
}

TEST_F(Requests, ExperimentsComeFromTheSettings)
{
    const std::string base = "/abtesting/www/web/api";
    EXPECT_EQ(request("GET", base + "/experiments/?api_token=t", "").body, R"({"experiments":[]})");

    // The settings are read when a core starts, so the running one has to go before the change can
    // be seen.
    crash();
    settings.experiments =
        R"([{"name":"adverts","attributes":[{"name":"premiumEnd_screen_percentage","value":1}]}])";
    // The reply to the token request carries both a token for the user and the experiments from
    // the settings.
    const auto reply =
        request("POST", base + "/token/", "", R"({"device_id":4,"country":"FR"})").as<ABExperimentsReply>();
    EXPECT_NE(reply.user.value().apiToken, "");
    EXPECT_EQ(reply.experiments.value().at(0).attributes.at(0).number(), 1);
    EXPECT_EQ(request("POST", base + "/experiments/adverts?api_token=t", "").status, 204);
    EXPECT_EQ(request("POST", base + "/events/?api_token=t", "", R"({"events":[{"name":"goal"}]})").status,
              204);

    crash();
    settings.experiments = "[{";
    // Settings that are not valid JSON stop the core from starting, so the mistake shows at once
    // and not at the first request for experiments.
    EXPECT_THROW(core(), std::runtime_error);
}

} // namespace
} // namespace kelvaro::server
