#pragma once
// What the two label settings windows share: a label layout shown in
// controls (counts, the kinds to print, rows and columns, the label font,
// which lines a label holds, a custom line, the page and label margins)
// with a preview of one label and a sketch of the page margins that follow
// every change, a snapshot that Cancel puts back, and the reading of the
// stored values at creation. The demand-labels and the inventory-labels
// window differ in their line boxes, their stored values and a few ranges.

#include <QFont>
#include <QString>
#include <vector>

#include "storage/adhesive_labels_settings.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/up_down.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class TPageControl;
class TTabSheet;

class t_adhesive_labels_settings_window : public TForm {
    Q_OBJECT
public:
    ~t_adhesive_labels_settings_window() override;

    // The layout into the controls: counts, print boxes, font, rows and
    // columns, margins cut to whole numbers, the line boxes and the custom
    // text; the up-downs keep to their ranges.
    void show_settings(const t_adhesive_labels_settings& layout);
    // The controls into the layout; counts, absolute margins and the
    // all-parts switch stay as they are, as do the fields of lines the
    // window has no box for.
    void read_settings(t_adhesive_labels_settings& layout) const;
    void set_default_values();
    void apply_ui_texts();
    // Left texts m% of the label's width from its left edge, right texts
    // ending m% from its right edge.
    void place_label_preview(int m);
    // The sketch line of each paper margin for its value.
    void place_margin_lines();

    // Handlers.
    void bbFontClick();
    void bbCancelClick();
    void eCustomMessageChange();

    // Bottom panel.
    QWidget* p_bottom;
    TButton* btnPrint;
    TButton* bbCancel;
    TPageControl* pc_settings;
    // General.
    TTabSheet* ts_general;
    QWidget* p_1d;
    QLabel* lNr1D;
    QLabel* l1DPieces;
    QCheckBox* cbPrint1D;
    QWidget* p_2d;
    QLabel* lNr2D;
    QLabel* l2DPieces;
    QCheckBox* cbPrint2D;
    QPushButton* bbFont;
    QLabel* lRows;
    TUpDown* udRows;  // with its edit eRows
    QLabel* lColumns;
    TUpDown* udColumns;
    TFontDialog FontDialog1;
    // What should I print. The line boxes of the window, in screen order;
    // each shows or hides its preview text.
    TTabSheet* ts_what_to_print;
    QCheckBox* cbPieceSize;
    QCheckBox* cbCompanyName;
    QCheckBox* cbMaterial;
    QCheckBox* cbDate;
    QCheckBox* cbCustomMessage;
    QLineEdit* eCustomMessage;
    QLabel* lDistanceBetweenRows;
    TUpDown* udDistanceBetweenRows;
    // Margins.
    TTabSheet* ts_margins;
    QLabel* l_paper_margins;
    QFrame* sPaper;
    QFrame* sTop;
    QFrame* sBottom;
    QFrame* sLeft;
    QFrame* sRight;
    TUpDown* udTop;
    TUpDown* udLeft;
    TUpDown* udRight;
    TUpDown* udBottom;
    QLabel* lMarginsOfTheLabel;
    TUpDown* udMarginsOfTheLabel;
    // Preview.
    QGroupBox* gbPreview;
    QFrame* sh_Label;
    QLabel* lPreviewCompanyName;
    QLabel* lPreviewPieceSize;
    QLabel* lPreviewCustomMessage;
    QLabel* lPreviewDate;
    QLabel* lPreviewMaterial;

protected:
    // One line box: its layout field, its preview text and its column.
    struct t_line_box {
        QCheckBox* box;
        std::uint8_t t_adhesive_labels_settings::*field;
        QLabel* preview;
        bool right;
    };

    // One stored value in the window's reading order. The four paper
    // margins are one entry, read together in the order bottom, top, left,
    // right; the font's size, name, bold and italic are four.
    struct t_stored_value {
        enum class kind { flag, number, paper_margins, font_size, font_name, font_bold, font_italic };
        kind what;
        const char* name;  // for the margins: the bottom margin's name
        QCheckBox* box = nullptr;
        TUpDown* up_down = nullptr;
        // The margins' other names: top, left, right.
        const char* top = nullptr;
        const char* left = nullptr;
        const char* right = nullptr;
    };

    t_adhesive_labels_settings_window(QWidget* parent, int label_margin_min);
    // Reads the values that exist, in order, from the program's key when it
    // exists; a value of the wrong type or a missing top, left or right
    // margin ends the reading with what was read kept.
    void load_registry_values(const std::vector<t_stored_value>& order);
    // Writes every value, the margins as integers; nothing when the key
    // cannot be opened.
    void save_registry_values(const std::vector<t_stored_value>& order) const;
    // Lays the line boxes out in screen order and the previews in print
    // order (left, then right column), and wires them.
    void finish_layout(const std::vector<t_line_box>& screen_order, const std::vector<QLabel*>& left_previews,
                       const std::vector<QLabel*>& right_previews);
    QLabel* new_preview(const char* name);
    QCheckBox* new_line_box(const char* name);
    void FormShow() override;
    virtual QString caption_word() const = 0;
    // The texts of the window's own line boxes and previews.
    virtual void apply_line_texts() = 0;

    std::vector<t_line_box> lines_;

private:
    struct t_snapshot {
        bool print_1d = true, print_2d = true;
        std::vector<bool> lines;
        int rows = 8, cols = 3, top = 0, left = 0, right = 0, bottom = 0, distance = 10, label_margin = 0;
        QFont font;
    };
    void take_snapshot();
    void show_font_on_button(bool with_dots);

    t_snapshot snapshot_;
    QWidget* lines_panel_ = nullptr;
};

// A layout value cut to a whole number for an up-down; what is not a number
// takes 0.
int whole_for_up_down(double value);
