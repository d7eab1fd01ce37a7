/*
 * Fills combo boxes from catalogue arrays and reads their items back into arrays. The plain boxes
 * are cleared, sorted and started with a blank item, which the read-back functions skip by
 * starting at index 1. The extended box gets one swatch image per band, either drawn as a colored
 * square or loaded from a texture file in the edge-band folder.
 */
#include "grids/catalogue_combos.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "grids/grid_cells.h"
#include "grids/path_texts.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/image_list.h"
#include "ui/painter_canvas.h"
#include "ui/text_conversion.h"
#include "storage/project_files.h"

namespace {

constexpr int swatch_size = 16;

QString trimmed_name(const my_w_string& name)
{
    return trim_blanks(to_qstring(name));
}

void add_missing(TComboBox& combo, const my_w_string& name)
{
    // Empty names are skipped. The lookup uses the trimmed text, so a name that differs from a
    // listed one only in surrounding blanks is not added twice.
    if (name.is_empty())
        return;
    const QString text = trimmed_name(name);
    if (combo.index_of(text) < 0)
        combo.add_item(text);
}

void start_sorted_box(TComboBox& combo)
{
    combo.clear();
    combo.setSorted(true);
    // The blank item lets a cell show no choice; the readers below start at index 1 to leave it
    // out.
    combo.add_item(QString());
}

// A square drawn as the canvas draws rectangles: the outline in the pen,
// the inside in the brush, over x and y from 0 to 14.
QPixmap square(TColor pen, TColor brush)
{
    QImage image(swatch_size, swatch_size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        t_image_canvas canvas(image);
        canvas.Pen.Color = pen;
        canvas.Brush.set_color(brush);
        canvas.Brush.set_style(bsSolid);
        canvas.Rectangle(0, 0, swatch_size - 1, swatch_size - 1);
    }
    return QPixmap::fromImage(image);
}

// The texture picture of a band, by the file-name part of its stored name,
// in the edge-band folder; null when it is not there or does not read.
QPixmap texture_of(const my_w_string& stored_name)
{
    const QString folder = to_qstring(project_files.edge_bands_dir);
    if (folder.isEmpty())
        return QPixmap();
    std::error_code error;
    // A missing folder is created here. A failure is caught in error and otherwise ignored, and
    // the isFile check below then fails.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), error);
    QString name = to_qstring(stored_name);
    // Only the last part of the stored name is kept, so a path stored from another folder is
    // looked up in the edge-band folder. "." and ".." are refused so the path never names a
    // folder.
    name = file_name_part(name);
    if (name.isEmpty() || name == "." || name == "..")
        return QPixmap();
    const QString path = folder + name;
    if (!QFileInfo(path).isFile())
        return QPixmap();
    QImage image;
    if (!image.load(path))
        return QPixmap();
    return QPixmap::fromImage(image);
}

QPixmap swatch_of(const t_edge_band_fractional& band)
{
    // A band without a file name gets a solid square in its color; one whose file does not load
    // gets a white square outlined in the default pen color.
    if (band.filename.is_empty())
        return square(band.color, band.color);
    const QPixmap texture = texture_of(band.filename);
    return texture.isNull() ? square(TPen().Color, clWhite) : texture;
}

}  // namespace

void fill_combo_with_material_types(TComboBox& combo, const t_sheets_bars_fractional_array& types)
{
    start_sorted_box(combo);
    for (const t_sheet_bar_type& type : types.items)
        if (!type.name.is_empty())
            combo.add_item(to_qstring(type.name));
}

void fill_combo_with_edge_bands(TComboBox& combo, const t_edge_bands_fractional_array& bands)
{
    start_sorted_box(combo);
    for (const t_edge_band_fractional& band : bands.items)
        if (!band.name.is_empty())
            combo.add_item(trimmed_name(band.name));
}

void fill_combo_ex_with_edge_band_swatches(TComboBoxEx& combo, TImageList& images,
                                           const t_edge_bands_fractional_array& bands)
{
    // The images are cleared together with the items, so the image indexes start over and match
    // the bands added below.
    images.Clear();
    combo.clear();
    combo.setImages(&images);
    // The box is not sorted and every band is added, named or not, so item k + 1 belongs to band
    // k; the blank item is given -1 as its image index.
    combo.add_item(QString(), -1);
    for (const t_edge_band_fractional& band : bands.items) {
        const int image = images.Add(swatch_of(band));
        combo.add_item(to_qstring(band.name), image);
    }
}

void add_edge_bands_from_combo(t_edge_bands_fractional_array& bands, const TComboBox& combo)
{
    // Each item after the blank one becomes a new band that carries only its name.
    for (int i = 1; i < combo.count(); ++i)
        bands.add_band(t_edge_band_fractional(to_w_string(combo.itemText(i))));
}

void add_material_types_from_combo(t_sheets_bars_fractional_array& types, const TComboBox& combo)
{
    for (int i = 1; i < combo.count(); ++i)
        types.add_type_named(to_w_string(combo.itemText(i)));
}

void add_part_edge_band_names_to_combo(TComboBox& combo, const t_parts_fractional_or_true_shape_array& parts)
{
    for (const t_part_fractional_or_true_shape& part : parts.items)
        for (const my_w_string* name : {&part.edge_band.top_name, &part.edge_band.left_name,
                                        &part.edge_band.bottom_name, &part.edge_band.right_name})
            add_missing(combo, *name);
}

void add_part_materials_to_combo(TComboBox& combo, const t_parts_fractional_or_true_shape_array& parts)
{
    for (const t_part_fractional_or_true_shape& part : parts.items)
        add_missing(combo, part.material);
}

void add_stock_materials_to_combo(TComboBox& combo, const t_stock_fractional_or_true_shape_array& stock)
{
    for (const t_stock_fractional_or_true_shape& item : stock.items)
        add_missing(combo, item.material);
}
