/*
 * Checks that players are not asked again what they met lately, first through whole requests to
 * the core and then on SeenStore alone. The Repeats tests train or duel, collect the question ids
 * that come back and compare them with those met before, also across a crash. The last test feeds
 * batches to a SeenStore and to a plain list kept by the simplest possible rule, and expects both
 * to agree after each batch.
 */
#include "loopback/folders.h"
#include "server/core/storage/database.h"
#include "server/core/storage/migrations.h"
#include "server/core/storage/seen_store.h"
#include "server/core_fixture.h"

#include <algorithm>
#include <functional>
#include <set>

namespace kelvaro::server {
namespace {

class Repeats : public CoreTest {
protected:
    Repeats() { settings.premium.everyone = true; } // for training

    // Asks for 20 questions of one category with difficulties from 0 to `hardest`, and returns
    // their ids in the order of the reply. That order matters to the caller that works out which
    // of them are the oldest.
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
    // The memory has to outlive crash(), so it is kept in a file, in a folder that goes away with
    // the test.
    const ScratchFolder folder;
    settings.databaseFile = folder.path() + "/kelvaro.sqlite";
    const Player& ada = signUp("ada_lovelace");

    // The reply does not wait for the disk.
    holdWrites();
    // This first training is answered while writes are held back. A reply that waited for its
    // questions to be stored could not come before releaseWrites().
    std::vector<std::vector<QuestionId>> trainings{train(ada, "flags")};
    releaseWrites();

    std::set<QuestionId> met(trainings[0].begin(), trainings[0].end());
    for (int training = 1; training < 8; ++training) {
        // Halfway through, the core loses what it held in memory; from here on the earlier
        // trainings are known only from the file.
        if (training == 4)
            crash();
        trainings.push_back(train(ada, "flags"));
        for (const QuestionId& id : trainings.back())
            EXPECT_TRUE(met.insert(id).second) << "training " << training << " repeats " << id.text();
    }

    // 160 were met, of which the latest 150 are kept.
    std::set<QuestionId> latest(trainings[0].begin() + 10, trainings[0].end());
    // Eight trainings of 20 make 160, so the first 10 ids of the first training have dropped out
    // of the memory and may come again. The other 150 may not.
    for (std::size_t training = 1; training < trainings.size(); ++training)
        latest.insert(trainings[training].begin(), trainings[training].end());
    for (const QuestionId& id : train(ada, "flags"))
        EXPECT_FALSE(latest.contains(id)) << id.text();
    // The ninth training has been stored as well, yet the count stays at 150: older rows are
    // removed as new ones come in.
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
    // Each player trains twice in four categories, up to 160 questions apiece. Both sets go into
    // one, because the duel must avoid what either of them has seen.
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
        // A duel question that was not remembered for this player could turn up here, since the
        // training draws from the same category.
        const std::vector<QuestionId> trained = train(*player, slug, 64);
        for (const QuestionRecord& question : duel)
            EXPECT_THAT(trained, Not(::testing::Contains(question.id))) << player->name;
    }
}

/// Each batch met, against the plain rule: a question met moves to the front, and only the first
/// `remembered` are kept.
TEST(SeenQuestions, TheLatestMetComeFirstAndOnlyTheRememberedAreKept)
{
    Database database(":memory:");
    migrate(database);
    // In the empty table these rows get the ids 1 and 2, which the calls to the store below use as
    // accounts.
    database.execute("INSERT INTO accounts (username, social_id) VALUES ('ada', 'a'), ('ben', 'b')");
    SeenStore store(database);
    const auto ids = [](std::initializer_list<int> numbers) {
        std::vector<QuestionId> made;
        for (const int number : numbers)
            made.emplace_back(std::int64_t{number});
        return made;
    };
    const auto run = [](int from, int count) {
        std::vector<QuestionId> made;
        for (int number = from; number < from + count; ++number)
            made.emplace_back(std::int64_t{number});
        return made;
    };
    std::vector<QuestionId> expected;
    // Holds `expected` by reference and reads it when called, because which question is the oldest
    // is known only once the earlier batches are in. This is why the batches are functions and not
    // lists.
    const auto oldestAndANewOne = [&expected] {
        return std::vector{expected.back(), QuestionId(std::int64_t{700})};
    };
    // The first four batches leave 10 different questions, so 140 more reach the limit of 150
    // exactly. In the batch of the oldest and 700, the oldest moves to the front and the next
    // oldest drops out instead. The batch of 157 loses its own first seven.
    const std::vector<std::pair<std::string, std::function<std::vector<QuestionId>()>>> batches{
        {"the first six",
         [&] {
             return ids({11, 12, 13, 14, 15, 16});
         }},
        {"two met again among new ones",
         [&] {
             return ids({13, 21, 11, 22});
         }},
        {"one met twice in a batch",
         [&] {
             return ids({30, 31, 30});
         }},
        {"the latest met again", [&] { return ids({30}); }},
        {"up to the limit", [&] { return run(100, 140); }},
        {"past it", [&] { return run(300, 20); }},
        {"the oldest kept, met again as the memory overflows", oldestAndANewOne},
        {"a whole memory's worth", [&] { return run(500, SeenStore::remembered); }},
        {"more than it holds at once", [&] { return run(900, SeenStore::remembered + 7); }},
        {"nothing", [] { return std::vector<QuestionId>{}; }},
    };
    for (const auto& [what, next] : batches) {
        const std::vector<QuestionId> batch = next();
        for (const QuestionId& question : batch) {
            // Removing before inserting keeps each question once: after 30, 31, 30 the list starts
            // with 30, 31.
            std::erase(expected, question);
            expected.insert(expected.begin(), question);
        }
        if (std::ssize(expected) > SeenStore::remembered)
            expected.resize(SeenStore::remembered);
        store.see(1, batch);
        EXPECT_EQ(store.seenBy(1), expected) << what;
    }
    // Question 11 was also in the first player's first batch; what one account meets must leave
    // the other's list as it was.
    store.see(2, ids({11}));
    EXPECT_EQ(store.seenBy(2), ids({11})) << "another player's";
    EXPECT_EQ(store.seenBy(1), expected) << "after another player's";
}

} // namespace
} // namespace kelvaro::server
