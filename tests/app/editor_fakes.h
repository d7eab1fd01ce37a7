/*
 * Test doubles that stand in for the program's catalogue editors, product editors and product
 * choosers, so tests can drive those windows without real grids. Each catalogue fake copies the
 * array it is filled with into `rows` and copies `rows` back out when read, so a script can change
 * `rows` in between. The product-editor template also tracks the selected row and counts how often
 * its rows were freed. The chooser fakes lay the chosen product's parts into the window's real
 * parts grid. `t_installed` points one global window pointer at a window it owns and puts the old
 * pointer back when destroyed, and `t_installed_editors` does this for every editor and settings
 * window at once.
 */
#pragma once
// TEST FAKES of the catalogue editors and the product editors and
// choosers. Each keeps a plain copy of what it was filled with, which a
// test's modal script edits in place of the user, and hands that copy back
// when read. t_installed_editors puts one of each behind the program's
// global pointers for its lifetime, with the real settings windows.

#include <QImage>
#include <memory>

#include "dialogs/catalogue_editors.h"
#include "dialogs/interface_settings_window.h"
#include "dialogs/technical_settings_windows.h"
#include "core/job/evaluator.h"
#include "grids/grids.h"
#include "products/product_editors.h"
#include "storage/app_settings.h"

// Only the two grid transfers are overridden, so whatever a script stores in `rows` is exactly
// what the program reads back as the edited edge bands.
class t_fake_edge_bands_editor : public TfCantTypes_window {
public:
    void fill_grid_from_edge_bands(const t_edge_bands_fractional_array& bands) override { rows = bands; }
    void read_edge_bands_from_grid(t_edge_bands_fractional_array& bands) override { bands = rows; }

    t_edge_bands_fractional_array rows;
};

// Same copy-in, copy-out pattern as the edge-band fake, over the sheet and bar types.
class t_fake_material_types_editor : public Tf_sheets_bars_types_window {
public:
    void fill_grid_from_types(const t_sheets_bars_fractional_array& types) override { rows = types; }
    void read_types_from_grid(t_sheets_bars_fractional_array& types) override { types = rows; }

    t_sheets_bars_fractional_array rows;
};

class t_fake_extra_components_editor : public Tf_ExtraComponents_window {
public:
    void fill_grid_from_components(const t_extra_components_array& components) override { rows = components; }
    void read_components_from_grid(t_extra_components_array& components) override { components = rows; }

    t_extra_components_array rows;
};

// A product editor over one list of row copies; current is the selected
// row, -1 for none.
template <typename Base, typename Catalogue, typename Product>
class t_fake_products_editor : public Base {
public:
    // Filling selects the first row when there is one, so `current_product()` answers at once; an
    // empty catalogue leaves `current` at -1.
    void fill_grid_from_products(const Catalogue& products) override
    {
        rows = products;
        current = rows.count() > 0 ? 0 : -1;
    }
    void read_products_from_grid(Catalogue& products) override { products = rows; }
    // `freed` counts the calls, so a test can check how many times the program released the
    // editor's rows.
    void free_row_products() override
    {
        rows.clear();
        current = -1;
        ++freed;
    }
    // The bounds check also covers a script that shrank `rows` or set `current` past the end: the
    // result is then null rather than a dangling row.
    const Product* current_product() const override
    {
        return current >= 0 && current < rows.count() ? &rows[current] : nullptr;
    }

    Catalogue rows;
    int current = -1;
    int freed = 0;
};

using t_fake_simple_products_editor =
    t_fake_products_editor<Tf_products_simple_window, t_products_simple_array, t_product_simple>;
using t_fake_parameterized_products_editor =
    t_fake_products_editor<Tf_products_parameterized_window, t_products_complex_array, t_product_complex>;

// Parts of a simple product are already numbers, so they are returned as stored.
inline t_parts_fractional_or_true_shape_array chosen_parts(const t_product_simple& product)
{
    return product.parts;
}

// The parts with their formulas computed for the variables' own values, as
// the chooser shows them before the user changes anything.
inline t_parts_fractional_or_true_shape_array chosen_parts(const t_product_complex& product)
{
    t_parts_fractional_or_true_shape_array parts;
    // The evaluator resolves names against the product's own variables, so every formula is
    // computed with the values the variables hold now.
    t_evaluator evaluator(&product.variables);
    for (const t_part_as_string& formula : product.parts.items) {
        // Each part starts from its formula row, then its length and width are replaced by the
        // computed values; `error` is passed to both evaluations.
        t_part_fractional_or_true_shape part(formula);
        int error = 0;
        evaluator.set_expression(formula.length_as_string.c_str());
        part.length = fractional_double(evaluator.evaluate(error));
        evaluator.set_expression(formula.width_as_string.c_str());
        part.width = fractional_double(evaluator.evaluate(error));
        parts.items.push_back(part);
    }
    return parts;
}

// Shows the product's parts in its parts grid, as the chooser lays them
// out; no product, no rows.
template <typename Base, typename Product, TProfGrid Base::*grid>
class t_fake_product_chooser : public Base {
public:
    // `grid` is a member pointer chosen per alias, so one template serves both choosers' grids.
    // Columns are set up from `app_settings` when the chooser is constructed, so later column
    // changes do not reach it.
    t_fake_product_chooser() { setup_parts_grid_columns(this->*grid, app_settings.ui_settings.columns.parts); }

    void set_product(const Product* product) override
    {
        // `given` records the product's name, or "(none)" for null. The UTF-8 temporary lasts
        // until the end of the statement, so the string copies it in time.
        given = product ? product->name.to_utf8().c_str() : "(none)";
        t_parts_fractional_or_true_shape_array parts;
        if (product)
            parts = chosen_parts(*product);
        // With no product the empty array still goes to the grid, which clears the rows of a
        // previous product.
        parts_array_to_grid(this->*grid, parts, app_settings.ui_settings.columns.parts);
    }

    std::string given;
};

using t_fake_simple_product_chooser =
    t_fake_product_chooser<Tf_product_simple_choose_window, t_product_simple, &Tf_product_simple_choose_window::sgParts>;
using t_fake_parameterized_product_chooser =
    t_fake_product_chooser<Tf_product_parameterized_choose_window, t_product_complex,
                           &Tf_product_parameterized_choose_window::sgParts_computed>;

// Keeps a reference to one global window pointer and the value it held at construction. `install`
// creates the window, owns it, and aims the global at it.
template <typename Window>
class t_installed {
public:
    explicit t_installed(Window*& global) : global_(global), previous_(global) {}
    // The destructor body runs before `window_` is destroyed, so the global is put back before the
    // installed window is deleted. Calling `install` again deletes the earlier window.
    ~t_installed() { global_ = previous_; }

    template <typename Fake>
    Fake& install()
    {
        auto fake = std::make_unique<Fake>();
        Fake& result = *fake;
        window_ = std::move(fake);
        global_ = window_.get();
        return result;
    }

private:
    Window*& global_;
    Window* previous_;
    std::unique_ptr<Window> window_;
};

// One fake of every editor and the real settings windows, behind
// the program's pointers while the object lives.
struct t_installed_editors {
    // Every `t_installed` member is initialised before this body runs, so each has already saved
    // its global's old value. The three settings windows installed here are the real classes, not
    // fakes.
    t_installed_editors()
    {
        edge_bands_editor = &edge_bands_.install<t_fake_edge_bands_editor>();
        material_types_editor = &material_types_.install<t_fake_material_types_editor>();
        extra_components_editor = &extra_components_.install<t_fake_extra_components_editor>();
        interface_settings = &interface_settings_.install<Tf_interface_settings_window>();
        simple_products = &simple_products_.install<t_fake_simple_products_editor>();
        parameterized_products = &parameterized_products_.install<t_fake_parameterized_products_editor>();
        simple_chooser = &simple_chooser_.install<t_fake_simple_product_chooser>();
        parameterized_chooser = &parameterized_chooser_.install<t_fake_parameterized_product_chooser>();
        technical_1d = &technical_1d_.install<Tf_technical_settings_1D_window>();
        technical_2d = &technical_2d_.install<Tf_technical_settings_2D_window>();
        technical_general = &technical_general_.install<Tf_technical_settings_general_window>();
    }

    t_fake_edge_bands_editor* edge_bands_editor;
    t_fake_material_types_editor* material_types_editor;
    t_fake_extra_components_editor* extra_components_editor;
    Tf_interface_settings_window* interface_settings;
    t_fake_simple_products_editor* simple_products;
    t_fake_parameterized_products_editor* parameterized_products;
    t_fake_simple_product_chooser* simple_chooser;
    t_fake_parameterized_product_chooser* parameterized_chooser;
    Tf_technical_settings_1D_window* technical_1d;
    Tf_technical_settings_2D_window* technical_2d;
    Tf_technical_settings_general_window* technical_general;

private:
    // Members are destroyed in reverse order, so pointers are restored from the technical windows
    // back to the edge-band editor, each window deleted with its own member.
    t_installed<TfCantTypes_window> edge_bands_{fCantTypes_window};
    t_installed<Tf_sheets_bars_types_window> material_types_{f_sheets_bars_types_window};
    t_installed<Tf_ExtraComponents_window> extra_components_{f_ExtraComponents_window};
    t_installed<Tf_interface_settings_window> interface_settings_{f_interface_settings_window};
    t_installed<Tf_products_simple_window> simple_products_{f_products_simple_window};
    t_installed<Tf_products_parameterized_window> parameterized_products_{f_products_parameterized_window};
    t_installed<Tf_product_simple_choose_window> simple_chooser_{f_product_simple_choose_window};
    t_installed<Tf_product_parameterized_choose_window> parameterized_chooser_{f_product_parameterized_choose_window};
    t_installed<Tf_technical_settings_1D_window> technical_1d_{f_technical_settings_1D_window};
    t_installed<Tf_technical_settings_2D_window> technical_2d_{f_technical_settings_2D_window};
    t_installed<Tf_technical_settings_general_window> technical_general_{f_technical_settings_general_window};
};
