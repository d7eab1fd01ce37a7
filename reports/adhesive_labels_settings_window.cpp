/*
 * Builds the window both label settings windows share, placing every control at a fixed position
 * in three tabs, a preview group and a bottom bar. A concrete window adds its own line boxes and
 * previews, then calls finish_layout, which links each box to its preview and sets the defaults.
 * show_settings and read_settings move values between the controls and a
 * t_adhesive_labels_settings, using one pointer to member per line box. Each show applies the
 * texts, takes the snapshot that Cancel restores and places the margin sketch and the preview, and
 * later edits place them again. The stored values are read and written in the order of a list the
 * concrete window gives, and a std::exception ends the walk without leaving the method.
 */
#include "reports/adhesive_labels_settings_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/registry.h"
#include "storage/project_files.h"
#include "ui/cad_font_conversion.h"
#include "ui/page_control.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

namespace {

// Vertical pixel distance between two preview lines in one column; the first line sits 4 px below
// the label's top edge.
constexpr int preview_line_step = 16;

// The range is set before the position, so the start value is checked against the new bounds and
// not the control's default ones.
TUpDown* new_up_down(QWidget* parent, const char* name, int min, int max, int start, const QRect& place)
{
    auto* up_down = new TUpDown(parent);
    up_down->setObjectName(QString::fromLatin1(name));
    up_down->setRange(min, max);
    up_down->setPosition(start);
    up_down->setGeometry(place);
    return up_down;
}

QLabel* new_label(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

// A black-filled frame with no border that is used as a one-pixel line of the margin sketch;
// place_margin_lines gives it its size and position.
QFrame* new_line(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    line->setStyleSheet(QStringLiteral("background-color: black;"));
    return line;
}

// Returns v percent of side, cut toward zero: share(7, 140) is trunc(9.8) = 9 and share(15, 100)
// is 15.
int share(int v, int side)
{
    return static_cast<int>(std::trunc(v * side * 0.01));
}

}  // namespace

// NaN and infinities give 0; any other value is clamped to ±1e9 before the cast so it fits in an
// int, then cut toward zero, so 2.7 gives 2 and -2.7 gives -2.
int whole_for_up_down(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::trunc(std::clamp(value, -1e9, 1e9)));
}

// label_margin_min is both the lower bound and the start value of the label margin up-down; the
// other up-downs get their ranges and starts here, and finish_layout's set_default_values later
// sets their positions again.
t_adhesive_labels_settings_window::t_adhesive_labels_settings_window(QWidget* parent, int label_margin_min)
    : TForm(parent)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(520, 330);

    pc_settings = new TPageControl(this);
    pc_settings->setObjectName(QStringLiteral("pc_settings"));
    pc_settings->setGeometry(8, 8, 280, 270);
    ts_general = new TTabSheet(pc_settings, QString());
    ts_what_to_print = new TTabSheet(pc_settings, QString());
    ts_margins = new TTabSheet(pc_settings, QString());

    // General.
    p_1d = new QWidget(ts_general);
    p_1d->setObjectName(QStringLiteral("p_1d"));
    p_1d->setGeometry(8, 8, 256, 28);
    lNr1D = new_label(p_1d, "lNr1D", QRect(0, 4, 50, 20));
    l1DPieces = new_label(p_1d, "l1DPieces", QRect(54, 4, 110, 20));
    cbPrint1D = new QCheckBox(p_1d);
    cbPrint1D->setObjectName(QStringLiteral("cbPrint1D"));
    cbPrint1D->setGeometry(168, 4, 88, 20);
    p_2d = new QWidget(ts_general);
    p_2d->setObjectName(QStringLiteral("p_2d"));
    p_2d->setGeometry(8, 40, 256, 28);
    lNr2D = new_label(p_2d, "lNr2D", QRect(0, 4, 50, 20));
    l2DPieces = new_label(p_2d, "l2DPieces", QRect(54, 4, 110, 20));
    cbPrint2D = new QCheckBox(p_2d);
    cbPrint2D->setObjectName(QStringLiteral("cbPrint2D"));
    cbPrint2D->setGeometry(168, 4, 88, 20);
    bbFont = new QPushButton(ts_general);
    bbFont->setObjectName(QStringLiteral("bbFont"));
    bbFont->setGeometry(8, 76, 256, 30);
    connect(bbFont, &QPushButton::clicked, this, [this] { bbFontClick(); });
    lRows = new_label(ts_general, "lRows", QRect(8, 118, 90, 20));
    udRows = new_up_down(ts_general, "udRows", 1, 20, 8, QRect(104, 116, 60, 22));
    lColumns = new_label(ts_general, "lColumns", QRect(8, 148, 90, 20));
    udColumns = new_up_down(ts_general, "udColumns", 1, 5, 3, QRect(104, 146, 60, 22));

    // What should I print: the line boxes go in by the twin.
    lines_panel_ = new QWidget(ts_what_to_print);
    lines_panel_->setGeometry(8, 4, 256, 160);
    cbPieceSize = new_line_box("cbPieceSize");
    cbCompanyName = new_line_box("cbCompanyName");
    cbMaterial = new_line_box("cbMaterial");
    cbDate = new_line_box("cbDate");
    cbCustomMessage = new_line_box("cbCustomMessage");
    eCustomMessage = new QLineEdit(QStringLiteral("......."), ts_what_to_print);
    eCustomMessage->setObjectName(QStringLiteral("eCustomMessage"));
    eCustomMessage->setGeometry(8, 168, 256, 22);
    connect(eCustomMessage, &QLineEdit::textChanged, this, [this] { eCustomMessageChange(); });
    lDistanceBetweenRows = new_label(ts_what_to_print, "lDistanceBetweenRows", QRect(8, 198, 180, 20));
    udDistanceBetweenRows = new_up_down(ts_what_to_print, "udDistanceBetweenRows", 0, 100, 10, QRect(192, 196, 60, 22));

    // Margins.
    l_paper_margins = new_label(ts_margins, "l_paper_margins", QRect(8, 4, 256, 20));
    sPaper = new QFrame(ts_margins);
    sPaper->setObjectName(QStringLiteral("sPaper"));
    sPaper->setFrameShape(QFrame::Box);
    sPaper->setGeometry(8, 30, 100, 140);
    sTop = new_line(ts_margins, "sTop");
    sBottom = new_line(ts_margins, "sBottom");
    sLeft = new_line(ts_margins, "sLeft");
    sRight = new_line(ts_margins, "sRight");
    udTop = new_up_down(ts_margins, "udTop", 0, 20, 0, QRect(150, 30, 60, 22));
    udLeft = new_up_down(ts_margins, "udLeft", 0, 20, 0, QRect(120, 88, 60, 22));
    udRight = new_up_down(ts_margins, "udRight", 0, 20, 0, QRect(190, 88, 60, 22));
    udBottom = new_up_down(ts_margins, "udBottom", 0, 20, 0, QRect(150, 146, 60, 22));
    lMarginsOfTheLabel = new_label(ts_margins, "lMarginsOfTheLabel", QRect(8, 184, 180, 20));
    // The label margin's range is label_margin_min to 10, so each concrete window chooses the
    // smallest margin its labels allow.
    udMarginsOfTheLabel = new_up_down(ts_margins, "udMarginsOfTheLabel", label_margin_min, 10, label_margin_min,
                                      QRect(192, 182, 60, 22));
    // Each paper margin change redraws all four sketch lines, because place_margin_lines always
    // computes all of them from the current positions.
    for (TUpDown* margin : {udTop, udLeft, udRight, udBottom})
        connect(margin, &QSpinBox::valueChanged, this, [this] { place_margin_lines(); });
    // The new margin arrives as m, so the preview is placed again without reading the up-down.
    connect(udMarginsOfTheLabel, &QSpinBox::valueChanged, this, [this](int m) { place_label_preview(m); });

    // Preview.
    gbPreview = new QGroupBox(this);
    gbPreview->setObjectName(QStringLiteral("gbPreview"));
    gbPreview->setGeometry(296, 8, 216, 270);
    sh_Label = new QFrame(gbPreview);
    sh_Label->setObjectName(QStringLiteral("sh_Label"));
    sh_Label->setFrameShape(QFrame::Box);
    sh_Label->setStyleSheet(QStringLiteral("QFrame#sh_Label { background-color: white; }"));
    sh_Label->setGeometry(8, 24, 200, 140);
    lPreviewCompanyName = new_preview("lPreviewCompanyName");
    lPreviewPieceSize = new_preview("lPreviewPieceSize");
    lPreviewPieceSize->setText(QStringLiteral("800 x 500"));
    lPreviewCustomMessage = new_preview("lPreviewCustomMessage");
    lPreviewDate = new_preview("lPreviewDate");
    lPreviewDate->setText(QStringLiteral("11.28.2004"));
    lPreviewMaterial = new_preview("lPreviewMaterial");

    // Bottom panel.
    p_bottom = new QWidget(this);
    p_bottom->setObjectName(QStringLiteral("p_bottom"));
    p_bottom->setGeometry(0, 289, 520, 41);
    btnPrint = new TButton(QString(), p_bottom, mrOk);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setDefault(true);
    btnPrint->setGeometry(8, 8, 100, 26);
    bbCancel = new TButton(QString(), p_bottom, mrCancel);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    bbCancel->Cancel = true;
    bbCancel->setGeometry(412, 8, 100, 26);
    connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });

    // The starting label font; set_default_values, the stored values, show_settings and Cancel can
    // replace it later.
    FontDialog1.Font = QFont(QStringLiteral("Tahoma"), 8);
}

t_adhesive_labels_settings_window::~t_adhesive_labels_settings_window() = default;

QLabel* t_adhesive_labels_settings_window::new_preview(const char* name)
{
    auto* label = new QLabel(gbPreview);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QCheckBox* t_adhesive_labels_settings_window::new_line_box(const char* name)
{
    auto* box = new QCheckBox(lines_panel_);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    return box;
}

void t_adhesive_labels_settings_window::finish_layout(const std::vector<t_line_box>& screen_order,
                                                      const std::vector<QLabel*>& left_previews,
                                                      const std::vector<QLabel*>& right_previews)
{
    // lines_ must be filled before anything reads it, because show_settings, read_settings, the
    // snapshot and the preview placement all walk this vector.
    lines_ = screen_order;
    auto* layout = new QVBoxLayout(lines_panel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const t_line_box& line : lines_) {
        layout->addWidget(line.box);
        QLabel* preview = line.preview;
        // toggled fires only when the state changes, and new_line_box starts every box checked, so
        // every preview starts visible and is hidden only when its box is unchecked.
        connect(line.box, &QCheckBox::toggled, this, [preview](bool on) { preview->setVisible(on); });
    }
    // The stretch keeps the boxes packed at the top of the panel instead of spread over its
    // height.
    layout->addStretch();
    const QRect label = sh_Label->geometry();
    // Each column is stacked downward from the label's top: the third left preview (i = 2) goes to
    // top + 4 + 32. Both columns start at the left edge; place_label_preview later sets their x
    // from the margin and their column.
    for (std::size_t i = 0; i < left_previews.size(); ++i)
        left_previews[i]->move(label.left(), label.top() + 4 + static_cast<int>(i) * preview_line_step);
    for (std::size_t i = 0; i < right_previews.size(); ++i)
        right_previews[i]->move(label.left(), label.top() + 4 + static_cast<int>(i) * preview_line_step);
    // The snapshot gets one flag per line box here, so take_snapshot and bbCancelClick can index
    // it by the same positions as lines_.
    snapshot_.lines.assign(lines_.size(), true);
    set_default_values();
}

// Sets positions only; each up-down keeps its range, and the line boxes and the custom text are
// left as they are.
void t_adhesive_labels_settings_window::set_default_values()
{
    udRows->setPosition(8);
    udColumns->setPosition(3);
    udDistanceBetweenRows->setPosition(10);
    udMarginsOfTheLabel->setPosition(0);
    for (TUpDown* margin : {udTop, udLeft, udRight, udBottom})
        margin->setPosition(0);
    cbPrint1D->setChecked(true);
    cbPrint2D->setChecked(true);
    FontDialog1.Font = QFont(QStringLiteral("Tahoma"), 8);
}

void t_adhesive_labels_settings_window::show_settings(const t_adhesive_labels_settings& layout)
{
    lNr1D->setText(QString::number(layout.label_count_1d));
    lNr2D->setText(QString::number(layout.label_count_2d));
    cbPrint1D->setChecked(layout.print_1d != 0);
    cbPrint2D->setChecked(layout.print_2d != 0);
    set_tfont_from_cad_font(FontDialog1.Font, layout.font);
    udRows->setPosition(layout.num_rows);
    udColumns->setPosition(layout.num_cols);
    udTop->setPosition(whole_for_up_down(layout.paper_top_margin_percent));
    udLeft->setPosition(whole_for_up_down(layout.paper_left_margin_percent));
    udBottom->setPosition(whole_for_up_down(layout.paper_bottom_margin_percent));
    udRight->setPosition(whole_for_up_down(layout.paper_right_margin_percent));
    udMarginsOfTheLabel->setPosition(whole_for_up_down(layout.label_margin_percent));
    // The pointer to member picks each box's own flag in the layout, and any nonzero value checks
    // the box; the toggled handler then shows or hides its preview.
    for (const t_line_box& line : lines_)
        line.box->setChecked(layout.*line.field != 0);
    eCustomMessage->setText(to_qstring(layout.custom_text1));
}

// Flags are written as 1 or 0. The up-down positions are whole numbers, so the margins written
// back have no fraction even if the layout held one before.
void t_adhesive_labels_settings_window::read_settings(t_adhesive_labels_settings& layout) const
{
    layout.print_1d = cbPrint1D->isChecked() ? 1 : 0;
    layout.print_2d = cbPrint2D->isChecked() ? 1 : 0;
    set_cad_font_from_tfont(layout.font, FontDialog1.Font);
    layout.num_rows = udRows->Position();
    layout.num_cols = udColumns->Position();
    layout.paper_top_margin_percent = udTop->Position();
    layout.paper_left_margin_percent = udLeft->Position();
    layout.paper_bottom_margin_percent = udBottom->Position();
    layout.paper_right_margin_percent = udRight->Position();
    layout.label_margin_percent = udMarginsOfTheLabel->Position();
    for (const t_line_box& line : lines_)
        layout.*line.field = line.box->isChecked() ? 1 : 0;
    // Spaces at either end of the custom message are removed before it is stored.
    layout.custom_text1 = to_w_string(eCustomMessage->text().trimmed());
}

void t_adhesive_labels_settings_window::apply_ui_texts()
{
    // The title joins the common word, a dash and the concrete window's caption_word.
    setWindowTitle(ui_text(ui_texts.adhesive_labels) + QStringLiteral("-") + caption_word());
    btnPrint->setText(ui_text(ui_texts.print));
    bbCancel->setText(ui_text(ui_texts.cancel));
    ts_general->setCaption(ui_text(ui_texts.general));
    ts_what_to_print->setCaption(ui_text(ui_texts.what_should_i_print));
    ts_margins->setCaption(ui_text(ui_texts.margins));
    gbPreview->setTitle(ui_text(ui_texts.preview));
    l1DPieces->setText(ui_text(ui_texts.pieces) + QStringLiteral(": 1D"));
    l2DPieces->setText(ui_text(ui_texts.pieces) + QStringLiteral(": 2D"));
    cbPrint1D->setText(ui_text(ui_texts.print));
    cbPrint2D->setText(ui_text(ui_texts.print));
    lRows->setText(ui_text(ui_texts.rows));
    lColumns->setText(ui_text(ui_texts.columns));
    lDistanceBetweenRows->setText(ui_text(ui_texts.distance_between_rows) + QStringLiteral(" (%)"));
    l_paper_margins->setText(ui_text(ui_texts.margins_for_paper) + QStringLiteral(" [0%...20%]"));
    lMarginsOfTheLabel->setText(ui_text(ui_texts.label_margins) + QStringLiteral(" (%)"));
    cbPieceSize->setText(ui_text(ui_texts.piece_size));
    cbMaterial->setText(ui_text(ui_texts.material));
    cbCompanyName->setText(ui_text(ui_texts.company_name));
    cbDate->setText(ui_text(ui_texts.current_date));
    lPreviewCompanyName->setText(ui_text(ui_texts.your_company));
    lPreviewMaterial->setText(QStringLiteral("Material"));
    // The concrete window's own texts are set before the sizes are fitted, so every preview,
    // whether shared or its own, is sized to its final text.
    apply_line_texts();
    for (const t_line_box& line : lines_)
        line.preview->adjustSize();
}

void t_adhesive_labels_settings_window::place_margin_lines()
{
    const QRect paper = sPaper->geometry();
    // For a 100 × 140 paper at (8, 30) with a left margin of 10, sLeft stands at x = 8 + 10 = 18.
    // With a bottom margin of 5, sBottom lies at y = 30 + 140 − share(5, 140) = 163.
    sLeft->setGeometry(paper.left() + share(udLeft->Position(), paper.width()), paper.top(), 1, paper.height());
    sRight->setGeometry(paper.left() + paper.width() - share(udRight->Position(), paper.width()), paper.top(), 1,
                        paper.height());
    sTop->setGeometry(paper.left(), paper.top() + share(udTop->Position(), paper.height()), paper.width(), 1);
    sBottom->setGeometry(paper.left(), paper.top() + paper.height() - share(udBottom->Position(), paper.height()),
                         paper.width(), 1);
}

void t_adhesive_labels_settings_window::place_label_preview(int m)
{
    const QRect label = sh_Label->geometry();
    for (const t_line_box& line : lines_) {
        QLabel* text = line.preview;
        // The size is fitted first because a right-column text is placed by its own width.
        text->adjustSize();
        // For a label 200 wide at x = 8 and m = 5, share gives 10, so left texts go to x = 18. A
        // right text 60 wide goes to 8 + 200 − 60 − 10 = 138. The y coordinate stays where
        // finish_layout put it.
        const int x = line.right ? label.left() + label.width() - text->width() - share(m, label.width())
                                 : label.left() + share(m, label.width());
        text->move(x, text->y());
    }
}

void t_adhesive_labels_settings_window::FormShow()
{
    // Texts come first so the previews have their final widths before place_label_preview uses
    // them.
    apply_ui_texts();
    // The snapshot is taken on every show, so Cancel goes back to the values the window had when
    // it was last shown, not when it was created.
    take_snapshot();
    show_font_on_button(true);
    place_margin_lines();
    place_label_preview(udMarginsOfTheLabel->Position());
    // The client height ends at the bottom panel's lower edge.
    setClientHeight(bottom_of(p_bottom));
    pc_settings->setActivePage(ts_general);
}

void t_adhesive_labels_settings_window::take_snapshot()
{
    snapshot_.print_1d = cbPrint1D->isChecked();
    snapshot_.print_2d = cbPrint2D->isChecked();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        snapshot_.lines[i] = lines_[i].box->isChecked();
    snapshot_.rows = udRows->Position();
    snapshot_.cols = udColumns->Position();
    snapshot_.top = udTop->Position();
    snapshot_.left = udLeft->Position();
    snapshot_.right = udRight->Position();
    snapshot_.bottom = udBottom->Position();
    snapshot_.distance = udDistanceBetweenRows->Position();
    snapshot_.label_margin = udMarginsOfTheLabel->Position();
    snapshot_.font = FontDialog1.Font;
}

// The custom message text is not in the snapshot, so Cancel leaves it as edited.
void t_adhesive_labels_settings_window::bbCancelClick()
{
    // Each restore goes through setChecked and setPosition, so the preview visibility, the margin
    // sketch and the preview placement follow through the same handlers as user edits.
    cbPrint1D->setChecked(snapshot_.print_1d);
    cbPrint2D->setChecked(snapshot_.print_2d);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        lines_[i].box->setChecked(snapshot_.lines[i]);
    udRows->setPosition(snapshot_.rows);
    udColumns->setPosition(snapshot_.cols);
    udTop->setPosition(snapshot_.top);
    udLeft->setPosition(snapshot_.left);
    udRight->setPosition(snapshot_.right);
    udBottom->setPosition(snapshot_.bottom);
    udDistanceBetweenRows->setPosition(snapshot_.distance);
    udMarginsOfTheLabel->setPosition(snapshot_.label_margin);
    FontDialog1.Font = snapshot_.font;
    // The restored font is shown on the button with the trailing dots, as on show.
    show_font_on_button(true);
}

void t_adhesive_labels_settings_window::show_font_on_button(bool with_dots)
{
    // The button shows the label font in that font, with its family and point size as the caption.
    bbFont->setFont(FontDialog1.Font);
    const int size = FontDialog1.Font.pointSize();
    bbFont->setText(FontDialog1.Font.family() + QStringLiteral(", ") + QString::number(size) +
                    (with_dots ? QStringLiteral(" ...") : QString()));
}

void t_adhesive_labels_settings_window::bbFontClick()
{
    // Execute is true only when a font was accepted; otherwise the font and the caption stay as
    // they were.
    if (FontDialog1.Execute())
        show_font_on_button(false);
}

void t_adhesive_labels_settings_window::eCustomMessageChange()
{
    lPreviewCustomMessage->setText(eCustomMessage->text());
    lPreviewCustomMessage->adjustSize();
    // The new text changes the label's width, so all preview lines are placed again, including the
    // right-aligned ones.
    place_label_preview(udMarginsOfTheLabel->Position());
}

void t_adhesive_labels_settings_window::load_registry_values(const std::vector<t_stored_value>& order)
{
    try {
        t_registry registry;
        // The key's existence is checked first, so a missing key returns before any open is tried;
        // in either case no control changes.
        if (!registry.key_exists(program_registry_key) || !registry.open_key_read_only(program_registry_key))
            return;
        // A fresh default font collects size, name, bold and italic as their entries come. Bold
        // and italic are only ever switched on, never off.
        QFont font;
        for (const t_stored_value& v : order) {
            using kind = t_stored_value::kind;
            // Only the entry's main name is checked; for the paper margins that is the bottom
            // margin's name.
            const bool exists = registry.value_exists(v.name);
            switch (v.what) {
            case kind::flag:
                if (exists)
                    v.box->setChecked(registry.read_bool(v.name));
                break;
            case kind::number:
                if (exists)
                    v.up_down->setPosition(registry.read_integer(v.name));
                break;
            case kind::paper_margins:
                if (exists) {
                    // The two arrays pair by index: bottom with udBottom, then top, left and
                    // right. The existence of top, left and right is not checked, so a read that
                    // throws for them lands in the catch with the earlier entries kept.
                    const char* const names[] = {v.name, v.top, v.left, v.right};
                    TUpDown* const controls[] = {udBottom, udTop, udLeft, udRight};
                    // Older versions kept the margins as reals.
                    const bool integers = registry.value_is_integer(v.name);
                    for (int i = 0; i < 4; ++i)
                        controls[i]->setPosition(integers ? registry.read_integer(names[i])
                                                          : whole_for_up_down(registry.read_binary_double(names[i])));
                }
                break;
            case kind::font_size:
                if (exists)
                    font.setPointSize(std::max(1, registry.read_integer(v.name)));
                break;
            case kind::font_name:
                if (exists)
                    font.setFamily(QString::fromStdString(registry.read_string(v.name)));
                break;
            case kind::font_bold:
                if (exists && registry.read_bool(v.name))
                    font.setBold(true);
                break;
            case kind::font_italic:
                if (exists && registry.read_bool(v.name))
                    font.setItalic(true);
                // The collected font reaches the dialog only at the italic entry, whether or not
                // that value exists, so in each list the italic entry must come after the size,
                // name and bold entries.
                FontDialog1.Font = font;
                break;
            }
        }
    } catch (const std::exception&) {
        // What was read before the failure stays.
    }
}

void t_adhesive_labels_settings_window::save_registry_values(const std::vector<t_stored_value>& order) const
{
    try {
        t_registry registry;
        // If the key cannot be opened the method returns and nothing is written.
        if (!registry.open_key(program_registry_key, true))
            return;
        const QFont& font = FontDialog1.Font;
        for (const t_stored_value& v : order) {
            using kind = t_stored_value::kind;
            switch (v.what) {
            case kind::flag:
                registry.write_bool(v.name, v.box->isChecked());
                break;
            case kind::number:
                registry.write_integer(v.name, v.up_down->Position());
                break;
            case kind::paper_margins:
                // All four margins are written as integers, so the next load finds an integer
                // bottom value and reads all four as integers.
                registry.write_integer(v.name, udBottom->Position());
                registry.write_integer(v.top, udTop->Position());
                registry.write_integer(v.left, udLeft->Position());
                registry.write_integer(v.right, udRight->Position());
                break;
            case kind::font_size:
                registry.write_integer(v.name, font.pointSize());
                break;
            case kind::font_name:
                registry.write_string(v.name, font.family().toStdString());
                break;
            case kind::font_bold:
                registry.write_bool(v.name, font.bold());
                break;
            case kind::font_italic:
                registry.write_bool(v.name, font.italic());
                break;
            }
        }
        // If a write throws, this close is skipped; values written before the failure are not
        // undone.
        registry.close_key();
    } catch (const std::exception&) {
        // The stored values stay as they were.
    }
}
