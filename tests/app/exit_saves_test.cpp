/*
 * Tests of the work done at program exit: every data file is written, the working folder is stored
 * or not, failures are collected in order, and the messages that report them are built. Unreadable
 * files are kept in a backup folder before being written over, a read-only file is left alone, and
 * a catalogue save stops when its original cannot be kept aside. The fixture points the store at a
 * scratch folder and points the global `project_files` at a scratch work folder. It puts
 * `project_files` back and clears `materials_types` afterwards, since both are globals that
 * outlive a test.
 */
#include "app/exit_saves.h"

#include "app/catalogue_backup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../core/data_rows.h"
#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "app_text_support.h"
#include "data_file_names.h"
#include "engine/cutting_engine.h"
#include "platform/registry.h"
#include "storage/data_files.h"
#include "storage/materials_types.h"
#include "storage/project_files.h"

namespace {

namespace fs = std::filesystem;

class ExitSaves : public ::testing::Test {
protected:
    scratch_folder folder;
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};
    // Copied when the fixture is built, before `SetUp` changes the working folder, so `TearDown`
    // can bring back the program's own paths.
    t_project_files_kwf5 saved_files = project_files;
    t_cutting_engine engine;

    void SetUp() override
    {
        fill_program_text_tables();
        // The trailing slash makes the working folder equal to `work("")`, the value the stored
        // folder is compared with.
        project_files.working_dir = my_w_string((folder.file("work") + "/").c_str());
        ASSERT_TRUE(project_files.set_paths_and_create_folders());
    }
    void TearDown() override
    {
        project_files = saved_files;
        // `materials_types` is global, so it is cleared to keep one test's catalogue out of the
        // next.
        materials_types.clear();
    }

    std::string work(const std::string& name) const { return folder.file("work/") + name; }

    // Returns "(none)" when the key cannot be opened or lacks `WorkingDir`; no real path can equal
    // that.
    static std::string stored_working_dir()
    {
        t_registry registry;
        if (!registry.open_key_read_only(program_registry_key) || !registry.value_exists("WorkingDir"))
            return "(none)";
        return registry.read_string("WorkingDir");
    }
};

TEST_F(ExitSaves, WritesEveryFileAndTheFolder)
{
    // With true the folder is stored in the store; the next test passes false and checks that only
    // the store entry is skipped. An empty result means no file failed.
    EXPECT_TRUE(run_exit_saves(engine, true).empty());
    for (const char* name : data_file_names)
        EXPECT_TRUE(fs::is_regular_file(work(name))) << name;
    // Exactly one entry in `backup/stock` shows one backup per save of the stock file.
    EXPECT_EQ(std::distance(fs::directory_iterator(work("backup/stock")), fs::directory_iterator()), 1);
    EXPECT_EQ(stored_working_dir(), work(""));
}

TEST_F(ExitSaves, TemporaryFolderIsNotStored)
{
    EXPECT_TRUE(run_exit_saves(engine, false).empty());
    EXPECT_EQ(stored_working_dir(), "(none)");
    EXPECT_TRUE(fs::is_regular_file(work("stock2d.xml")));
}

TEST_F(ExitSaves, EveryFailureIsCollectedInOrderAndNamedInOneMessage)
{
    // A folder in the place of each file makes every writer fail, whoever
    // runs the test.
    for (const char* name : data_file_names)
        fs::create_directories(work(name));
    // Failures come back as full paths in the order of `data_file_names`, so index `i` matches
    // name `i`.
    const std::vector<my_w_string> failed = run_exit_saves(engine, true);
    ASSERT_EQ(failed.size(), std::size(data_file_names));
    for (std::size_t i = 0; i < failed.size(); ++i)
        EXPECT_EQ(failed[i].to_utf8().str(), work(data_file_names[i]));
    // The store still got the folder.
    EXPECT_EQ(stored_working_dir(), work(""));

    // Several failures put the heading alone with each path on its own line. One failure puts its
    // path after the colon and a space. None gives an empty message.
    const std::string message = exit_save_failure_message(failed).to_utf8().str();
    std::string expected = "Cannot save the file:";
    for (const char* name : data_file_names)
        expected += "\n" + work(name);
    EXPECT_EQ(message, expected);
    EXPECT_EQ(exit_save_failure_message({failed[0]}).to_utf8().str(), "Cannot save the file: " + work("stock2d.xml"));
    EXPECT_TRUE(exit_save_failure_message({}).is_empty());
}

TEST_F(ExitSaves, UnreadableFileIsKeptBeforeItIsWrittenOver)
{
    // The stock file is valid but empty; the materials file is cut off, so the load still succeeds
    // and only that one file is listed as failed.
    scratch_folder::write(work("stock2d.xml"), "<?xml version=\"1.0\"?><data><stock></stock></data>");
    scratch_folder::write(work("materials.xml"), "<data><materials>broken");
    EXPECT_TRUE(load_data_files(engine));
    ASSERT_EQ(data_files_that_failed_to_load().size(), 1u);
    EXPECT_EQ(load_failure_message(data_files_that_failed_to_load()).to_utf8().str(),
              "Error loading file.\n" + work("materials.xml"));

    EXPECT_TRUE(run_exit_saves(engine, true).empty());
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(work("backup/materials")))
        kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    // `rfind` from position 0 is a prefix test: the kept copy's name must begin with
    // `materials_unreadable`.
    EXPECT_EQ(kept[0].rfind("materials_unreadable", 0), 0u) << kept[0];
    EXPECT_EQ(scratch_folder::read(work("backup/materials/") + kept[0]), "<data><materials>broken");
    // The kept copy has the broken bytes and the working file has new ones, so the original
    // survives only in the backup.
    EXPECT_NE(scratch_folder::read(work("materials.xml")), "<data><materials>broken");
    EXPECT_TRUE(load_failure_message({}).is_empty());
}

TEST_F(ExitSaves, AStockFileWithAShapeCutShortIsNamedAndKeptByteForByte)
{
    const std::string damaged = "<?xml version=\"1.0\"?>\n<data><stock><row><label>shaped</label><length>7</length>"
                                "<width>8</width>" +
                                shape_cut_short_xml() +
                                "</row><row><label>plain</label><length>9</length><width>4</width></row></stock>"
                                "</data>\n";
    scratch_folder::write(work("stock2d.xml"), damaged);
    ASSERT_TRUE(load_data_files(engine));
    // The rows that read whole are the stock the person goes on with.
    ASSERT_EQ(engine.stock.count(), 2);
    EXPECT_EQ(engine.stock[1].label.to_utf8().str(), "plain");
    // A file in both lists gets ": A shape could not be read." after its path, on the path's line.
    EXPECT_EQ(load_failure_message(data_files_that_failed_to_load(), data_files_with_unreadable_shapes())
                  .to_utf8()
                  .str(),
              "Error loading file.\n" + work("stock2d.xml") + ": A shape could not be read.");

    EXPECT_TRUE(run_exit_saves(engine, true).empty());
    std::vector<std::string> kept;
    // Matching on content picks out the kept copy among the other files the save may put in
    // `backup/stock`.
    for (const auto& entry : fs::directory_iterator(work("backup/stock")))
        if (scratch_folder::read(entry.path().string()) == damaged)
            kept.push_back(entry.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rfind("stock2d_unreadable", 0), 0u) << kept[0];
    EXPECT_NE(scratch_folder::read(work("stock2d.xml")), damaged);

    // The same file undamaged loads as before, with nothing to report.
    t_cutting_engine fresh;
    // A fresh load resets both failure lists, so the rewritten file reads with nothing to report.
    ASSERT_TRUE(load_data_files(fresh));
    EXPECT_TRUE(data_files_that_failed_to_load().empty());
    EXPECT_TRUE(data_files_with_unreadable_shapes().empty());
    EXPECT_EQ(fresh.stock.count(), 2);
}

// The closing messages read in the person's language, paths kept as they are.
TEST_F(ExitSaves, ClosingMessagesAreInTheChosenLanguage)
{
    const my_w_string history(u"/w/history2d.xml");
    const my_w_string beside(u"/w/history2d_20260101.xml");
    const my_w_string stock(u"/w/stock2d.xml");
    load_ui_language("German");
    // Each pair is a history file that could not be saved and the file its entries went to
    // instead; the first path opens the failure text and the second closes the note.
    EXPECT_EQ(exit_save_failure_message({}, {{history, beside}}).to_utf8().str(),
              "Die Datei kann nicht gespeichert werden:\n/w/history2d.xml\n"
              "Die Einträge des Verschnittverlaufs wurden gespeichert in: /w/history2d_20260101.xml");
    EXPECT_EQ(load_failure_message({stock}, {stock}).to_utf8().str(),
              "Fehler beim Laden der Datei.\n/w/stock2d.xml: Eine Form konnte nicht gelesen werden.");
    // Only the fixed text changes with the language; the path and the ": " before the shape note
    // stay as given.
    load_ui_language("Thai");
    EXPECT_EQ(load_failure_message({stock}, {stock}).to_utf8().str(),
              "เกิดข้อผิดพลาดในการโหลดไฟล์\n/w/stock2d.xml: ไม่สามารถอ่านรูปทรงได้");
    load_ui_language("English");
}

TEST_F(ExitSaves, AReadOnlyStockFileIsLeftAsItIsAndNamed)
{
    const std::string before = "<?xml version=\"1.0\"?><data><stock><row><length>9</length></row></stock></data>";
    scratch_folder::write(work("stock2d.xml"), before);
    // The write bits are removed from the file itself. The stock is then cleared, so a save that
    // went through would change the file's bytes.
    fs::permissions(work("stock2d.xml"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(load_data_files(engine));
    engine.stock.items.clear();

    // The mark decides, whoever runs the program, the superuser included.
    const std::vector<my_w_string> failed = run_exit_saves(engine, true);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(exit_save_failure_message(failed).to_utf8().str(), "Cannot save the file: " + work("stock2d.xml"));
    EXPECT_EQ(scratch_folder::read(work("stock2d.xml")), before);
    EXPECT_EQ(fs::status(work("stock2d.xml")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(fs::is_regular_file(work("interface.xml"))) << "the other files are still written";
    // Write permission is given back only when every `ASSERT` above passed; a failed one returns
    // before this line.
    fs::permissions(work("stock2d.xml"), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ExitSaves, AnEditorSaveLeavesAnUnreadableFileAloneWhenItCannotBeKeptAside)
{
    const std::string broken = "<data><materials>broken";
    scratch_folder::write(work("stock2d.xml"), "<?xml version=\"1.0\"?><data><stock></stock></data>");
    scratch_folder::write(work("materials.xml"), broken);
    ASSERT_TRUE(load_data_files(engine));
    ASSERT_EQ(data_files_that_failed_to_load().size(), 1u);
    // A file where the folder for the kept original should be.
    fs::remove_all(work("backup/materials"));
    // A plain file where the backup folder belongs keeps the original from being set aside, so the
    // save must not touch `materials.xml`.
    scratch_folder::write(work("backup/materials"), "in the way");

    const my_w_string file = project_files.materials_file;
    // `save_catalogue` is given the writer to call and the path. A backup that fails yields one
    // failure naming the catalogue file, and the writer does not change the file.
    const auto save = [](const my_w_string& path) { return materials_types.save_file(path); };
    const std::vector<t_catalogue_save_failure> failures = save_catalogue(save, file);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path.to_utf8().str(), work("materials.xml"));
    EXPECT_EQ(scratch_folder::read(work("materials.xml")), broken);

    // Once the original can be kept, the file is written.
    fs::remove(work("backup/materials"));
    EXPECT_TRUE(save_catalogue(save, file).empty());
    EXPECT_NE(scratch_folder::read(work("materials.xml")), broken);
}

TEST_F(ExitSaves, TheEditorSaveMessageNamesEachFileWithItsReason)
{
    // Each failure pairs a path with a reason. The reason goes on its own line under "Cannot save
    // the file:" and the path, an empty reason adds no line, and failures are joined by newlines.
    const std::vector<t_catalogue_save_failure> failures = {
        {my_w_string("/w/edgebands.xml"), std::strerror(EACCES)},
        {my_w_string("/w/backup/edgebands/edgebands_2026_1_2_3_4_5.xml"), std::string()},
    };
    EXPECT_EQ(catalogue_save_failure_message(failures).to_utf8().str(),
              std::string("Cannot save the file: /w/edgebands.xml\n") + std::strerror(EACCES) +
                  "\nCannot save the file: /w/backup/edgebands/edgebands_2026_1_2_3_4_5.xml");
    EXPECT_TRUE(catalogue_save_failure_message({}).is_empty());
}

}  // namespace
