/*
 * Checks that opening a project file replaces the engine's job while merging into the global
 * catalogues rather than replacing them. The test writes a small project and seeds edge bands,
 * material types, simple products and comments with known values. It then opens the file and
 * checks parts, stock, cleared results, merged edge-band quantities, added material names, kept
 * and added products, saved flags and comments.
 */
#include "storage/project_file.h"

#include "project_job_fixture.h"

namespace {

TEST_F(ProjectFileTest, OpeningReplacesTheJobAndMergesCatalogues)
{
    scratch_folder::write(folder.file("p.xml"),
                          "<?xml version=\"1.0\"?><data>"
                          "<parts><row><material>Ash</material><length>500</length><width>0</width>"
                          "<angle_1>90</angle_1><angle_2>90</angle_2></row>"
                          "<row><material>Ash</material><length>700</length><width>0</width>"
                          "<angle_1>45</angle_1><angle_2>90</angle_2></row></parts>"
                          "<stock><row><material>Elm</material><length>2000</length><width>1000</width></row></stock>"
                          "<materials><rectangular><material><name>Teak</name></material></rectangular>"
                          "<edge_bands><edge_band><name>Oak band</name><quantity>10</quantity></edge_band>"
                          "</edge_bands></materials>"
                          "<products><product><name>Desk</name><label>theirs</label></product>"
                          "<product><name>Chair</name></product></products>"
                          "<comments>opened</comments></data>");
    // Edge band Oak band starts at 5; the file lists the same name with 10, so a merge gives the
    // 15 checked below.
    engine.edge_bands.items[0].quantity = frac("5");
    materials_types.clear();
    products_simple.clear();
    // Holds Desk with label oak from the fixture, so the file's Desk, labelled theirs, meets an
    // existing product.
    products_simple.add_missing_products(products);
    extra_info.comments = my_w_string();

    ASSERT_TRUE(open_project_file(wide(folder.file("p.xml"))));
    ASSERT_EQ(engine.parts.count(), 2);
    EXPECT_EQ(engine.parts[0].kind, 2) << "square linear ends become rectangular";
    EXPECT_EQ(engine.parts[1].kind, 1);
    EXPECT_EQ(engine.parts[1].angle_1, 90.0) << "end angles are reset";
    EXPECT_EQ(engine.stock.count(), 1);
    EXPECT_EQ(engine.sheets_2d->count, 0);
    EXPECT_EQ(engine.bars_1d->count, 0);
    EXPECT_EQ(text_of(engine.edge_bands.items[0].quantity), "15");
    EXPECT_GE(materials_types.find_by_name(my_w_string(u"Teak")), 0);
    EXPECT_GE(materials_types.find_by_name(my_w_string(u"Ash")), 0);
    EXPECT_GE(materials_types.find_by_name(my_w_string(u"Elm")), 0);
    ASSERT_EQ(products_simple.count(), 2);
    EXPECT_EQ(products_simple[0].label.to_utf8().str(), "oak") << "a product held keeps its contents";
    EXPECT_EQ(products_simple[1].name.to_utf8().str(), "Chair");
    EXPECT_EQ(engine.parts.saved, 0);
    EXPECT_EQ(engine.stock.saved, 0);
    EXPECT_EQ(extra_info.comments.to_utf8().str(), "opened");
    // The catalogues are globals shared between tests, so they are emptied again once the checks
    // pass.
    materials_types.clear();
    products_simple.clear();
}

}  // namespace
