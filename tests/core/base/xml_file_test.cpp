/*
 * Tests save_xml_file in a scratch folder. The output must be tab-indented, an existing file must
 * be replaced, and no temporary file may be left after success or failure. entries_in counts the
 * folder's direct entries, so a leftover temporary shows up as a second entry.
 */
#include "core/base/xml_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_folder.h"

namespace {

int entries_in(const std::filesystem::path& folder)
{
    int count = 0;
    for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator(); ++it)
        ++count;
    return count;
}

TEST(XmlFile, SavesTabIndentedAndReplacesTheOldFileLeavingNoTemporary)
{
    scratch_folder folder;
    const std::string path = folder.file("data.xml");
    // A file already in place proves that the save replaces it.
    scratch_folder::write(path, "old contents");

    pugi::xml_document document;
    document.append_child("data").append_child("materials").append_child(pugi::node_pcdata).set_value("x");
    ASSERT_TRUE(save_xml_file(document, path));

    const std::string text = scratch_folder::read(path);
    EXPECT_NE(text.find("<data>\n\t<materials>x</materials>\n</data>"), std::string::npos) << text;
    EXPECT_EQ(entries_in(folder.path()), 1);
}

TEST(XmlFile, FailedSaveLeavesTheTargetAlone)
{
    scratch_folder folder;
    pugi::xml_document document;
    document.append_child("data");
    // A missing parent folder makes the save fail.
    EXPECT_FALSE(save_xml_file(document, folder.file("missing/data.xml")));

    // A folder in the way: the rename fails and the temporary goes away.
    std::filesystem::create_directories(folder.file("taken/inside"));
    EXPECT_FALSE(save_xml_file(document, folder.file("taken")));
    // The folder in the way, and what it holds, stay untouched.
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken/inside")));
    EXPECT_EQ(entries_in(folder.path()), 1);
}

}  // namespace
