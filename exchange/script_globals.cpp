/*
 * Copies the cutting engine's job into a tree of t_script_value nodes that scripts read as
 * globals. A t_script_value is one tagged node: a text keeps both its UTF-16 form and its engine
 * encoding, a number holds a double, an object holds an ordered list of key and value pairs, and
 * an array holds a list of items. Each helper in the anonymous namespace turns one engine list or
 * parameter block into such a node, with sizes passed as exact text and counts, flags and indexes
 * passed as numbers. build_script_globals gathers the helpers' results in a fixed order under one
 * neutral locale scope. Nodes are built by value and moved into their parents, so the finished
 * tree holds copies of the data and nothing that points into the engine.
 */
#include "exchange/script_globals.h"

#include "core/base/fractional_double.h"
#include "core/base/my_w_string.h"
#include "core/base/string_functions.h"
#include "core/job/catalogue_file.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "engine/cutting_engine.h"
#include "exchange/script_text_encoding.h"

t_script_value t_script_value::text(std::u16string value)
{
    t_script_value v;
    v.what_ = kind::text;
    v.text_ = std::move(value);
    // This reads v.text_ rather than value, because value has already been moved from and is empty
    // by now. The CESU-8 form is made once per text, so readers get engine_text() without
    // converting while they fill a heap.
    v.engine_text_ = cesu8_from_utf16(v.text_);
    return v;
}

// A number node leaves both text forms empty and its member and item lists empty.
t_script_value t_script_value::number(double value)
{
    t_script_value v;
    v.what_ = kind::number;
    v.number_ = value;
    return v;
}

// A default node is already an empty object, because what_ starts as kind::object.
t_script_value t_script_value::object()
{
    return t_script_value();
}

t_script_value t_script_value::array()
{
    t_script_value v;
    v.what_ = kind::array;
    return v;
}

// Keys are not checked, so adding "x" twice keeps both pairs and member() finds only the first.
// Returns *this so that calls chain, as every builder below does.
t_script_value& t_script_value::add(std::string key, t_script_value value)
{
    members_.emplace_back(std::move(key), std::move(value));
    return *this;
}

t_script_value& t_script_value::push(t_script_value value)
{
    items_.push_back(std::move(value));
    return *this;
}

// This is a linear search in insertion order, and the first equal key wins. It gives null when
// nothing matches, which is always the case for texts, numbers and arrays, whose member lists stay
// empty.
const t_script_value* t_script_value::member(const std::string& key) const
{
    for (const auto& [name, value] : members_)
        if (name == key)
            return &value;
    return nullptr;
}

namespace {

// Sizes travel as text, so the script sees the exact digits of the job's unit. The UTF-8 from
// to_text() becomes UTF-16 here and CESU-8 inside text(). This is why it must run under the
// neutral locale scope.
t_script_value size_text(const fractional_double& value)
{
    return t_script_value::text(utf16_from_utf8(value.to_text().get()));
}

t_script_value name_text(const my_w_string& value)
{
    return t_script_value::text(value.str());
}

t_script_value number(double value)
{
    return t_script_value::number(value);
}

// The members come out in the order top, left, bottom, right, and the script enumerates them in
// that same order.
t_script_value four_sides(const fractional_double& top, const fractional_double& left,
                          const fractional_double& bottom, const fractional_double& right)
{
    t_script_value sides = t_script_value::object();
    sides.add("top", size_text(top)).add("left", size_text(left)).add("bottom", size_text(bottom)).add(
        "right", size_text(right));
    return sides;
}

t_script_value point(const fractional_double& x, const fractional_double& y)
{
    t_script_value p = t_script_value::object();
    p.add("x", size_text(x)).add("y", size_text(y));
    return p;
}

// Builds one object per part row, in the order of engine.parts.items. The flag use_it becomes the
// number 1 or 0, because the tree has no boolean kind.
t_script_value parts_of(const t_cutting_engine& engine)
{
    t_script_value parts = t_script_value::array();
    for (const auto& part : engine.parts.items) {
        t_script_value entry = t_script_value::object();
        t_script_value bands = t_script_value::object();
        bands.add("top", name_text(part.edge_band.top_name))
            .add("left", name_text(part.edge_band.left_name))
            .add("bottom", name_text(part.edge_band.bottom_name))
            .add("right", name_text(part.edge_band.right_name));
        // Length and width are texts, while quantity, grain and id are numbers. Note that the
        // grain appears under the key "texture" and the id under "row_index".
        entry.add("length", size_text(part.length))
            .add("height", size_text(part.width))
            .add("quantity", number(part.quantity))
            .add("texture", number(part.grain))
            .add("label", name_text(part.label))
            .add("material", name_text(part.material))
            .add("customer", name_text(part.customer))
            .add("edge_bands", std::move(bands))
            .add("grinding", four_sides(part.grinding.top_thick, part.grinding.left_thick,
                                        part.grinding.bottom_thick, part.grinding.right_thick))
            .add("enabled", number(part.use_it ? 1 : 0))
            .add("row_index", number(part.id));
        parts.push(std::move(entry));
    }
    return parts;
}

// Here quantity is a size and goes out as text, unlike the numeric quantity of parts and stock.
t_script_value extra_components_of_parts_of(const t_cutting_engine& engine)
{
    t_script_value list = t_script_value::array();
    for (const auto& component : engine.extra_components_of_parts.items) {
        t_script_value entry = t_script_value::object();
        entry.add("name", name_text(component.name)).add("quantity", size_text(component.quantity));
        list.push(std::move(entry));
    }
    return list;
}

// Stock rows mirror the part rows, except that the grain appears as "fiber" and the four trim
// thicknesses form a "trim" object of texts.
t_script_value stock_of(const t_cutting_engine& engine)
{
    t_script_value stock = t_script_value::array();
    for (const auto& item : engine.stock.items) {
        t_script_value entry = t_script_value::object();
        entry.add("length", size_text(item.length))
            .add("width", size_text(item.width))
            .add("quantity", number(item.quantity))
            .add("fiber", number(item.grain))
            .add("label", name_text(item.label))
            .add("material", name_text(item.material))
            .add("priority", number(item.priority))
            .add("price", number(item.price))
            .add("trim", four_sides(item.trim.top_thick, item.trim.left_thick, item.trim.bottom_thick,
                                    item.trim.right_thick))
            .add("enabled", number(item.use_it ? 1 : 0))
            .add("row_index", number(item.id));
        stock.push(std::move(entry));
    }
    return stock;
}

// Price is a plain number while quantity is a size text, so a script must parse the quantity but
// not the price.
t_script_value extra_components_of(const t_cutting_engine& engine)
{
    t_script_value list = t_script_value::array();
    for (const auto& component : engine.extra_components.items) {
        t_script_value entry = t_script_value::object();
        entry.add("name", name_text(component.name))
            .add("unit", name_text(component.unit))
            .add("price", number(component.price))
            .add("quantity", size_text(component.quantity))
            .add("label", name_text(component.label));
        list.push(std::move(entry));
    }
    return list;
}

// Reads the material types that the caller passes in rather than anything in the engine, so the
// caller decides which catalogue the script sees.
t_script_value sheets_bars_of(const t_sheets_bars_fractional_array& material_types)
{
    t_script_value list = t_script_value::array();
    for (const auto& type : material_types.items) {
        t_script_value entry = t_script_value::object();
        entry.add("name", name_text(type.name))
            .add("label", name_text(type.label))
            .add("thickness", size_text(type.thickness));
        list.push(std::move(entry));
    }
    return list;
}

// An edge band's thickness and quantity are both sizes and go out as text. Only its price is a
// number.
t_script_value edge_bands_of(const t_cutting_engine& engine)
{
    t_script_value list = t_script_value::array();
    for (const auto& band : engine.edge_bands.items) {
        t_script_value entry = t_script_value::object();
        entry.add("name", name_text(band.name))
            .add("thickness", size_text(band.thickness))
            .add("quantity", size_text(band.quantity))
            .add("price", number(band.price))
            .add("label", name_text(band.label));
        list.push(std::move(entry));
    }
    return list;
}

// Several keys differ from the field names: minimal_break_length_2d, size_tolerance and
// only_pieces_of_the_same_size_in_a_strip appear as minimal_break_length, height_tolerance and
// only_pieces_of_the_same_height_in_a_strip. Renaming a field does not rename its key.
t_script_value rectangular_parameters_of(const t_cutting_engine& engine)
{
    const t_parameters_2d_fractional& p = engine.parameters.rectangular;
    t_script_value object = t_script_value::object();
    object.add("cutter_thickness", size_text(p.cutter_thickness))
        .add("minimal_break_length", size_text(p.minimal_break_length_2d))
        .add("optimization_level", number(p.optimization_level))
        .add("cut_all_strips_first", number(p.cut_all_strips_first))
        .add("first_direction_multi_stages", number(p.first_direction_multi_stages))
        .add("height_tolerance", size_text(p.size_tolerance))
        .add("maximal_cut_length", size_text(p.maximal_cut_length))
        .add("minimal_useful_size", size_text(p.minimal_useful_size))
        .add("number_of_stages", number(p.number_of_stages))
        .add("only_pieces_of_the_same_height_in_a_strip", number(p.only_pieces_of_the_same_size_in_a_strip))
        .add("single_piece_strips", number(p.single_piece_strips))
        .add("waste_type", number(p.waste_type))
        .add("which_optimization_engine", number(p.which_optimization_engine))
        .add("subtract_band_thickness_from_part_size", number(p.subtract_band_thickness_from_part_size))
        .add("add_grinding_thickness_to_part_size", number(p.add_grinding_thickness_to_part_size))
        .add("edge_band_tollerance", size_text(p.edge_band_tollerance))
        .add("trim_everything_from_beginning", number(p.trim_everything_from_beginning));
    return object;
}

// The linear block copies only these seven values. Its cutter thickness, minimal useful size and
// waste bounds are texts, and the rest are numbers.
t_script_value linear_parameters_of(const t_cutting_engine& engine)
{
    const t_parameters_1d_fractional& p = engine.parameters.linear;
    t_script_value object = t_script_value::object();
    object.add("cutter_thickness", size_text(p.cutter_thickness))
        .add("max_pieces_per_bar", number(p.max_pieces_per_bar))
        .add("optimization_level", number(p.optimization_level))
        .add("minimal_useful_size", size_text(p.minimal_useful_size))
        .add("waste_less_equal_to", size_text(p.waste_less_equal_to))
        .add("waste_greater_equal_to", size_text(p.waste_greater_equal_to))
        .add("precision", number(p.precision));
    return object;
}

// Returns an empty array when the engine holds no rectangular results. Otherwise it walks the list
// from head and skips nodes whose item is null, so a diagram's array index can differ from its
// node's position in the list.
t_script_value rectangular_diagrams_of(const t_cutting_engine& engine)
{
    t_script_value diagrams = t_script_value::array();
    if (!engine.sheets_2d)
        return diagrams;
    for (auto* node = engine.sheets_2d->head; node; node = node->next) {
        const t_solution_fractional_2d* sheet = t_list_of_sheets_2d::item(node);
        if (!sheet)
            continue;
        t_script_value pieces = t_script_value::array();
        for (const auto& piece : sheet->pieces) {
            t_script_value entry = t_script_value::object();
            // Every rectangle, cut and scrap is given as two corner points, each with x and y as
            // size texts.
            entry.add("top_left", point(piece.top_x, piece.top_y))
                .add("bottom_right", point(piece.bottom_x, piece.bottom_y))
                .add("part_index", number(piece.id));
            pieces.push(std::move(entry));
        }
        t_script_value cuts = t_script_value::array();
        for (const auto& cut : sheet->cuts) {
            t_script_value entry = t_script_value::object();
            entry.add("end_point1", point(cut.top_x, cut.top_y))
                .add("end_point2", point(cut.bottom_x, cut.bottom_y))
                .add("thickness", size_text(cut.thickness))
                .add("level", number(cut.level));
            cuts.push(std::move(entry));
        }
        t_script_value scraps = t_script_value::array();
        for (const auto& waste : sheet->wastes) {
            t_script_value entry = t_script_value::object();
            entry.add("top_left", point(waste.top_x, waste.top_y))
                .add("bottom_right", point(waste.bottom_x, waste.bottom_y))
                .add("label", name_text(waste.label));
            scraps.push(std::move(entry));
        }
        t_script_value diagram = t_script_value::object();
        // row_index comes from the record of the sheet that the layout was cut from, not from the
        // diagram's position.
        diagram.add("quantity", number(sheet->quantity))
            .add("row_index", number(sheet->sheet.id))
            .add("pieces", std::move(pieces))
            .add("cuts", std::move(cuts))
            .add("scraps", std::move(scraps));
        diagrams.push(std::move(diagram));
    }
    return diagrams;
}

// Works like the rectangular walk: an empty array without bars_1d, and null items skipped. Each
// bar's pieces carry only a length text and a part_index, and the bar's waste goes out as a size
// text.
t_script_value linear_diagrams_of(const t_cutting_engine& engine)
{
    t_script_value diagrams = t_script_value::array();
    if (!engine.bars_1d)
        return diagrams;
    for (auto* node = engine.bars_1d->head; node; node = node->next) {
        const t_solution_fractional_1d* bar = t_list_of_bars::item(node);
        if (!bar)
            continue;
        t_script_value pieces = t_script_value::array();
        for (const auto& piece : bar->pieces) {
            t_script_value entry = t_script_value::object();
            entry.add("length", size_text(piece.length)).add("part_index", number(piece.id));
            pieces.push(std::move(entry));
        }
        t_script_value diagram = t_script_value::object();
        diagram.add("quantity", number(bar->quantity))
            .add("stock_index", number(bar->id))
            .add("pieces", std::move(pieces))
            .add("waste", size_text(bar->waste));
        diagrams.push(std::move(diagram));
    }
    return diagrams;
}

// Always builds both branches, each with a diagrams array, so a script can read
// results.rectangular.diagrams without checking for it. An array is empty when the engine holds no
// list of that kind.
t_script_value results_of(const t_cutting_engine& engine)
{
    t_script_value rectangular = t_script_value::object();
    rectangular.add("diagrams", rectangular_diagrams_of(engine));
    t_script_value linear = t_script_value::object();
    linear.add("diagrams", linear_diagrams_of(engine));
    t_script_value results = t_script_value::object();
    results.add("rectangular", std::move(rectangular)).add("linear", std::move(linear));
    return results;
}

}  // namespace

t_script_globals build_script_globals(const t_cutting_engine& engine,
                                      const t_sheets_bars_fractional_array& material_types)
{
    // Sizes are written with a decimal point whatever the user's locale.
    t_neutral_locale_scope neutral;
    // Every builder below runs while neutral is alive, so each size text from to_text() is made
    // with the decimal point. The scope ends only after the return value is built.
    t_script_globals globals;
    // The emplace calls set the order of the returned list, which the header promises: parts first
    // and results last. Each helper's finished subtree is moved in, not copied.
    globals.emplace_back("parts", parts_of(engine));
    globals.emplace_back("extra_components_of_parts", extra_components_of_parts_of(engine));
    globals.emplace_back("stock", stock_of(engine));
    globals.emplace_back("extra_components", extra_components_of(engine));
    globals.emplace_back("sheets_bars", sheets_bars_of(material_types));
    globals.emplace_back("edge_bands", edge_bands_of(engine));
    globals.emplace_back("parameters_rectangular", rectangular_parameters_of(engine));
    globals.emplace_back("parameters_linear", linear_parameters_of(engine));
    globals.emplace_back("results", results_of(engine));
    return globals;
}
