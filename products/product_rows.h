#pragma once
// The rows of a products grid and the product copies they own. Each data
// row that stands for a product holds, in its row data, the key of its own
// copy; the copies live here, so that a row deleted, sorted or emptied can
// never leave a copy behind or point at a freed one: a key that is not
// here reads as no product, and freeing all copies forgets every key.
//
// Columns: 0 the row number, 1 the name, 2 the label, 3 the picture; a
// product's edits reach its copy only when the editor stores them, and the
// catalogue only through read_products_from_grid.

#include <QVariant>
#include <functional>
#include <map>
#include <memory>

#include "grids/grid_cells.h"
#include "grids/grid_row_look.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

enum : int {
    products_index_col = 0,
    products_name_col = 1,
    products_label_col = 2,
    products_picture_col = 3,
};

template <typename Product>
class t_product_rows {
public:
    t_product_rows() = default;
    t_product_rows(const t_product_rows&) = delete;
    t_product_rows& operator=(const t_product_rows&) = delete;

    // The row's copy; null for a header row or a row without one.
    Product* product_of(const TProfGrid& grid, int row) const
    {
        if (!grid.is_data_row(row))
            return nullptr;
        bool ok = false;
        const qulonglong key = grid.RowData(row).toULongLong(&ok);
        if (!ok || key == 0)
            return nullptr;
        const auto found = products_.find(key);
        return found == products_.end() ? nullptr : found->second.get();
    }

    // The row takes the product as its own copy (freeing one it had).
    Product* own(TProfGrid& grid, int row, std::unique_ptr<Product> product)
    {
        free_row(grid, row);
        const qulonglong key = next_key_++;
        Product* result = product.get();
        products_[key] = std::move(product);
        grid.setRowData(row, QVariant(key));
        return result;
    }

    // Frees the row's copy; the row then holds no product.
    void free_row(TProfGrid& grid, int row)
    {
        if (!grid.is_data_row(row))
            return;
        bool ok = false;
        const qulonglong key = grid.RowData(row).toULongLong(&ok);
        if (ok && key != 0)
            products_.erase(key);
        grid.setRowData(row, QVariant(0));
    }

    // Every copy freed, every data row's data 0; the rows stay.
    void free_all(TProfGrid& grid)
    {
        products_.clear();
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
            grid.setRowData(row, QVariant(0));
    }

    int count() const { return static_cast<int>(products_.size()); }

private:
    std::map<qulonglong, std::unique_ptr<Product>> products_;
    qulonglong next_key_ = 1;
};

// The products grid becomes one row per product of the catalogue, in order,
// each with its name, label, picture cell (picture_cell) and its own copy;
// column 0 numbered. An empty catalogue leaves no data row.
template <typename Product, typename Catalogue>
void fill_products_grid(TProfGrid& grid, t_product_rows<Product>& rows, const Catalogue& catalogue,
                        const std::function<void(int row, const QString& name)>& picture_cell)
{
    t_grid_change_handlers_off quiet(grid);
    t_grid_update update(grid);
    rows.free_all(grid);
    grid.setRowCount(grid.FixedRows());
    for (int i = 0; i < catalogue.count(); ++i) {
        const Product& product = catalogue[i];
        const int row = grid.append_row();
        set_cell_w_text(grid, products_name_col, row, product.name);
        set_cell_w_text(grid, products_label_col, row, product.label);
        if (picture_cell)
            picture_cell(row, to_qstring(product.name));
        rows.own(grid, row, std::make_unique<Product>(product));
    }
    renumber_grid_index_column(grid, grid.FixedRows());
}

// The catalogue becomes one product per data row, top to bottom, whose
// trimmed name is not empty: the row's copy when it has one, with the
// trimmed name and label of its cells; rows with an empty name are left
// out.
template <typename Product, typename Catalogue>
void read_products_grid(const TProfGrid& grid, const t_product_rows<Product>& rows, Catalogue& catalogue)
{
    catalogue.clear();
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
        const my_w_string name = cell_w_text(grid, products_name_col, row);
        if (name.is_empty())
            continue;
        Product product;
        if (const Product* copy = rows.product_of(grid, row))
            product.assign(*copy);
        product.name = name;
        product.label = cell_w_text(grid, products_label_col, row);
        catalogue.items.push_back(std::move(product));
    }
}
