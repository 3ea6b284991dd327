/*
 * Checks how the key-value store and the avatar record behave on disk. Records are shared pointers
 * that change in memory and reach the file at a save, so most tests open a second store or manager
 * on the same files to see what a later run would find. Damaged, mistyped and unknown content is
 * written straight into the documents to show what is kept, set aside or left alone.
 */
#include "services/services_fixture.h"
#include "services/stored_profile.h"

namespace kelvaro {
namespace {

using Store = ServicesFixture;

TEST_F(Store, SharesItsRecordsAndWritesThemAtSynchronize)
{
    NSUserDefault& store = services.store;
    store.setObjectForKey(keys::profil, {.id = 1, .nbLives = 3});
    const auto profile = store.getObjectForKey(keys::profil);
    profile->nbLives = 2;
    (*store.getOrCreate(keys::previous_season_games_infos))[DuelId(7)] = {{QuestionId(4)}};
    EXPECT_EQ(document("nsuserdefault"), "");

    store.synchronize();
    const NSUserDefault nextRun(fake.files);
    EXPECT_EQ(nextRun.valueForKey(keys::profil).nbLives, 2);
    // Written under the number 7 and looked up by the text "7": both forms must name the same
    // duel.
    EXPECT_EQ(nextRun.valueForKey(keys::previous_season_games_infos).at(DuelId("7")).at(0).id, QuestionId(4));

    // Setting a key puts a new record in place instead of changing the old one, so a pointer taken
    // earlier keeps its 2.
    store.setObjectForKey(keys::profil, {.id = 1, .nbLives = 5});
    EXPECT_EQ(profile->nbLives, 2);
}

TEST_F(Store, FalseAndMistypedValuesReadAsAbsentAndNothingIsLost)
{
    // The text is compared whole after the save, so the unknown key, the mistyped value, the key
    // order and the spacing all have to survive. A 0 counts as present, a false does not.
    const std::string text =
        R"({"friends":"broken","later":[1,{"a":2}],"opponent_confrontation":0,"tutorial":false,"usk":""})";
    writeDocument("nsuserdefault", text);
    NSUserDefault store(fake.files);
    EXPECT_FALSE(store.getObjectForKey(keys::tutorial));
    EXPECT_FALSE(store.getObjectForKey(keys::friends));
    EXPECT_TRUE(store.getObjectForKey(keys::opponent_confrontation));
    EXPECT_TRUE(store.getObjectForKey(keys::usk));
    store.synchronize();
    EXPECT_EQ(document("nsuserdefault"), text);
}

TEST_F(Store, AFileThatDoesNotDecodeIsSetAside)
{
    // The first text is cut off, the second is valid JSON but no object. Each pass leaves a fresh
    // "{}" behind, and the second copy takes a numbered name so that it does not overwrite the
    // first.
    for (const char* text : {R"({"usk": "first)", "[]"}) {
        writeDocument("nsuserdefault", text);
        NSUserDefault(fake.files).synchronize();
    }
    EXPECT_EQ(document("nsuserdefault"), "{}");
    EXPECT_EQ(document("nsuserdefault.unreadable"), R"({"usk": "first)");
    EXPECT_EQ(document("nsuserdefault.unreadable2"), "[]");
}

TEST_F(Store, StaysReadableAfterTheDeepestProfileThatDecodes)
{
    // 63 arrays inside the profile's own object make 64 levels, and the store's root object adds
    // one more around them when the profile is saved.
    const std::string deep = std::string(63, '[') + std::string(63, ']');
    storeUserInfo(services.store, decode<UserProfile>(R"({"id": 1, "x": )" + deep + "}").value());
    EXPECT_EQ(NSUserDefault(fake.files).valueForKey(keys::profil).id, 1);
}

TEST_F(Store, OnlyUserInfoWithAListReplacesTheSeasonsDuels)
{
    const auto duelsAfter = [this](auto replace, std::string_view text) {
        replace(services.store, decode<UserProfile>(text).value());
        return NSUserDefault(fake.files).valueForKey(keys::profil).games.size();
    };
    // Each step starts from the duels the step before left: one is stored, a missing list keeps
    // it, a profile reply keeps it even with an empty list, and only user info with an empty list
    // clears it.
    EXPECT_EQ(duelsAfter(storeUserInfo, R"({"games": [{"id": 1}]})"), 1U);
    EXPECT_EQ(duelsAfter(storeUserInfo, "{}"), 1U);
    EXPECT_EQ(duelsAfter(storeProfileReply, R"({"games": []})"), 1U);
    EXPECT_EQ(duelsAfter(storeUserInfo, R"({"games": []})"), 0U);
}

using AvatarCache = ServicesFixture;

TEST_F(AvatarCache, CleanDeletesThePictureAndNothingElse)
{
    writeDocument("me.jpg", "picture");
    writeDocument("screenshots/1.jpg", "capture");
    services.LAM.setInfos("me.jpg", "http://host/me");
    // A new manager knows the picture only from the record on disk, so the record must have been
    // written by setInfos().
    LocalAvatarManager(fake.files).clean();
    EXPECT_FALSE(document("me.jpg"));
    EXPECT_EQ(document("ava.json"), "{}");

    for (const char* record :
         {R"({"name": ""})", R"({"name": "screenshots/1.jpg"})", R"({"name": "screenshots", "url": 5})"}) {
        // No name, a path into a folder, and a folder's name beside a mistyped URL: none of these
        // may lead to a deletion outside the picture itself.
        writeDocument("ava.json", record);
        LocalAvatarManager(fake.files).clean();
        EXPECT_TRUE(document("screenshots/1.jpg")) << record;
    }
}

} // namespace
} // namespace kelvaro
