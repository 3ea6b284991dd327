#include "loopback/folders.h"
#include "server/core/storage/database.h"
#include "server/core_fixture.h"

#include <set>

namespace kelvaro::server {
namespace {

class Repeats : public CoreTest {
protected:
    Repeats() { settings.premium.everyone = true; } // for training

    std::vector<QuestionId> train(const Player& player, const std::string& slug, int hardest = 100)
    {
        std::vector<QuestionId> ids;
        for (const QuestionRecord& question :
             request(player, "GET", "/games/data/" + slug + "?count=20&min=0&max=" + std::to_string(hardest))
                 .as<QuestionsReply>()
                 .data)
            ids.push_back(question.id);
        return ids;
    }
};

TEST_F(Repeats, APlayerMeetsNoQuestionAgainUntilTheLatestFillTheMemory)
{
    const ScratchFolder folder;
    settings.databaseFile = folder.path() + "/kelvaro.sqlite";
    const Player& ada = signUp("ada_lovelace");

    // The reply does not wait for the disk.
    holdWrites();
    std::vector<std::vector<QuestionId>> trainings{train(ada, "flags")};
    releaseWrites();

    std::set<QuestionId> met(trainings[0].begin(), trainings[0].end());
    for (int training = 1; training < 8; ++training) {
        if (training == 4)
            crash();
        trainings.push_back(train(ada, "flags"));
        for (const QuestionId& id : trainings.back())
            EXPECT_TRUE(met.insert(id).second) << "training " << training << " repeats " << id.text();
    }

    // 160 were met, of which the latest 150 are kept.
    std::set<QuestionId> latest(trainings[0].begin() + 10, trainings[0].end());
    for (std::size_t training = 1; training < trainings.size(); ++training)
        latest.insert(trainings[training].begin(), trainings[training].end());
    for (const QuestionId& id : train(ada, "flags"))
        EXPECT_FALSE(latest.contains(id)) << id.text();
    crash();
    EXPECT_EQ(Database(settings.databaseFile)
                  .number("SELECT count(*) FROM seen_questions WHERE account = ?", ada.id),
              150);
}

TEST_F(Repeats, ADuelSparesWhatEitherPlayerHasSeenAndBothRememberIt)
{
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    std::set<QuestionId> seen;
    for (const Player* player : {&ada, &ben}) {
        for (const std::string slug : {"flags", "inversed_flags", "localization", "capitals"}) {
            for (int training = 0; training < 2; ++training) {
                for (const QuestionId& id : train(*player, slug, 64))
                    seen.insert(id);
            }
        }
    }

    search(ada, "low");
    search(ben, "low");
    advance(1s);
    join(ada);
    join(ben);
    const std::vector<QuestionRecord>& duel = ada.game.data;
    ASSERT_EQ(duel.size(), 6U);
    for (const QuestionRecord& question : duel)
        EXPECT_FALSE(seen.contains(question.id)) << question.id.text();

    const std::string slug(wireName(duel[0].type));
    for (const Player* player : {&ada, &ben}) {
        const std::vector<QuestionId> trained = train(*player, slug, 64);
        for (const QuestionRecord& question : duel)
            EXPECT_THAT(trained, Not(::testing::Contains(question.id))) << player->name;
    }
}

} // namespace
} // namespace kelvaro::server
