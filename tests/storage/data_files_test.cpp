/*
 * Tests loading the data files from the working folder, copying data from an old working folder
 * into a new one, and saving stock with a timestamped backup. It also covers keeping an unreadable
 * original before it is saved over. The fixture gives each test a scratch folder with the per-user
 * store redirected into it. It copies the global project_files and restores it in TearDown, where
 * it also clears the global materials and product lists that loading fills. use_folder sets
 * working_dir and creates the folders, and every test calls it before its file work.
 */
#include "storage/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "../core/scratch_folder.h"
#include "../engine/engine_jobs.h"
#include "../platform/scoped_env.h"
#include "storage/date_time.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "storage/project_files.h"

namespace {

namespace fs = std::filesystem;

// Each fixture file holds one entry, so a successful load shows up as a count of 1.
const char* const kStock = "<?xml version=\"1.0\"?><data><stock><row><material>Oak</material><length>2800</length>"
                           "<width>2070</width><quantity>4</quantity></row></stock></data>";
const char* const kMaterials =
    "<?xml version=\"1.0\"?><data><materials><rectangular><material><name>Oak</name></material>"
    "</rectangular></materials></data>";
const char* const kProducts = "<?xml version=\"1.0\"?><data><products><product><name>Desk</name></product>"
                              "</products></data>";

// A working folder in a scratch folder, with a private per-user store.
class DataFilesTest : public ::testing::Test {
protected:
    scratch_folder folder;
    // Members are built in declaration order, so folder exists before this initializer calls
    // folder.file.
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    t_project_files_kwf5 saved_files = project_files;
    t_cutting_engine engine;

    void TearDown() override
    {
        project_files = saved_files;
        materials_types.clear();
        products_simple.clear();
        products_complex.clear();
    }

    // With no name this gives the work folder itself, ending in a slash.
    std::string work(const std::string& name = "") const { return folder.file("work/") + name; }

    void use_folder(const std::string& dir)
    {
        project_files.working_dir = my_w_string(dir.c_str());
        // ASSERT inside a void helper only leaves the helper, and the calling test carries on
        // after a fatal failure.
        ASSERT_TRUE(project_files.set_paths_and_create_folders());
    }

    // Lists only the direct entries, in no set order. directory_iterator throws if dir does not
    // exist.
    static std::vector<std::string> files_in(const std::string& dir)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(DataFilesTest, WithoutAStockFileNothingLoads)
{
    use_folder(work());
    scratch_folder::write(work("materials.xml"), kMaterials);
    scratch_folder::write(work("products.xml"), kProducts);
    // Without stock2d.xml, loading reports failure and neither materials nor products load, even
    // though their files are present.
    EXPECT_FALSE(load_data_files(engine));
    EXPECT_EQ(materials_types.count(), 0);
    EXPECT_EQ(products_simple.count(), 0);
}

TEST_F(DataFilesTest, LoadsEveryFilePresent)
{
    use_folder(work());
    scratch_folder::write(work("stock2d.xml"), kStock);
    scratch_folder::write(work("materials.xml"), kMaterials);
    scratch_folder::write(work("products.xml"), kProducts);
    scratch_folder::write(work("technical.xml"),
                          "<?xml version=\"1.0\"?><data><technical_parameters><price_per_what>1</price_per_what>"
                          "</technical_parameters></data>");
    ASSERT_TRUE(load_data_files(engine));
    EXPECT_EQ(engine.stock.count(), 1);
    EXPECT_EQ(materials_types.count(), 1);
    EXPECT_EQ(products_simple.count(), 1);
    // technical.xml is read into the engine's parameters.
    EXPECT_EQ(engine.parameters.price_per_what, 1);
    EXPECT_TRUE(data_files_that_failed_to_load().empty());
}

TEST_F(DataFilesTest, NewEmptyFolderGetsTheOldFoldersData)
{
    const std::string old_dir = folder.file("old/");
    use_folder(old_dir);
    for (const char* name : {"stock2d.xml", "products.xml", "products_complex.xml", "edgebands.xml", "materials.xml",
                             "extracomponents.xml", "history1d.xml", "history2d.xml", "interface.xml"})
        scratch_folder::write(old_dir + name, std::string("old ") + name);
    scratch_folder::write(old_dir + "edgebands/oak.BMP", "old picture");
    scratch_folder::write(old_dir + "edgebands/oak.png", "not a bmp");
    scratch_folder::write(old_dir + "materials/birch.bmp", "old birch");
    scratch_folder::write(old_dir + "backup/loose.xml", "old loose backup");
    scratch_folder::write(old_dir + "backup/stock/stock2d_2024_3_9_14_5_7.xml", "old stock backup");
    fs::create_directories(old_dir + "backup/stock/nested");
    scratch_folder::write(old_dir + "parts/list.xml", "a parts list");

    use_folder(work());
    scratch_folder::write(work("products.xml"), "new products");
    scratch_folder::write(work("edgebands/oak.BMP"), "new picture");
    // A stock file in the new folder would block the whole copy, as the next test shows, so it is
    // removed first.
    fs::remove(work("stock2d.xml"));
    EXPECT_TRUE(copy_data_files_from_folder(my_w_string(old_dir.c_str())));

    struct expectation {
        const char* file;
        const char* content;  // null: not copied
    };
    // Data files are copied unless the new folder already has them, but interface.xml is not.
    // Pictures overwrite, but only files with a .BMP or .bmp extension go. Backup files are
    // copied, including one folder down, but the nested empty folder and the parts folder are not.
    for (const expectation& e : std::initializer_list<expectation>{
             {"stock2d.xml", "old stock2d.xml"},
             {"history2d.xml", "old history2d.xml"},
             {"products.xml", "new products"},  // a data file already there wins
             {"interface.xml", nullptr},
             {"edgebands/oak.BMP", "old picture"},  // pictures overwrite
             {"edgebands/oak.png", nullptr},
             {"materials/birch.bmp", "old birch"},
             {"backup/loose.xml", "old loose backup"},
             {"backup/stock/stock2d_2024_3_9_14_5_7.xml", "old stock backup"},
             {"parts/list.xml", nullptr}}) {
        if (e.content)
            EXPECT_EQ(scratch_folder::read(work(e.file)), e.content) << e.file;
        else
            EXPECT_FALSE(fs::exists(work(e.file))) << e.file;
    }
    EXPECT_FALSE(fs::exists(work("backup/stock/nested")));
    EXPECT_TRUE(fs::exists(old_dir + "stock2d.xml")) << "the old folder is left as it was";
}

TEST_F(DataFilesTest, AFolderWithAStockFileGetsNothing)
{
    const std::string old_dir = folder.file("old/");
    use_folder(old_dir);
    scratch_folder::write(old_dir + "materials.xml", kMaterials);
    use_folder(work());
    scratch_folder::write(work("stock2d.xml"), kStock);
    // The new folder already holds stock2d.xml, so no file is copied from the old folder.
    copy_data_files_from_folder(my_w_string(old_dir.c_str()));
    EXPECT_FALSE(fs::exists(work("materials.xml")));
}

TEST_F(DataFilesTest, StockSaveWritesAStampedBackup)
{
    use_folder(work());
    engine.stock.items.emplace_back().material.assign_utf8("Oak");
    ASSERT_TRUE(save_stock_file_with_backup(engine.stock, project_files.working_dir, project_files.stock_file));
    const std::vector<std::string> backups = files_in(work("backup/stock"));
    ASSERT_EQ(backups.size(), 1u);
    // The backup name is the base name followed by six numeric fields, and it parses back to the
    // base name stock2d.
    EXPECT_TRUE(std::regex_match(backups[0], std::regex("stock2d_\\d{4}(_\\d{1,2}){5}\\.xml")));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    my_w_string base;
    EXPECT_TRUE(parse_timestamped_file_name(my_w_string(backups[0].c_str()), year, month, day, hour, minute, second,
                                            base));
    EXPECT_EQ(base.to_utf8().str(), "stock2d");
    // The backup holds the same bytes as the saved stock file, and the stock's saved counter
    // becomes 1.
    EXPECT_EQ(scratch_folder::read(work("backup/stock/") + backups[0]), scratch_folder::read(work("stock2d.xml")));
    EXPECT_EQ(engine.stock.saved, 1);
}

TEST_F(DataFilesTest, FailedStockSaveMakesNoBackup)
{
    use_folder(work());
    // The target's folder does not exist, so the save fails before any backup is written.
    EXPECT_FALSE(save_stock_file_with_backup(engine.stock, project_files.working_dir,
                                             my_w_string(work("missing/stock2d.xml").c_str())));
    // backup/stock must exist, or files_in would throw. So the folder is there even though it
    // stays empty.
    EXPECT_TRUE(files_in(work("backup/stock")).empty());
}

TEST_F(DataFilesTest, AnUnreadableFileIsKeptBeforeItIsSavedOver)
{
    use_folder(work());
    const std::string damaged_stock = "<data><stock><row>cut off";
    const std::string damaged_settings = "garbage";
    scratch_folder::write(work("stock2d.xml"), damaged_stock);
    scratch_folder::write(work("interface.xml"), damaged_settings);
    scratch_folder::write(work("materials.xml"), kMaterials);
    // Loading still succeeds, and both damaged files are listed as failed.
    ASSERT_TRUE(load_data_files(engine));
    ASSERT_EQ(data_files_that_failed_to_load().size(), 2u);

    ASSERT_TRUE(save_stock_file_with_backup(engine.stock, project_files.working_dir, project_files.stock_file));
    std::vector<std::string> originals;
    for (const std::string& name : files_in(work("backup/stock")))
        if (scratch_folder::read(work("backup/stock/") + name) == damaged_stock)
            originals.push_back(name);
    // Exactly one backup holds the damaged bytes, kept next to the backup of the newly saved
    // stock.
    EXPECT_EQ(originals.size(), 1u) << "the damaged stock is kept unchanged beside the new backup";

    EXPECT_TRUE(keep_original_of_unreadable_file(my_w_string(work("interface.xml").c_str())));
    bool settings_kept = false;
    for (const std::string& name : files_in(work("backup")))
        settings_kept |= name.rfind("interface_", 0) == 0 &&
                         scratch_folder::read(work("backup/") + name) == damaged_settings;
    EXPECT_TRUE(settings_kept);
    // Keeping the original also takes the file off the failed list.
    EXPECT_TRUE(data_files_that_failed_to_load().empty());

    // Readable files are saved over without a copy.
    EXPECT_TRUE(keep_original_of_unreadable_file(my_w_string(work("materials.xml").c_str())));
    // materials.xml loaded fine, so the call succeeds but writes no copy.
    EXPECT_TRUE(files_in(work("backup/materials")).empty());
}

}  // namespace
