/*
 * Loads the working folder's data files into the engine and the program's catalogues. Each file
 * that exists but fails to load is recorded in a file-local list, and a stock file with an
 * unreadable shape in a second one; load_data_files clears both lists at its start, so they
 * describe only the last load. keep_original_of_unreadable_file reads the first list before a save
 * and shrinks it, copying a failed file's original into its backup folder and then dropping the
 * entry, so the copy is made once. copy_data_files_from_folder seeds an empty working folder from
 * a previous one, and the stock saves write a stamped backup after the main file.
 */
#include "storage/data_files.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/cutting_engine.h"
#include "storage/app_settings.h"
#include "storage/date_time.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "storage/project_files.h"

namespace {

namespace fs = std::filesystem;

// Filled only by note_load and cleared at each load_data_files; keep_original_of_unreadable_file
// removes an entry once its original is copied or no longer exists. Entries are matched as exact
// my_w_string values.
std::vector<my_w_string> unreadable_files;
// Only ever holds the stock file. It is cleared at each load and never shrinks otherwise.
std::vector<my_w_string> files_with_unreadable_shapes;

// Builds the path from the UTF-8 form of the text.
fs::path as_path(const my_w_string& text)
{
    return fs::path(text.to_utf8().str());
}

// The error_code overload turns a path that cannot be checked into false instead of an exception.
bool exists(const my_w_string& path)
{
    std::error_code error;
    return fs::exists(as_path(path), error);
}

// Only failures are kept; a successful load leaves no trace.
void note_load(const my_w_string& path, bool loaded)
{
    if (!loaded)
        unreadable_files.push_back(path);
}

// Copies every file (not sub-folder) directly inside from into to; with
// only_bmp, only files whose extension is ".bmp" in any letter case.
void copy_files_of_folder(const fs::path& from, const fs::path& to, bool only_bmp)
{
    std::error_code error;
    // The error_code overloads mean that a missing or unreadable from folder simply copies
    // nothing, instead of throwing.
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored))
            continue;
        if (only_bmp) {
            std::string extension = entry->path().extension().string();
            // Lowers the extension in place, so ".BMP" and ".Bmp" both match. The cast to unsigned
            // char keeps tolower defined for bytes above 127.
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (extension != ".bmp")
                continue;
        }
        // Copy errors are ignored, so one failed file does not stop the rest, and a file already
        // in to is replaced.
        fs::copy_file(entry->path(), to / entry->path().filename(), fs::copy_options::overwrite_existing, ignored);
    }
}

// The backup folder (under working_dir + "backup/") of a data file.
const char* backup_folder_of(const std::string& file_name)
{
    // Only the exact lower-case names match. Any other name, such as "interface.xml" or
    // "technical.xml", goes to "backup/" itself.
    if (file_name == "stock2d.xml")
        return "backup/stock/";
    if (file_name == "products.xml")
        return "backup/products/";
    if (file_name == "products_complex.xml")
        return "backup/products_complex/";
    if (file_name == "materials.xml")
        return "backup/materials/";
    if (file_name == "edgebands.xml")
        return "backup/edgebands/";
    if (file_name == "extracomponents.xml")
        return "backup/extracomponents/";
    return "backup/";
}

}  // namespace

bool load_data_files(t_cutting_engine& engine)
{
    // Cleared first, so both queries report only this load.
    unreadable_files.clear();
    files_with_unreadable_shapes.clear();
    const t_project_files_kwf5& files = project_files;
    // Returns before loading anything, with both lists empty.
    if (!exists(files.stock_file))
        return false;
    bool shape_damaged = false;
    // load_file gives an int that is nonzero on success, and it reports a damaged shape through
    // the flag.
    note_load(files.stock_file, engine.stock.load_file(files.stock_file, &shape_damaged) != 0);
    if (shape_damaged)
        files_with_unreadable_shapes.push_back(files.stock_file);
    // A missing file is skipped and not recorded, so it never counts as unreadable, and a later
    // save over it needs no copy.
    if (exists(files.materials_file))
        note_load(files.materials_file, materials_types.load_file(files.materials_file));
    if (exists(files.edge_bands_file))
        note_load(files.edge_bands_file, engine.edge_bands.load_file(files.edge_bands_file) != 0);
    if (exists(files.extra_components_file))
        note_load(files.extra_components_file, engine.extra_components.load_file(files.extra_components_file) != 0);
    if (exists(files.products_file))
        note_load(files.products_file, products_simple.load_file(files.products_file));
    if (exists(files.products_complex_file))
        note_load(files.products_complex_file, load_products_complex_file(products_complex, files.products_complex_file));
    // The settings files are sought by fixed names in working_dir, not through project_files' own
    // fields.
    const my_w_string interface_file = files.working_dir.concat_utf8("interface.xml");
    if (exists(interface_file))
        note_load(interface_file, app_settings.load_file(interface_file.to_utf8().str()));
    const my_w_string technical_file = files.working_dir.concat_utf8("technical.xml");
    // The older store is read only when the file is absent. A technical file that exists but fails
    // is only recorded.
    if (exists(technical_file))
        note_load(technical_file, engine.parameters.load_file(technical_file));
    else
        engine.parameters.import_legacy_registry_settings(program_registry_key);
    // True even when files failed to load; callers learn of those through
    // data_files_that_failed_to_load.
    return true;
}

bool load_data_files()
{
    // With no engine this gives false, and the short-circuit keeps the null pointer from being
    // dereferenced.
    return cutting_engine && load_data_files(*cutting_engine);
}

bool copy_data_files_from_folder(const my_w_string& previous_dir)
{
    const fs::path current = as_path(project_files.working_dir);
    const fs::path previous = as_path(previous_dir);
    std::error_code error;
    // An existing stock file marks the folder as already set up, and nothing is copied.
    if (fs::exists(current / "stock2d.xml", error))
        return true;
    // skip_existing keeps any data file already in the current folder. The history files travel
    // with the data files.
    for (const char* name : {"stock2d.xml", "products.xml", "products_complex.xml", "edgebands.xml", "materials.xml",
                             "extracomponents.xml", "history1d.xml", "history2d.xml"}) {
        std::error_code ignored;
        if (fs::exists(previous / name, ignored))
            fs::copy_file(previous / name, current / name, fs::copy_options::skip_existing, ignored);
    }
    copy_files_of_folder(previous / "edgebands", current / "edgebands", true);
    copy_files_of_folder(previous / "materials", current / "materials", true);
    // backup/ is made before the files are copied into it.
    fs::create_directory(current / "backup", error);
    copy_files_of_folder(previous / "backup", current / "backup", false);
    // Each kind's backup folder is created even when the previous folder has none, so later
    // stamped backups have a place to go.
    for (const char* folder : {"stock", "products", "products_complex", "edgebands", "materials", "extracomponents",
                               "extensions"}) {
        std::error_code ignored;
        fs::create_directory(current / "backup" / folder, ignored);
        if (fs::is_directory(previous / "backup" / folder, ignored))
            copy_files_of_folder(previous / "backup" / folder, current / "backup" / folder, false);
    }
    return true;
}

bool save_stock_backup(t_stock_fractional_or_true_shape_array& stock, const my_w_string& working_dir)
{
    // concat_utf8 appends plainly, so working_dir must end with a separator.
    const my_w_string folder = working_dir.concat_utf8("backup/stock/");
    std::error_code error;
    fs::create_directories(as_path(folder), error);
    const uint8_t saved = stock.saved;
    const bool written = stock.save_file(folder.concat_utf8("stock2d").concat(timestamp_suffix_now()).concat_utf8(".xml"));
    // The copy says nothing about whether the stock file is up to date.
    stock.saved = saved;
    return written;
}

bool save_stock_file_with_backup(t_stock_fractional_or_true_shape_array& stock, const my_w_string& working_dir,
                                 const my_w_string& stock_file)
{
    // The original is preserved before it is overwritten. If that copy was due and failed, nothing
    // is saved.
    if (!keep_original_of_unreadable_file(stock_file))
        return false;
    if (!stock.save_file(stock_file))
        return false;
    // The backup's result is ignored; the returned true reflects only the main save.
    save_stock_backup(stock, working_dir);
    return true;
}

const std::vector<my_w_string>& data_files_that_failed_to_load()
{
    return unreadable_files;
}

const std::vector<my_w_string>& data_files_with_unreadable_shapes()
{
    return files_with_unreadable_shapes;
}

bool keep_original_of_unreadable_file(const my_w_string& path)
{
    const auto found = std::find(unreadable_files.begin(), unreadable_files.end(), path);
    if (found == unreadable_files.end())
        return true;
    const fs::path original = as_path(path);
    std::error_code error;
    // A file that has since disappeared has nothing to preserve, so its entry is dropped and the
    // save may go ahead.
    if (!fs::exists(original, error)) {
        unreadable_files.erase(found);
        return true;
    }
    const my_w_string suffix = timestamp_suffix_now();
    const fs::path folder = as_path(project_files.working_dir) / backup_folder_of(original.filename().string());
    fs::create_directories(folder, error);
    // Named apart from the regular backups, which may be stamped with the
    // same second and would overwrite it.
    const fs::path copy =
        folder / (original.stem().string() + "_unreadable" + suffix.to_utf8().str() + original.extension().string());
    // On failure the entry stays in the list, so the next save tries the copy again.
    if (!fs::copy_file(original, copy, fs::copy_options::overwrite_existing, error))
        return false;
    // The entry is erased only after a successful copy, which keeps the copy to one per failed
    // load.
    unreadable_files.erase(found);
    return true;
}
