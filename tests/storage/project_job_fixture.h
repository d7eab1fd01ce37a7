/*
 * Builds a complete cutting job for the project-file tests, plus a helper that loads a saved
 * project's root node. For each test the fixture points the global cutting_engine at its own
 * engine and fills it with an example project, extra parts, stock and components. It also builds
 * standalone material types, simple and complex products and metadata, then runs the optimiser so
 * bar and sheet results exist. all_sources hands these out, with the global app settings, as
 * non-owning pointers for a save call.
 */
#pragma once
// A whole job for the project-file tests.

#include <gtest/gtest.h>

#include <string>

#include "../core/scratch_folder.h"
#include "../engine/engine_jobs.h"
#include "core/job/bar_types_array.h"
#include "storage/app_settings.h"
#include "storage/extra_info.h"
#include "storage/materials_types.h"
#include "storage/products_catalogues.h"
#include "storage/project_file.h"
#include "wide_text.h"
#include "xml_support.h"

// Uses EXPECT rather than ASSERT, so a file that fails to load is reported but the function still
// returns, giving the data child of an empty document, which pugixml returns as an empty node.
inline pugi::xml_node load_root(pugi::xml_document& document, const std::string& path)
{
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    return document.child("data");
}

// A job with parts, extra components, stock, catalogues, products, results
// and a comment that holds line breaks of both kinds.
class ProjectFileTest : public ::testing::Test {
protected:
    scratch_folder folder;
    t_cutting_engine engine;
    t_sheets_bars_fractional_array types;
    t_products_simple_array products;
    t_products_complex_array products_complex;
    t_extra_info info;
    // Read at construction, before SetUp replaces the global, so TearDown can put back whatever
    // engine was current.
    t_cutting_engine* previous_engine = cutting_engine;

    void SetUp() override
    {
        // Set first, so any code that reaches the engine through the global during the rest of
        // SetUp works on this fixture's engine.
        cutting_engine = &engine;
        make_quick(engine);
        engine.load_example_project();
        add_part(engine, "Pine", "1200", "0", 2, "rail");
        add_stock(engine, "Pine", "6000", "0", 3);
        // A lone carriage return and a CRLF pair in one label, so a save and load must keep both
        // kinds of break; the customer holds XML special characters.
        engine.parts[0].label.assign_utf8("first\rsecond\r\nthird");
        engine.parts[0].customer.assign_utf8("Smith & Sons <\"x\">");
        engine.extra_components_of_parts.items.emplace_back().name.assign_utf8("Hinge");
        engine.edge_bands.items.emplace_back(u"Oak band");
        engine.extra_components.items.emplace_back().name.assign_utf8("Screw");
        types.items.emplace_back(my_w_string(u"Birch"));
        pugi::xml_document product_document;
        parse_fragment(product_document,
                       "<products><product><name>Desk</name><label>oak</label><parts><row><length>1200</length>"
                       "<width>600</width><quantity>2</quantity></row></parts><extra_components_in_demand><row>"
                       "<name>Leg</name><quantity>4</quantity></row></extra_components_in_demand></product>"
                       "</products>");
        products.read_xml(product_document.first_child());
        pugi::xml_document complex_document;
        parse_fragment(complex_document,
                       "<products_complex><product><name>Box</name><label/><parts><row>"
                       "<length_as_string>L-2*d</length_as_string><width_as_string>W/2.5</width_as_string></row>"
                       "</parts><variables><variable><name>L</name><value>600</value></variable><variable>"
                       "<name>d</name><value>18.25</value></variable><variable><name>W</name><value>1234567.5"
                       "</value></variable></variables></product></products_complex>");
        products_complex.read_xml(complex_document.first_child());
        info.program_version = "5.18.21.4";
        info.comments.assign_utf8("line one\r\nline two");
        // Computes results; the two assertions stop the test early if either result list is empty,
        // since save tests need both.
        engine.run_all_materials(nullptr, 0, 0);
        ASSERT_GT(engine.sheets_2d->count, 0);
        ASSERT_GT(engine.bars_1d->count, 0);
    }
    void TearDown() override { cutting_engine = previous_engine; }

    // Pointers only: they stay valid while the fixture lives and must not outlive it.
    t_project_sources all_sources()
    {
        t_project_sources s;
        s.parts = &engine.parts;
        s.extra_components_of_parts = &engine.extra_components_of_parts;
        s.stock = &engine.stock;
        s.parameters = &engine.parameters;
        s.material_types = &types;
        s.edge_bands = &engine.edge_bands;
        s.extra_components = &engine.extra_components;
        s.products_simple = &products;
        s.products_complex = &products_complex;
        s.bars_1d = engine.bars_1d.get();
        s.sheets_2d = engine.sheets_2d.get();
        s.display_settings = &app_settings.show_results;
        s.layout_settings = &app_settings.ui_settings;
        s.metadata = &info;
        return s;
    }
};

