#pragma once
// The stock backup window: the list of stamped stock copies that the caller
// fills (file and time), a preview of the copy selected in it, read from
// the working folder's backup folder, and the buttons Restore (modal
// result 100) and Cancel. Restoring is the caller's business.

#include <memory>

#include "core/base/my_w_string.h"
#include "ui/form.h"
#include "ui/prof_grid.h"

class TProfGridView;

class TfInventoryHistory : public TForm {
public:
    explicit TfInventoryHistory(QWidget* parent = nullptr);
    ~TfInventoryHistory() override;

    void apply_language();
    // The folder whose "backup/stock/" the preview reads.
    void set_working_folder(const my_w_string& folder);
    // Shows the copy of the list's current row in the preview grid; an
    // empty row, or a copy that is not a stock file, shows no rows.
    void show_preview();

    TProfGrid sgInventoryHistory;
    TProfGrid sgPreview;
    TProfGridView* sgInventoryHistory_view;
    TProfGridView* sgPreview_view;
    TButton* b_restore;
    TButton* b_cancel;

protected:
    void FormShow() override;

private:
    void show_preview_of_row(int row);

    my_w_string working_folder_;
};
