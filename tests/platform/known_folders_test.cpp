/*
 * Checks how the Documents folder and a per-user private temporary folder are found. A
 * parameterized suite passes user-dirs text straight to the parser with a fixed home of /home/ana.
 * A second test sets HOME, XDG_CONFIG_HOME and a redirect variable through scoped_env to show
 * which source wins. A fixture builds a fresh parent folder for each temporary-folder test; those
 * tests cover repairing permissions and refusing links, plain files and folders owned by someone
 * else.
 */
#include "platform/known_folders.h"

#include "scoped_env.h"
#include "../case_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One parse case: a label used as the case name, the file text, and the expected folder, where an
// empty string means no folder was found.
struct user_dirs_case {
    const char* what;
    const char* text;
    const char* expected;
};

// Lets gtest print the short label instead of the raw case bytes when a case fails.
void PrintTo(const user_dirs_case& c, std::ostream* out)
{
    *out << c.what;
}

class DocumentsFromUserDirs : public ::testing::TestWithParam<user_dirs_case> {};

const user_dirs_case user_dirs_cases[] = {
    {"home_relative", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
     "/home/ana/Dokumente/"},
    {"absolute", "XDG_DOCUMENTS_DIR=\"/data/papers/\"\n", "/data/papers/"},
    {"comment_and_blanks", "# XDG_DOCUMENTS_DIR=\"$HOME/No\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Yes\"  \n",
     "/home/ana/Yes/"},
    {"last_line_counts", "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "/home/ana/B/"},
    {"home_itself_means_none", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ""},
    {"relative_refused", "XDG_DOCUMENTS_DIR=\"Documents\"\n", ""},
    {"unquoted_refused", "XDG_DOCUMENTS_DIR=$HOME/Documents\n", ""},
    {"home_prefix_must_be_whole", "XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", ""},
    {"missing", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
};

TEST_P(DocumentsFromUserDirs, ReadsTheDocumentsLine)
{
    // Every expected hit ends in a slash: "$HOME/Dokumente" with home /home/ana gives
    // "/home/ana/Dokumente/".
    EXPECT_EQ(documents_folder_from_user_dirs(GetParam().text, "/home/ana"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, DocumentsFromUserDirs, ::testing::ValuesIn(user_dirs_cases),
                         described_case_name<user_dirs_case>);

TEST(KnownFolders, DocumentsFolderOrder)
{
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("kw_documents_" + std::to_string(getpid()));
    fs::create_directories(base / "config");
    scoped_env home("HOME", base.c_str());
    scoped_env config("XDG_CONFIG_HOME", (base / "config").c_str());
    {
        scoped_env redirect("KERFWISE_DOCUMENTS", (base / "redirected").c_str());
        // The redirect variable wins over the user-dirs file and HOME, and gets a trailing slash
        // appended.
        EXPECT_EQ(documents_folder(), (base / "redirected").string() + "/");
    }
    scoped_env no_redirect("KERFWISE_DOCUMENTS", nullptr);
    // With no redirect and no user-dirs file written yet, the fallback is Documents under HOME.
    EXPECT_EQ(documents_folder(), base.string() + "/Documents/");
    // The file is written only after the fallback check, so one config folder serves both cases;
    // the later lookup must read it anew.
    std::ofstream(base / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n";
    EXPECT_EQ(documents_folder(), base.string() + "/Papiere/");
    fs::remove_all(base);
}

class PrivateTemporaryFolder : public ::testing::Test {
protected:
    fs::path parent;
    std::string expected;

    void SetUp() override
    {
        parent = fs::temp_directory_path() / ("kw_private_tmp_" + std::to_string(getpid()));
        fs::remove_all(parent);
        fs::create_directories(parent);
        // The expected folder is a fixed prefix joined to the numeric user id, so a user with id
        // 1000 gets a name ending in "-1000/".
        expected = parent.string() + "/kerfwise-" + std::to_string(getuid()) + "/";
    }
    void TearDown() override { fs::remove_all(parent); }

    mode_t mode_of(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(lstat(path.c_str(), &status), 0);
        // lstat reports a link's own mode rather than its target's, and only the permission bits
        // are compared.
        return status.st_mode & 0777;
    }
};

TEST_F(PrivateTemporaryFolder, IsCreatedForTheUserAlone)
{
    EXPECT_EQ(private_temporary_folder_in(parent.string()), expected);
    // 0700 lets only the owner read, write and enter the folder.
    EXPECT_EQ(mode_of(expected), 0700u);
    // Kept on the next call.
    EXPECT_EQ(private_temporary_folder_in(parent.string() + "/"), expected);
}

TEST_F(PrivateTemporaryFolder, OneOfOursOpenToOthersIsClosed)
{
    fs::create_directory(expected);
    // A folder that already exists with open permissions is tightened to 0700 and reused, not
    // refused.
    chmod(expected.c_str(), 0777);
    EXPECT_EQ(private_temporary_folder_in(parent.string()), expected);
    EXPECT_EQ(mode_of(expected), 0700u);
}

TEST_F(PrivateTemporaryFolder, LinkOrFileInItsPlaceIsRefused)
{
    fs::create_directory(parent / "target");
    chmod((parent / "target").c_str(), 0755);
    // The folder's name is made a link to a 0755 directory; the call must refuse it and leave the
    // target's mode untouched.
    fs::create_directory_symlink(parent / "target", fs::path(expected).parent_path());
    EXPECT_EQ(private_temporary_folder_in(parent.string()), "");
    EXPECT_EQ(mode_of((parent / "target").string()), 0755u);
    fs::remove(fs::path(expected).parent_path());
    // A plain file in the folder's place is refused as well, and an empty parent yields no folder
    // either.
    std::ofstream(fs::path(expected).parent_path()) << "x";
    EXPECT_EQ(private_temporary_folder_in(parent.string()), "");
    EXPECT_EQ(private_temporary_folder_in(""), "");
}

TEST_F(PrivateTemporaryFolder, FolderOfAnotherUserIsRefused)
{
    // Only root can chown, so the test skips for other users; 4242 serves as an owner id that
    // differs from the running user's 0.
    if (getuid() != 0)
        GTEST_SKIP() << "only the superuser can hand a folder to another user";
    fs::create_directory(expected);
    ASSERT_EQ(chown(expected.c_str(), 4242, 4242), 0);
    EXPECT_EQ(private_temporary_folder_in(parent.string()), "");
}

TEST_F(PrivateTemporaryFolder, FollowsTmpdir)
{
    // TMPDIR supplies the parent folder that private_temporary_folder builds in.
    scoped_env tmpdir("TMPDIR", parent.c_str());
    EXPECT_EQ(private_temporary_folder(), expected);
}

}  // namespace
