#pragma once
// The product catalogue editors and the product choosers as the Products
// commands drive them.
//
// An editor is filled from its catalogue (each grid row keeps its own copy
// of its product; the current product is the copy of the selected row, none
// when no data row is selected) and shown modally. Its modal result is
// mrOk for OK, mrYes for its "Append to Parts" button and anything else for
// Cancel; on the first two the caller reads the rows with a non-empty name
// back into the catalogue. Whatever the result, the caller then frees the
// rows' copies, after which the current product is gone.
//
// A chooser is given one product (or none: it then shows nothing), shows
// its parts in a parts grid laid out with the parts column set, and a
// quantity. OK asks the caller to append those parts.
//
// The program creates these windows only once they are built; until then
// their global pointers stay null and the commands that open them are
// disabled.

#include "ui/form.h"
#include "ui/prof_grid.h"
#include "ui/up_down.h"
#include "storage/products_catalogues.h"

class Tf_products_simple_window : public TForm {
public:
    using TForm::TForm;

    virtual void fill_grid_from_products(const t_products_simple_array& products) = 0;
    virtual void read_products_from_grid(t_products_simple_array& products) = 0;
    virtual void free_row_products() = 0;
    // The selected row's copy; null when there is none.
    virtual const t_product_simple* current_product() const = 0;
};

class Tf_products_parameterized_window : public TForm {
public:
    using TForm::TForm;

    // Rows copy the products' variables too.
    virtual void fill_grid_from_products(const t_products_complex_array& products) = 0;
    virtual void read_products_from_grid(t_products_complex_array& products) = 0;
    virtual void free_row_products() = 0;
    virtual const t_product_complex* current_product() const = 0;
};

class Tf_product_simple_choose_window : public TForm {
public:
    explicit Tf_product_simple_choose_window(QWidget* parent = nullptr);

    // Null: the window shows no parts.
    virtual void set_product(const t_product_simple* product) = 0;

    // The product's parts, as part rows.
    TProfGrid sgParts;
    // How many of the product the user wants.
    TUpDown* udQuantity;
};

class Tf_product_parameterized_choose_window : public TForm {
public:
    explicit Tf_product_parameterized_choose_window(QWidget* parent = nullptr);

    virtual void set_product(const t_product_complex* product) = 0;

    // The product's parts with their formulas evaluated for the variable
    // values the user entered.
    TProfGrid sgParts_computed;
    TUpDown* udQuantity;
};

extern Tf_products_simple_window* f_products_simple_window;
extern Tf_products_parameterized_window* f_products_parameterized_window;
extern Tf_product_simple_choose_window* f_product_simple_choose_window;
extern Tf_product_parameterized_choose_window* f_product_parameterized_choose_window;
