#include "server/core_fixture.h"

#include <set>

namespace kelvaro::server {
namespace {

using Lists = CoreTest;

TEST_F(Lists, FriendshipIsMutualAndShowsNoAddress)
{
    const Player& ada = online("ada_lovelace");
    const Player& ben = online("ben_franklin");
    const auto add = [&](const std::string& name) {
        return request(ada, "POST", "/friends", encode(AddFriendRequest{.friends = {name}}));
    };
    EXPECT_EQ(add("nobody_here").as<FriendsReply>().totalCount, 0);
    EXPECT_EQ(add("ADA_LOVELACE").as<FriendsReply>().totalCount, 0);

    const Response added = add("Ben_Franklin");
    EXPECT_EQ(added.as<FriendsReply>().data.at(0).state, PresenceState::available);
    EXPECT_THAT(added.body, Not(HasSubstr("@example.org")));
    EXPECT_EQ(ben.presence->last(events::userInfo).friends.at(0).id, ada.id);

    request(ben, "PUT", "/friends", encode(UpdateFriendsRequest{.remove = {std::to_string(ada.id), "999"}}));
    EXPECT_TRUE(ada.presence->last(events::userInfo).friends.empty());
    EXPECT_TRUE(profileOf(ben).friends.empty());
}

TEST_F(Lists, TheLadderRanksByTotalScoreAndEndsItsFriendsWithThePlayer)
{
    std::vector<Player*> players;
    for (const int score : {50, 900, 300, 300, 10, 20, 30, 40, 60, 70, 80, 0}) {
        players.push_back(&signUp("player_" + std::to_string(players.size())));
        edit(*players.back(), [score](UserProfile& profile) {
            profile.statistics.totalScore = score;
            profile.statistics.division = score > 100 ? 2 : 10;
        });
    }
    Player& asking = *players.front();
    befriend(asking, *players.back());

    const auto ladder = request(asking, "GET", "/ladder").as<LadderReply>();
    std::vector<int> ranks;
    for (const LadderEntry& entry : ladder.users)
        ranks.push_back(entry.statistics.rank);
    EXPECT_THAT(ranks, ElementsAre(1, 2, 2, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(ladder.nbUsers, 12);
    ASSERT_EQ(ladder.friends.size(), 2U);
    EXPECT_EQ(ladder.friends[0].statistics.rank, 12);
    EXPECT_EQ(ladder.friends[1].id, asking.id);

    std::vector<int> counts;
    for (const DivisionCount& division : request(asking, "GET", "/divisions").as<DivisionsReply>().data)
        counts.push_back(division.count);
    EXPECT_THAT(counts, ElementsAre(0, 3, 0, 0, 0, 0, 0, 0, 0, 9));
}

TEST_F(Lists, TrainingGetsExactlyItsCountEvenFromAThinRange)
{
    const Player& ada = signUp("ada_lovelace");
    for (const std::string slug :
         {"flags", "photos", "inversed_flags", "capitals", "localization", "random"}) {
        const auto questions =
            request(ada, "GET", "/games/data/" + slug + "?count=15&min=50&max=50").as<QuestionsReply>().data;
        std::set<std::string> subjects;
        std::set<std::string_view> types;
        for (const QuestionRecord& question : questions) {
            subjects.insert(question.type == Category::photos ? question.answers.at(rightAnswer)
                                                              : question.question);
            types.insert(wireName(question.type));
        }
        EXPECT_EQ(subjects.size(), 15U) << slug;
        EXPECT_TRUE(slug == "random" ? types.size() > 2 : types == std::set<std::string_view>{slug}) << slug;
    }
}

} // namespace
} // namespace kelvaro::server
