/*
 * Defines the four global window pointers that the Products commands read, all null until the
 * windows are built, and gives both choosers their quantity spinner.
 */
#include "products/product_editors.h"

Tf_products_simple_window* f_products_simple_window = nullptr;
Tf_products_parameterized_window* f_products_parameterized_window = nullptr;
Tf_product_simple_choose_window* f_product_simple_choose_window = nullptr;
Tf_product_parameterized_choose_window* f_product_parameterized_choose_window = nullptr;

namespace {

// The spinner's range starts at 1 and it starts on 1, so a fresh chooser asks for one piece.
TUpDown* make_quantity(QWidget* parent)
{
    auto* quantity = new TUpDown(parent);
    quantity->setObjectName("udQuantity");
    quantity->setRange(1, 1000000);
    quantity->setPosition(1);
    return quantity;
}

}  // namespace

Tf_product_simple_choose_window::Tf_product_simple_choose_window(QWidget* parent)
    : TForm(parent), udQuantity(make_quantity(this))
{
}

Tf_product_parameterized_choose_window::Tf_product_parameterized_choose_window(QWidget* parent)
    : TForm(parent), udQuantity(make_quantity(this))
{
}
