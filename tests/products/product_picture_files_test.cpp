/*
 * Exercises the product picture file functions against a real scratch folder. The PictureFiles
 * fixture makes a products folder and an elsewhere folder inside a working folder, with a file
 * x.jpg beside them that an upward-pointing name must never reach. Each table-driven test empties
 * and refills the products folder for every case, calls one function, then compares the whole
 * folder, by file name and bytes, with the expected map. Together the tests fix the extension
 * order (jpg and jpeg before png, png before bmp), exact letter case, the turning of unusable
 * characters into "_", and the rule that old files go only after a successful write.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../core/scratch_folder.h"
#include "products/product_picture_files.h"

namespace {

namespace fs = std::filesystem;

// A folder's files by name with their contents.
using t_contents = std::map<std::string, std::string>;

// Lists only the folder's own entries, not subfolders' contents. A directory shows as "<folder>",
// so one standing where a picture would go still appears in comparisons.
t_contents contents_of(const fs::path& folder)
{
    t_contents contents;
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename().string()] =
            entry.is_regular_file() ? scratch_folder::read(entry.path().string()) : std::string("<folder>");
    return contents;
}

class PictureFiles : public ::testing::Test {
protected:
    // The elsewhere folder sits beside the picture folder, so files chosen from it never show up
    // in now().
    PictureFiles()
    {
        fs::create_directories(pictures);
        fs::create_directories(work.path() / "elsewhere");
    }

    // Names are taken relative to the picture folder, e.g. "Door.jpg" lands in pictures +
    // "Door.jpg".
    void put(const t_contents& files)
    {
        for (const auto& [name, bytes] : files)
            scratch_folder::write(pictures + name, bytes);
    }
    t_contents now() const { return contents_of(pictures); }

    // Must stay declared before pictures and outside, because members initialise in declaration
    // order and both strings call work.file().
    scratch_folder work;
    // The working folder holds the picture folder, and beside it a file
    // that no product's picture may ever reach.
    const std::string pictures = work.file("products") + "/";
    const std::string outside = work.file("x.jpg");
};

TEST_F(PictureFiles, TheFirstExtensionInOrderIsThePicture)
{
    struct t_case {
        t_contents files;
        std::u16string name;
        // Holds an empty string when nothing should be found. The check then expects "" rather
        // than the folder path.
        std::string found;  // file name, empty for none
    };
    // For example, Door.jpg and Door.png together give Door.jpg. Doors.jpg and Door.gif give
    // nothing, because the name must match exactly and .gif is not a picture extension.
    const std::vector<t_case> cases = {
        {{{"Door.jpg", "j"}, {"Door.png", "p"}}, u"Door", "Door.jpg"},
        {{{"Door.png", "p"}, {"Door.jpeg", "e"}}, u"Door", "Door.jpeg"},
        {{{"Door.bmp", "b"}, {"Door.png", "p"}}, u"Door", "Door.png"},
        {{{"Door.bmp", "b"}}, u"Door", "Door.bmp"},
        {{{"Doors.jpg", "j"}, {"Door.gif", "g"}}, u"Door", ""},
        // Letter case counts: another name has its own pictures.
        {{{"door.jpg", "j"}}, u"Door", ""},
        {{{".jpg", "j"}}, u"", ""},
        // Characters a file name cannot hold become "_".
        {{{"A_B_C.png", "p"}}, u"A/B:C", "A_B_C.png"},
    };
    for (const t_case& c : cases) {
        // Each case starts from an empty folder, so a file left by the previous case cannot be
        // found.
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        put(c.files);
        EXPECT_EQ(find_product_picture(pictures, c.name), c.found.empty() ? "" : pictures + c.found)
            << c.found;
    }
}

TEST_F(PictureFiles, ARenameMovesOnlyTheFirstPictureAndNeverReplacesAFile)
{
    struct t_case {
        const char* what;
        t_contents before;
        std::u16string old_name;
        std::u16string new_name;
        bool moved;
        t_contents after;
    };
    // In the upward-pointing cases, "../x" becomes ".._x", which has no file, so x.jpg outside is
    // never moved. "../y" becomes ".._y.jpg" inside the folder.
    const std::vector<t_case> cases = {
        {"only the first extension moves",
         {{"Door.jpg", "j"}, {"Door.png", "p"}},
         u"Door",
         u"Gate",
         true,
         {{"Door.png", "p"}, {"Gate.jpg", "j"}}},
        {"a rename without a file", {{"Other.jpg", "o"}}, u"Door", u"Gate", false, {{"Other.jpg", "o"}}},
        {"a file of the new name stays",
         {{"Door.jpg", "old"}, {"Gate.jpg", "taken"}},
         u"Door",
         u"Gate",
         false,
         {{"Door.jpg", "old"}, {"Gate.jpg", "taken"}}},
        {"another extension of the new name is no obstacle",
         {{"Door.jpg", "j"}, {"Gate.png", "p"}},
         u"Door",
         u"Gate",
         true,
         {{"Gate.jpg", "j"}, {"Gate.png", "p"}}},
        {"only the letter case changes",
         {{"Door.jpg", "j"}},
         u"Door",
         u"DOOR",
         true,
         {{"DOOR.jpg", "j"}}},
        {"a name from a file that points upwards finds nothing outside",
         {{"Door.jpg", "j"}},
         u"../x",
         u"Door2",
         false,
         {{"Door.jpg", "j"}}},
        {"a new name that points upwards stays in the folder",
         {{"Door.jpg", "j"}},
         u"Door",
         u"../y",
         true,
         {{".._y.jpg", "j"}}},
    };
    for (const t_case& c : cases) {
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        // Rewritten for every case, so the check below catches any case that moved onto or
        // overwrote it.
        scratch_folder::write(outside, "outside");
        put(c.before);
        EXPECT_EQ(move_product_picture(pictures, c.old_name, c.new_name), c.moved) << c.what;
        EXPECT_EQ(now(), c.after) << c.what;
        EXPECT_EQ(scratch_folder::read(outside), "outside") << c.what;
        // Exactly three entries means no move placed a file in the working folder itself.
        EXPECT_EQ(contents_of(work.path()).size(), 3u) << c.what;  // products, elsewhere, x.jpg
    }
}

TEST_F(PictureFiles, DeleteRemovesAllFourExtensionsAndNothingElse)
{
    // Only Door's four extensions should go. Doors.jpg has a longer name, door.png a different
    // letter case, and .gif is not a picture extension.
    put({{"Door.jpg", "1"}, {"Door.jpeg", "2"}, {"Door.png", "3"}, {"Door.bmp", "4"}, {"Doors.jpg", "5"},
         {"door.png", "6"}, {"Door.gif", "7"}});
    delete_product_pictures(pictures, u"Door");
    EXPECT_EQ(now(), (t_contents{{"Doors.jpg", "5"}, {"door.png", "6"}, {"Door.gif", "7"}}));

    scratch_folder::write(outside, "outside");
    // Unchanged, "../x" with ".jpg" would resolve to pictures + "../x.jpg", which is exactly the
    // outside file.
    delete_product_pictures(pictures, u"../x");
    EXPECT_EQ(scratch_folder::read(outside), "outside");
}

TEST_F(PictureFiles, ChosenExtensionsAreTakenInSmallLetters)
{
    // The extension comes back in small letters whatever its case. A .gif gives "", and so does a
    // dot in a folder name, since only the last path component counts.
    EXPECT_EQ(picture_extension_of("/a/PHOTO.PNG"), ".png");
    EXPECT_EQ(picture_extension_of("/a/b.JpEg"), ".jpeg");
    EXPECT_EQ(picture_extension_of("/a/b.bmp"), ".bmp");
    EXPECT_EQ(picture_extension_of("/a/b.gif"), "");
    EXPECT_EQ(picture_extension_of("/a.png/b"), "");
}

TEST_F(PictureFiles, ANewPictureIsWrittenBeforeTheOldOnesGo)
{
    struct t_case {
        const char* what;
        t_contents before;
        std::u16string name;
        std::string chosen;  // in the folder "elsewhere" unless it starts with "products/"
        t_picture_write_outcome outcome;
        std::string path;  // file name in the picture folder
        t_contents after;
    };
    const std::vector<t_case> cases = {
        {"the other extensions go after the write",
         {{"Door.jpg", "old jpg"}, {"Door.png", "old png"}, {"Door.bmp", "old bmp"}},
         u"Door",
         "PHOTO.PNG",
         t_picture_write_outcome::written,
         "Door.png",
         {{"Door.png", "new"}}},
        {"a product without a picture",
         {},
         u"Gate",
         "g.jpeg",
         t_picture_write_outcome::written,
         "Gate.jpeg",
         {{"Gate.jpeg", "new"}}},
        {"a .jpg file is written as .jpg",
         {{"Door.jpeg", "old"}},
         u"Door",
         "a.JPG",
         t_picture_write_outcome::written,
         "Door.jpg",
         {{"Door.jpg", "new"}}},
        {"a name from a file that points upwards",
         {},
         u"../x",
         "a.png",
         t_picture_write_outcome::written,
         ".._x.png",
         {{".._x.png", "new"}}},
        {"a file that is no picture by its extension",
         {{"Door.jpg", "old"}},
         u"Door",
         "a.gif",
         t_picture_write_outcome::failed,
         "",
         {{"Door.jpg", "old"}}},
    };
    for (const t_case& c : cases) {
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        scratch_folder::write(outside, "outside");
        put(c.before);
        const std::string chosen = work.file("elsewhere/" + c.chosen);
        scratch_folder::write(chosen, "new");
        const t_picture_write_result result = write_product_picture(pictures, c.name, chosen, "new");
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        // The failed case names no path, so only outcomes and files are compared there.
        if (!c.path.empty()) {
            EXPECT_EQ(result.path, pictures + c.path) << c.what;
        }
        EXPECT_EQ(now(), c.after) << c.what;
        EXPECT_EQ(scratch_folder::read(outside), "outside") << c.what;
    }
}

TEST_F(PictureFiles, ChoosingTheOwnPictureAgainChangesNothing)
{
    put({{"Door.jpg", "own"}, {"Door.png", "ignored"}});
    const std::string own = pictures + "Door.jpg";
    // The time and permissions are captured first, so a rewrite or mode change of the same bytes
    // would still be detected.
    const auto time = fs::last_write_time(own);
    const auto permissions = fs::status(own).permissions();
    // Reached by another path to the same file, too.
    for (const std::string& chosen : {own, work.file("products/../products/Door.jpg")}) {
        const t_picture_write_result result = write_product_picture(pictures, u"Door", chosen, "own");
        EXPECT_EQ(result.outcome, t_picture_write_outcome::unchanged);
        EXPECT_EQ(result.path, own);
        EXPECT_EQ(now(), (t_contents{{"Door.jpg", "own"}, {"Door.png", "ignored"}}));
        EXPECT_EQ(fs::last_write_time(own), time);
        EXPECT_EQ(fs::status(own).permissions(), permissions);
    }
    EXPECT_TRUE(is_own_product_picture(pictures, u"Door", own));
    // Door.png belongs to Door but is not its first extension, so it is not the picture shown.
    EXPECT_FALSE(is_own_product_picture(pictures, u"Door", pictures + "Door.png"));
}

TEST_F(PictureFiles, ChoosingAnIgnoredFileOfTheProductMakesItThePicture)
{
    // Choosing the ignored Door.png rewrites it as the picture and removes Door.jpg, which would
    // otherwise still win as the first extension.
    put({{"Door.jpg", "own"}, {"Door.png", "second"}});
    const t_picture_write_result result =
        write_product_picture(pictures, u"Door", pictures + "Door.png", "second");
    EXPECT_EQ(result.outcome, t_picture_write_outcome::written);
    EXPECT_EQ(now(), (t_contents{{"Door.png", "second"}}));
}

TEST_F(PictureFiles, AFailedWriteKeepsTheOldFiles)
{
    // Something that is no file stands where the new picture would go.
    put({{"Door.jpg", "old"}});
    // A directory with a child cannot be replaced by a file, so writing Door.png has to fail.
    fs::create_directories(pictures + "Door.png/inside");
    const std::string chosen = work.file("elsewhere/new.png");
    scratch_folder::write(chosen, "new");
    const t_picture_write_result result = write_product_picture(pictures, u"Door", chosen, "new");
    EXPECT_EQ(result.outcome, t_picture_write_outcome::failed);
    // The path still names where the picture would have gone, even on failure.
    EXPECT_EQ(result.path, pictures + "Door.png");
    // Door.jpg survives because the old files are removed only after a successful write.
    EXPECT_EQ(now(), (t_contents{{"Door.jpg", "old"}, {"Door.png", "<folder>"}}));
}

TEST_F(PictureFiles, AReadOnlyPictureFolderKeepsTheOldFiles)
{
    // The superuser bypasses directory permissions, so the write would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into a read-only folder";
    put({{"Door.jpg", "old"}});
    const std::string chosen = work.file("elsewhere/new.png");
    scratch_folder::write(chosen, "new");
    ::chmod(pictures.c_str(), 0555);
    // The write is tried while the folder has mode 0555 from the line above. The mode goes back to
    // 0755 right after, before any check, so the folder's files can still be removed afterwards.
    const t_picture_write_result result = write_product_picture(pictures, u"Door", chosen, "new");
    ::chmod(pictures.c_str(), 0755);
    EXPECT_EQ(result.outcome, t_picture_write_outcome::failed);
    EXPECT_EQ(now(), (t_contents{{"Door.jpg", "old"}}));
}

}  // namespace
