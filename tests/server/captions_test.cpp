/*
 * Compares the tips of photo questions that players receive with the tables from bakedCaptions(),
 * looked up by question id and then by language. One test sends a single player's device through a
 * list of locales and reads the photos over HTTP after each. The other starts random duels until
 * one is about photos and compares both players' copies of it.
 */
#include "loopback/captions.h"
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

class Captions : public CoreTest {
protected:
    Captions() { settings.premium.everyone = true; } // for training

    // The language goes into the JSON unescaped, so it must hold no quote or backslash.
    void speak(const Player& player, const std::string& language)
    {
        EXPECT_EQ(request(player, "POST", "/devices",
                          R"({"id":"d","token":"t","type":"ANDROID","locale":")" + language + R"("})")
                      .status,
                  204);
    }

    std::vector<QuestionRecord> photos(const Player& player)
    {
        return request(player, "GET", "/games/data/photos?count=20&min=0&max=100").as<QuestionsReply>().data;
    }

    const std::map<std::string, std::map<std::string, std::string>> baked = bakedCaptions();
};

TEST_F(Captions, APhotoIsCaptionedInTheLanguageThatTheDeviceLastNamed)
{
    const Player& ada = signUp("ada_lovelace");
    // Each pair is the locale sent and the language expected. As ja follows sv for the same
    // player, an unsupported locale must bring English back and not keep Swedish. FR falls back as
    // well, so case matters.
    for (const auto& [named, shown] : std::vector<std::pair<std::string, std::string>>{{"da", "da"},
                                                                                       {"de", "de"},
                                                                                       {"en", "en"},
                                                                                       {"es", "es"},
                                                                                       {"fi", "fi"},
                                                                                       {"fr", "fr"},
                                                                                       {"it", "it"},
                                                                                       {"nl", "nl"},
                                                                                       {"pt", "pt"},
                                                                                       {"sv", "sv"},
                                                                                       {"ja", "en"},
                                                                                       {"", "en"},
                                                                                       {"FR", "en"}}) {
        speak(ada, named);
        // Counts the captions that differ from English. Without it, a language whose table merely
        // repeated the English text, or an empty reply, would pass.
        int translated = 0;
        for (const QuestionRecord& question : photos(ada)) {
            const auto& captions = baked.at(question.id.text());
            EXPECT_EQ(question.tips, captions.at(shown)) << named << " " << question.id.text();
            translated += captions.at(shown) != captions.at("en") ? 1 : 0;
        }
        EXPECT_EQ(translated > 0, shown != "en") << named;
    }
}

TEST_F(Captions, EachPlayerOfAPhotoDuelReadsItsOwnLanguage)
{
    // The category is not chosen here, so several duels may be needed. New names for each attempt
    // keep the players out of earlier duels.
    for (int attempt = 0; attempt < 20; ++attempt) {
        Player& ada = online("ada_lovelace" + std::to_string(attempt));
        Player& bob = online("bob_marley_" + std::to_string(attempt));
        speak(ada, "fi");
        startRandomDuel(ada, bob);
        if (ada.game.category != Category::photos)
            continue;
        for (std::size_t round = 0; round < ada.game.data.size(); ++round) {
            const auto& captions = baked.at(ada.game.data[round].id.text());
            EXPECT_EQ(ada.game.data[round].tips, captions.at("fi"));
            EXPECT_EQ(bob.game.data.at(round).tips, captions.at("en"));
        }
        return;
    }
    // Reached only if no attempt gave photos; the test would otherwise pass without having
    // compared a caption.
    ADD_FAILURE() << "no duel of photos came up";
}

} // namespace
} // namespace kelvaro::server
