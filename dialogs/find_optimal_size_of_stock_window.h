#pragma once
// The optimal stock size window: the user picks a material of the parts and
// a range of lengths (and widths) with a step; Start tries every size with
// the window's own optimisers (never the engine's) and lists one row per
// size; Append to stock closes the window with OK, and the caller turns the
// selected row into a stock item (selected_row_to_stock).
//
// The search runs inside the Start handler. Its callbacks let the window's
// events run, so Stop, the progress bar and the grid stay live; Start stays
// disabled until the search has returned. Closing the window during a
// search (title bar, Esc, Cancel) acts as Stop, and the window closes once
// the search has returned.
//
// Each material's kind (1 linear, 2 rectangular) is kept as its combo
// item's data. Each result row keeps its row's values; the row data holds
// the row's index there, so a sort moves it with its row.

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <memory>
#include <vector>

#include "core/job/stock_fractional_or_true_shape.h"
#include "dialogs/optimal_stock_size_search.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/prof_grid.h"

class TProfGridView;
class t_tovr1d_interface;
class t_tovr_2d_int_interface;

class Tf_FindOptimalSizeOfStock_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_FindOptimalSizeOfStock_window(QWidget* parent = nullptr);
    ~Tf_FindOptimalSizeOfStock_window() override;

    void apply_language();

    void cbMaterialNameChange();
    void eMinLengthRangeChange();
    void eMaxLengthRangeExit(QLineEdit* edit);
    void eMinWidthRangeExit(QLineEdit* edit);
    void bbStartFindOptimalLengthClick();
    void bbStopFindOptimalLengthClick();
    void pgOptimalLengthClick();

    // The selected row (the top row of the selection) as a new stock item of
    // the material its search was for (the chosen one: a change of material
    // empties the grid); the record's other fields stay as they are.
    void selected_row_to_stock(t_stock_fractional_or_true_shape& item) const;
    // Whether the selection's top row is a result row.
    bool has_selected_result_row() const;
    bool searching() const { return searching_; }

    TComboBox* cbMaterialName;
    QLabel* lMaterialName;
    QLineEdit* eMinLengthRange;
    QLineEdit* eMaxLengthRange;
    QLineEdit* eStepLengthRange;
    QLabel* lMinLengthRange;
    QLabel* lMaxLengthRange;
    QLabel* lStepLengthRange;
    QLineEdit* eMinWidthRange;
    QLineEdit* eMaxWidthRange;
    QLineEdit* eStepWidthRange;
    QLabel* lMinWidthRange;
    QLabel* lMaxWidthRange;
    QLabel* lStepWidthRange;
    TButton* bbStartFindOptimalLength;
    TButton* bbStopFindOptimalLength;
    QProgressBar* pbOptimalLength;
    TProfGrid pgOptimalLength;
    TProfGridView* pgOptimalLength_view;
    TButton* bb_add_to_stock;
    TButton* bbCancel;

    std::unique_ptr<t_tovr1d_interface> linear_optimiser;
    std::unique_ptr<t_tovr_2d_int_interface> rectangular_optimiser;
    // What the last Start read and decided: the six range values, the
    // scale and the number forms.
    t_stock_size_plan plan;

protected:
    void FormShow() override;
    void FormCloseQuery(bool& can_close) override;

private:
    void FormDestroy();
    std::array<QLineEdit*, range_edit_count> range_edits() const;
    t_range_texts range_texts() const;
    int material_kind() const;
    void empty_results();
    void add_row(const t_stock_size_row& row);
    int compare_rows(int col, int row1, int row2) const;
    // The validation of one edit; the message only.
    void check_range_edit(QLineEdit* edit);

    t_stock_size_search search_;
    std::vector<t_stock_size_row> rows_;
    bool searching_ = false;
    bool close_after_search_ = false;
    bool filling_ = false;
};

extern Tf_FindOptimalSizeOfStock_window* f_FindOptimalSizeOfStock_window;
