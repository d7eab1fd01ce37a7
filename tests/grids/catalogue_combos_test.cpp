/*
 * Checks the functions that fill combo boxes from the material and edge-band catalogues and from
 * the names that parts and stock use, and the functions that add combo entries back into the
 * catalogues. The helpers build an edge band with a colour and a texture file, read a combo's item
 * texts in order, and read one swatch pixel without its alpha byte. edge_band_folder points the
 * global project_files.edge_bands_dir at a folder inside a scratch folder for one test. It
 * restores the old value when destroyed, so a texture test does not leave the setting behind for
 * later tests.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <filesystem>

#include "../core/scratch_folder.h"
#include "grids/catalogue_combos.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/image_list.h"
#include "storage/project_files.h"

namespace {

// Collects every item's text in list order, so comparing with a QStringList checks the order and
// the empty first item too.
QStringList items_of(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// With the defaults the band is white and has no texture file; the name and file texts are turned
// into my_w_string.
t_edge_band_fractional band(const char16_t* name, std::int32_t color = 0xFFFFFF, const char16_t* file = u"")
{
    t_edge_band_fractional b{my_w_string(name)};
    b.color = color;
    b.filename = my_w_string(file);
    return b;
}

// Keeps only the low 24 bits so comparisons ignore alpha: an opaque red pixel 0xFFFF0000 compares
// as 0xFF0000.
QRgb pixel(const TImageList& images, int index, int x, int y)
{
    return images.image(index).toImage().pixel(x, y) & 0xFFFFFF;
}

// The edge-band folder of a working folder in a scratch folder, put back
// afterwards.
class edge_band_folder {
public:
    // Saves the current folder before replacing it; the new value ends in a slash, as in
    // <scratch>/work/edgebands/.
    explicit edge_band_folder(const scratch_folder& folder) : saved_(project_files.edge_bands_dir)
    {
        path_ = folder.path() / "work" / "edgebands";
        project_files.edge_bands_dir = my_w_string((path_.string() + "/").c_str());
    }
    // Restores the saved folder even when an ASSERT ends the test early, because the object is
    // destroyed on the way out.
    ~edge_band_folder() { project_files.edge_bands_dir = saved_; }
    const std::filesystem::path& path() const { return path_; }

private:
    my_w_string saved_;
    std::filesystem::path path_;
};

}  // namespace

// The stale item shows that filling clears the box first. Empty names are dropped and the rest
// follow a single empty item in sorted order. Edge-band names are trimmed ("  PVC 2 " becomes "PVC
// 2"), while material names keep their blanks, so " Birch" sorts before "oak".
TEST(CatalogueCombos, PlainBoxesAreSortedWithAnEmptyFirstItem)
{
    TComboBox combo;
    combo.addItem("stale");
    fill_combo_with_material_types(combo, t_sheets_bars_fractional_array());
    EXPECT_EQ(items_of(combo), QStringList{""});

    t_sheets_bars_fractional_array types;
    for (const char16_t* name : {u"walnut", u"", u" Birch", u"oak"})
        types.items.emplace_back(my_w_string(name));
    fill_combo_with_material_types(combo, types);
    EXPECT_EQ(items_of(combo), (QStringList{"", " Birch", "oak", "walnut"}));
    EXPECT_TRUE(combo.Sorted());

    t_edge_bands_fractional_array bands;
    bands.items = {band(u"  PVC 2 "), band(u""), band(u"ABS")};
    fill_combo_with_edge_bands(combo, bands);
    EXPECT_EQ(items_of(combo), (QStringList{"", "ABS", "PVC 2"}));
    fill_combo_with_edge_bands(combo, t_edge_bands_fractional_array());
    EXPECT_EQ(items_of(combo), QStringList{""});
}

// Unlike the plain boxes, every band gets an entry with its untrimmed name, even the band with no
// name. Only the leading empty item has no picture (index -1), so band n uses image n-1.
TEST(CatalogueCombos, SwatchesShowColourTextureOrAWhiteSquare)
{
    scratch_folder folder;
    edge_band_folder edge_bands(folder);
    t_edge_bands_fractional_array bands;
    bands.items = {band(u"  red ", 0x0000FF), band(u"", 0x00FF00), band(u"missing", 0x0000FF, u"none.bmp"),
                   band(u"wood", 0x0000FF, u"sub\\..\\wood.png"), band(u"escape", 0x0000FF, u"../outside.png")};

    // The folder is made when a band has a texture; then pictures are put in
    // and beside it.
    TComboBoxEx combo;
    TImageList images;
    // The edge-band folder does not exist yet; the assertion after this fill shows that the fill
    // creates it when a band names a texture.
    fill_combo_ex_with_edge_band_swatches(combo, images, bands);
    ASSERT_TRUE(std::filesystem::is_directory(edge_bands.path()));
    QImage wood(20, 20, QImage::Format_RGB32);
    wood.fill(QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(wood.save(QString::fromStdString((edge_bands.path() / "wood.png").string())));
    QImage outside(16, 16, QImage::Format_RGB32);
    outside.fill(Qt::blue);
    ASSERT_TRUE(outside.save(QString::fromStdString((edge_bands.path().parent_path() / "outside.png").string())));
    // The next fill must remove this extra image, otherwise the count of five below would fail.
    images.Add(QPixmap(16, 16));  // cleared by the next fill
    fill_combo_ex_with_edge_band_swatches(combo, images, bands);

    // The leading empty item, then each band in catalogue order with its name as stored.
    EXPECT_EQ(items_of(combo), (QStringList{"", "  red ", "", "missing", "wood", "escape"}));
    ASSERT_EQ(images.Count(), 5);
    EXPECT_EQ(combo.image_index(0), -1);
    EXPECT_EQ(combo.image_index(1), 0);
    // Red band, no texture: the rectangle covers 0..14 in its colour.
    EXPECT_EQ(pixel(images, 0, 0, 0), 0xFF0000u);
    EXPECT_EQ(pixel(images, 0, 14, 14), 0xFF0000u);
    EXPECT_EQ(pixel(images, 0, 15, 15), 0xFFFFFFu);
    // The nameless green band still gets its own swatch, image 1.
    EXPECT_EQ(pixel(images, 1, 7, 7), 0x00FF00u);
    // Texture missing: white inside a black outline.
    EXPECT_EQ(pixel(images, 2, 0, 0), 0x000000u);
    EXPECT_EQ(pixel(images, 2, 7, 7), 0xFFFFFFu);
    // Texture found by its file name, scaled to 16 by 16.
    EXPECT_EQ(images.image(3).size(), QSize(16, 16));
    // 0x123456 is the colour the wood texture was filled with, so the file was found through the
    // stored name sub\..\wood.png.
    EXPECT_EQ(pixel(images, 3, 7, 7), 0x123456u);
    // A stored name never reaches outside the edge-band folder.
    EXPECT_EQ(pixel(images, 4, 7, 7), 0xFFFFFFu);
}

// Only combo names that are not yet in the catalogue are added. ABS keeps its price, quantity and
// colour, "New band" arrives with zero quantity and white, and the empty item adds nothing, which
// leaves two bands. The same combo then adds one material type to a list that already holds ABS.
TEST(CatalogueCombos, OfferingNamesToTheCatalogues)
{
    TComboBox combo;
    for (const char* text : {"", "ABS", "New band"})
        combo.addItem(text);
    t_edge_bands_fractional_array bands;
    t_edge_band_fractional abs = band(u"ABS", 0x123456);
    abs.price = 2.5;
    abs.quantity.whole = 40;
    bands.items.push_back(abs);
    add_edge_bands_from_combo(bands, combo);
    ASSERT_EQ(bands.count(), 2);
    EXPECT_EQ(bands.items[0].quantity.whole, 40);
    EXPECT_EQ(bands.items[0].price, 2.5);
    EXPECT_EQ(bands.items[0].color, 0x123456);
    EXPECT_TRUE(bands.items[1].name.equals_utf8("New band"));
    EXPECT_TRUE(bands.items[1].quantity.is_zero());
    EXPECT_EQ(bands.items[1].color, 0xFFFFFF);

    t_sheets_bars_fractional_array types;
    types.add_type_named(my_w_string(u"ABS"));
    add_material_types_from_combo(types, combo);
    ASSERT_EQ(types.count(), 2);
    EXPECT_TRUE(types.items[1].name.equals_utf8("New band"));
}

// Names are compared after trimming and without regard to case, so "Oak ", " oak" and "OAK" add
// one entry, shown trimmed in the spelling met first. Edge-band names come from the four sides of
// each part in side order and also keep their first spelling, so " pvc" wins over "PVC". The stock
// name "beech " then matches the Beech already in the box.
TEST(CatalogueCombos, NamesInUseAreAddedOnceWhateverTheirCaseAndBlanks)
{
    TComboBox combo;
    // The box is sorted, so the expected material lists are alphabetical, while the unsorted bands
    // box keeps insertion order.
    combo.setSorted(true);
    combo.add_item("");
    t_parts_fractional_or_true_shape_array parts;
    for (const char16_t* material : {u"Oak ", u" oak", u"OAK", u"", u"Beech"}) {
        t_part_fractional_or_true_shape part;
        part.material = my_w_string(material);
        part.edge_band = t_edge_bands_4_edges_type(u" pvc", u"", u"PVC", u"abs ");
        parts.items.push_back(part);
    }
    add_part_materials_to_combo(combo, parts);
    EXPECT_EQ(items_of(combo), (QStringList{"", "Beech", "Oak"}));

    TComboBox bands;
    bands.addItem("");
    add_part_edge_band_names_to_combo(bands, parts);
    EXPECT_EQ(items_of(bands), (QStringList{"", "pvc", "abs"}));

    t_stock_fractional_or_true_shape_array stock;
    stock.items.resize(2);
    stock.items[0].material = my_w_string(u"beech ");
    stock.items[1].material = my_w_string(u"Maple");
    add_stock_materials_to_combo(combo, stock);
    EXPECT_EQ(items_of(combo), (QStringList{"", "Beech", "Maple", "Oak"}));
}
