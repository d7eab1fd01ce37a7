#include "app/working_folder_choice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "../core/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class WorkingFolderChoice : public ::testing::Test {
protected:
    scratch_folder folder;
    int temporary_asked = 0;

    void SetUp() override { scratch_folder::write(folder.file("plain"), "x"); }

    std::string dir(const std::string& name) const { return folder.file(name) + "/"; }
    // A folder that can never be made: it would lie inside a file.
    std::string impossible() const { return folder.file("plain") + "/sub/"; }

    t_working_folder_choice choose(const std::string& stored, const std::string& documents,
                                   const std::string& temporary = "")
    {
        return choose_working_folder(my_w_string(stored.c_str()), documents,
                                     [&] {
                                         ++temporary_asked;
                                         return temporary.empty() ? std::string() : temporary;
                                     },
                                     "/tmp/kerfwise-refused/");
    }

    static std::string text(const my_w_string& folder) { return folder.to_utf8().str(); }
};

}  // namespace

TEST_F(WorkingFolderChoice, StoredFolderIsKeptOrMade)
{
    fs::create_directories(folder.file("kept"));
    t_working_folder_choice choice = choose(dir("kept"), dir("docs"));
    EXPECT_EQ(text(choice.folder), dir("kept"));
    EXPECT_FALSE(choice.temporary);

    choice = choose(dir("new/deep"), dir("docs"));
    EXPECT_EQ(text(choice.folder), dir("new/deep"));
    EXPECT_TRUE(fs::is_directory(folder.file("new/deep")));
    EXPECT_FALSE(fs::exists(folder.file("docs")));
    EXPECT_EQ(temporary_asked, 0);
}

TEST_F(WorkingFolderChoice, UnusableOrMissingStoredFolderGivesTheDocumentsSubFolder)
{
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
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    fs::create_directories(folder.file("locked"));
    fs::permissions(folder.file("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const t_working_folder_choice choice = choose(dir("locked"), dir("docs"));
    fs::permissions(folder.file("locked"), fs::perms::owner_all);
    EXPECT_EQ(text(choice.folder), dir("docs") + "Brindlemoor/Kerfwise 5/");
}

TEST_F(WorkingFolderChoice, TemporaryFallbackIsTheLastChoice)
{
    for (const std::string& documents : {impossible(), std::string()}) {
        const t_working_folder_choice choice = choose(impossible(), documents, dir("private"));
        EXPECT_EQ(text(choice.folder), dir("private") + "Brindlemoor/Kerfwise 5/");
        EXPECT_TRUE(choice.temporary);
    }
    EXPECT_EQ(temporary_asked, 2);
}

TEST_F(WorkingFolderChoice, RefusedTemporaryFolderLeavesNoFolder)
{
    const t_working_folder_choice choice = choose(impossible(), impossible());
    EXPECT_TRUE(choice.folder.is_empty());
    EXPECT_EQ(text(choice.tried), "/tmp/kerfwise-refused/");
}
