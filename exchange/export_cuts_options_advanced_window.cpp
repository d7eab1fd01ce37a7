/*
 * Builds the cut-list templates window and moves the templates between the application settings,
 * the per-user store and the window's controls. The constructor lays out three columns, for file
 * and sheet texts, cut texts and the preview, inside two horizontal splitters. It connects every
 * text control and the check box so that any edit clears the preview, then loads the settings.
 * settings_to_controls and controls_to_settings are the two directions of one mapping.
 * generate_preview runs the typed values through build_cut_list_text_2d for the sheet handed over
 * by set_preview_source, which run_cut_list_templates_window sets before every showing. Only OK
 * writes the settings and the store; Default changes only the controls.
 */
#include "exchange/export_cuts_options_advanced_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "engine/cutting_engine.h"
#include "exchange/cut_list_templates_store.h"
#include "storage/app_settings.h"
#include "storage/cut_list_text.h"
#include "storage/project_files.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/panel.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

// The destructor clears this pointer only when it points at the window being destroyed.
Tf_export_cuts_options_advanced_window* f_export_cuts_options_advanced_window = nullptr;

namespace {

// memo_height is the fixed height of every memo made by make_memo. button_margin is the gap
// between the bottom panel's edges and the OK and Default buttons.
constexpr int memo_height = 52;
constexpr int button_margin = 8;

// The helpers create a named child of the given parent. Qt's parent ownership then deletes it
// together with the window.
QLabel* make_label(const char* name, const char* caption, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPlainTextEdit* make_memo(const char* name, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setFixedHeight(memo_height);
    return memo;
}

QLineEdit* make_edit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// A column has a margin; the panels inside it line up with its own
// controls.
TPanel* make_panel(const char* name, QWidget* parent, int margin = 0)
{
    auto* panel = new TPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    // Each panel gets a vertical layout with spacing 2. The constructor depends on this when it
    // casts layout() to QVBoxLayout.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(2);
    return panel;
}

// Controls are appended in list order, which becomes their order from top to bottom.
void add(TPanel* panel, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        panel->layout()->addWidget(control);
}

// Memos show templates through cut_list_template_to_memo_text. typed_template converts back
// through cut_list_template_from_typed_text, with one overload for memos and one for single-line
// edits.
void set_memo_text(QPlainTextEdit* memo, const my_w_string& text)
{
    memo->setPlainText(QString::fromStdU16String(cut_list_template_to_memo_text(text)));
}

my_w_string typed_template(const QPlainTextEdit* memo)
{
    return cut_list_template_from_typed_text(memo->toPlainText().toStdU16String());
}

my_w_string typed_template(const QLineEdit* edit)
{
    return cut_list_template_from_typed_text(edit->text().toStdU16String());
}

}  // namespace

Tf_export_cuts_options_advanced_window::Tf_export_cuts_options_advanced_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_export_cuts_options_advanced_window");
    // Not a UI text: it stays as it is in every language.
    setWindowTitle("Export cuts - Alpha testing");
    // The starting size matches the splitter sizes set below: 200 + 660 = 860, and 280 + 380 =
    // 660.
    resize(860, 560);

    // Left column: the file texts (hidden), the coordinates and the sheet.
    p_file_sheet = make_panel("p_file_sheet", this, 6);
    p_file = make_panel("p_file", p_file_sheet);
    l_file = make_label("l_file", "File", p_file);
    l_header = make_label("l_header", "Header", p_file);
    m_header = make_memo("m_header", p_file);
    l_footer = make_label("l_footer", "Footer", p_file);
    m_footer = make_memo("m_footer", p_file);
    add(p_file, {l_file, l_header, m_header, l_footer, m_footer});
    // The file panel is hidden, but its memos are still filled and read like the others.
    p_file->setVisible(false);
    p_xy = make_panel("p_xy", p_file_sheet);
    l_X_coord_prefix = make_label("l_X_coord_prefix", "X coordinate prefix", p_xy);
    e_X_coord_prefix = make_edit("e_X_coord_prefix", p_xy);
    l_Y_coord_prefix = make_label("l_Y_coord_prefix", "Y coordinate prefix", p_xy);
    e_Y_coord_prefix = make_edit("e_Y_coord_prefix", p_xy);
    add(p_xy, {l_X_coord_prefix, e_X_coord_prefix, l_Y_coord_prefix, e_Y_coord_prefix});
    l_separator = make_label("l_separator", "Separator", p_file_sheet);
    e_separator = make_edit("e_separator", p_file_sheet);
    p_sheet = make_panel("p_sheet", p_file_sheet);
    l_sheet = make_label("l_sheet", "Sheet", p_sheet);
    QFont bold = l_sheet->font();
    bold.setBold(true);
    l_sheet->setFont(bold);
    l_before_new_sheet = make_label("l_before_new_sheet", "Before sheet start", p_sheet);
    m_before_new_sheet = make_memo("m_before_new_sheet", p_sheet);
    l_after_sheet_end = make_label("l_after_sheet_end", "After sheet end", p_sheet);
    m_after_sheet_end = make_memo("m_after_sheet_end", p_sheet);
    add(p_sheet, {l_sheet, l_before_new_sheet, m_before_new_sheet, l_after_sheet_end, m_after_sheet_end});
    // The cast holds because make_panel installs a QVBoxLayout on every panel it makes.
    auto* left = static_cast<QVBoxLayout*>(p_file_sheet->layout());
    left->addWidget(p_file);
    left->addWidget(p_xy);
    left->addWidget(l_separator);
    left->addWidget(e_separator);
    left->addWidget(p_sheet);
    // The trailing stretch keeps the controls packed at the top of the column.
    left->addStretch(1);

    // Middle column: the start and the end point of a cut.
    p_cuts = make_panel("p_cuts", this, 6);
    p_cuts->setMinimumWidth(200);
    p_start_cut = make_panel("p_start_cut", p_cuts);
    l_before_start_cut = make_label("l_before_start_cut", "Before start coordinate", p_start_cut);
    m_before_start_cut = make_memo("m_before_start_cut", p_start_cut);
    l_start_cut_prefix = make_label("l_start_cut_prefix", "Start coordinate prefix", p_start_cut);
    e_start_cut_prefix = make_edit("e_start_cut_prefix", p_start_cut);
    l_start_cut_suffix = make_label("l_start_cut_suffix", "Start coordinate suffix", p_start_cut);
    e_start_cut_suffix = make_edit("e_start_cut_suffix", p_start_cut);
    l_after_start_cut = make_label("l_after_start_cut", "After start coordinate", p_start_cut);
    m_after_start_cut = make_memo("m_after_start_cut", p_start_cut);
    add(p_start_cut, {l_before_start_cut, m_before_start_cut, l_start_cut_prefix, e_start_cut_prefix,
                      l_start_cut_suffix, e_start_cut_suffix, l_after_start_cut, m_after_start_cut});
    // The check box sits between the start and end panels. When checked, it hides the end panel,
    // both here and in settings_to_controls.
    cb_start_cut_end_cut_on_the_same_line = new QCheckBox("Start cut and End cut on the same line", p_cuts);
    cb_start_cut_end_cut_on_the_same_line->setObjectName("cb_start_cut_end_cut_on_the_same_line");
    p_end_cut = make_panel("p_end_cut", p_cuts);
    l_before_end_cut = make_label("l_before_end_cut", "Before end coordinate", p_end_cut);
    m_before_end_cut = make_memo("m_before_end_cut", p_end_cut);
    l_end_cut_prefix = make_label("l_end_cut_prefix", "End coordinate prefix", p_end_cut);
    e_end_cut_prefix = make_edit("e_end_cut_prefix", p_end_cut);
    l_end_cut_suffix = make_label("l_end_cut_suffix", "End coordinate suffix", p_end_cut);
    e_end_cut_suffix = make_edit("e_end_cut_suffix", p_end_cut);
    l_after_end_cut = make_label("l_after_end_cut", "After end coordinate", p_end_cut);
    m_after_end_cut = make_memo("m_after_end_cut", p_end_cut);
    add(p_end_cut, {l_before_end_cut, m_before_end_cut, l_end_cut_prefix, e_end_cut_prefix, l_end_cut_suffix,
                    e_end_cut_suffix, l_after_end_cut, m_after_end_cut});
    auto* middle = static_cast<QVBoxLayout*>(p_cuts->layout());
    middle->addWidget(p_start_cut);
    middle->addWidget(cb_start_cut_end_cut_on_the_same_line);
    middle->addWidget(p_end_cut);
    middle->addStretch(1);

    // Right column: the preview.
    p_right = make_panel("p_right", this, 6);
    p_preview = new TPanel(p_right);
    p_preview->setObjectName("p_preview");
    l_preview = new QLabel(p_preview);
    l_preview->setObjectName("l_preview");
    bb_generate = new QPushButton("Generate", p_preview);
    bb_generate->setObjectName("bb_generate");
    // With autoDefault off, Generate does not become the default button when it takes focus.
    bb_generate->setAutoDefault(false);
    auto* preview_bar = new QHBoxLayout(p_preview);
    preview_bar->setContentsMargins(0, 0, 0, 0);
    preview_bar->addWidget(l_preview);
    preview_bar->addStretch(1);
    preview_bar->addWidget(bb_generate);
    m_preview = new QPlainTextEdit(p_right);
    m_preview->setObjectName("m_preview");
    m_preview->setReadOnly(true);
    // Without wrapping, and with scroll bars always present, each generated line stays one line on
    // screen.
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The TypeWriter hint lets Qt fall back to a fixed-pitch font if the named family is missing.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_preview->setFont(fixed);
    add(p_right, {p_preview, m_preview});

    // Splitter2 holds the cuts column and the preview, and Splitter1 holds the left column and
    // Splitter2. A stretch factor of 1 on each second pane gives extra width to the preview side.
    Splitter2 = new TSplitter(Qt::Horizontal, this);
    Splitter2->setObjectName("Splitter2");
    Splitter2->addWidget(p_cuts);
    Splitter2->addWidget(p_right);
    Splitter2->setMinSize(200);
    Splitter2->setStretchFactor(1, 1);
    Splitter1 = new TSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->addWidget(p_file_sheet);
    Splitter1->addWidget(Splitter2);
    Splitter1->setMinSize(100);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({200, 660});
    Splitter2->setSizes({280, 380});

    // Bottom: OK at the left, Default at the right, Cancel in the middle.
    p_bottom = new TPanel(this);
    p_bottom->setObjectName("p_bottom");
    // 41 pixels is the 25-pixel button height plus the 8-pixel margin above and below it.
    p_bottom->setFixedHeight(41);
    // OK carries mrOk, and run_cut_list_templates_window compares ShowModal's result with it.
    // Cancel starts without a caption; FormShow sets it from the UI texts.
    bb_ok = new TButton("OK", p_bottom, mrOk);
    bb_ok->setObjectName("bb_ok");
    bb_default = new TButton("Default", p_bottom);
    bb_default->setObjectName("bb_default");
    bb_default->setAutoDefault(false);
    bb_cancel = new TButton(QString(), p_bottom, mrCancel);
    bb_cancel->setObjectName("bb_cancel");
    bb_cancel->Cancel = true;
    for (TButton* button : {bb_ok, bb_default, bb_cancel})
        button->resize(75, 25);
    // Only OK gets a fixed place. Default and Cancel are placed from eventFilter on each resize of
    // p_bottom, and Cancel is placed again in FormShow.
    bb_ok->move(button_margin, button_margin);
    p_bottom->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(p_bottom);

    // All memos and edits share one handler, which clears the preview. The preview then stays
    // empty until Generate, Default or the next showing.
    for (QPlainTextEdit* memo : {m_header, m_footer, m_before_new_sheet, m_after_sheet_end, m_before_start_cut,
                                 m_after_start_cut, m_before_end_cut, m_after_end_cut})
        connect(memo, &QPlainTextEdit::textChanged, this, guarded([this] { m_before_start_cutChange(); }));
    for (QLineEdit* edit : {e_start_cut_prefix, e_start_cut_suffix, e_end_cut_prefix, e_end_cut_suffix,
                            e_X_coord_prefix, e_Y_coord_prefix, e_separator})
        connect(edit, &QLineEdit::textChanged, this, guarded([this] { m_before_start_cutChange(); }));
    connect(cb_start_cut_end_cut_on_the_same_line, &QCheckBox::toggled, this,
            guarded([this] { cb_start_cut_end_cut_on_the_same_lineClick(); }));
    connect(bb_generate, &QPushButton::clicked, this, guarded([this] { bb_generateClick(); }));
    connect(bb_default, &QPushButton::clicked, this, guarded([this] { bb_defaultClick(); }));
    connect(bb_ok, &QPushButton::clicked, this, guarded([this] { bb_okClick(); }));

    // This comes last because settings_to_controls writes into every control created above. The
    // textChanged signals it fires only clear the empty preview.
    load_settings();
}

Tf_export_cuts_options_advanced_window::~Tf_export_cuts_options_advanced_window()
{
    if (f_export_cuts_options_advanced_window == this)
        f_export_cuts_options_advanced_window = nullptr;
}

void Tf_export_cuts_options_advanced_window::set_preview_source(const t_solution_fractional_2d* sheet, int kind)
{
    // The sheet is borrowed, not owned. It must outlive the showing it is set for.
    preview_sheet_ = sheet;
    preview_kind_ = kind;
}

void Tf_export_cuts_options_advanced_window::load_settings()
{
    // The store is read straight into app_settings, so its values replace the settings file's
    // templates before the controls show them.
    t_export_cuts_settings& templates = app_settings.show_results.export_cuts_settings;
    read_cut_list_templates(templates, program_registry_key);
    settings_to_controls(templates);
}

void Tf_export_cuts_options_advanced_window::settings_to_controls(const t_export_cuts_settings& settings)
{
    set_memo_text(m_header, settings.header);
    set_memo_text(m_footer, settings.footer);
    set_memo_text(m_before_new_sheet, settings.before_sheet);
    set_memo_text(m_after_sheet_end, settings.after_sheet);
    set_memo_text(m_before_start_cut, settings.before_start_cut);
    set_memo_text(m_after_start_cut, settings.after_start_cut);
    e_start_cut_prefix->setText(to_qstring(settings.start_cut_prefix));
    e_start_cut_suffix->setText(to_qstring(settings.start_cut_sufix));
    set_memo_text(m_before_end_cut, settings.before_end_cut);
    set_memo_text(m_after_end_cut, settings.after_end_cut);
    e_end_cut_prefix->setText(to_qstring(settings.end_cut_prefix));
    e_end_cut_suffix->setText(to_qstring(settings.end_cut_sufix));
    e_X_coord_prefix->setText(to_qstring(settings.X_prefix));
    e_Y_coord_prefix->setText(to_qstring(settings.Y_prefix));
    e_separator->setText(to_qstring(settings.separator));
    // A box that does not change runs no click handler, yet the end panel
    // must follow it either way.
    cb_start_cut_end_cut_on_the_same_line->setChecked(settings.start_end_cut_on_the_same_line != 0);
    p_end_cut->setVisible(!cb_start_cut_end_cut_on_the_same_line->isChecked());
}

void Tf_export_cuts_options_advanced_window::controls_to_settings(t_export_cuts_settings& settings) const
{
    settings.header = typed_template(m_header);
    settings.footer = typed_template(m_footer);
    settings.before_sheet = typed_template(m_before_new_sheet);
    settings.after_sheet = typed_template(m_after_sheet_end);
    settings.before_start_cut = typed_template(m_before_start_cut);
    settings.after_start_cut = typed_template(m_after_start_cut);
    settings.start_cut_prefix = typed_template(e_start_cut_prefix);
    settings.start_cut_sufix = typed_template(e_start_cut_suffix);
    settings.before_end_cut = typed_template(m_before_end_cut);
    settings.after_end_cut = typed_template(m_after_end_cut);
    settings.end_cut_prefix = typed_template(e_end_cut_prefix);
    settings.end_cut_sufix = typed_template(e_end_cut_suffix);
    settings.X_prefix = typed_template(e_X_coord_prefix);
    settings.Y_prefix = typed_template(e_Y_coord_prefix);
    settings.separator = to_w_string(e_separator->text());
    // The switch is stored as 1 or 0.
    settings.start_end_cut_on_the_same_line = cb_start_cut_end_cut_on_the_same_line->isChecked() ? 1 : 0;
}

void Tf_export_cuts_options_advanced_window::generate_preview(int kind)
{
    // The defaults under the window's values: thickness and level, which
    // have no control, stay off in the preview.
    t_export_cuts_settings shown;
    // The preview works on a local copy, so Generate followed by Cancel leaves the stored
    // templates untouched.
    controls_to_settings(shown);
    my_w_string text;
    // With no sheet, the text stays empty and the preview is cleared.
    if (preview_sheet_) {
        // The layout kind comes from the engine's optimization engine choice, or 0 when there is
        // no engine.
        const int layout_kind = cutting_engine ? cutting_engine->parameters.rectangular.which_optimization_engine : 0;
        build_cut_list_text_2d(*preview_sheet_, text, shown, layout_kind, kind);
    }
    // The result passes through the same memo conversion as the templates, so it displays the way
    // the memos do.
    m_preview->setPlainText(QString::fromStdU16String(cut_list_template_to_memo_text(text)));
}

void Tf_export_cuts_options_advanced_window::save_settings()
{
    t_export_cuts_settings& templates = app_settings.show_results.export_cuts_settings;
    // The controls are written straight into app_settings, so the settings keep the new values
    // whatever the store write does.
    controls_to_settings(templates);
    // A store that cannot be written keeps its old values; the settings
    // hold the new templates all the same and reach the settings file.
    write_cut_list_templates(templates, program_registry_key);
}

void Tf_export_cuts_options_advanced_window::FormShow()
{
    l_preview->setText(ui_text(ui_texts.preview));
    bb_cancel->setText(ui_text(ui_texts.cancel));
    // The window is centred on its parent. A 860 by 560 window has rect().center() at (429, 279),
    // so a parent centre of (600, 400) moves it to (171, 121).
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    p_bottomAlignPosition();
    e_X_coord_prefix->setFocus();
    m_preview->clear();
    // Every showing regenerates the preview for the sheet and kind most recently set.
    generate_preview(preview_kind_);
}

void Tf_export_cuts_options_advanced_window::m_before_start_cutChange()
{
    m_preview->clear();
}

void Tf_export_cuts_options_advanced_window::cb_start_cut_end_cut_on_the_same_lineClick()
{
    p_end_cut->setVisible(!cb_start_cut_end_cut_on_the_same_line->isChecked());
    m_preview->clear();
}

void Tf_export_cuts_options_advanced_window::bb_generateClick()
{
    generate_preview(preview_kind_);
}

void Tf_export_cuts_options_advanced_window::bb_defaultClick()
{
    // Any answer other than Yes leaves the controls as they are.
    if (MessageDlg(ui_text(ui_texts.restore_defaults_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    // Default-constructed settings go into the controls only. Nothing is stored until OK.
    const t_export_cuts_settings defaults;
    settings_to_controls(defaults);
    generate_preview(preview_kind_);
}

void Tf_export_cuts_options_advanced_window::bb_okClick()
{
    // This is the only place the window changes the stored templates.
    save_settings();
}

void Tf_export_cuts_options_advanced_window::p_bottomAlignPosition()
{
    // The button is centred in p_bottom. With a width of 860, x is (860 - 75) / 2 = 392, and y is
    // (41 - 25) / 2 = 8.
    bb_cancel->move((p_bottom->width() - bb_cancel->width()) / 2, (p_bottom->height() - bb_cancel->height()) / 2);
}

bool Tf_export_cuts_options_advanced_window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == p_bottom && event->type() == QEvent::Resize) {
        // Default keeps its distance from the right edge.
        bb_default->move(p_bottom->width() - button_margin - bb_default->width(), button_margin);
        p_bottomAlignPosition();
    }
    // The event continues to TForm whether or not it was handled here.
    return TForm::eventFilter(watched, event);
}

bool run_cut_list_templates_window(Tf_export_cuts_options_advanced_window& window,
                                   const t_solution_fractional_2d& sheet, int kind)
{
    window.set_preview_source(&sheet, kind);
    // Returns true only when the modal result is mrOk.
    return window.ShowModal() == mrOk;
}
