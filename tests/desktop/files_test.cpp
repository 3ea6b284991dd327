/*
 * Checks the disk-backed file store against a real scratch folder: replacing, listing, moving and
 * removing files, and refusing names that lead out of their folder. Results are read back through
 * the store and, where permissions or directories matter, through std::filesystem.
 */
#include "desktop/desktop_test.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kelvaro::desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using OnDisk = DesktopTest;

TEST_F(OnDisk, FilesAreReplacedWholeAndKeptPrivate)
{
    const File file{Folder::Documents, "shots/één"};
    // The length is given because the constructor would otherwise stop at the zero byte and lose
    // the "b".
    const std::string binary("a\0b", 3);
    ASSERT_TRUE(files.write(file, "old"));
    const auto before = files.revision(file);
    ASSERT_TRUE(files.write(file, binary));

    EXPECT_EQ(files.read(file), binary);
    EXPECT_NE(files.revision(file), before);
    EXPECT_THAT(files.list({Folder::Documents, "shots"}), ElementsAre("één"));
    EXPECT_EQ(fs::status(folder + "/documents/shots/één").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Writing to a name that is a directory fails, and the listing below shows that the failed
    // attempt left nothing behind.
    EXPECT_FALSE(files.write({Folder::Documents, "shots"}, "a folder is in the way"));
    EXPECT_EQ(files.read({Folder::Documents, "shots"}), std::nullopt);
    EXPECT_THAT(files.list({Folder::Documents, ""}), ElementsAre("shots"));
}

TEST_F(OnDisk, FilesMoveBetweenFoldersAndFoldersEmpty)
{
    files.write({Folder::Temporary, "download"}, "new");
    files.write({Folder::Caches, "b/list"}, "old");
    files.write({Folder::Caches, "a"}, "");
    ASSERT_TRUE(files.rename({Folder::Temporary, "download"}, {Folder::Caches, "b/list"}));
    EXPECT_EQ(files.read({Folder::Caches, "b/list"}), "new");
    // The download was moved away two steps earlier, so there is no source; the existing "a" must
    // survive the failure.
    EXPECT_FALSE(files.rename({Folder::Temporary, "download"}, {Folder::Caches, "a"}));
    // Only direct children are listed: "b/list" shows as "b".
    EXPECT_THAT(files.list({Folder::Caches, ""}), ElementsAre("a", "b"));

    // An empty name means the folder itself, which is emptied but stays in place.
    EXPECT_TRUE(files.remove({Folder::Caches, ""}));
    EXPECT_THAT(files.list({Folder::Caches, ""}), IsEmpty());
    EXPECT_TRUE(fs::is_directory(folder + "/caches"));
}

TEST_F(OnDisk, NoNameLeavesItsFolderAndNoResourceChanges)
{
    const File store{Folder::Documents, "store"};
    files.write(store, "kept");
    // Gives the renames below an existing source, so that their failure can't come from a missing
    // file.
    files.write({Folder::Caches, "own"}, "");
    const File escaping{Folder::Caches, "../documents/store"};
    EXPECT_EQ(files.read(escaping), std::nullopt);
    EXPECT_FALSE(files.exists(escaping));
    EXPECT_THAT(files.list({Folder::Caches, ".."}), IsEmpty());

    // Here the documents folder also serves as the resource folder. The plain name "store" and the
    // escaping path thus lead to the same file, and one last read shows whether either got
    // through.
    DiskFiles overDocuments(folder + "/documents", folder);
    for (const File& untouchable : {escaping, File("store")}) {
        EXPECT_FALSE(overDocuments.write(untouchable, "lost"));
        EXPECT_FALSE(overDocuments.rename({Folder::Caches, "own"}, untouchable));
        EXPECT_FALSE(overDocuments.rename(untouchable, {Folder::Caches, "own"}));
        EXPECT_FALSE(overDocuments.remove(untouchable));
    }
    EXPECT_EQ(overDocuments.read("store"), "kept");
}

} // namespace
} // namespace kelvaro::desktop
