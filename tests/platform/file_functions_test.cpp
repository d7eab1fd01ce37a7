/*
 * Checks the platform helpers for file names and text files. The FileFunctions fixture gives each
 * test its own empty temporary folder. It is named from the process id, suite and test, and is
 * removed in the destructor. The tests cover valid names, replacing invalid characters, free
 * picture numbers and UTF-8 text files. They also cover a failed write that must leave the old
 * file in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_names.h"
#include "platform/text_files.h"

namespace {

class FileFunctions : public ::testing::Test {
protected:
    FileFunctions()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kw_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // Clears a folder of the same name before the test, so earlier contents cannot change the
        // results.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~FileFunctions() override
    {
        std::error_code ignored;
        // Restores write permission first, since a test can leave the folder read-only, which
        // would stop removal of its contents. Errors are ignored so the destructor cannot throw.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    // The trailing slash lets the helpers under test append file names directly.
    std::string folder() const { return folder_.string() + "/"; }
    void touch(const std::string& name) const { std::ofstream(folder() + name) << "x"; }
    std::string bytes(const std::string& name) const
    {
        std::ifstream in(folder() + name, std::ios::binary);
        // Read in binary so line endings arrive as written, CR LF included.
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
};

TEST(FileNames, ValidNames)
{
    const std::u16string long_name(259, u'a');
    const struct {
        std::u16string name;
        bool valid;
    } cases[] = {
        {u"", true},
        {u"door panel.png", true},
        {u"CON", false},        {u"con", false},       {u"Nul", false},  {u"aux", false}, {u"prn", false},
        {u"com3", false},       {u"COM9", false},      {u"lPt1", false}, {u"COM0", true}, {u"COM10", true},
        {u"CON.txt", true},     {u"CONSOLE", true},
        {u"a:b", false},        {u"a/b", false},       {u"a\\b", false}, {u"a*", false},  {u"?", false},
        {u"\"q\"", false},      {u"<", false},         {u">", false},    {u"a|b", false},
        {long_name + u":", false},          // the 260th character
        {long_name + u"b:", true},          // past the first 260
        {std::u16string(300, u'x'), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_valid_file_name(c.name), c.valid) << std::string(c.name.begin(), c.name.end());
}

TEST(FileNames, InvalidCharactersAreReplaced)
{
    std::u16string name = u"a\\b/c:d*e?f\"g<h>i|j";
    // Each of the nine characters turns into an underscore, and the function reports that it
    // changed something.
    EXPECT_TRUE(replace_invalid_file_name_chars(name));
    EXPECT_EQ(name, u"a_b_c_d_e_f_g_h_i_j");
    std::u16string plain = u"Eiche ü.png";
    // Returns false, and leaves the name as it was, when nothing needed replacing, non-ASCII
    // letters included.
    EXPECT_FALSE(replace_invalid_file_name_chars(plain));
    EXPECT_EQ(plain, u"Eiche ü.png");
}

TEST_F(FileFunctions, TheFreePictureNumberSkipsPicturesOfEveryExtension)
{
    EXPECT_EQ(find_free_picture_number("oak", folder()), 0);
    touch("oak_0.bmp");
    touch("oak_1.JPG");
    touch("oak_2.jpeg");
    touch("oak_3.Png");
    touch("oak_5.png");
    // Not pictures of oak, or not its numbers.
    touch("oak_4.gif");
    touch("oak_4");
    touch("oaks_4.png");
    touch("oak_04.png");
    touch("Oak_4.png");
    // 0 to 3 and 5 are taken whatever the extension's case. The gif, the bare name, another stem,
    // the leading zero and the capital O do not count, so 4 is the first free number.
    EXPECT_EQ(find_free_picture_number("oak", folder()), 4);
    touch("oak_4.jpg");
    // With 4 taken and 5 taken, the next free number is 6.
    EXPECT_EQ(find_free_picture_number("oak", folder()), 6);
    EXPECT_EQ(find_free_picture_number("oak", folder() + "missing/"), 0);
}

TEST_F(FileFunctions, TextFilesWriteCrLfAndReadBackLf)
{
    const std::string text = "line one\nzwei \xC3\xBC\r\nthree";
    ASSERT_TRUE(write_text_file_utf8(folder() + "t.txt", text));
    // Lone LF becomes CR LF and an existing CR LF is not doubled.
    EXPECT_EQ(bytes("t.txt"), "line one\r\nzwei \xC3\xBC\r\nthree");  // no byte-order mark
    EXPECT_EQ(read_text_file_utf8(folder() + "t.txt"), "line one\nzwei \xC3\xBC\nthree");

    std::ofstream(folder() + "bad.txt", std::ios::binary) << "a\xFF" "b\xC3";
    // The lone 0xFF and the cut-off lead byte 0xC3 each become one U+FFFD, encoded EF BF BD.
    EXPECT_EQ(read_text_file_utf8(folder() + "bad.txt"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(read_text_file_utf8(folder() + "missing.txt"), "");
    EXPECT_EQ(read_text_file_utf8(folder()), "");  // a folder
}

TEST_F(FileFunctions, AFailedWriteLeavesTheOldFile)
{
    ASSERT_TRUE(write_text_file_utf8(folder() + "keep.txt", "old"));
    EXPECT_FALSE(write_text_file_utf8(folder() + "no/such/folder.txt", "new"));
    // The superuser can write into read-only folders, so that check runs only for others.
    if (::geteuid() != 0) {
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(write_text_file_utf8(folder() + "keep.txt", "new"));
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    EXPECT_EQ(bytes("keep.txt"), "old");
}

}  // namespace
