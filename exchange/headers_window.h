#pragma once
// A small modal editor of a two-column list of text pairs: append and
// delete rows, OK and Cancel. It is made at start-up with the other
// windows; nothing opens it and nothing reads its rows.

#include <memory>

#include "ui/form.h"

class QToolBar;
class QToolButton;
class TPanel;
class TProfGrid;
class TProfGridView;

class Tf_headers_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_headers_window(QWidget* parent = nullptr);
    ~Tf_headers_window() override;

    void FormShow() override;
    void add_row_tbClick();
    void delete_row_tbClick();

    QToolBar* tb_main;
    QToolButton* add_row_tb;
    QToolButton* delete_row_tb;
    std::unique_ptr<TProfGrid> pg_data;
    TProfGridView* pg_data_view;
    TPanel* p_bottom;
    TButton* bb_ok;
    TButton* bb_cancel;
};

extern Tf_headers_window* f_headers_window;
