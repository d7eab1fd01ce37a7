/*
 * Writes the program's data files back to disk at close and builds the texts that report files it
 * could not save or load. Each catalogue save goes through save_keeping_original, which keeps an
 * unreadable original before writing over it. A failure only adds its path to the list, so the
 * later saves still run. The message functions turn these path lists into one text for a single
 * box.
 */
#include "app/exit_saves.h"

#include <algorithm>

#include "engine/cutting_engine.h"
#include "storage/app_settings.h"
#include "storage/data_files.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "storage/project_files.h"
#include "translations/ui_texts.h"

namespace {

// Saves through save unless the file's unreadable original cannot be kept
// first; records the path when either fails.
template <typename Save>
void save_keeping_original(const my_w_string& path, Save save, std::vector<my_w_string>& failed)
{
    // Short-circuits: when the original cannot be kept, save is never called and the path is
    // listed as failed.
    if (!keep_original_of_unreadable_file(path) || !save(path))
        failed.push_back(path);
}

my_w_string text_with_paths(const my_w_string& words, const std::vector<my_w_string>& paths)
{
    my_w_string text = words;
    // Each path goes on its own line after the words; with no paths the words come back alone.
    for (const my_w_string& path : paths)
        text = text.concat_utf8("\n").concat(path);
    return text;
}

}  // namespace

std::vector<my_w_string> run_exit_saves(t_cutting_engine& engine, bool store_working_dir)
{
    std::vector<my_w_string> failed;
    // The per-user values are written first and add nothing to the failure list.
    app_settings.save_import_column_order(program_registry_key);
    if (store_working_dir)
        project_files.save_working_dir(program_registry_key);

    const my_w_string& folder = project_files.working_dir;
    // The stock has its own save with a stamped backup; only the working stock path is listed when
    // it fails.
    if (!save_stock_file_with_backup(engine.stock, folder, project_files.stock_file))
        failed.push_back(project_files.stock_file);
    // These two files sit directly in the working folder, so working_dir must end with a separator
    // for the concatenation to give a path inside it.
    save_keeping_original(
        folder.concat_utf8("interface.xml"),
        [](const my_w_string& path) { return app_settings.save_file(path.to_utf8().str(), true, true, false); },
        failed);
    save_keeping_original(
        folder.concat_utf8("technical.xml"),
        [&](const my_w_string& path) { return engine.parameters.save_file(path, true, true, false); }, failed);
    save_keeping_original(
        project_files.extra_components_file,
        [&](const my_w_string& path) { return engine.extra_components.save_file(path); }, failed);
    save_keeping_original(
        project_files.materials_file, [](const my_w_string& path) { return materials_types.save_file(path); },
        failed);
    save_keeping_original(
        project_files.edge_bands_file, [&](const my_w_string& path) { return engine.edge_bands.save_file(path); },
        failed);
    save_keeping_original(
        project_files.products_file, [](const my_w_string& path) { return products_simple.save_file(path); },
        failed);
    save_keeping_original(
        project_files.products_complex_file,
        [](const my_w_string& path) { return save_products_complex_file(products_complex, path); }, failed);
    return failed;
}

my_w_string exit_save_failure_message(const std::vector<my_w_string>& failed,
                                      const std::vector<t_history_fallback>& histories)
{
    // Each history adds its history file and, when the records went to a new file, a line naming
    // that file; one history with a new file therefore gives two lines and the several-line form.
    std::vector<my_w_string> lines = failed;
    for (const t_history_fallback& history : histories) {
        lines.push_back(history.history_file);
        if (!history.new_file.is_empty())
            lines.push_back(my_w_string(ui_texts.waste_history_saved_in).concat_utf8(": ").concat(history.new_file));
    }
    if (lines.empty())
        return my_w_string();
    my_w_string words;
    ui_text_to_unicode(ui_texts.cannot_save_the_file, words);
    // Words and path share one line only when exactly one line was collected.
    if (lines.size() == 1)
        return words.concat_utf8(": ").concat(lines.front());
    return text_with_paths(words.concat_utf8(":"), lines);
}

my_w_string load_failure_message(const std::vector<my_w_string>& failed,
                                 const std::vector<my_w_string>& unreadable_shapes)
{
    if (failed.empty())
        return my_w_string();
    my_w_string words;
    ui_text_to_unicode(ui_texts.error_loading_file, words);
    std::vector<my_w_string> lines;
    for (const my_w_string& path : failed) {
        // A linear search; a path must match exactly to get the shape note.
        const bool shape = std::find(unreadable_shapes.begin(), unreadable_shapes.end(), path) !=
                           unreadable_shapes.end();
        lines.push_back(shape ? path.concat_utf8(": ").concat_utf8(ui_texts.shape_could_not_be_read) : path);
    }
    return text_with_paths(words, lines);
}
