/*
 * Tests how an avatar, given as a drawing code or a web address, becomes a picture file, and how
 * the round view shows it. Requests go through a callback that notes each state and, once ready,
 * the file. Drawings take frames and downloads take simulated time, so tests run the clock between
 * asking and checking. Files meant to be kept land in the documents folder and the others in the
 * temporary one, and both are inspected through the fake file system.
 */
#include "ui/avatar/avatar_view.h"
#include "ui/avatar/round_avatar.h"
#include "ui/game_test.h"

namespace kelvaro {
namespace {

using State = AvatarPicture::State;

// A code without its first field, so that a test can put another prefix in front and still expect
// the same drawing.
const std::string look = ";1,1;2,4;1,2;3,1;1,3;2,1;1,1;1,1;1,1;1,1;7,1;1,5";
const std::string code = "1" + look;

class Avatars : public GameTest {
protected:
    void get(const std::string& avatar, Keep keep = Keep::No)
    {
        // Every state is noted but a file only on Ready, so the two lists can differ in length and
        // an index into one does not fit the other.
        game.avatars.GET_AVATAR(scope, avatar, keep, [this](const AvatarPicture& picture) {
            states.push_back(picture.state);
            if (picture.state == State::Ready)
                delivered.push_back(picture.file);
        });
    }

    std::string serve(const std::string& name, const File& picture)
    {
        // Replies with the bytes of a picture that exists in the project, so a test can compare
        // the delivered file with its source.
        fake.network.script("GET", name, {200, *fake.files.read(picture)});
        return "https://faces.test/" + name;
    }

    std::vector<std::string> pictures(Folder folder) const
    {
        auto names = fake.files.list({folder, ""});
        std::erase_if(names, [](const std::string& name) { return !name.ends_with(".jpg"); });
        return names;
    }

    std::vector<State> states;
    std::vector<File> delivered;
};

TEST_F(Avatars, EveryElementHasItsPictures)
{
    auto& view = screen().add<AvatarView>(game.layout, AvatarList{});
    for (std::size_t part = 0; part < avatarPart::count; ++part) {
        // Element numbers start at 1, so the count itself is the last valid one.
        for (int element = 1; element <= AvatarModel::getElements().at(part).elementCount(); ++element) {
            AvatarList list;
            list.at(part).element = element;
            view.show(list);
            // Each layer must fill the same square around the centre. A missing picture or one of
            // the wrong size would show up here under its file name.
            for (const Image* layer : shown<Image>(view))
                EXPECT_EQ(layer->bounds(), (Rect{-100, -100, 100, 100})) << layer->file().name;
        }
    }
}

TEST_F(Avatars, ACodeIsDrawnOnceUnderASafeName)
{
    get("../../facebook_" + look, Keep::Yes);
    // Drawing is never finished within the call, so nothing has been reported yet.
    EXPECT_THAT(states, IsEmpty());
    run(200ms);
    // The prefix with its path is replaced by the plain "1", so the file stays in the folder and
    // matches the one for the ordinary code.
    EXPECT_THAT(pictures(Folder::Documents), ElementsAre(code + ".jpg"));
    get(code, Keep::Yes);
    // No time has run since the second request: the kept file answers it at once.
    EXPECT_THAT(states, ElementsAre(State::Ready, State::Ready));
    EXPECT_EQ(stage.picture(delivered.at(1))->size(), (Size{400, 400}));

    game.avatars.deleteKeptDrawing(code);
    EXPECT_THAT(pictures(Folder::Documents), IsEmpty());
}

TEST_F(Avatars, ADamagedDrawingIsMadeAgainAndAFullDiskIsReported)
{
    // Plants an unreadable file under the very name the drawing will use. Its mere existence must
    // not count as a finished drawing.
    fake.files.write({Folder::Temporary, code + ".jpg"}, "cut short");
    get(code);
    run(200ms);
    EXPECT_TRUE(stage.picture(delivered.at(0)));
    // The first drawing went to the temporary folder, so the kept one still has to be written, and
    // that now fails.
    fake.files.readOnly = true;
    get(code, Keep::Yes);
    run(200ms);
    EXPECT_THAT(states, ElementsAre(State::Ready, State::Failed));
}

TEST_F(Avatars, ACrowdIsDrawnAtMostOneAFrameAndNoLongerOnceItsOwnerHasGone)
{
    for (int i = 0; i < 200; ++i)
        get(AvatarModel::getRandomAvatar(game.random, {AvatarElements::all}).code);
    get(serve("late", "images/flags/fr.png"));
    // Asserted, because the frame counts below mean nothing unless drawing is already under way.
    ASSERT_TRUE(timeline.runUntil([&] { return delivered.size() > 1; }, 1s));
    for (int frame = 0; frame < 30; ++frame) {
        const std::size_t before = delivered.size();
        timeline.step();
        // One delivery a frame at most keeps a long list of faces from stalling the animation.
        EXPECT_LE(delivered.size(), before + 1);
    }
    const std::size_t drawn = delivered.size();
    EXPECT_GT(drawn, 6U);
    get(serve("too-late", "images/flags/fr.png"));
    // Ends the waiting drawings and the download just begun. The ten seconds give any straggler
    // time to appear, as a delivery or as a file.
    scope.cancel();
    run(10s);
    EXPECT_EQ(delivered.size(), drawn);
    EXPECT_EQ(pictures(Folder::Temporary).size(), drawn);
}

TEST_F(Avatars, AFaceWhosePicturesAreNewIsReadiedOverSeveralFramesForAsLongAsItsOwnerLasts)
{
    const auto framesToDraw = [this](Keep keep) {
        const std::size_t before = delivered.size();
        get(code, keep);
        int frames = 0;
        // The limit of 100 frames ends the loop if the drawing never arrives.
        for (; delivered.size() == before && frames < 100; ++frames)
            timeline.step();
        return frames;
    };
    const int firstTime = framesToDraw(Keep::No);
    // Keeping it calls for a file in the other folder, so it is drawn again, but its layers have
    // been used before and it takes fewer frames.
    const int sameLayers = framesToDraw(Keep::Yes);
    EXPECT_GT(firstTime, sameLayers);
    EXPECT_EQ(stage.picture(delivered.at(0))->size(), (Size{400, 400}));

    get(AvatarModel::getRandomAvatar(game.random, {AvatarElements::all}).code);
    run(100ms);
    // Stops partway through readying a new face, so cancelling must leave neither a delivery nor a
    // file.
    timeline.step();
    scope.cancel();
    run(1s);
    EXPECT_EQ(delivered.size(), 2U);
    EXPECT_THAT(pictures(Folder::Temporary), ElementsAre(code + ".jpg"));
}

TEST_F(Avatars, DownloadsStartedTogetherKeepTheirOwnFaces)
{
    get(serve("ada", "images/flags/fr.png"));
    get(serve("ben", "images/flags/de.png"));
    // A download reports its state within the call, unlike a drawing.
    EXPECT_THAT(states, ElementsAre(State::Downloading, State::Downloading));
    run(1s);
    // Comparing the bytes shows that two downloads under way together do not write to the same
    // file.
    EXPECT_EQ(fake.files.read(delivered.at(0)), fake.files.read("images/flags/fr.png"));
    EXPECT_EQ(fake.files.read(delivered.at(1)), fake.files.read("images/flags/de.png"));
}

TEST_F(Avatars, AFailedDownloadLeavesNoFileAndOnlyWebAddressesAreFetched)
{
    fake.network.script("GET", "page", {200, "<html>"});
    // A valid picture followed by 5 MiB of spaces, so its size is the only reason to refuse it.
    fake.network.script("GET", "huge",
                        {200, *fake.files.read("images/flags/fr.png") + std::string(5U << 20U, ' ')});
    for (const char* address : {"http://faces.test/404", "http://faces.test/page", "http://faces.test/huge",
                                "file:///etc/passwd", ""}) {
        get(address, Keep::Yes);
        run(1s);
        EXPECT_EQ(states.back(), State::Failed) << address;
    }
    EXPECT_THAT(pictures(Folder::Documents), IsEmpty());
    // The address was turned down before any request was made, not merely answered with an error.
    EXPECT_EQ(fake.network.count("GET", "passwd"), 0U);
}

TEST_F(Avatars, AKeptPictureIsReusedUntilItIsDeleted)
{
    get(serve("first", "images/flags/fr.png"), Keep::Yes);
    run(1s);
    const std::string second = serve("second", "images/flags/de.png");
    get(second, Keep::Yes);
    // The kept picture answers although the address is a different one. Whoever wants the new face
    // has to delete the kept ones first.
    EXPECT_EQ(delivered.at(1), delivered.at(0));
    game.avatars.deleteKeptPictures();
    get(second, Keep::Yes);
    run(1s);
    EXPECT_EQ(fake.files.read(delivered.at(2)), fake.files.read("images/flags/de.png"));
}

TEST_F(Avatars, ARoundAvatarEndsOnTheLatestOneAskedForWhateverTheScreen)
{
    // Slow enough that the download is still under way when the code replaces it. Its late answer
    // may not overwrite the newer choice.
    fake.network.latency = 500ms;
    auto& avatar =
        screen().add<RoundAvatar>(game.avatars, Box{100, 100, 80, 80}, serve("slow", "images/flags/fr.png"));
    EXPECT_EQ(avatar.file(), File("images/avatar_default.png"));
    // One image more than usual while the download lasts. It goes as soon as a code is shown
    // instead.
    EXPECT_EQ(shown<Image>(avatar).size(), 3U);
    avatar.show(code);
    EXPECT_EQ(shown<Image>(avatar).size(), 2U);
    // The drawing has to go on and reach the avatar although another screen has come up.
    show(screens::home_friends);
    run(2s);
    EXPECT_EQ(avatar.file(), File(Folder::Temporary, code + ".jpg"));
}

TEST_F(Avatars, ARoundAvatarShowsTheDefaultOneUntilItsDrawingIsReady)
{
    auto& avatar = screen().add<RoundAvatar>(game.avatars, Box{100, 100, 80, 80}, code);
    EXPECT_EQ(avatar.file(), File("images/avatar_default.png"));
    run(2s);
    EXPECT_EQ(avatar.file(), File(Folder::Temporary, code + ".jpg"));
}

} // namespace
} // namespace kelvaro
