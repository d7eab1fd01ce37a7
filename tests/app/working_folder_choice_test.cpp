/*
 * Tests how choose_working_folder picks a folder. A stored folder is kept, or made if it is
 * missing. Failing that, the program's sub-folder under the documents folder is used. As a last
 * resort the folder comes from the temporary-folder callback and is flagged as temporary; when
 * that callback returns nothing, no folder is chosen and `tried` names the path passed last. Each
 * folder that is refused is recorded with a reason, and temporary_working_folder_notice turns
 * those records into text only when the temporary fallback was taken. The fixture's plain file
 * lets a path under it fail for real.
 */
#include "app/working_folder_choice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "../core/scratch_folder.h"
#include "translations/ui_language.h"

namespace {

namespace fs = std::filesystem;

class WorkingFolderChoice : public ::testing::Test {
protected:
    scratch_folder folder;
    // Counts calls of the temporary-folder callback, so tests can prove it is not consulted while
    // an earlier choice succeeds.
    int temporary_asked = 0;

    void SetUp() override
    {
        // The notice's words are texts of the table.
        load_ui_language("English");
        // A regular file named plain makes every folder below it impossible to create; the system
        // reports "Not a directory".
        scratch_folder::write(folder.file("plain"), "x");
    }

    // Chosen folders come back with a trailing slash, so every expected path is built with one.
    std::string dir(const std::string& name) const { return folder.file(name) + "/"; }
    // A folder that can never be made: it would lie inside a file.
    std::string impossible() const { return folder.file("plain") + "/sub/"; }

    // Without a fifth argument the real writability check runs against the file system.
    t_working_folder_choice choose(const std::string& stored, const std::string& documents,
                                   const std::string& temporary = "")
    {
        return choose_working_folder(my_w_string(stored.c_str()), documents,
                                     [&] {
                                         ++temporary_asked;
                                         // An empty temporary argument makes the callback refuse;
                                         // the last argument is the path reported in `tried` when
                                         // that happens.
                                         return temporary.empty() ? std::string() : temporary;
                                     },
                                     "/tmp/kerfwise-refused/");
    }

    // Converts the wide string to UTF-8 so it compares directly with the std::string paths.
    static std::string text(const my_w_string& folder) { return folder.to_utf8().str(); }
};

TEST_F(WorkingFolderChoice, StoredFolderIsKeptOrMade)
{
    fs::create_directories(folder.file("kept"));
    t_working_folder_choice choice = choose(dir("kept"), dir("docs"));
    EXPECT_EQ(text(choice.folder), dir("kept"));
    EXPECT_FALSE(choice.temporary);

    // A missing stored folder is created with its parents, and the documents folder is never
    // created when the stored one works.
    choice = choose(dir("new/deep"), dir("docs"));
    EXPECT_EQ(text(choice.folder), dir("new/deep"));
    EXPECT_TRUE(fs::is_directory(folder.file("new/deep")));
    EXPECT_FALSE(fs::exists(folder.file("docs")));
    EXPECT_EQ(temporary_asked, 0);
}

TEST_F(WorkingFolderChoice, UnusableOrMissingStoredFolderGivesTheDocumentsSubFolder)
{
    // An uncreatable stored folder and an empty one both fall through to the documents sub-folder,
    // which is created on the way.
    for (const std::string& stored : {impossible(), std::string()}) {
        const t_working_folder_choice choice = choose(stored, dir("docs"));
        EXPECT_EQ(text(choice.folder), dir("docs") + "Brindlemoor/Kerfwise 5/") << stored;
        EXPECT_FALSE(choice.temporary);
        EXPECT_TRUE(fs::is_directory(folder.file("docs/Brindlemoor/Kerfwise 5")));
    }
    EXPECT_EQ(temporary_asked, 0);
}

TEST_F(WorkingFolderChoice, ReadOnlyStoredFolderGivesTheDocumentsSubFolder)
{
    // Permission bits do not stop the superuser, so the locked folder would be accepted and the
    // expectation would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    fs::create_directories(folder.file("locked"));
    fs::permissions(folder.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const t_working_folder_choice choice = choose(dir("locked"), dir("docs"));
    // Write access is restored before the expectation, so the scratch folder can be removed even
    // when the check fails.
    fs::permissions(folder.file("locked"), fs::perms::owner_all);
    EXPECT_EQ(text(choice.folder), dir("docs") + "Brindlemoor/Kerfwise 5/");
}

TEST_F(WorkingFolderChoice, TemporaryFallbackIsTheLastChoice)
{
    // The temporary fallback is reached both when the documents folder cannot be made and when
    // none is given; one callback call per choice makes two.
    for (const std::string& documents : {impossible(), std::string()}) {
        const t_working_folder_choice choice = choose(impossible(), documents, dir("private"));
        EXPECT_EQ(text(choice.folder), dir("private") + "Brindlemoor/Kerfwise 5/");
        EXPECT_TRUE(choice.temporary);
    }
    EXPECT_EQ(temporary_asked, 2);
}

TEST_F(WorkingFolderChoice, RefusedTemporaryFolderLeavesNoFolder)
{
    // Both folders fail and the callback returns empty, so no folder is chosen and `tried` holds
    // the fixed path.
    const t_working_folder_choice choice = choose(impossible(), impossible());
    EXPECT_TRUE(choice.folder.is_empty());
    EXPECT_EQ(text(choice.tried), "/tmp/kerfwise-refused/");
}

TEST_F(WorkingFolderChoice, RefusedFoldersAreNamedWithTheirReasons)
{
    fs::create_directories(folder.file("locked"));
    std::vector<std::string> checked;
    // The fifth argument returns an empty string for a usable folder and a reason otherwise; here
    // it refuses everything except the private folder.
    const t_working_folder_choice choice = choose_working_folder(
        my_w_string(dir("locked").c_str()), dir("docs"), [&] { return dir("private"); }, "/tmp/unused/",
        [&](const std::string& path) {
            checked.push_back(path);
            return path == dir("private") ? std::string() : std::string("Permission denied");
        });
    EXPECT_TRUE(choice.temporary);
    EXPECT_EQ(text(choice.folder), dir("private") + "Brindlemoor/Kerfwise 5/");
    ASSERT_EQ(choice.refused.size(), 2u);
    EXPECT_EQ(text(choice.refused[0].folder), dir("locked"));
    EXPECT_EQ(choice.refused[0].reason, "Permission denied");
    EXPECT_EQ(text(choice.refused[1].folder), dir("docs") + "Brindlemoor/Kerfwise 5/");
    // The temporary folder itself is not put to the test.
    EXPECT_EQ(checked, (std::vector<std::string>{dir("locked"), dir("docs") + "Brindlemoor/Kerfwise 5/"}));

    // Each refusal gives one line with its reason, followed by the temporary folder; two refusals
    // give the plural "folders above".
    EXPECT_EQ(temporary_working_folder_notice(choice),
              "The working folder " + dir("locked") + " cannot be written: Permission denied.\n"
              "The working folder " + dir("docs") + "Brindlemoor/Kerfwise 5/ cannot be written: Permission denied.\n"
              "This run of the program works in the temporary folder " + dir("private") +
              "Brindlemoor/Kerfwise 5/ instead, which does not survive a reboot. The files in the folders above "
              "are not touched.");
}

TEST_F(WorkingFolderChoice, OnlyTheTemporaryFallbackIsAnnounced)
{
    // A refused stored folder that gives way to the Documents folder is
    // the Part's quiet choice; a folder that cannot be made names why.
    t_working_folder_choice choice = choose(impossible(), dir("docs"));
    // The reason is the system's own text for a path under a regular file.
    ASSERT_EQ(choice.refused.size(), 1u);
    EXPECT_EQ(choice.refused[0].reason, "Not a directory");
    EXPECT_EQ(temporary_working_folder_notice(choice), "");
    EXPECT_EQ(temporary_working_folder_notice(choose(dir("kept"), dir("docs"))), "");
    // Not even the temporary folder: the failure message says it all.
    EXPECT_EQ(temporary_working_folder_notice(choose(impossible(), impossible())), "");

    // With a single refusal the notice uses the singular "folder above".
    choice = choose(std::string(), impossible(), dir("private"));
    EXPECT_EQ(temporary_working_folder_notice(choice),
              "The working folder " + impossible() + "Brindlemoor/Kerfwise 5/ cannot be written: Not a directory.\n"
              "This run of the program works in the temporary folder " + dir("private") +
              "Brindlemoor/Kerfwise 5/ instead, which does not survive a reboot. The files in the folder above "
              "are not touched.");
}

TEST_F(WorkingFolderChoice, ReadOnlyFoldersGiveTheSystemsReason)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    fs::create_directories(folder.file("docs/Brindlemoor/Kerfwise 5"));
    fs::permissions(folder.file("docs/Brindlemoor/Kerfwise 5"), fs::perms::owner_read | fs::perms::owner_exec);
    // The documents sub-folder already exists but is read-only, so the check fails with the
    // system's reason rather than a creation error.
    const t_working_folder_choice choice = choose(std::string(), dir("docs"), dir("private"));
    fs::permissions(folder.file("docs/Brindlemoor/Kerfwise 5"), fs::perms::owner_all);
    EXPECT_TRUE(choice.temporary);
    ASSERT_EQ(choice.refused.size(), 1u);
    EXPECT_EQ(choice.refused[0].reason, "Permission denied");
}

}  // namespace
