/*
 * Tests the project-file helpers that read the working folder and the language from the settings
 * store, and the one that builds the folder tree under the working folder. WorkingFolderTest gives
 * each test its own store in a scratch folder and fills the language name tables before each test.
 * Parameterised cases feed stored texts to the readers, while plain tests cover a round trip, a
 * missing key and creating folders.
 */
#include "storage/project_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "platform/registry.h"
#include "translations/language_names.h"
#include "tests/support/text_checks.h"
#include "xml_support.h"

namespace {

namespace fs = std::filesystem;

// A private per-user store for one test.
class WorkingFolderTest : public ::testing::Test {
protected:
    scratch_folder folder;
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};

    void SetUp() override { fill_language_name_tables(); }

    void store_string(const char* name, const std::string& value)
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        registry.write_string(name, value);
        ASSERT_TRUE(registry.close_key());
    }
    // Creates the program key holding only an unrelated value, so the key exists but the value
    // asked for is missing.
    void make_empty_key()
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        registry.write_integer("Other", 1);
        ASSERT_TRUE(registry.close_key());
    }
};

struct folder_case {
    const char* what;
    const char* stored;  // null: no value
    const char* expected;
};

// Printed as its description, so that the listed test names hold no raw bytes.
void PrintTo(const folder_case& c, std::ostream* os)
{
    *os << c.what;
}

class StoredWorkingFolder : public WorkingFolderTest, public ::testing::WithParamInterface<folder_case> {};

TEST_P(StoredWorkingFolder, IsTrimmedAndEndsWithASlash)
{
    // Blanks and tabs are trimmed at both ends, and one slash is added unless the text already
    // ends in one; an empty or missing value gives an empty folder.
    if (GetParam().stored)
        store_string("WorkingDir", GetParam().stored);
    else
        make_empty_key();
    my_w_string destination;
    read_working_dir_from_registry(destination, program_registry_key);
    EXPECT_EQ(utf8(destination), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredWorkingFolder,
                         ::testing::Values(folder_case{"blanks around", "  /home/me/Cut \t", "/home/me/Cut/"},
                                           folder_case{"already ending in a slash", "/home/me/Cut/", "/home/me/Cut/"},
                                           folder_case{"missing value", nullptr, ""},
                                           folder_case{"empty value", "", ""}),
                         case_name<folder_case>);

TEST_F(WorkingFolderTest, WorkingFolderRoundTripsThroughTheStore)
{
    t_project_files_kwf5 files;
    files.working_dir = my_w_string(u"/data/kerf/");
    // Saving and reading go through the same key.
    files.save_working_dir(program_registry_key);
    // Starts non-empty, to show that the stored value replaces it.
    my_w_string back(u"keep");
    read_working_dir_from_registry(back, program_registry_key);
    EXPECT_EQ(utf8(back), "/data/kerf/");

    my_w_string untouched(u"/before/");
    // A key that does not exist leaves the destination untouched.
    read_working_dir_from_registry(untouched, "Software\\Nobody");
    EXPECT_EQ(utf8(untouched), "/before/");
}

struct language_case {
    const char* what;
    const char* stored;  // null: no value
    const char* expected;
};

// Printed as its description, so that the listed test names hold no raw bytes.
void PrintTo(const language_case& c, std::ostream* os)
{
    *os << c.what;
}

class StoredLanguage : public WorkingFolderTest, public ::testing::WithParamInterface<language_case> {};

TEST_P(StoredLanguage, IsNormalised)
{
    if (GetParam().stored)
        store_string("Language", GetParam().stored);
    else
        make_empty_key();
    EXPECT_EQ(utf8(read_language_from_registry(program_registry_key)), GetParam().expected);
}

// A leading ampersand is dropped and native or English names are kept as stored; an unknown name,
// or a missing value under an existing key, falls back to English.
INSTANTIATE_TEST_SUITE_P(Names, StoredLanguage,
                         ::testing::Values(language_case{"native name", "Deutsch", "Deutsch"},
                                           language_case{"leading accelerator", "&Deutsch", "Deutsch"},
                                           language_case{"english name", "German", "German"},
                                           language_case{"unknown name", "Klingon", "English"},
                                           language_case{"missing value", nullptr, "English"}),
                         case_name<language_case>);

TEST_F(WorkingFolderTest, MissingKeyGivesAnEmptyLanguage)
{
    // With no key at all the result is empty, not English.
    EXPECT_EQ(utf8(read_language_from_registry(program_registry_key)), "");
}

TEST_F(WorkingFolderTest, CreatesTheFolderTree)
{
    t_project_files_kwf5 files;
    // A nested folder that does not exist yet, given with the trailing slash the stored form has.
    files.working_dir = my_w_string((folder.file("deep/work") + "/").c_str());
    ASSERT_TRUE(files.set_paths_and_create_folders());
    const std::string base = folder.file("deep/work") + "/";
    EXPECT_EQ(utf8(files.stock_file), base + "stock2d.xml");
    EXPECT_EQ(utf8(files.products_complex_file), base + "products_complex.xml");
    EXPECT_EQ(utf8(files.edge_bands_dir), base + "edgebands/");
    // Every subfolder, including the whole backup tree, is created.
    for (const char* sub : {"parts", "projects", "extracomponents", "materials", "edgebands", "products",
                            "products_complex", "results", "extensions", "backup/stock", "backup/products",
                            "backup/products_complex", "backup/materials", "backup/edgebands",
                            "backup/extracomponents", "backup/extensions"})
        EXPECT_TRUE(fs::is_directory(base + sub)) << sub;
}

TEST_F(WorkingFolderTest, AFolderThatCannotBeMadeFails)
{
    // A plain file where a folder must go makes creating the tree fail.
    scratch_folder::write(folder.file("plain"), "a file, not a folder");
    t_project_files_kwf5 files;
    files.working_dir = my_w_string((folder.file("plain") + "/work/").c_str());
    EXPECT_FALSE(files.set_paths_and_create_folders());
    EXPECT_FALSE(files.stock_file.is_empty()) << "the paths are set all the same";
}

TEST(LanguageDisplayNames, HoldTheNativeNames)
{
    fill_language_name_tables();
    // The tables are filled first, then the display names are loaded; every entry must end up
    // non-empty.
    load_language_display_names();
    EXPECT_EQ(utf8(language_display_names[10]), "English");
    for (const my_w_string& name : language_display_names)
        EXPECT_FALSE(name.is_empty());
}

}  // namespace
