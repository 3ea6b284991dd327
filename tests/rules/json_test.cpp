#include "rules/events.h"
#include "rules/json.h"
#include "rules/name_list.h"
#include "rules/replies.h"
#include "rules/requests.h"
#include "rules/stored.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view duelText = R"({"id": 7, "secret": "s", "category": "inversed_flags",
    "assetsVersion": "3", "player1": {"id": "12"}, "player2": {"id": 13, "bot": true, "division": 4},
    "data": [{"id": "q1", "type": "photos", "question": "FR", "answers": {"1": "FR", "2": "DE", "3": "IT", "4": "ES"}}]})";

TEST(Json, RefusesWhatIsNotTheRecordsKind)
{
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string_view text :
         std::initializer_list<std::string_view>{"", "null", "[]", "3", R"("{}")", R"({"id": 1)",
                                                 R"({"id": 1e999})", "{\"city\": \"\xFF\"}", deep})
        EXPECT_FALSE(decode<UserProfile>(text)) << text.substr(0, 20);
    EXPECT_TRUE(decode<UserProfile>(R"({"city": "\")" + std::string(200, '[') + "\"}"));
}

TEST(Json, MistypedMembersKeepTheirDefaultsUnlessDecodingIsStrict)
{
    const std::string_view text =
        R"({"id": "12", "username": [], "premium": "yes", "email": null, "state": "asleep",
        "statistics": 4, "friends": [7, {"id": 3, "facebookId": 10203040506070809}], "games": {}})";
    const UserProfile profile = decode<UserProfile>(text).value();
    EXPECT_EQ(profile.id, 12);
    EXPECT_EQ(profile.username, "");
    EXPECT_FALSE(profile.premium || profile.email || profile.carriesGames);
    EXPECT_EQ(profile.state, PresenceState::available);
    ASSERT_EQ(profile.friends.size(), 1U);
    EXPECT_EQ(profile.friends[0].facebookId, "10203040506070809");

    EXPECT_FALSE(decode<UserProfile>(text, Decoding::strict));
    EXPECT_FALSE(decode<ProfileUpdate>(R"({"birthDate": 1e18})", Decoding::strict));
    EXPECT_TRUE(decode<ProfileUpdate>(R"({"city": null, "other": 1})", Decoding::strict));
}

TEST(Json, ClampsNumbersSoThatArithmeticCannotOverflow)
{
    const UserProfile profile = decode<UserProfile>(R"({"nbLives": -7, "nextLifeIn": 1e300, "gender": 9,
        "statistics": {"division": 99, "nbWins": 18446744073709551615, "playTime": -1e30}})")
                                    .value();
    EXPECT_EQ(profile.nbLives, unlimitedLives);
    EXPECT_EQ(profile.gender, Gender::female);
    EXPECT_EQ(profile.statistics.division, bottomDivision);
    EXPECT_GT(profile.statistics.nbWins * 10, 0);
    EXPECT_GT(std::chrono::nanoseconds(profile.nextLifeIn - profile.statistics.playTime), 0ns);
}

TEST(Json, AProfileKeepsUnknownMembersButNeverAPassword)
{
    const std::string text = encode(
        decode<UserProfile>(R"({"password": "hunter2", "badge": {"a": [1]}, "statistics": {"elo": 5}})")
            .value());
    EXPECT_THAT(text, HasSubstr(R"("badge":{"a":[1]})"));
    EXPECT_THAT(text, HasSubstr(R"("elo":5)"));
    EXPECT_THAT(text, HasSubstr(R"("password":true)"));
    EXPECT_EQ(encode(decode<UserProfile>(text).value()), text);
    EXPECT_THAT(encode(UserProfile{}), Not(HasSubstr("password")));
}

TEST(Json, WritesTheFormsThatPeersAndStoredFilesExpect)
{
    EXPECT_EQ(encode(ProfileUpdate{.city = "", .gender = Gender::notGiven}), R"({"city":"","gender":0})");
    EXPECT_EQ(encode(SendNotificationRequest{.type = "T"}),
              R"({"targetFbIds":[],"targetIds":[],"type":"T"})");
    EXPECT_EQ(encode(UpdateFriendsRequest{.remove = {"4"}}), R"({"add":[],"remove":[4],"source":"regular"})");
    EXPECT_EQ(encode(questionRefs({{.id = QuestionId(5)}, {.id = QuestionId("05")}})),
              R"([{"id":5},{"id":"05"}])");
    EXPECT_EQ(encode(InviteHistory{{"9", {{RequestKind::sendLife, EpochSeconds(60s)}}}}),
              R"({"9":{"SEND_LIFE":60}})");
    EXPECT_EQ(encode(NamedPlayer{"a\xFF"}), "{\"username\":\"a\uFFFD\"}");

    const std::string shares = R"({"categories":{"flags":1},"date":2,"photos":2})";
    EXPECT_EQ(encode(decode<ShareHistory>(shares).value()), shares);
}

/// Names a member twice, as `object[name]` would be set twice: in the order of names, or out of it.
struct NamedTwice {
    bool inOrder = true;
    int first = 1;
    int second = 2;

    void members(JsonValue& json)
    {
        json(inOrder ? "a" : "b", first);
        json(inOrder ? "a" : "b", second);
        json(inOrder ? "b" : "a", first);
    }
};

// Records are written without a document, yet each text must be the very one that the library prints: members
// in the order of their names, numbers and escapes in its forms.
TEST(Json, WritesEveryRecordAsTheLibraryPrintsIt)
{
    const UserProfile full = decode<UserProfile>(R"({"id": 4, "username": "z\"\u00e9\u0001", "password": 1,
        "email": "a@b", "zeta": [3, {"b": 1, "a": null, "B": [[]]}], "Alpha": 1.5, "nbHelpNeeded": 2,
        "promotion": {"message": "m", "code": "c"}, "unblockedIn": 60000, "birthDate": -5,
        "friends": [{"id": 9, "facebookId": "77", "state": "busy", "statistics": {"division": 3, "x": "y"},
                     "extra": {}}, {"id": "x1"}],
        "games": [{"id": "d1", "player1": {"score": 5}, "player2": {"id": 2, "username": "b", "score": -1}}],
        "statistics": {"nbWins": 3, "lastGameAt": 5, "playTime": 9007199254740992}})")
                                 .value();
    const NameList names{.version = 3,
                         .content = {{"b", "x"},
                                     {"B", "y"},
                                     {"\xC3\xA9", "z"},
                                     {"a\"", "w"},
                                     {"", "\xFF"},
                                     {"nbGamesForSeason", "1"},
                                     {"nbGamesFor", "2"},
                                     {"nbGames", "3"},
                                     {"nbGamesA", "4"},
                                     {std::string("nbGames\0", 8), "5"},
                                     {"nbGamesF\n", "6"},
                                     {"nbGamesForSeasonTota\"l", "7"}}};
    // Each also as the one JSON string that holds it, as frames carry it.
    std::vector<std::string> texts;
    const auto both = [&texts](const auto& value) {
        texts.push_back(encode(value));
        std::string quoted;
        appendQuoted(quoted, texts.back());
        EXPECT_EQ(encodeQuoted(value), quoted);
    };
    both(full);
    both(UserProfile{});
    both(names);
    both(NameList{.version = 2.25});
    both(InviteHistory{{"10", {{RequestKind::sendLife, EpochSeconds(60s)}}}, {"9", {}}});
    both(std::vector<std::optional<int>>{1, std::nullopt, -2});
    both(std::vector<std::vector<FriendRecord>>{{}, {FriendRecord{}}});
    both(std::string("say \"\\\n\x01\xFF\xC3\xA9"));
    both(UserStatistics{.unknown = {R"({"q": "a\"b", "r": [1.5, "\\"]})"}});
    EXPECT_EQ(encode(NamedTwice{}), R"({"a":2,"b":1})");
    EXPECT_EQ(encode(NamedTwice{.inOrder = false}), R"({"a":1,"b":2})");
    const auto printed = [](const nlohmann::json& document) {
        return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    for (const std::string& text : texts)
        EXPECT_EQ(text, printed(nlohmann::json::parse(text)));

    // Texts are scanned by the word: each byte that needs care, at each place in one.
    for (const std::string special : {"\"", "\\", "\x1F", "\x7F", "\xC3\xA9", "\xFF", "\xE2\x82"}) {
        for (std::size_t at = 0; at <= 17; ++at) {
            const std::string text = std::string(at, 'a') + special + std::string(17 - at, 'b');
            EXPECT_EQ(encode(text), printed(text)) << at;
        }
    }

    // Kept members give way to the record's own.
    const std::string kept =
        encode(UserStatistics{.nbWins = 2, .unknown = {R"({"nbWins": 7, "a": {"z": 1, "y": 2}})"}});
    EXPECT_THAT(kept, HasSubstr(R"("nbWins":2,)"));
    EXPECT_THAT(kept, HasSubstr(R"({"a":{"y":2,"z":1},"bestDivision")"));
}

// Texts are read without the library, yet it must be the one that decides what is JSON and what a value is.
TEST(Json, ReadsWhatTheLibraryReadsAndRefusesWhatItRefuses)
{
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    const std::initializer_list<std::string_view> texts = {
        R"( {"a" : [1, -2, 3.5e2, -0, -0.0, 0.1, 1E-2, 2e+3, 18446744073709551615, 18446744073709551616,
             -9223372036854775808, -9223372036854775809, 1e-400, -1e-400, 4.9e-324, 1.7976931348623157e308]} )",
        R"("\u00e9\ud834\udd1e\/\b\f\n\r\t\"\\ \u0000\u001F\uFFFF")",
        "\"\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\x7F\"", R"({"a":1,"a":[2],"b":{"c":{}}})", "\xEF\xBB\xBF[1]",
        "true", "false", "null", " 7 ", "\"\"", "[[],[{}]]", deepest, std::string_view("[1] \0x", 6),
        // Refused
        "", " ", "[1,]", R"({"a":1,})", R"({"a" 1})", "{a:1}", "{1:1}", "01", "1.", ".5", "+1", "-", "1e",
        "1e+", "[1 2]", "\"\x01\"", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")", R"("\ud800x")",
        R"("\x")", R"("\u12G4")", R"("\u12")", "\"abc", "\"\xFF\"", "\"\xC0\x80\"", "\"\xED\xA0\x80\"",
        "\"\xE2\x82\"", "tru", "nul", "truex", "[1]]", "1e999", "-1e999", "\xEF\xBB", "\xEF\xBB\xBF",
        R"({"a":1}x)", "NaN", "Infinity", "'a'", "[-01]", "/**/1", "[", "{", R"({"a")", R"({"a":)", "\"\\",
        "[1,,2]", std::string_view("\0", 1), std::string_view("[1,\0]", 5)};
    for (const std::string_view text : texts) {
        const nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
        const std::optional<RawJson> read = decode<RawJson>(text);
        if (expected.is_discarded())
            EXPECT_FALSE(read) << text;
        else
            EXPECT_EQ(read.value_or(RawJson{"refused"}).text, expected.dump()) << text;
    }
    EXPECT_FALSE(decode<RawJson>("[" + deepest + "]"));
}

// Records are read from the text as they were from the library's document: a name given twice counts as its
// last, escaped names are names, and what the record does not take is kept once, in order.
TEST(Json, ReadsRecordsAsFromTheLibrarysDocument)
{
    const UserProfile profile = decode<UserProfile>(R"({"id": 1, "x": [1], "id": 2, "\u0063ity": "c\u00e9",
        "username": -0, "email": 7, "password": 0, "x": {"b": 2, "a": 1}, "w": "\u00e9", "statistics":
        {"nbWins": 1e2, "nbGames": "3", "rank": 1.5, "z": null}, "friends": [{"id": 4, "isBlocked": true,
        "isBlocked": false}], "games": 3})")
                                    .value();
    EXPECT_EQ(profile.id, 2);
    EXPECT_EQ(profile.city, "c\u00e9");
    EXPECT_EQ(profile.username, "0");
    EXPECT_EQ(profile.email, "7");
    EXPECT_TRUE(profile.hasPassword);
    EXPECT_EQ(profile.unknown.text, R"({"w":"é","x":{"a":1,"b":2}})");
    EXPECT_EQ(profile.statistics.nbWins, 100);
    EXPECT_EQ(profile.statistics.nbGames, 3);
    EXPECT_EQ(profile.statistics.rank, 1);
    EXPECT_EQ(profile.statistics.unknown.text, R"({"z":null})");
    ASSERT_EQ(profile.friends.size(), 1U);
    EXPECT_FALSE(profile.friends[0].isBlocked);
    EXPECT_FALSE(profile.carriesGames);
    EXPECT_FALSE(decode<UserProfile>(R"({"password": false})").value().hasPassword);
    EXPECT_FALSE(decode<FriendStateChange>(R"({"id": 1, "state": 1.5})", Decoding::strict));

    // Names that come in order are each looked for from the last one found, whatever order a record asks in.
    const auto request = decode<SubscribeRequest>(R"({"auth": "k:s", "channel": "c", "channel_data": "d"})");
    EXPECT_EQ(request.value().auth, "k:s");
    EXPECT_EQ(request.value().channel, "c");
    EXPECT_EQ(request.value().channel_data, "d");
    const auto statistics = decode<UserStatistics>(
        R"({"nbGames": 1, "nbGamesFor": 7, "nbGamesForSeason": 2, "nbWins": 3, "rank": 4, "zz": 5})");
    EXPECT_EQ(statistics.value().nbGames, 1);
    EXPECT_EQ(statistics.value().nbGamesForSeason, 2);
    EXPECT_EQ(statistics.value().nbWins, 3);
    EXPECT_EQ(statistics.value().rank, 4);
    EXPECT_EQ(statistics.value().unknown.text, R"({"nbGamesFor":7,"zz":5})");

    const auto history = decode<InviteHistory>(R"({"9": {"SEND_LIFE": 1}, "\u0039": {"SEND_LIFE": 2},
        "10": {"ASK_FOR_LIVES": 3, "NOPE": 4}})")
                             .value();
    EXPECT_EQ(encode(history), R"({"10":{"ASK_FOR_LIVES":3},"9":{"SEND_LIFE":2}})");
    // Two names of one key: the later in the order of names counts.
    const FriendStatsMap stats =
        decode<FriendStatsMap>(R"({"1": {"w": 1}, "01": {"w": 2}, "2": null})").value();
    ASSERT_EQ(stats.size(), 1U);
    EXPECT_EQ(stats.at(1).w, 1);
}

TEST(Duel, IsPlayableOnlyWithQuestionsThatHaveFourAnswers)
{
    GameCreated duel = decode<GameCreated>(duelText).value();
    EXPECT_EQ(duel.id, DuelId(7));
    EXPECT_EQ(duel.category, Category::inversedFlags);
    EXPECT_EQ(duel.assetsVersion, 3);
    EXPECT_EQ(duel.data.at(0).answers.at(4), "ES");
    EXPECT_TRUE(duel.isPlayable());

    duel.data[0].answers.values[2].clear();
    EXPECT_FALSE(duel.isPlayable());
    duel.data.clear();
    EXPECT_FALSE(duel.isPlayable());
}

TEST(Duel, AnAnswerIsHeldToItsRound)
{
    const GameAnswer answer =
        decode<GameAnswer>(
            R"({"answer": "1", "time": -5, "index": 2, "opponentAnswer": {"answer": 5, "time": 99999}})")
            .value();
    EXPECT_EQ(answer.answer, rightAnswer);
    EXPECT_EQ(answer.time, 0ms);
    EXPECT_EQ(answer.opponentAnswer.value().answer, noAnswer);
    EXPECT_EQ(answer.opponentAnswer.value().time, TIME_ROUND);
}

TEST(Channel, DataArrivesAsTextOrAsAnObject)
{
    for (const DataForm form : {DataForm::text, DataForm::object})
        EXPECT_EQ(decodeFrame(encodeFrame({"e", "c", R"({"a":1})"}, form)).value().data, R"({"a":1})");
    EXPECT_EQ(encodeFrame({.event = "pusher:ping"}, DataForm::text), R"({"data":"","event":"pusher:ping"})");
    EXPECT_EQ(decodeFrame(R"({"event": "e", "data": [1]})").value().data, "");
    EXPECT_FALSE(decodeFrame(R"({"data": "{}"})"));
}

/// A frame as the library reads it, which the frame reader must agree with.
struct LibraryFrame {
    std::string event;
    std::optional<std::string> channel;
    RawJson data;

    void members(JsonValue& json)
    {
        json("event", event);
        json("channel", channel);
        json("data", data);
    }

    /// An object keeps its text, any other value gives what `decode<std::string>` gives. What is JSON at all
    /// the library decides, since `decode` shares the frame reader's rules for strings and numbers.
    static std::optional<ChannelFrame> read(std::string_view text)
    {
        if (nlohmann::json::parse(text, nullptr, false).is_discarded())
            return std::nullopt;
        std::optional<LibraryFrame> frame = decode<LibraryFrame>(text);
        if (!frame || frame->event.empty())
            return std::nullopt;
        const std::string& data = frame->data.text;
        return ChannelFrame{frame->event, frame->channel,
                            data.starts_with('{') ? data : decode<std::string>(data).value_or("")};
    }
};

// Frames are read without a document, as the library would read them; the data of an object may keep its
// spacing and order, which no reader of it can tell apart.
TEST(Channel, FramesAreReadAsTheLibraryReadsThem)
{
    const std::string deep = std::string(63, '[') + std::string(63, ']');
    const std::string deeper = std::string(64, '[') + std::string(64, ']');
    std::vector<std::string> texts = {
        // Well formed.
        R"({"event":"e"})",
        R"( {"event" : "e" , "data" : "x"} )",
        "\t{\"event\":\"e\"}\r\n",
        R"({"event":"e","channel":"c","data":{"b": [1, 2.5, -0, 1e3, true, false, null], "a": {"c": "d"}}})",
        R"({"data":"{\"a\":1}","event":"pusher:ping"})",
        R"({"event":"e","data":"\"\\\/\b\f\n\r\t"})",
        R"({"event":"\u00e9\u20AC\ud834\udd1e\u0000","channel":"\u0041"})",
        "{\"event\":\"\xC3\xA9t\xE2\x82\xAC\"}",
        "{\"event\":\"\xF0\x9D\x84\x9E \xEF\xBF\xBF \xED\x9F\xBF \xF4\x8F\xBF\xBF\"}",
        // Members named twice, unknown, null or of another kind.
        R"({"event":"a","event":"b","channel":"c","channel":null})",
        R"({"event":"e","other":{"x":[{}]}})",
        R"({"event":5,"channel":-7,"data":12})",
        R"({"event":"e","channel":1.5,"data":1e2})",
        R"({"event":"e","channel":[],"data":[1]})",
        R"({"event":"e","data":true})",
        R"({"event":"e","data":null})",
        R"({"event":{},"data":{}})",
        R"({"event":null})",
        R"({"event":""})",
        R"({"event":"e","channel":""})",
        R"({"event":99999999999999999999,"data":-9223372036854775808})",
        R"({"event":"e","data":18446744073709551615})",
        "{\"event\":\"e\",\"x\":" + deep + "}",
        "{\"event\":\"e\",\"x\":" + deeper + "}",
        "\xEF\xBB\xBF{\"event\":\"e\"}",
        R"({"event":"e","x":1e308,"y":1e-400,"z":-0.0e+0})",
        R"({"event":"e","x":1e309})",
        "{\"event\":\"e\",\"x\":1" + std::string(400, '0') + "}",
        // Not JSON, or not an object.
        "",
        " ",
        "null",
        "[]",
        R"("{}")",
        "{",
        "}",
        R"({"event":"e")",
        R"({"event":"e"}})",
        R"({"event":"e"} x)",
        R"({"event":"e",})",
        R"({,"event":"e"})",
        R"({"event" "e"})",
        R"({event:"e"})",
        R"({'event':'e'})",
        R"({"event":"e","x":01})",
        R"({"event":"e","x":1.})",
        R"({"event":"e","x":.5})",
        R"({"event":"e","x":+1})",
        R"({"event":"e","x":1e})",
        R"({"event":"e","x":-})",
        R"({"event":"e","x":tru})",
        R"({"event":"e","x":nul})",
        R"({"event":"e","x":[1,]})",
        R"({"event":"e","x":{"a"}})",
        R"({"event":"e","x":NaN})",
        R"({"event":"\x"})",
        R"({"event":"\u12"})",
        R"({"event":"\u12G4"})",
        R"({"event":"\ud834"})",
        R"({"event":"\ud834\u0041"})",
        R"({"event":"\udd1e"})",
        R"({"event":"e\)",
        "{\"event\":\"a\tb\"}",
        "{\"event\":\"a\x01\"}",
        "{\"event\":\"\xFF\"}",
        "{\"event\":\"\xC3\"}",
        "{\"event\":\"\xC0\x80\"}",
        "{\"event\":\"\xE0\x80\x80\"}",
        "{\"event\":\"\xED\xA0\x80\"}",
        "{\"event\":\"\xF4\x90\x80\x80\"}",
        "{\"event\":\"e\"}\xC3\xA9",
        std::string("{\"event\":\"e\"}\0", 14),
        "\xEF\xBB{\"event\":\"e\"}",
    };
    // Strings are scanned eight bytes at a time: each kind of byte that ends a plain run, at every place in
    // the runs before and after it.
    for (const std::string_view special : {"\\n", "\\u00e9", "\xC3\xA9", "\x01", "\xFF", "\xC3"}) {
        for (std::size_t place = 0; place <= 17; ++place) {
            std::string text = R"({"event":")" + std::string(place, 'a');
            text += special;
            text += std::string(17 - place, 'b') + R"(","data":"x"})";
            texts.push_back(text);
        }
    }
    for (const std::string& text : texts) {
        const std::optional<ChannelFrame> library = LibraryFrame::read(text);
        const std::optional<ChannelFrame> read = decodeFrame(text);
        ASSERT_EQ(read.has_value(), library.has_value()) << text;
        if (!read)
            continue;
        EXPECT_EQ(read->event, library->event) << text;
        EXPECT_EQ(read->channel, library->channel) << text;
        if (read->data.starts_with('{'))
            EXPECT_EQ(decode<RawJson>(read->data).value().text, library->data) << text;
        else
            EXPECT_EQ(read->data, library->data) << text;
    }
}

// Frames are written without a document; peers must still get the very bytes that the library wrote.
TEST(Channel, FramesAreWrittenAsTheLibraryWritesThem)
{
    std::string controls;
    for (char c = 0; c < 0x20; ++c)
        controls += c;
    const std::initializer_list<std::string> texts = {
        "", "plain", R"(say "hi" \ back/slash)", controls + "\x7F", "\u00E9t\u00E9 \u20AC \U0001D11E",
        "\xEF\xBF\xBF \xED\x9F\xBF \xF4\x8F\xBF\xBF", encode(UserProfile{.username = "a\"b\\c\n\xC3\xA9"}),
        // Not UTF-8: cut short, stray, overlong, a surrogate, past the last code point.
        "a\xC3", "\x80z", "\xFF", "\xC0\x80", "\xE0\x80\x80", "\xF0\x80\x80\x80", "\xED\xA0\x80",
        "\xF4\x90\x80\x80", "ok \xE2\x82 then \xE2\x82\xAC"};
    for (const std::string& text : texts) {
        std::string quoted = "[";
        appendQuoted(quoted, text);
        EXPECT_EQ(quoted, "[" + encode(text)) << text;
        for (const std::optional<std::string>& channel :
             {std::optional<std::string>(), std::optional(text)}) {
            const ChannelFrame frame{text, channel, text};
            EXPECT_EQ(encodeFrame(frame, DataForm::text),
                      encodeFrame({frame.event, frame.channel, encode(frame.data)}, DataForm::object))
                << text;
        }
    }
}

TEST(Channel, NamesParseBackIntoTheirPieces)
{
    EXPECT_EQ(PresenceChannel::parse("presence-tok@123@2.0.0").value().token, "tok");
    EXPECT_EQ(DuelChannel::parse("private-7@abc").value().name(), "private-7@abc");
    EXPECT_FALSE(DuelChannel::parse("private-7"));
    EXPECT_FALSE(PresenceChannel::parse("private-a@b@c"));
}

TEST(NameList, HasAVersionedAndABareForm)
{
    const NameList versioned = decode<NameList>(R"({"version": 2, "content": {"FR": "France"}})").value();
    const NameList bare = decode<NameList>(R"({"FR": "France"})").value();
    EXPECT_EQ(versioned.version, 2);
    EXPECT_EQ(bare.version, 0);
    EXPECT_EQ(bare.content, versioned.content);
    EXPECT_EQ(bare.content.at("FR"), "France");
}

TEST(Friends, LossesAreTheDuelsNeitherWonNorDrawn)
{
    const auto reply = decode<FriendsStatsReply>(
        R"({"data": [{"opponent": {"id": 4}, "nbGames": 5, "nbWins": 1, "nbDraws": 1}]})");
    EXPECT_EQ(encode(reply.value().byFriend()), R"({"4":{"avatar":"","d":1,"l":3,"nbGames":5,"w":1}})");
}

TEST(Friends, GetOneLifeADay)
{
    const EpochSeconds sent(1000s);
    const InviteHistory history{{"a", {{RequestKind::sendLife, sent}}},
                                {"b", {{RequestKind::askForLives, sent}}}};
    EXPECT_FALSE(canSendLife(history, "a", sent + 24h - 1s));
    EXPECT_TRUE(canSendLife(history, "a", sent + 24h));
    EXPECT_TRUE(canSendLife(history, "b", sent));
}

} // namespace
} // namespace kelvaro
