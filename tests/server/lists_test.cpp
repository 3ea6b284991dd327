/*
 * Covers what the server answers as lists: friends, the ladder, the divisions and the training
 * questions. Most tests sign players up, shape their profiles with edit() and compare the decoded
 * replies. The friend limits need more accounts than is practical to sign up, so those tests run
 * on a database file, stop the server and write rows into it directly. Such rows take the ids that
 * follow the players already signed up, which is why the order of sign-up and filling matters.
 */
#include "loopback/folders.h"
#include "server/core/storage/database.h"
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
    // An unknown name and the player's own are no errors; each is passed over and the total stays
    // 0.
    EXPECT_EQ(add("nobody_here").as<FriendsReply>().totalCount, 0);
    EXPECT_EQ(add("ADA_LOVELACE").as<FriendsReply>().totalCount, 0);

    // Names are matched without regard to case.
    const Response added = add("Ben_Franklin");
    EXPECT_EQ(added.as<FriendsReply>().data.at(0).state, PresenceState::available);
    EXPECT_THAT(added.body, Not(HasSubstr("@example.org")));
    EXPECT_EQ(ben.presence->last(events::userInfo).friends.at(0).id, ada.id);

    // Ben removes Ada, and she disappears from his list as he does from hers. The unknown id in
    // the same request does not stop the removal.
    request(ben, "PUT", "/friends", encode(UpdateFriendsRequest{.remove = {std::to_string(ada.id), "999"}}));
    EXPECT_TRUE(ada.presence->last(events::userInfo).friends.empty());
    EXPECT_TRUE(profileOf(ben).friends.empty());
}

class FriendLists : public FileCoreTest {
protected:
    /// Accounts of the social network that nobody signs in to, "filler_1" and on, made while the server is
    /// down.
    void addAccounts(int count, const std::function<void(Database&)>& more = {})
    {
        // The server has to be down before the file is opened and changed here. The Database is
        // local, so it is gone before the test sends its next request.
        crash();
        Database database(settings.databaseFile);
        // The query counts from 1, so a count of 3 gives filler_1 to filler_3 with social ids f1
        // to f3. Its first row is there whatever the count, so 0 would still add one account, and
        // a second call would start again at filler_1.
        database.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                         " INSERT INTO accounts (username, social_id) SELECT 'filler_' || i, 'f' || i FROM n",
                         count);
        // Runs after the accounts are in, on the same connection, so it can build rows from their
        // ids.
        if (more)
            more(database);
    }

    Response add(const Player& player, std::vector<std::string> names)
    {
        return request(player, "POST", "/friends", encode(AddFriendRequest{.friends = std::move(names)}));
    }

    /// Each from an address of their own.
    std::vector<Player*> strangers(int count)
    {
        std::vector<Player*> made;
        for (int stranger = 0; stranger < count; ++stranger) {
            peer = "198.51.100." + std::to_string(stranger + 1);
            made.push_back(&signUp("stranger_" + std::to_string(stranger)));
        }
        return made;
    }
};

TEST_F(FriendLists, AFullListIsRefusedAsSuchOnEitherSideUntilAFriendLeaves)
{
    const Player& ada = signUp("ada_lovelace");
    const Player& ben = signUp("ben_franklin");
    // Ada and Ben signed up first and have ids 1 and 2, so "id > 2" picks the 500 fillers. Each
    // friendship is two rows, one for either direction, and both have to be written. That leaves
    // Ada with 500 friends, which is full, and Ben with none.
    addAccounts(500, [](Database& database) {
        database.executeScript("INSERT INTO friendships SELECT 1, id, 1, 0 FROM accounts WHERE id > 2;"
                               "INSERT INTO friendships SELECT id, 1, 1, 0 FROM accounts WHERE id > 2;");
    });
    EXPECT_EQ(add(ada, {ben.name}).outcome(), "403 friend_list_full");
    EXPECT_EQ(add(ben, {ada.name}).outcome(), "403 friend_list_full");
    // Somebody who is a friend already takes no new place, so the request succeeds with a total of
    // 1 although Ben cannot be added.
    EXPECT_EQ(add(ada, {"filler_1", ben.name}).as<FriendsReply>().totalCount, 1) << "a friend already";

    // Id 3 is filler_1. Its removal leaves 499 friends and room for Ben.
    request(ada, "PUT", "/friends", encode(UpdateFriendsRequest{.remove = {"3"}}));
    EXPECT_EQ(add(ben, {ada.name}).as<FriendsReply>().data.at(0).id, ada.id);
}

TEST_F(FriendLists, NeitherOnePlayerNorManyStrangersFillAListAtOnce)
{
    Player& ada = online("ada_lovelace");
    const std::vector<Player*> others = strangers(31);
    // The limit here is on the player being added: thirty different strangers may add Ada within
    // the hour, and the next is turned away though this is their first attempt.
    for (std::size_t stranger = 0; stranger < 30; ++stranger)
        ASSERT_EQ(add(*others[stranger], {ada.name}).as<FriendsReply>().totalCount, 1);
    EXPECT_EQ(add(*others[30], {ada.name}).outcome(), "429 too_many_attempts");
    // Thirty additions come to two messages: the first is sent at once, and the rest are gathered
    // into one sent within the second.
    advance(1s);
    EXPECT_EQ(ada.presence->count("USER_INFO"), 2) << "one at once, and one for all the others";
    advance(1h);
    EXPECT_EQ(add(*others[30], {ada.name}).as<FriendsReply>().totalCount, 1);

    // Now the limit is on the player who adds: of forty names in one request thirty are taken,
    // without an error for the other ten.
    addAccounts(40);
    std::vector<std::string> names;
    for (int filler = 1; filler <= 40; ++filler)
        names.push_back("filler_" + std::to_string(filler));
    EXPECT_EQ(add(ada, names).as<FriendsReply>().totalCount, 30);
}

TEST_F(FriendLists, AListOfIdsAddsOnlyPlayersOfTheSocialNetworkAndAHundredAtATime)
{
    const Player& ada = signUp("ada_lovelace");
    const Player& ben = signUp("ben_franklin");
    // The ids include the player's own and, before the accounts are added, hundreds that belong to
    // nobody.
    std::vector<std::string> everyone;
    for (int id = 1; id <= 1000; ++id)
        everyone.push_back(std::to_string(id));
    const auto addByIds = [&](const Player& player) {
        return request(player, "PUT", "/friends", encode(UpdateFriendsRequest{.add = everyone}))
            .as<FriendsReply>();
    };
    // Ben's id is in the list, but he signed up by name and is no account of the social network,
    // so nobody is added.
    EXPECT_EQ(addByIds(ada).totalCount, 0);

    addAccounts(150);
    // There are 150 accounts to choose from and one request takes 100. Ada's id is below Ben's and
    // the accounts' ids are above it, so the comparison below shows that she was left out.
    const FriendsReply added = addByIds(ben);
    EXPECT_EQ(added.totalCount, 100);
    EXPECT_TRUE(std::ranges::all_of(added.data, [&](const FriendRecord& record) {
        return record.id > ben.id;
    })) << "only the accounts of the social network";
}

TEST_F(Lists, TheLadderRanksByTotalScoreAndEndsItsFriendsWithThePlayer)
{
    std::vector<Player*> players;
    // Sorted, these are 900, 300, 300, 80, 70, 60, 50, 40, 30, 20, 10 and 0. The two at 300 share
    // rank 2 and the next is 4. The ladder shows ten entries, so the scores 10 and 0, ranks 11 and
    // 12, are not among them.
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
    // The friend with rank 12 comes before the asking player, whose 50 points give rank 7: the
    // player is put at the end whatever the rank.
    EXPECT_EQ(ladder.friends[0].statistics.rank, 12);
    EXPECT_EQ(ladder.friends[1].id, asking.id);

    // The divisions are refused to players without the premium right, so it has to be given before
    // they are asked for.
    edit(asking, [](UserProfile& profile) { profile.premium = true; });
    std::vector<int> counts;
    for (const DivisionCount& division : request(asking, "GET", "/divisions").as<DivisionsReply>().data)
        counts.push_back(division.count);
    // The entries run from division 1 to 10. The three scores above 100 were put in division 2 and
    // the other nine players in 10; empty divisions are listed with 0.
    EXPECT_THAT(counts, ElementsAre(0, 3, 0, 0, 0, 0, 0, 0, 0, 9));
}

TEST_F(Lists, TrainingAndTheFullStatisticsNeedThePremiumRightAsEveryAvatarElementDoes)
{
    // The right can come from the settings, by name, as for Ben, or from the profile, as for Cleo.
    // Ada has neither and is refused.
    settings.premium.usernames = {"ben_franklin"};
    const Player& ada = signUp("ada_lovelace");
    const Player& ben = signUp("ben_franklin");
    Player& cleo = signUp("cleopatra");
    edit(cleo, [](UserProfile& profile) { profile.premium = true; });
    for (const char* target :
         {"/games/data/flags?count=1&min=0&max=9", "/users/me/categories", "/divisions"}) {
        EXPECT_EQ(request(ada, "GET", target).outcome(), "403 premium_required") << target;
        EXPECT_EQ(request(ben, "GET", target).status, 200) << target;
        EXPECT_EQ(request(cleo, "GET", target).status, 200) << target;
    }
}

TEST_F(Lists, TrainingGetsExactlyItsCountEvenFromAThinRange)
{
    settings.premium.everyone = true;
    const Player& ada = signUp("ada_lovelace");
    for (const std::string slug :
         {"flags", "photos", "inversed_flags", "capitals", "localization", "random"}) {
        const auto questions =
            request(ada, "GET", "/games/data/" + slug + "?count=15&min=50&max=50").as<QuestionsReply>().data;
        // Sets drop repeats, so a size of 15 means fifteen different questions, even though the
        // range is a single value.
        std::set<std::string> subjects;
        std::set<std::string_view> types;
        for (const QuestionRecord& question : questions) {
            subjects.insert(question.question);
            types.insert(wireName(question.type));
        }
        EXPECT_EQ(subjects.size(), 15U) << slug;
        // A named category must give its own type and no other; "random" has to mix more than two.
        EXPECT_TRUE(slug == "random" ? types.size() > 2 : types == std::set<std::string_view>{slug}) << slug;
    }
}

} // namespace
} // namespace kelvaro::server
