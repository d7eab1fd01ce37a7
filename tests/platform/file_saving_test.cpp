/*
 * Tests two helpers. can_write_to_folder and folder_write_refusal judge whether a folder takes new
 * files. write_file_atomically replaces a file, with file_mode_allows_replacing and
 * last_atomic_write_error alongside. Each test works in its own scratch_folder. Checks that depend
 * on permission are skipped, or run with fixed expectations, when the process is the superuser.
 */
#include "platform/atomic_file.h"
#include "platform/can_write_to_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "../core/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(CanWriteToFolder, MakesAndRemovesItsProbe)
{
    scratch_folder folder;
    EXPECT_TRUE(can_write_to_folder(folder.path().string() + "/"));
    // The probe file the check writes must be gone afterwards, leaving the folder empty.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(CanWriteToFolder, RefusesBlankMissingAndReadOnlyFolders)
{
    scratch_folder folder;
    EXPECT_FALSE(can_write_to_folder(""));
    // A path of only blanks and tabs counts as blank.
    EXPECT_FALSE(can_write_to_folder("  \t"));
    EXPECT_FALSE(can_write_to_folder(folder.file("missing/")));
    // Comes after the checks that do not depend on permissions, so those still run as superuser.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    fs::create_directory(folder.file("locked"));
    fs::permissions(folder.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(can_write_to_folder(folder.file("locked") + "/"));
    fs::permissions(folder.file("locked"), fs::perms::owner_all);
}

TEST(CanWriteToFolder, RefusalGivesTheSystemsReason)
{
    scratch_folder folder;
    EXPECT_EQ(folder_write_refusal(folder.path().string() + "/"), "");
    // The texts are the system's messages for a missing entry, a path through a plain file, and a
    // denied permission; an empty string means the folder is writable.
    EXPECT_EQ(folder_write_refusal(folder.file("missing/")), "No such file or directory");
    scratch_folder::write(folder.file("plain"), "x");
    EXPECT_EQ(folder_write_refusal(folder.file("plain") + "/"), "Not a directory");
    EXPECT_FALSE(folder_write_refusal(" ").empty());
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    fs::create_directory(folder.file("locked"));
    fs::permissions(folder.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(folder_write_refusal(folder.file("locked") + "/"), "Permission denied");
    fs::permissions(folder.file("locked"), fs::perms::owner_all);
}

TEST(AtomicFile, SavingOverAFileKeepsItsPermissions)
{
    scratch_folder folder;
    const std::string path = folder.file("stock2d.xml");
    scratch_folder::write(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(write_file_atomically(path, "new"));
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Masking with 07777 drops the file-type bits, so only the permission and special bits are
    // compared; the new content keeps the old 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(scratch_folder::read(path), "new");
}

TEST(AtomicFile, OnlyAPlainFileItsOwnerMayWriteIsReplaced)
{
    const struct {
        unsigned mode;
        bool replaced;
    } cases[] = {
        {S_IFREG | 0644, true}, {S_IFREG | 0600, true},  {S_IFREG | 0200, true},
        {S_IFREG | 0444, false}, {S_IFREG | 0400, false}, {S_IFREG | 0464, false}, // others' write is not the owner's
        {S_IFREG | 0000, false}, {S_IFDIR | 0755, false}, {S_IFIFO | 0666, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file_mode_allows_replacing(c.mode), c.replaced) << std::oct << c.mode;
}

TEST(AtomicFile, AFileMarkedReadOnlyStaysWhoeverSaves)
{
    scratch_folder folder;
    const std::string path = folder.file("stock2d.xml");
    scratch_folder::write(path, "old");
    ::chmod(path.c_str(), 0444);
    // Refused even for the superuser, because the mode, not the process's rights, decides.
    EXPECT_FALSE(write_file_atomically(path, "new"));
    EXPECT_EQ(scratch_folder::read(path), "old");
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    // The folder must hold only the original file, so a refused save creates or removes no
    // temporary.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no temporary is left behind";
    ::chmod(path.c_str(), 0644);
    EXPECT_TRUE(write_file_atomically(path, "new"));
    EXPECT_EQ(scratch_folder::read(path), "new");
}

TEST(AtomicFile, AFailedSaveTellsWhy)
{
    scratch_folder folder;
    scratch_folder::write(folder.file("read-only.xml"), "old");
    ::chmod(folder.file("read-only.xml").c_str(), 0444);
    fs::create_directory(folder.file("folder.xml"));
    const struct {
        const char* name;
        int error;
    } cases[] = {
        // The mode decides for the superuser too.
        {"read-only.xml", EACCES},
        {"folder.xml", EISDIR},
        {"missing/file.xml", ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first saves a good file and checks the error is 0, so a success resets the
        // error code before the failing save sets it.
        ASSERT_TRUE(write_file_atomically(folder.file("good.xml"), "new"));
        EXPECT_EQ(last_atomic_write_error(), 0);
        EXPECT_FALSE(write_file_atomically(folder.file(c.name), "new"));
        EXPECT_EQ(last_atomic_write_error(), c.error);
    }
    ::chmod(folder.file("read-only.xml").c_str(), 0644);
}

TEST(AtomicFile, SavingThroughALinkWritesItsTarget)
{
    scratch_folder folder;
    fs::create_directory(folder.file("real"));
    const std::string target = folder.file("real/materials.xml");
    scratch_folder::write(target, "old");
    const std::string link = folder.file("materials.xml");
    // The link target is relative, so it resolves from the link's folder, into real/.
    fs::create_symlink("real/materials.xml", link);

    ASSERT_TRUE(write_file_atomically(link, "new"));
    // The link itself stays a link; only its target's content changes.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(scratch_folder::read(target), "new");

    // A link to a file not yet made creates that file.
    const std::string dangling = folder.file("later.xml");
    fs::create_symlink("real/later.xml", dangling);
    // A link whose target does not exist yet still saves into that target and creates it.
    ASSERT_TRUE(write_file_atomically(dangling, "made"));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(scratch_folder::read(folder.file("real/later.xml")), "made");
}

}  // namespace
