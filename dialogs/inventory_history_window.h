#pragma once
// The stock backup window: the list of stamped stock copies that the caller
// fills (file and time, the copy's real name kept with each row), a preview
// of the copy selected in it, read from the working folder's backup folder,
// and the buttons Restore (modal result 100) and Cancel. Restoring is the
// caller's business.
//
// Only stock files in XML are previewed: a table kind would need the
// import window. A row without a file, a copy of another kind or a copy
// that does not read leaves the preview as it was.
//
// The widths of the list's columns (InventoryHistoryColWidths0 and 1), of
// the preview's columns (PreviewHistoryColWidths<n>, n counting hidden
// columns) and of the preview itself (InventoryHistoryWidth) are kept in
// the per-user store: read when the window is made, written when it goes.

#include <memory>

#include "core/base/my_w_string.h"
#include "ui/form.h"
#include "ui/prof_grid.h"

class TProfGridView;
class TSplitter;

class TfInventoryHistory : public TForm {
public:
    explicit TfInventoryHistory(QWidget* parent = nullptr);
    ~TfInventoryHistory() override;

    void apply_language();
    // The folder whose "backup/stock/" the preview reads.
    void set_working_folder(const my_w_string& folder);
    const my_w_string& working_folder() const { return working_folder_; }
    // A list row was selected: its copy in the preview.
    void sgInventoryHistorySelectCell(int row);

    TProfGrid sgInventoryHistory;
    TProfGrid pgPreviewHistory;
    TProfGridView* sgInventoryHistory_view;
    TProfGridView* pgPreviewHistory_view;
    TSplitter* Splitter1;
    TButton* bbRestore;
    TButton* bbCancel;

protected:
    void FormShow() override;

private:
    void FormDestroy();
    void show_preview_of_row(int row);

    my_w_string working_folder_;
};

extern TfInventoryHistory* fInventoryHistory;
