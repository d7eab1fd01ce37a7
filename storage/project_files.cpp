/*
 * Derives the working folder's data-file and sub-folder paths, creates those folders, and moves
 * the working folder and interface language through the per-user store. Every path comes from
 * concatenating a fixed name onto working_dir, so working_dir has to be settled and
 * slash-terminated before set_paths_and_create_folders runs. The store readers catch store
 * exceptions and hand back a usable text, so start-up goes on when the store misbehaves.
 */
#include "storage/project_files.h"

#include <filesystem>

#include "core/base/text_to_fractional.h"
#include "platform/registry.h"
#include "translations/ui_texts.h"

t_project_files_kwf5 project_files;
my_w_string language_display_names[language_count];

namespace {

namespace fs = std::filesystem;

fs::path as_path(const my_w_string& text)
{
    return fs::path(text.to_utf8().str());
}

// Creates the folder with its parents; whether it exists afterwards.
bool make_folder(const my_w_string& folder)
{
    // The error_code overloads keep a failed creation from throwing.
    std::error_code error;
    fs::create_directories(as_path(folder), error);
    // Success is judged by the folder being there afterwards, because create_directories reports
    // false for a folder that already exists.
    return fs::is_directory(as_path(folder), error);
}

}  // namespace

bool t_project_files_kwf5::set_paths_and_create_folders()
{
    // The paths are assigned before working_dir is checked, so they change even when the call then
    // returns false.
    stock_file = working_dir.concat_utf8("stock2d.xml");
    extra_components_file = working_dir.concat_utf8("extracomponents.xml");
    materials_file = working_dir.concat_utf8("materials.xml");
    edge_bands_file = working_dir.concat_utf8("edgebands.xml");
    products_file = working_dir.concat_utf8("products.xml");
    products_complex_file = working_dir.concat_utf8("products_complex.xml");
    parts_dir = working_dir.concat_utf8("parts/");
    projects_dir = working_dir.concat_utf8("projects/");
    extra_components_dir = working_dir.concat_utf8("extracomponents/");
    materials_dir = working_dir.concat_utf8("materials/");
    edge_bands_dir = working_dir.concat_utf8("edgebands/");
    products_dir = working_dir.concat_utf8("products/");
    products_complex_dir = working_dir.concat_utf8("products_complex/");
    results_dir = working_dir.concat_utf8("results/");
    extensions_dir = working_dir.concat_utf8("extensions/");

    // Only the working folder decides the result.
    if (working_dir.is_empty() || !make_folder(working_dir))
        return false;
    // Failures to create these sub-folders are not reported, and the call still returns true.
    for (const my_w_string* folder : {&parts_dir, &products_dir, &products_complex_dir, &projects_dir, &edge_bands_dir,
                                      &materials_dir, &extra_components_dir, &results_dir, &extensions_dir})
        make_folder(*folder);
    // Each parent is listed before its children.
    for (const char* folder : {"backup", "backup/stock", "backup/products", "backup/products_complex",
                               "backup/materials", "backup/edgebands", "backup/extracomponents", "backup/extensions"})
        make_folder(working_dir.concat_utf8(folder));
    return true;
}

void t_project_files_kwf5::save_working_dir(const std::string& key) const
{
    t_registry registry;
    // When the key cannot be opened or created, nothing is written and nothing is reported.
    if (registry.open_key(key, true)) {
        registry.write_string("WorkingDir", working_dir.to_utf8().str());
        registry.close_key();
    }
}

void read_working_dir_from_registry(my_w_string& destination, const std::string& key)
{
    try {
        t_registry registry;
        if (registry.open_key_read_only(key) && registry.value_exists("WorkingDir"))
            destination.assign_utf8(registry.read_string("WorkingDir").c_str());
    } catch (const std::exception&) {
        // A value of the wrong type counts as missing.
    }
    // The trim and the slash apply whether or not the store supplied a value, so a caller's
    // default is normalised too: " C:/work " becomes "C:/work/".
    destination = my_w_string(trim_blanks_and_controls(destination.str()));
    // An empty text stays empty, so set_paths_and_create_folders still rejects it.
    if (!destination.is_empty() && destination.str().back() != u'/')
        destination.append_utf8("/");
}

my_w_string read_language_from_registry(const std::string& key)
{
    my_w_string language;
    try {
        t_registry registry;
        // A missing key gives empty, while a missing value gives "English".
        if (!registry.open_key_read_only(key))
            return language;
        if (!registry.value_exists("Language"))
            return my_w_string(u"English");
        std::string stored = registry.read_string("Language");
        language.assign_utf8(stored.c_str());
        if (stored.find('&') != std::string::npos) {
            // The accelerator mark stands first; drop one whole character.
            std::u16string text = language.str();
            // A high surrogate (0xD800 to 0xDBFF) starts a two-unit character, so two units are
            // erased: "&English" becomes "English".
            text.erase(0, (!text.empty() && text[0] >= 0xD800 && text[0] < 0xDC00) ? 2 : 1);
            language = my_w_string(text);
        }
        // A negative index means no known language has that name.
        if (find_language_index(language.to_utf8().c_str()) < 0)
            language = my_w_string(u"English");
    } catch (const std::exception&) {
        // The text keeps what it held when the store failed.
    }
    return language;
}

void load_language_display_names()
{
    // Index i of the native-name table fills index i of the display table.
    for (int i = 0; i < language_count; ++i)
        ui_text_to_unicode(language_names_native[i], language_display_names[i]);
}
