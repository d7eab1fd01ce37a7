/*
 * Exercises t_registry, a key and value store kept as an XML file, through reading, writing and
 * locating that file. RegistryTest gives each test its own temporary folder, and write_store drops
 * a store with any key body into it. A key must be opened, read-only or for writing, before its
 * values are read or written. Writes are saved by close_key or by the destructor, and most reads
 * of a wrong type or a missing name throw t_registry_error. The store's path comes from the
 * constructor argument or, when none is given, from environment variables.
 */
#include "platform/registry.h"

#include "scoped_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

class RegistryTest : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        // The test name keeps this fixture's tests from sharing a folder within one process, and
        // remove_all first clears anything left by an earlier run with the same pid.
        folder = std::filesystem::temp_directory_path() /
                 ("kw_registry_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Wraps body in the XML header and the root element, writes it as registry.xml and returns the
    // path for the constructor.
    std::string write_store(const std::string& body)
    {
        std::string path = (folder / "registry.xml").string();
        std::ofstream(path) << "<?xml version=\"1.0\"?>\n<registry>\n" << body << "</registry>\n";
        return path;
    }
};

// Key paths use backslashes. Program holds an escaped ampersand, a negative integer, zero, an
// empty string and an integer too wide for 32 bits; Other has no entry of its own and exists only
// through Other\Deep.
const char* const kSample =
    "<key path=\"Software\\Maker\\Program\">\n"
    "  <value name=\"Folder\" type=\"string\">/home/me/Cut &amp; Go/</value>\n"
    "  <value name=\"Count\" type=\"integer\">-42</value>\n"
    "  <value name=\"On\" type=\"integer\">2</value>\n"
    "  <value name=\"Off\" type=\"integer\">0</value>\n"
    "  <value name=\"Empty\" type=\"string\"></value>\n"
    "  <value name=\"Huge\" type=\"integer\">4294967296</value>\n"
    "</key>\n"
    "<key path=\"Software\\Maker\\Other\\Deep\">\n"
    "  <value name=\"Count\" type=\"integer\">7</value>\n"
    "</key>\n";

TEST_F(RegistryTest, ReadsTypedValuesOfTheOpenKey)
{
    t_registry registry(write_store(kSample));
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Program"));
    EXPECT_TRUE(registry.value_exists("Count"));
    EXPECT_FALSE(registry.value_exists("count"));  // names are exact
    // The "&amp;" in the file comes back as a plain ampersand.
    EXPECT_EQ(registry.read_string("Folder"), "/home/me/Cut & Go/");
    EXPECT_EQ(registry.read_string("Empty"), "");
    EXPECT_EQ(registry.read_integer("Count"), -42);
    // An integer of 2 reads as true, so read_bool is not limited to 0 and 1.
    EXPECT_TRUE(registry.read_bool("On"));
    EXPECT_FALSE(registry.read_bool("Off"));
}

TEST_F(RegistryTest, WrongTypeAndMissingValuesFailLikeTheOriginal)
{
    t_registry registry(write_store(kSample));
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Program"));
    EXPECT_THROW(registry.read_string("Count"), t_registry_error);
    EXPECT_THROW(registry.read_integer("Folder"), t_registry_error);
    EXPECT_THROW(registry.read_bool("Folder"), t_registry_error);
    EXPECT_THROW(registry.read_integer("Huge"), t_registry_error);  // beyond 32 bits
    EXPECT_THROW(registry.read_integer("Missing"), t_registry_error);
    // For a missing value read_integer throws but read_string returns an empty string, so ""
    // cannot tell a missing string from an empty one.
    EXPECT_EQ(registry.read_string("Missing"), "");
}

TEST_F(RegistryTest, OpeningNeverCreatesAndKeysAreSeparate)
{
    t_registry registry(write_store(kSample));
    // A read-only open of an absent key fails, leaves no key open and does not add the key to the
    // store.
    EXPECT_FALSE(registry.open_key_read_only("Software\\Maker\\Nothing"));
    EXPECT_FALSE(registry.has_open_key());
    EXPECT_FALSE(registry.value_exists("Count"));
    EXPECT_FALSE(registry.key_exists("Software\\Maker\\Nothing"));

    // A key holding only a sub-key exists, but has no values of its own.
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Other"));
    // Opening Other succeeds because Deep lies below it, but Count belongs to Deep alone.
    EXPECT_FALSE(registry.value_exists("Count"));
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Other\\Deep"));
    EXPECT_EQ(registry.read_integer("Count"), 7);
    // Keys match whole paths, not leading parts of a longer path.
    EXPECT_FALSE(registry.key_exists("Software\\Maker\\Oth"));  // no prefix match

    registry.close_key();
    // After close_key no key is open, so value lookups fail.
    EXPECT_FALSE(registry.value_exists("Count"));
}

TEST_F(RegistryTest, MissingOrBrokenStoreIsEmpty)
{
    t_registry missing((folder / "none.xml").string());
    // A file that does not exist behaves as an empty store.
    EXPECT_FALSE(missing.open_key_read_only("Software\\Maker\\Program"));

    std::string path = (folder / "broken.xml").string();
    // A truncated file also reads as empty, and no key opens in it.
    std::ofstream(path) << "<registry><key path=\"A\"><value";
    t_registry broken(path);
    EXPECT_FALSE(broken.open_key_read_only("A"));
}

TEST_F(RegistryTest, StoreLocationFollowsTheEnvironment)
{
    {
        scoped_env redirect("KERFWISE_CONFIG_HOME", folder.c_str());
        // The redirect variable names the folder itself, and registry.xml is appended to it.
        EXPECT_EQ(t_registry::store_file_path(), folder.string() + "/registry.xml");
        write_store(kSample);
        // The default constructor takes store_file_path, so it sees the store that write_store
        // just made.
        t_registry registry;
        EXPECT_TRUE(registry.open_key_read_only("Software\\Maker\\Program"));
    }
    scoped_env no_redirect("KERFWISE_CONFIG_HOME", nullptr);
    scoped_env home("HOME", "/home/someone");
    {
        scoped_env xdg("XDG_CONFIG_HOME", "/etc/cfg/");
        // An absolute XDG_CONFIG_HOME is used with two fixed folder levels below it, and its
        // trailing slash is not doubled.
        EXPECT_EQ(t_registry::store_folder(), "/etc/cfg/Brindlemoor/Kerfwise/");
    }
    {
        scoped_env xdg("XDG_CONFIG_HOME", "relative/cfg");
        // A relative XDG_CONFIG_HOME is ignored and HOME/.config is used, just as when it is
        // unset.
        EXPECT_EQ(t_registry::store_folder(), "/home/someone/.config/Brindlemoor/Kerfwise/");
    }
    {
        scoped_env xdg("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(t_registry::store_folder(), "/home/someone/.config/Brindlemoor/Kerfwise/");
    }
}

}  // namespace

namespace {

// Reads a file's bytes unchanged, so a store can be compared with exactly what was written into
// it.
std::string file_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(RegistryTest, WrittenValuesReadBackWithTheirTypes)
{
    // The redirect points two levels into folders that do not exist; open_key with creation
    // allowed must make them.
    scoped_env redirect("KERFWISE_CONFIG_HOME", (folder / "new" / "deeper").c_str());
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key("Software\\Maker\\Program", true));
        // The ampersand and angle brackets have to survive the XML escaping on the way out and
        // back.
        registry.write_string("Folder", "/home/me/Cut & Go/<x>");
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int, so
        // negating it would not give an int.
        registry.write_integer("Count", -2147483647 - 1);
        registry.write_bool("On", true);
        registry.write_bool("Off", false);
        EXPECT_EQ(registry.read_integer("Count"), INT32_MIN);  // readable before the close
        ASSERT_TRUE(registry.close_key());
    }
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Program"));
    EXPECT_EQ(registry.read_string("Folder"), "/home/me/Cut & Go/<x>");
    EXPECT_EQ(registry.read_integer("Count"), INT32_MIN);
    // write_bool stores an integer: true reads back as 1 and false as 0.
    EXPECT_EQ(registry.read_integer("On"), 1);
    EXPECT_EQ(registry.read_integer("Off"), 0);
    // The read side's type rules hold for written values.
    EXPECT_THROW(registry.read_string("Count"), t_registry_error);
    EXPECT_THROW(registry.read_integer("Folder"), t_registry_error);
    EXPECT_THROW(registry.read_bool("Folder"), t_registry_error);
}

TEST_F(RegistryTest, StringsReadBackExactlyAsWritten)
{
    scoped_env redirect("KERFWISE_CONFIG_HOME", folder.c_str());
    // Texts made only of blanks, padded texts and texts with CRLF or bare LF line breaks must come
    // back byte for byte.
    const std::string texts[] = {" ", "   ", "\t", "  padded  ", "two\r\nlines\r\n", "bare\nfeed", "\r\n"};
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key("Software\\Maker\\Program", true));
        // Each text gets its own name, Text0, Text1 and so on, so the streamed index points at the
        // failing one.
        for (std::size_t i = 0; i < std::size(texts); ++i)
            registry.write_string("Text" + std::to_string(i), texts[i]);
        ASSERT_TRUE(registry.close_key());
    }
    t_registry registry;
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Program"));
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(registry.read_string("Text" + std::to_string(i)), texts[i]) << i;
}

TEST_F(RegistryTest, WritingKeepsOtherKeysAndReplacesAValueOfAnotherType)
{
    std::string path = write_store(kSample);
    {
        t_registry registry(path);
        ASSERT_TRUE(registry.open_key("Software\\Maker\\Program", true));
        // Writing a value of another type replaces the old value instead of failing.
        registry.write_integer("Folder", 5);  // was a string
        registry.write_string("Count", "text");  // was an integer
    }  // the destructor saves
    t_registry registry(path);
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Program"));
    EXPECT_EQ(registry.read_integer("Folder"), 5);
    EXPECT_EQ(registry.read_string("Count"), "text");
    EXPECT_TRUE(registry.read_bool("On"));
    // Keys that were not touched survive the save.
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Other\\Deep"));
    EXPECT_EQ(registry.read_integer("Count"), 7);
}

TEST_F(RegistryTest, OpeningForWritingSeesWhatAnotherStoreObjectSaved)
{
    std::string path = write_store("");
    // early loads the file before other saves to it; opening for writing must still pick up
    // other's key so the save keeps both.
    t_registry early(path);  // loaded before the other object writes
    {
        t_registry other(path);
        ASSERT_TRUE(other.open_key("Software\\A", true));
        other.write_integer("First", 1);
    }
    ASSERT_TRUE(early.open_key("Software\\B", true));
    early.write_integer("Second", 2);
    ASSERT_TRUE(early.close_key());

    t_registry registry(path);
    ASSERT_TRUE(registry.open_key_read_only("Software\\A"));
    EXPECT_EQ(registry.read_integer("First"), 1);
    ASSERT_TRUE(registry.open_key_read_only("Software\\B"));
    EXPECT_EQ(registry.read_integer("Second"), 2);
}

TEST_F(RegistryTest, OpeningForWritingRefusals)
{
    std::string path = write_store(kSample);
    t_registry registry(path);
    // An empty path is refused even when creation is allowed, and a missing key is refused when it
    // is not.
    EXPECT_FALSE(registry.open_key("", true));
    EXPECT_FALSE(registry.open_key("Software\\Maker\\Nothing", false));
    EXPECT_FALSE(registry.has_open_key());
    // Writing with no open key throws.
    EXPECT_THROW(registry.write_integer("Count", 1), t_registry_error);
    // A key opened for reading only takes no writes.
    ASSERT_TRUE(registry.open_key_read_only("Software\\Maker\\Program"));
    EXPECT_THROW(registry.write_string("Folder", "x"), t_registry_error);
    // After a read-only open, the same key can be reopened for writing.
    EXPECT_TRUE(registry.open_key("Software\\Maker\\Program", false));
    registry.close_key();

    // A broken store is left alone rather than replaced by the writes.
    const std::string broken = (folder / "broken.xml").string();
    const std::string garbage = "<registry><key path=\"A\"><value";
    std::ofstream(broken) << garbage;
    t_registry on_broken(broken);
    // Opening for writing fails on a broken file and leaves its bytes as they were.
    EXPECT_FALSE(on_broken.open_key("A", true));
    EXPECT_EQ(file_text(broken), garbage);

    // A store whose folder cannot be made.
    std::ofstream(folder / "plain_file") << "x";
    // A path below a plain file cannot get its folder made, so opening for writing fails.
    t_registry unreachable((folder / "plain_file" / "registry.xml").string());
    EXPECT_FALSE(unreachable.open_key("A", true));
}

TEST_F(RegistryTest, TheSaveLeavesNoTemporaryFiles)
{
    std::string path = write_store(kSample);
    {
        t_registry registry(path);
        ASSERT_TRUE(registry.open_key("Software\\New", true));
        registry.write_integer("N", 3);
    }
    int files = 0;
    // Only registry.xml may remain in the folder after the destructor's save.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename(), "registry.xml");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

}  // namespace

namespace {

TEST_F(RegistryTest, EightByteBinaryValuesHoldADouble)
{
    // Binary values are hex text, and sixteen digits make the eight bytes of a double; Short has
    // only four bytes, and Bad holds a G, which is not a hex digit.
    t_registry registry(write_store("<key path=\"K\">\n"
                                    "  <value name=\"One\" type=\"binary\">000000000000F03F</value>\n"
                                    "  <value name=\"Short\" type=\"binary\">0000F03F</value>\n"
                                    "  <value name=\"Bad\" type=\"binary\">00000000000GF03F</value>\n"
                                    "  <value name=\"Count\" type=\"integer\">3</value>\n"
                                    "</key>\n"));
    ASSERT_TRUE(registry.open_key_read_only("K"));
    EXPECT_EQ(registry.read_binary_double("One"), 1.0);
    // value_is_integer checks only the type and returns false for a missing name instead of
    // throwing.
    EXPECT_FALSE(registry.value_is_integer("One"));
    EXPECT_TRUE(registry.value_is_integer("Count"));
    EXPECT_FALSE(registry.value_is_integer("Missing"));
    // The wrong-type rule: neither an integer nor a string read takes it.
    EXPECT_THROW(registry.read_integer("One"), t_registry_error);
    EXPECT_THROW(registry.read_string("One"), t_registry_error);
    // read_binary_double throws for a wrong type, a wrong length, a bad digit or a missing name.
    EXPECT_THROW(registry.read_binary_double("Count"), t_registry_error);
    EXPECT_THROW(registry.read_binary_double("Short"), t_registry_error);
    EXPECT_THROW(registry.read_binary_double("Bad"), t_registry_error);
    EXPECT_THROW(registry.read_binary_double("Missing"), t_registry_error);
}

TEST_F(RegistryTest, WrittenDoublesReadBackExactly)
{
    const std::string path = (folder / "registry.xml").string();
    {
        t_registry registry(path);
        ASSERT_TRUE(registry.open_key("K", true));
        // 2.7 has no exact binary form, so exact equality after the round trip shows no bits are
        // lost; -1e-300 checks the sign and a tiny exponent.
        registry.write_binary_double("Margin", 2.7);
        registry.write_binary_double("Negative", -1e-300);
    }
    t_registry registry(path);
    ASSERT_TRUE(registry.open_key_read_only("K"));
    EXPECT_EQ(registry.read_binary_double("Margin"), 2.7);
    EXPECT_EQ(registry.read_binary_double("Negative"), -1e-300);
}

}  // namespace
