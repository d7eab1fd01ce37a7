/*
 * Tests whole project files. Files are written from the pointers in t_project_sources and read
 * into the pointers in t_project_targets, where each target has a read flag. Members of the
 * fixture used here include engine, app_settings, info, products, types, products_simple, folder
 * and all_sources(). The tests check the order of the root's sections and that only non-empty
 * sections are written. They check that a file that fails to read changes no target, which targets
 * are cleared when their section is absent, how damaged free-shape sheets and cut-short outlines
 * are handled, and the probe, export and save entry points.
 */
#include "storage/project_file.h"

#include "../core/data_rows.h"
#include "project_job_fixture.h"

namespace {

// Writes the fixture's job, reads every section back into fresh objects, writes those again, and
// compares the two files section by section.
TEST_F(ProjectFileTest, WholeJobReadsBackSectionBySection)
{
    const std::string first = folder.file("first.xml");
    ASSERT_TRUE(write_project_file(wide(first), all_sources()));

    t_cutting_engine back;
    t_sheets_bars_fractional_array back_types;
    t_products_simple_array back_products;
    t_products_complex_array back_complex;
    t_settings_show_results back_display = app_settings.show_results;
    t_extra_info back_info;
    back_info.creation_time = info.creation_time;
    back_info.program_version = info.program_version;
    t_list_of_bars bars;
    t_list_of_sheets_2d sheets;
    // Every target pointer is paired with its read flag. metadata gets no flag here and is read
    // all the same, as the comments check below shows.
    t_project_targets t;
    t.parts = &back.parts;
    t.extra_components_of_parts = &back.extra_components_of_parts;
    t.read_parts = true;
    t.stock = &back.stock;
    t.read_stock = true;
    t.parameters = &back.parameters;
    t.read_parameters = true;
    t.material_types = &back_types;
    t.read_material_types = true;
    t.edge_bands = &back.edge_bands;
    t.read_edge_bands = true;
    t.extra_components = &back.extra_components;
    t.read_extra_components = true;
    t.products_simple = &back_products;
    t.read_products_simple = true;
    t.products_complex = &back_complex;
    t.read_products_complex = true;
    t.bars_1d = &bars;
    t.read_bars_1d = true;
    t.sheets_2d = &sheets;
    t.read_sheets_2d = true;
    t.display_settings = &back_display;
    t.read_display_settings = true;
    t.metadata = &back_info;
    ASSERT_TRUE(read_project_file(wide(first), t));
    // The CR and CRLF in the part label and in the comments come back unchanged.
    EXPECT_EQ(back.parts[0].label.to_utf8().str(), "first\rsecond\r\nthird");
    EXPECT_EQ(back_info.comments.to_utf8().str(), "line one\r\nline two");
    ASSERT_EQ(back_products.count(), 1);
    ASSERT_EQ(back_products[0].parts.count(), 1);
    EXPECT_EQ(back_products[0].extra_components.count(), 1);
    ASSERT_EQ(back_complex.count(), 1);
    ASSERT_EQ(back_complex[0].parts.count(), 1);
    EXPECT_EQ(back_complex[0].parts[0].length_as_string.to_utf8().str(), "L-2*d");
    EXPECT_EQ(back_complex[0].parts[0].width_as_string.to_utf8().str(), "W/2.5");
    ASSERT_EQ(back_complex[0].variables.count(), 3);
    EXPECT_EQ(back_complex[0].variables[2].value, 1234567.5);
    int part = -1, which = -1, position = -1;
    EXPECT_FALSE(back_complex[0].check_formulas(part, which, position));

    t_project_sources again;
    again.parts = &back.parts;
    again.extra_components_of_parts = &back.extra_components_of_parts;
    again.stock = &back.stock;
    again.parameters = &back.parameters;
    again.material_types = &back_types;
    again.edge_bands = &back.edge_bands;
    again.extra_components = &back.extra_components;
    again.products_simple = &back_products;
    again.products_complex = &back_complex;
    again.bars_1d = &bars;
    again.sheets_2d = &sheets;
    again.display_settings = &back_display;
    again.layout_settings = &app_settings.ui_settings;
    again.metadata = &back_info;
    const std::string second = folder.file("second.xml");
    ASSERT_TRUE(write_project_file(wide(second), again));

    pugi::xml_document a, b;
    pugi::xml_node root_a = load_root(a, first), root_b = load_root(b, second);
    // The order of the root's children when every source is given.
    EXPECT_EQ(child_names(root_a), "parts extra_components_in_demand stock materials products products_complex "
                                   "technical_parameters interface_settings interface_layout results "
                                   "demand_file_name program_version working_dir settings_dir creation_time comments");
    // The part and parameter readers bring a few values of a run's job into
    // their stored ranges (the rotation flag, the stage count); every other
    // section comes back byte for byte.
    for (pugi::xml_node section : root_a.children()) {
        const std::string name = section.name();
        if (name != "parts" && name != "technical_parameters") {
            EXPECT_EQ(xml_text(root_b.child(section.name())), xml_text(section)) << name;
        }
    }
    // Besides the section texts, both files must have the same children in the same order.
    EXPECT_EQ(child_names(root_b), child_names(root_a));
    EXPECT_EQ(back.parts.count(), engine.parts.count());
}

struct presence_case {
    const char* what;
    // For each flag, the test passes either the engine's list or an empty one; children is the
    // expected list of the root's children.
    bool parts, extras, stock, edge_bands_only, sheets, bars;
    const char* children;
};

// Printed as its description, so that the listed test names hold no raw bytes.
void PrintTo(const presence_case& c, std::ostream* os)
{
    *os << c.what;
}

class ProjectSections : public ProjectFileTest, public ::testing::WithParamInterface<presence_case> {};

TEST_P(ProjectSections, OnlyNonEmptySectionsAreWritten)
{
    const presence_case& c = GetParam();
    t_parts_fractional_or_true_shape_array no_parts;
    t_extra_components_of_parts_array no_extras;
    t_stock_fractional_or_true_shape_array no_stock;
    t_sheets_bars_fractional_array no_types;
    t_list_of_bars no_bars;
    t_list_of_sheets_2d no_sheets;
    t_project_sources s;
    s.parts = c.parts ? &engine.parts : &no_parts;
    s.extra_components_of_parts = c.extras ? &engine.extra_components_of_parts : &no_extras;
    s.stock = c.stock ? &engine.stock : &no_stock;
    // material_types always points at an empty list, and edge_bands stays unset unless
    // edge_bands_only is set, so materials appears only through edge bands.
    s.material_types = &no_types;
    if (c.edge_bands_only)
        s.edge_bands = &engine.edge_bands;
    s.sheets_2d = c.sheets ? engine.sheets_2d.get() : &no_sheets;
    s.bars_1d = c.bars ? engine.bars_1d.get() : &no_bars;
    const std::string path = folder.file("p.xml");
    ASSERT_TRUE(write_project_file(wide(path), s));
    pugi::xml_document document;
    pugi::xml_node root = load_root(document, path);
    EXPECT_EQ(child_names(root), c.children);
    if (c.extras && !c.parts) {
        EXPECT_FALSE(root.child("parts").first_child()) << "parts stays empty";
    }
    if (c.edge_bands_only) {
        EXPECT_EQ(child_names(root.child("materials")), "edge_bands");
    }
    if (c.sheets && !c.bars) {
        EXPECT_EQ(child_names(root.child("results")), "rectangular");
    }
}

// Extras without parts still write an empty parts element ahead of the extras. Sheets without bars
// give results with only the rectangular child.
INSTANTIATE_TEST_SUITE_P(
    Jobs, ProjectSections,
    ::testing::Values(presence_case{"parts without extras", true, false, false, false, false, false, "parts"},
                      presence_case{"extras without parts", false, true, false, false, false, false,
                                    "parts extra_components_in_demand"},
                      presence_case{"nothing at all", false, false, false, false, false, false, ""},
                      presence_case{"only edge bands", false, false, false, true, false, false, "materials"},
                      presence_case{"sheets but no bars", false, false, true, false, true, false, "stock results"}),
    case_name<presence_case>);

// The stored year 124 and month 2 are written exactly as they are held, with no offset added on
// writing.
TEST_F(ProjectFileTest, CreationTimeCountsYearsSince1900)
{
    info.creation_time.year = 124;
    info.creation_time.mon = 2;
    t_project_sources s;
    s.metadata = &info;
    ASSERT_TRUE(write_project_file(wide(folder.file("p.xml")), s));
    pugi::xml_document document;
    pugi::xml_node time = load_root(document, folder.file("p.xml")).child("creation_time");
    EXPECT_STREQ(time.child_value("year"), "124");
    EXPECT_STREQ(time.child_value("mon"), "2");
}

TEST_F(ProjectFileTest, BadFilesChangeNoTarget)
{
    // Two bad inputs: text that is not XML, and XML whose root is not data. Reading fails and
    // changes nothing: not the parts, not sheets_2d (which has no read flag set here), and not the
    // products. The probe, for its part, clears the sections it was given (parts goes from 1 to 0)
    // and leaves the comment as it was.
    for (const char* text : {"plain text, not xml", "<?xml version=\"1.0\"?><project/>"}) {
        scratch_folder::write(folder.file("bad.xml"), text);
        t_project_targets t;
        t.parts = &engine.parts;
        t.read_parts = true;
        t.sheets_2d = engine.sheets_2d.get();
        t.products_simple = &products;
        t.read_products_simple = true;
        const int parts = engine.parts.count();
        const int sheets = engine.sheets_2d->count;
        EXPECT_FALSE(read_project_file(wide(folder.file("bad.xml")), t)) << text;
        EXPECT_EQ(engine.parts.count(), parts);
        EXPECT_EQ(engine.sheets_2d->count, sheets);
        EXPECT_EQ(products.count(), 1);

        t_project_file_sections sections;
        sections.parts = 1;
        my_w_string comment(u"kept");
        EXPECT_FALSE(probe_project_file_sections(wide(folder.file("bad.xml")), sections, comment));
        EXPECT_EQ(sections.parts, 0);
        EXPECT_EQ(comment.to_utf8().str(), "kept");
    }
}

// An absent section clears the products because their flag is set, and clears sheets_2d without
// any flag. material_types, though flagged, keeps its one entry; comments are still read.
TEST_F(ProjectFileTest, MissingSectionsClearListedTargets)
{
    scratch_folder::write(folder.file("p.xml"), "<?xml version=\"1.0\"?><data><comments>c</comments></data>");
    t_project_targets t;
    t.products_simple = &products;
    t.read_products_simple = true;
    t.sheets_2d = engine.sheets_2d.get();  // cleared whatever its flag
    t.material_types = &types;
    t.read_material_types = true;
    t.metadata = &info;
    ASSERT_TRUE(read_project_file(wide(folder.file("p.xml")), t));
    EXPECT_EQ(products.count(), 0);
    EXPECT_EQ(engine.sheets_2d->count, 0);
    EXPECT_EQ(types.count(), 1) << "a missing catalogue keeps its content";
    EXPECT_EQ(info.comments.to_utf8().str(), "c");
}

// The probe reports 1 or 0 for each section and returns the comment; the fixture's job has no
// free-shape results and no linear materials.
TEST_F(ProjectFileTest, ProbeReportsSectionsAndComment)
{
    const std::string path = folder.file("p.xml");
    ASSERT_TRUE(write_project_file(wide(path), all_sources()));
    t_project_file_sections sections;
    my_w_string comment;
    ASSERT_TRUE(probe_project_file_sections(wide(path), sections, comment));
    EXPECT_EQ(sections.parts, 1);
    EXPECT_EQ(sections.stock, 1);
    EXPECT_EQ(sections.technical_parameters, 1);
    EXPECT_EQ(sections.results_rectangular, 1);
    EXPECT_EQ(sections.results_linear, 1);
    EXPECT_EQ(sections.results_true_shape, 0);
    EXPECT_EQ(sections.materials_rectangular, 1);
    EXPECT_EQ(sections.materials_linear, 0);
    EXPECT_EQ(sections.materials_edge_bands, 1);
    EXPECT_EQ(sections.products, 1);
    EXPECT_EQ(comment.to_utf8().str(), "line one\r\nline two");
}

// The polygon states a vertex count but holds no vertices. The read still succeeds, but the
// free-shape list comes back empty.
TEST_F(ProjectFileTest, DamagedFreeShapeSheetEmptiesTheFreeShapeList)
{
    scratch_folder::write(folder.file("p.xml"),
                          "<?xml version=\"1.0\"?><data><results><true_shape>"
                          "<sheet_true_shape><main_shape><polygon><num_vertices>4</num_vertices></polygon>"
                          "</main_shape><pieces/></sheet_true_shape>"
                          "</true_shape></results></data>");
    t_list_of_sheets_any sheets;
    t_project_targets t;
    t.sheets_free_shape = &sheets;
    t.read_sheets_free_shape = true;
    ASSERT_TRUE(read_project_file(wide(folder.file("p.xml")), t));
    EXPECT_EQ(sheets.count, 0);
}

// A good sheet followed by a damaged one leaves the list empty instead of holding the good sheet.
// Read alone, the good sheet gives a count of 1.
TEST_F(ProjectFileTest, ASecondDamagedFreeShapeSheetEmptiesTheListReadSoFar)
{
    const std::string good = "<sheet_true_shape><main_shape>" + circle_xml(500, 500, 500) +
                             "</main_shape><pieces/><quantity>1</quantity></sheet_true_shape>";
    const std::string damaged = "<sheet_true_shape><main_shape><polygon><num_vertices>4</num_vertices></polygon>"
                                "</main_shape><pieces/></sheet_true_shape>";
    scratch_folder::write(folder.file("p.xml"), "<?xml version=\"1.0\"?><data><results><true_shape>" + good +
                                                    damaged + "</true_shape></results></data>");
    t_list_of_sheets_any sheets;
    t_project_targets t;
    t.sheets_free_shape = &sheets;
    t.read_sheets_free_shape = true;
    ASSERT_TRUE(read_project_file(wide(folder.file("p.xml")), t));
    EXPECT_EQ(sheets.count, 0) << "no half-read list";

    // The good sheet alone reads.
    scratch_folder::write(folder.file("q.xml"), "<?xml version=\"1.0\"?><data><results><true_shape>" + good +
                                                    "</true_shape></results></data>");
    ASSERT_TRUE(read_project_file(wide(folder.file("q.xml")), t));
    EXPECT_EQ(sheets.count, 1);
}

// A project whose parts or stock hold a row with an outline cut short.
TEST_F(ProjectFileTest, AShapeCutShortInAPartOrStockRowFailsTheFileAndTouchesNothing)
{
    const std::string cut_short = "<row><length>7</length><width>8</width>" + shape_cut_short_xml() + "</row>";
    const std::string whole = "<row><length>9</length><width>4</width></row>";
    struct section_case {
        const char* name;
        std::string parts, stock;
    };
    const section_case cases[] = {
        {"parts", cut_short + whole, whole},
        {"stock", whole, whole + cut_short},
    };
    for (const section_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.file(std::string(c.name) + ".xml");
        scratch_folder::write(path, "<?xml version=\"1.0\"?><data><parts>" + c.parts + "</parts><stock>" + c.stock +
                                        "</stock><comments>read</comments></data>");
        t_cutting_engine back;
        add_part(back, "Pine", "1200", "0", 2, "kept");
        add_stock(back, "Pine", "6000", "0", 3);
        t_extra_info back_info;
        t_project_targets t;
        t.parts = &back.parts;
        t.read_parts = true;
        t.stock = &back.stock;
        t.read_stock = true;
        t.metadata = &back_info;
        bool shape_damaged = false;
        EXPECT_FALSE(read_project_file(wide(path), t, &shape_damaged));
        EXPECT_TRUE(shape_damaged);
        ASSERT_EQ(back.parts.count(), 1);
        EXPECT_EQ(back.parts[0].label.to_utf8().str(), "kept");
        ASSERT_EQ(back.stock.count(), 1);
        EXPECT_DOUBLE_EQ(back.stock[0].length.to_double(), 6000);
        EXPECT_TRUE(back_info.comments.is_empty());

        // A reader not asked for the damaged section reads the file.
        (std::string(c.name) == "parts" ? t.read_parts : t.read_stock) = false;
        EXPECT_TRUE(read_project_file(wide(path), t, &shape_damaged));
        EXPECT_FALSE(shape_damaged);
        EXPECT_EQ(back_info.comments.to_utf8().str(), "read");
    }
}

// Only results are selected, yet products and the metadata children are written too.
// parts_available is set after clearing and does not change the output. products_simple is filled
// from the fixture's products beforehand and cleared again at the end.
TEST_F(ProjectFileTest, ExportWritesTheSelectedSections)
{
    products_simple.clear();
    products_simple.add_missing_products(products);
    t_project_section_flags flags;
    clear_project_section_flags(flags).results_selected = 1;
    flags.parts_available = 1;  // not consulted
    ASSERT_TRUE(export_project_selection(wide(folder.file("e.xml")), flags));
    pugi::xml_document document;
    EXPECT_EQ(child_names(load_root(document, folder.file("e.xml"))),
              "products results demand_file_name program_version working_dir settings_dir creation_time comments");
    products_simple.clear();
}

// For the fixture's job, saving writes the settings, the layout and the rectangular results but no
// products_complex. A path inside a folder that does not exist fails.
TEST_F(ProjectFileTest, SaveWritesTheWholeJobWithSettings)
{
    ASSERT_TRUE(save_project_file(wide(folder.file("s.xml"))));
    pugi::xml_document document;
    pugi::xml_node root = load_root(document, folder.file("s.xml"));
    EXPECT_TRUE(root.child("interface_settings"));
    EXPECT_TRUE(root.child("interface_layout"));
    EXPECT_TRUE(root.child("results").child("rectangular"));
    EXPECT_FALSE(root.child("products_complex"));
    EXPECT_FALSE(save_project_file(wide(folder.file("missing/s.xml"))));
}

}  // namespace
