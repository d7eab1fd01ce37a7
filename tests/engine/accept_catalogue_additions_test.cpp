/*
 * Tests the functions that add to a catalogue the names that parts or stock use but the catalogue
 * lacks. Each function returns whether it added anything. Existing entries stay first and keep
 * their order, and each new name is appended once, in the order the names are first met. Empty
 * names are skipped, and names are matched with case counted.
 */
#include "engine_jobs.h"

#include "engine/catalogue_additions.h"

namespace {

// Gathers the catalogue's item names as UTF-8 in list order; it works for both the edge band and
// the material type catalogues.
std::vector<std::string> names_of(const auto& catalogue)
{
    std::vector<std::string> names;
    for (const auto& entry : catalogue.items)
        names.push_back(utf8(entry.name));
    return names;
}

TEST(CatalogueAdditions, EdgeBandsNamedByParts)
{
    struct t_case {
        const char* name;
        std::vector<std::array<const char*, 4>> edges; // top, left, bottom, right per part
        bool added;
        std::vector<std::string> catalogue;
    };
    const t_case cases[] = {
        {"two new names", {{"oak", "", "pine", "oak"}, {"", "beech", "", ""}}, true, {"oak", "pine", "beech"}},
        {"known and empty names", {{"oak", "", "", "oak"}, {"", "", "", ""}}, false, {"oak"}},
        {"no parts", {}, false, {"oak"}},
        {"case differs", {{"Oak", "", "", ""}}, true, {"oak", "Oak"}},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        t_edge_bands_fractional_array bands;
        // The held band carries quantity 250, so the test can check it survives the additions.
        t_edge_band_fractional held(u"oak");
        held.quantity = frac("250");
        bands.items.push_back(held);
        t_parts_fractional_or_true_shape_array parts;
        for (const auto& edges : c.edges) {
            t_part_fractional_or_true_shape& part = parts.items.emplace_back();
            part.edge_band.top_name.assign_utf8(edges[0]);
            part.edge_band.left_name.assign_utf8(edges[1]);
            part.edge_band.bottom_name.assign_utf8(edges[2]);
            part.edge_band.right_name.assign_utf8(edges[3]);
        }
        EXPECT_EQ(add_missing_edge_bands_from_parts(bands, parts), c.added);
        EXPECT_EQ(names_of(bands), c.catalogue);
        // A held band keeps its quantity; a new one is a default band.
        EXPECT_EQ(text_of(bands.items[0].quantity), "250");
        for (std::size_t i = 1; i < bands.items.size(); ++i) {
            EXPECT_EQ(bands.items[i].quantity.to_double(), 0.0);
            EXPECT_EQ(bands.items[i].price, 0.0);
        }
    }
}

TEST(CatalogueAdditions, MaterialTypesNamedByPartsAndStock)
{
    t_sheets_bars_fractional_array types;
    types.add_type_named(my_w_string(u"wood"));
    // Cleared so the check that follows shows the addition set modified.
    types.modified = 0;
    t_cutting_engine engine;
    add_part(engine, "wood", "100", "100", 1);
    add_part(engine, "", "100", "100", 1);
    add_part(engine, "glass", "100", "100", 1);
    add_part(engine, "glass", "100", "100", 1);
    add_stock(engine, "steel", "100", "100", 1);
    add_stock(engine, "wood", "100", "100", 1);

    EXPECT_TRUE(add_missing_material_types_from_parts(types, engine.parts));
    EXPECT_EQ(names_of(types), (std::vector<std::string>{"wood", "glass"}));
    EXPECT_EQ(types.modified, 1);
    // A second call finds "glass" already present and still skips the empty name, so nothing is
    // added.
    EXPECT_FALSE(add_missing_material_types_from_parts(types, engine.parts));
    EXPECT_TRUE(add_missing_material_types_from_stock(types, engine.stock));
    EXPECT_EQ(names_of(types), (std::vector<std::string>{"wood", "glass", "steel"}));
    EXPECT_FALSE(add_missing_material_types_from_stock(types, engine.stock));
    // An empty stock list adds nothing and returns false.
    EXPECT_FALSE(add_missing_material_types_from_stock(types, t_stock_fractional_or_true_shape_array()));
}

} // namespace
