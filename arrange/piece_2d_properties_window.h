#pragma once
// Shows the data of one placed piece as a table of names and values. It
// only shows; OK closes it.

#include <memory>

#include "core/results/solution_fractional_2d.h"
#include "ui/form.h"
#include "ui/panel.h"

class TProfGrid;
class TProfGridView;

class Tf_piece_2d_properties_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_piece_2d_properties_window(QWidget* parent = nullptr);
    ~Tf_piece_2d_properties_window() override;

    // The ten values of the piece into the value column.
    void show_piece(const t_piece_fractional_2d& piece);
    void on_form_show();
    void set_captions();

    std::unique_ptr<TProfGrid> g_inspector;
    TProfGridView* g_inspector_view;
    TPanel* p_buttons;
    TButton* b_ok;

protected:
    void FormShow() override { on_form_show(); }
};

extern Tf_piece_2d_properties_window* f_piece_2d_properties_window;
