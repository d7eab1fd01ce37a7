/*
 * Manages script extensions: a list of extension files on the left, and on the right a tabbed code
 * editor and a console for scripts run on a worker through t_script_run. entries_ holds one record
 * per list row, in row order: name, file name and unsaved mark. Each tab refers to its entry by
 * the name stored as its tab data. tab_texts_ runs parallel to the tabs by index, while the editor
 * shows only shown_tab_'s text, so store_editor_text must run before any switch, close or save.
 * unsaved_count counts marked entries. A run starts in start_extension_run, Timer1 polls it, and
 * it is either finished or handed over to its worker.
 */
#include "exchange/export_data_extensions_window.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QStatusBar>
#include <QSyntaxHighlighter>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "core/base/string_functions.h"
#include "engine/cutting_engine.h"
#include "exchange/extension_files.h"
#include "exchange/script_bridge.h"
#include "exchange/script_run.h"
#include "platform/text_files.h"
#include "storage/app_settings.h"
#include "storage/date_time.h"
#include "storage/materials_types.h"
#include "storage/project_files.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/panel.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

// The destructor clears this pointer only when it points at the window being destroyed.
Tf_export_data_extensions_window* f_export_data_extensions_window = nullptr;

namespace {

// side_min_width bounds both side panels, and worker_wait caps how long each timer tick blocks
// waiting for the worker to end.
constexpr int side_min_width = 200;
constexpr int splitter_min_size = 100;
constexpr int timer_interval_ms = 100;
constexpr auto worker_wait = std::chrono::milliseconds(10);
// The last console line of a run handed over to its worker.
constexpr char16_t handed_over_line[] =
    u"The script did not end after Stop: it is left to end on its own, and what it writes from now on is dropped";
// These sizes fill the font box in order. FormShow selects the one equal to the stored size; if
// none matches, findText gives -1 and the box shows no choice, but the size is still applied.
const int code_font_sizes[] = {8, 10, 12, 14, 16};

// The code editor's keywords, as whole words.
class t_keyword_highlighter : public QSyntaxHighlighter {
public:
    // The \b anchors match whole words only, so "for" is highlighted but "format" and "variable"
    // are not.
    explicit t_keyword_highlighter(QTextDocument* document)
        : QSyntaxHighlighter(document), pattern_(QStringLiteral("\\b(for|var|if|while)\\b"))
    {
        format_.setForeground(QColor(0, 0, 160));
        format_.setFontWeight(QFont::Bold);
    }

protected:
    // Qt calls this once per text block, that is, once per line. Each match gets the keyword
    // format, and the rest of the line keeps its plain format.
    void highlightBlock(const QString& text) override
    {
        auto matches = pattern_.globalMatch(text);
        while (matches.hasNext()) {
            const auto match = matches.next();
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), format_);
        }
    }

private:
    QRegularExpression pattern_;
    QTextCharFormat format_;
};

QToolButton* add_button(QToolBar* bar, const char* name, const QString& caption)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

// A tool bar entry that only shows its caption.
QToolButton* add_caption(QToolBar* bar, const char* name, const QString& caption)
{
    QToolButton* button = add_button(bar, name, caption);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The caption neither takes focus nor reacts to clicks, so it behaves like a label in the tool
    // bar.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

// What a run's console holds, as the window shows it.
QStringList console_lines(const t_script_run& run)
{
    // The lines are copied out, so they survive after the run that owns the console is freed.
    QStringList lines;
    for (const std::u16string& line : run.console.lines())
        lines << QString::fromStdU16String(line);
    return lines;
}

}  // namespace

Tf_export_data_extensions_window::Tf_export_data_extensions_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_export_data_extensions_window");
    resize(849, 597);

    // Left side: the list of extensions.
    p_extensions_list = new TPanel(this);
    p_extensions_list->setObjectName("p_extensions_list");
    // The resize hook refuses any width under 200.
    p_extensions_list->OnCanResize = [](int& new_width, int&) { return new_width >= side_min_width; };
    p_extensions_list->setMinimumWidth(side_min_width);
    // The initial width of 300 matches the splitter sizes, and 300 + 549 = 849 is the window
    // width.
    p_extensions_list->resize(300, p_extensions_list->height());
    l_extensions = new QLabel(p_extensions_list);
    l_extensions->setObjectName("l_extensions");
    tb_extensions = new QToolBar(p_extensions_list);
    tb_extensions->setObjectName("tb_extensions");
    tb_new_extension = add_button(tb_extensions, "tb_new_extension", "New");
    tb_delete_extension = add_button(tb_extensions, "tb_delete_extension", "Delete");
    tb_rename_extension = add_button(tb_extensions, "tb_rename_extension", "Rename");
    tb_save_all_extensions = add_button(tb_extensions, "tb_save_all_extensions", "Save all");
    for (QToolButton* b : {tb_new_extension, tb_delete_extension, tb_rename_extension, tb_save_all_extensions})
        b->setMinimumSize(46, 52);
    lb_extensions = new QListWidget(p_extensions_list);
    lb_extensions->setObjectName("lb_extensions");
    auto* list_layout = new QVBoxLayout(p_extensions_list);
    list_layout->setContentsMargins(2, 2, 2, 2);
    list_layout->addWidget(l_extensions);
    list_layout->addWidget(tb_extensions);
    list_layout->addWidget(lb_extensions, 1);

    // Right side: the code and the console.
    p_extension_details = new TPanel(this);
    p_extension_details->setObjectName("p_extension_details");
    p_extension_details->OnCanResize = [](int& new_width, int&) { return new_width >= side_min_width; };
    p_extension_details->setMinimumWidth(side_min_width);
    ToolBar1 = new QToolBar(p_extension_details);
    ToolBar1->setObjectName("ToolBar1");
    l_code = add_caption(ToolBar1, "l_code", "Code");
    tb_code_run = add_button(ToolBar1, "tb_code_run", "Start");
    tb_code_stop = add_button(ToolBar1, "tb_code_stop", "Stop");
    tb_save_current_extension = add_button(ToolBar1, "tb_save_current_extension", "Save");
    tb_code_clear = add_button(ToolBar1, "tb_code_clear", "Clear");
    for (QToolButton* b : {tb_code_run, tb_code_stop, tb_save_current_extension, tb_code_clear})
        b->setMinimumSize(75, 38);
    // Stop stays disabled until start_extension_run enables it.
    tb_code_stop->setEnabled(false);

    p_code_options = new QWidget(p_extension_details);
    p_code_options->setObjectName("p_code_options");
    l_code_font = new QLabel("Font   ", p_code_options);
    l_code_font->setObjectName("l_code_font");
    cb_code_font = new QComboBox(p_code_options);
    cb_code_font->setObjectName("cb_code_font");
    for (const int size : code_font_sizes)
        cb_code_font->addItem(QString::number(size));
    auto* options_layout = new QHBoxLayout(p_code_options);
    options_layout->setContentsMargins(0, 0, 0, 0);
    options_layout->addStretch(1);
    options_layout->addWidget(l_code_font);
    options_layout->addWidget(cb_code_font);
    auto* code_bar = new QHBoxLayout;
    code_bar->addWidget(ToolBar1, 1);
    code_bar->addWidget(p_code_options);

    tc_codes = new QTabBar(p_extension_details);
    tc_codes->setObjectName("tc_codes");
    tc_codes->setExpanding(false);
    tc_codes->setDocumentMode(true);
    pm_code = new QPlainTextEdit(p_extension_details);
    pm_code->setObjectName("pm_code");
    pm_code->setLineWrapMode(QPlainTextEdit::NoWrap);
    pm_code->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stops are four spaces wide, measured in the editor's font at construction.
    pm_code->setTabStopDistance(4 * pm_code->fontMetrics().horizontalAdvance(' '));
    // The highlighter is parented to the document, which owns it.
    new t_keyword_highlighter(pm_code->document());
    auto* code_pane = new QWidget(p_extension_details);
    auto* code_layout = new QVBoxLayout(code_pane);
    code_layout->setContentsMargins(0, 0, 0, 0);
    code_layout->setSpacing(0);
    code_layout->addWidget(tc_codes);
    code_layout->addWidget(pm_code, 1);

    tb_results = new QToolBar(p_extension_details);
    tb_results->setObjectName("tb_results");
    l_console = add_caption(tb_results, "l_console", "Results");
    tb_console_export = add_button(tb_results, "tb_console_export", "Export");
    tb_console_clear = add_button(tb_results, "tb_console_clear", "Clear");
    // Export and Clear stay off until a run's end puts text in the console.
    tb_console_export->setEnabled(false);
    tb_console_clear->setEnabled(false);
    m_console = new QPlainTextEdit(p_extension_details);
    m_console->setObjectName("m_console");
    m_console->setReadOnly(true);
    m_console->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_console->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_console->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* console_pane = new QWidget(p_extension_details);
    auto* console_layout = new QVBoxLayout(console_pane);
    console_layout->setContentsMargins(0, 0, 0, 0);
    console_layout->setSpacing(0);
    console_layout->addWidget(tb_results);
    console_layout->addWidget(m_console, 1);

    l_pattern_console = new TSplitter(Qt::Vertical, p_extension_details);
    l_pattern_console->setObjectName("l_pattern_console");
    l_pattern_console->setMinSize(splitter_min_size);
    l_pattern_console->addWidget(code_pane);
    l_pattern_console->addWidget(console_pane);
    // The code pane takes three parts of spare height for every one part the console takes.
    l_pattern_console->setStretchFactor(0, 3);
    l_pattern_console->setStretchFactor(1, 1);
    auto* details_layout = new QVBoxLayout(p_extension_details);
    details_layout->setContentsMargins(2, 2, 2, 2);
    details_layout->addLayout(code_bar);
    details_layout->addWidget(l_pattern_console, 1);

    l_list_details = new TSplitter(Qt::Horizontal, this);
    l_list_details->setObjectName("l_list_details");
    l_list_details->setMinSize(splitter_min_size);
    l_list_details->addWidget(p_extensions_list);
    l_list_details->addWidget(p_extension_details);
    l_list_details->setStretchFactor(1, 1);
    l_list_details->setSizes({300, 549});

    sb_extensions = new QStatusBar(this);
    sb_extensions->setObjectName("sb_extensions");
    sb_extensions->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(l_list_details, 1);
    layout->addWidget(sb_extensions);

    sd_save_results.DefaultExt = "txt";
    sd_save_results.Filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    sd_save_results.OverwritePrompt = true;

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The interval is set here, but the timer only starts in start_extension_run.
    Timer1->setInterval(timer_interval_ms);

    connect(tb_new_extension, &QToolButton::clicked, this, guarded([this] { tb_new_extensionClick(); }));
    connect(tb_delete_extension, &QToolButton::clicked, this, guarded([this] { tb_delete_extensionClick(); }));
    connect(tb_rename_extension, &QToolButton::clicked, this, guarded([this] { tb_rename_extensionClick(); }));
    connect(tb_save_all_extensions, &QToolButton::clicked, this, guarded([this] { tb_save_all_extensionsClick(); }));
    connect(lb_extensions, &QListWidget::itemClicked, this, guarded([this] { lb_extensionsClick(); }));
    connect(tb_code_run, &QToolButton::clicked, this, guarded([this] { tb_code_runClick(); }));
    connect(tb_code_stop, &QToolButton::clicked, this, guarded([this] { tb_code_stopClick(); }));
    connect(tb_save_current_extension, &QToolButton::clicked, this,
            guarded([this] { tb_save_current_extensionClick(); }));
    // Clear on the code bar clears the console, just like the console's own Clear.
    connect(tb_code_clear, &QToolButton::clicked, this, guarded([this] { tb_console_clearClick(); }));
    connect(tb_console_export, &QToolButton::clicked, this, guarded([this] { tb_console_exportClick(); }));
    connect(tb_console_clear, &QToolButton::clicked, this, guarded([this] { tb_console_clearClick(); }));
    connect(cb_code_font, &QComboBox::currentIndexChanged, this, guarded([this] { cb_code_fontChange(); }));
    connect(tc_codes, &QTabBar::currentChanged, this, guarded([this] { tc_codesChange(); }));
    connect(pm_code, &QPlainTextEdit::textChanged, this, guarded([this] { pm_codeChange(); }));
    connect(pm_code, &QPlainTextEdit::cursorPositionChanged, this, guarded([this] { show_caret_position(); }));
    connect(Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));

    // WidgetShortcut makes the keys act only while the target has focus, so Ctrl+S saves the code
    // in the editor but exports the console in the console.
    auto shortcut = [this](QWidget* target, const QKeySequence& keys, auto handler) {
        auto* s = new QShortcut(keys, target);
        s->setContext(Qt::WidgetShortcut);
        connect(s, &QShortcut::activated, this, guarded(handler));
    };
    shortcut(pm_code, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { tb_code_runClick(); });
    shortcut(pm_code, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { tb_save_current_extensionClick(); });
    shortcut(m_console, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { tb_code_runClick(); });
    shortcut(m_console, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { tb_console_exportClick(); });

    // Texts are applied last, once every control they name exists.
    apply_texts();
}

Tf_export_data_extensions_window::~Tf_export_data_extensions_window()
{
    // Any running script is ended before the widgets go away.
    FormDestroy();
    if (f_export_data_extensions_window == this)
        f_export_data_extensions_window = nullptr;
}

std::string Tf_export_data_extensions_window::extensions_folder() const
{
    return project_files.extensions_dir.to_utf8().str();
}

void Tf_export_data_extensions_window::apply_texts()
{
    setWindowTitle(ui_text(ui_texts.extensions));
    l_extensions->setText(ui_text(ui_texts.extensions));
    tb_new_extension->setText(ui_text(ui_texts.new_caption));
    tb_delete_extension->setText(ui_text(ui_texts.delete_caption));
    tb_rename_extension->setText(ui_text(ui_texts.rename));
    tb_save_current_extension->setText(ui_text(ui_texts.save));
    tb_save_all_extensions->setText(ui_text(ui_texts.save_all));
    l_console->setText(ui_text(ui_texts.results));
    tb_code_run->setText(ui_text(ui_texts.start));
    tb_console_export->setText(ui_text(ui_texts.export_caption));
    tb_console_clear->setText(ui_text(ui_texts.clear));
}

// ---- entries and tabs ----

int Tf_export_data_extensions_window::entry_index_of_name(const QString& name) const
{
    // Names are unique because ask_extension_name refuses duplicates, so the first match is the
    // entry. Returns -1 when nothing matches.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// A tab finds its entry through the name kept in its tab data, which stays valid when entries_ is
// erased from and its indexes shift.
int Tf_export_data_extensions_window::entry_of_tab(int tab) const
{
    if (tab < 0 || tab >= tc_codes->count())
        return -1;
    return entry_index_of_name(tc_codes->tabData(tab).toString());
}

// Returns -1 for an entry with no open tab.
int Tf_export_data_extensions_window::tab_of_entry(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(entries_.size()))
        return -1;
    for (int tab = 0; tab < tc_codes->count(); ++tab)
        if (tc_codes->tabData(tab).toString() == entries_[static_cast<std::size_t>(entry)].name)
            return tab;
    return -1;
}

void Tf_export_data_extensions_window::retitle(int entry)
{
    const t_entry& e = entries_[static_cast<std::size_t>(entry)];
    // The list row index equals the entry index, because rows and entries are always added and
    // erased together.
    if (QListWidgetItem* item = lb_extensions->item(entry))
        item->setText(e.title());
    const int tab = tab_of_entry(entry);
    if (tab >= 0)
        tc_codes->setTabText(tab, e.title());
}

void Tf_export_data_extensions_window::set_mark(int entry, bool marked)
{
    t_entry& e = entries_[static_cast<std::size_t>(entry)];
    // An unchanged mark returns early, so each marked entry counts once in unsaved_count. Marking
    // the same entry twice adds only 1.
    if (e.marked == marked)
        return;
    e.marked = marked;
    unsaved_count += marked ? 1 : -1;
    retitle(entry);
}

void Tf_export_data_extensions_window::put_editor_text(const QString& text)
{
    // loading stays raised during setPlainText so that pm_codeChange ignores the change. The old
    // value is restored rather than cleared, so nested calls keep it raised.
    const bool was_loading = loading;
    loading = true;
    pm_code->setPlainText(text);
    loading = was_loading;
}

void Tf_export_data_extensions_window::store_editor_text()
{
    // With shown_tab_ at -1 there is no tab to store into, and nothing is stored.
    if (shown_tab_ >= 0 && shown_tab_ < static_cast<int>(tab_texts_.size()))
        tab_texts_[static_cast<std::size_t>(shown_tab_)].str = pm_code->toPlainText();
}

void Tf_export_data_extensions_window::open_tab(int entry, const QString* text)
{
    const t_entry& e = entries_[static_cast<std::size_t>(entry)];
    t_obj_str tab_text;
    // The text is either the one given, for a new or default script, or read from the extension's
    // file.
    if (text != nullptr)
        tab_text.str = *text;
    else
        tab_text.str = QString::fromStdString(read_extension_file(extensions_folder(), e.file_name));
    // The shown tab's edits are kept before the editor is switched over.
    store_editor_text();
    // addTab appends at the end, so the new text and the new tab share an index.
    tab_texts_.push_back(std::move(tab_text));
    // Adding the first tab makes it current and emits currentChanged. Blocking the signal keeps
    // tc_codesChange from running before the tab data and shown_tab_ are set, so the switch is
    // done here by hand.
    const QSignalBlocker quiet(tc_codes);
    const int tab = tc_codes->addTab(e.title());
    tc_codes->setTabData(tab, e.name);
    tc_codes->setCurrentIndex(tab);
    shown_tab_ = tab;
    put_editor_text(tab_texts_.back().str);
    show_caret_position();
}

void Tf_export_data_extensions_window::close_tab(int tab)
{
    if (tab < 0 || tab >= tc_codes->count())
        return;
    // The editor always shows the current tab, so its text is stored before any removal can shift
    // indexes.
    store_editor_text();
    {
        // Removal can change the current index, and tc_codesChange would then read tab_texts_ at
        // shifted positions, so signals are blocked while both lists shrink together.
        const QSignalBlocker quiet(tc_codes);
        tab_texts_.erase(tab_texts_.begin() + tab);
        tc_codes->removeTab(tab);
    }
    // shown_tab_ becomes -1 when no tab is left, and the editor is then emptied.
    shown_tab_ = tc_codes->currentIndex();
    put_editor_text(shown_tab_ >= 0 ? tab_texts_[static_cast<std::size_t>(shown_tab_)].str : QString());
}

void Tf_export_data_extensions_window::select_entry(int entry)
{
    // Only the selection moves; no list handler runs.
    const QSignalBlocker quiet(lb_extensions);
    lb_extensions->setCurrentRow(entry);
}

void Tf_export_data_extensions_window::update_save_button()
{
    const int tab = tc_codes->currentIndex();
    // Save is enabled only when the current tab's caption ends in '*'.
    tb_save_current_extension->setEnabled(tab >= 0 && tc_codes->tabText(tab).endsWith('*'));
}

void Tf_export_data_extensions_window::clear_console()
{
    m_console->clear();
}

void Tf_export_data_extensions_window::set_code_font_size(int points)
{
    // A non-positive size is ignored, which covers toInt returning 0 for text it cannot read.
    if (points <= 0)
        return;
    for (QPlainTextEdit* editor : {pm_code, m_console}) {
        QFont font = editor->font();
        font.setPointSize(points);
        editor->setFont(font);
    }
}

// ---- window events ----

void Tf_export_data_extensions_window::FormShow()
{
    apply_texts();
    clear_console();
    // Each showing rebuilds everything from the folder. FormHide first clears whatever the last
    // showing left behind.
    unsaved_count = 0;
    FormHide();
    for (const t_extension_file& file : list_extension_files(extensions_folder())) {
        // Entries follow the order of list_extension_files and start unmarked.
        entries_.push_back({to_qstring(my_w_string(file.name)), file.file_name, false});
        lb_extensions->addItem(entries_.back().title());
    }
    if (!entries_.empty()) {
        p_extension_details->setEnabled(true);
        open_tab(0, nullptr);
        select_entry(0);
        // The first extension is opened unchanged, so both Save buttons start off.
        tb_save_current_extension->setEnabled(false);
        tb_save_all_extensions->setEnabled(false);
    } else {
        // An empty folder gets a "basic" entry holding the default script. It is marked because it
        // is not yet on disk.
        entries_.push_back({QStringLiteral("basic"), extension_file_name(u"basic"), true});
        lb_extensions->addItem(entries_.back().title());
        p_extension_details->setEnabled(true);
        const QString text = QString::fromUtf8(default_extension_script());
        open_tab(0, &text);
        select_entry(0);
        tb_save_current_extension->setEnabled(true);
        tb_save_all_extensions->setEnabled(true);
        // The count is set by hand to match the mark placed in the record, since set_mark was
        // bypassed.
        unsaved_count = 1;
    }
    tb_delete_extension->setEnabled(true);
    tb_rename_extension->setEnabled(true);
    tb_code_run->setEnabled(true);
    tb_console_export->setEnabled(false);
    tb_console_clear->setEnabled(false);
    const int size = app_settings.ui_settings.font_code.size;
    const int index = cb_code_font->findText(QString::number(size));
    {
        const QSignalBlocker quiet(cb_code_font);
        // The signal is blocked so cb_code_fontChange does not run; the size is applied explicitly
        // below, even when the index is -1.
        cb_code_font->setCurrentIndex(index);
    }
    set_code_font_size(size);
}

void Tf_export_data_extensions_window::FormHide()
{
    {
        // Both widgets are cleared with signals blocked, so no list or tab handler sees them half
        // emptied.
        const QSignalBlocker quiet_list(lb_extensions);
        const QSignalBlocker quiet_tabs(tc_codes);
        lb_extensions->clear();
        while (tc_codes->count() > 0)
            tc_codes->removeTab(0);
    }
    entries_.clear();
    tab_texts_.clear();
    shown_tab_ = -1;
    put_editor_text(QString());
}

void Tf_export_data_extensions_window::hideEvent(QHideEvent* event)
{
    TForm::hideEvent(event);
    // Spontaneous hides, such as minimizing, keep the window's state. Other hides throw it away.
    if (!event->spontaneous())
        FormHide();
}

void Tf_export_data_extensions_window::FormCloseQuery(bool& can_close)
{
    can_close = true;
    // Yes saves every marked entry that has an open tab, and a failed save keeps the window open.
    // No closes without saving. Any other answer cancels the close.
    if (unsaved_count != 0) {
        const TModalResult answer =
            MessageDlg(QStringLiteral("Some extensions are not saved. Do you want to save them to disk?"), mtWarning,
                       mbYesNoCancel);
        if (answer == mrYes) {
            store_editor_text();
            for (int tab = 0; tab < tc_codes->count(); ++tab) {
                const int entry = entry_of_tab(tab);
                if (entry >= 0 && entries_[static_cast<std::size_t>(entry)].marked) {
                    if (save_extension(tab))
                        set_mark(entry, false);
                    else
                        can_close = false;
                }
            }
            update_save_button();
            tb_save_all_extensions->setEnabled(unsaved_count != 0);
        } else if (answer != mrNo) {
            can_close = false;
        }
    }
    // The run is ended only when the window really closes.
    if (can_close)
        end_run_now();
}

void Tf_export_data_extensions_window::FormDestroy()
{
    end_run_now();
}

// ---- commands ----

bool Tf_export_data_extensions_window::ask_extension_name(const QString& initial, QString& name)
{
    QString value = initial;
    // The question repeats until a valid name is given or the query is cancelled. value keeps the
    // typed text, so the user can correct it.
    for (;;) {
        if (!InputQuery(QStringLiteral("New extension"), QStringLiteral("Name"), value))
            return false;
        // Blanks at both ends are dropped first, so "  tools  " is tested and used as "tools".
        const QString answer = value.trimmed();
        QString refusal;
        if (answer.isEmpty())
            refusal = QStringLiteral("The name cannot be empty!");
        else if (answer.endsWith('*'))
            refusal = QStringLiteral("Last character cannot be *");
        else if (!is_valid_extension_name(answer.toStdU16String()))
            refusal = QStringLiteral("The name cannot be . or .. and cannot hold any of \\ / : * ? \" < > |. "
                                     "Choose a different name!");
        else if (entry_index_of_name(answer) >= 0)
            refusal = QStringLiteral("Already an existing extension with this name. Choose a different name!");
        if (refusal.isEmpty()) {
            name = answer;
            return true;
        }
        MessageDlg(refusal, mtError, mbOK);
    }
}

void Tf_export_data_extensions_window::tb_new_extensionClick()
{
    QString name;
    if (!ask_extension_name(QStringLiteral("New extension"), name))
        return;
    // The new entry starts unmarked. Its text is put with loading raised, so the first edit marks
    // it and counts it.
    entries_.push_back({name, extension_file_name(name.toStdU16String()), false});
    lb_extensions->addItem(entries_.back().title());
    const int entry = static_cast<int>(entries_.size()) - 1;
    const QString text = QStringLiteral("//Your code here...");
    open_tab(entry, &text);
    select_entry(entry);
    p_extension_details->setEnabled(true);
    tb_delete_extension->setEnabled(true);
    tb_rename_extension->setEnabled(true);
    tb_code_run->setEnabled(true);
    tb_save_current_extension->setEnabled(false);
    clear_console();
    tb_console_export->setEnabled(false);
    tb_console_clear->setEnabled(false);
}

void Tf_export_data_extensions_window::tb_rename_extensionClick()
{
    const int entry = lb_extensions->currentRow();
    if (entry < 0 || entry >= static_cast<int>(entries_.size()))
        return;
    QString name;
    if (!ask_extension_name(entries_[static_cast<std::size_t>(entry)].name, name))
        return;
    const int tab = tab_of_entry(entry);
    t_entry& e = entries_[static_cast<std::size_t>(entry)];
    const bool had_mark = e.marked;
    // The old file stays; the next save writes the new name's file.
    e.name = name;
    e.file_name = extension_file_name(name.toStdU16String());
    // The count rises only for an entry that was not already marked, which keeps unsaved_count
    // equal to the number of marked entries.
    e.marked = true;
    if (tab >= 0)
        tc_codes->setTabData(tab, name);
    retitle(entry);
    if (!had_mark) {
        ++unsaved_count;
        tb_save_all_extensions->setEnabled(true);
    }
    update_save_button();
}

void Tf_export_data_extensions_window::tb_delete_extensionClick()
{
    const int entry = lb_extensions->currentRow();
    if (entry < 0 || entry >= static_cast<int>(entries_.size()))
        return;
    if (MessageDlg(QStringLiteral("Do you want to delete the program?"), mtWarning, mbYesNo) != mrYes)
        return;
    // The record is copied because the entry is erased below.
    const t_entry deleted = entries_[static_cast<std::size_t>(entry)];
    delete_extension_file(extensions_folder(), deleted.file_name);
    if (deleted.marked)
        --unsaved_count;
    // Its tab goes too, so that Save all cannot write the file back.
    close_tab(tab_of_entry(entry));
    // The entry and its list row are erased together, keeping their indexes aligned.
    entries_.erase(entries_.begin() + entry);
    {
        const QSignalBlocker quiet(lb_extensions);
        delete lb_extensions->takeItem(entry);
    }
    clear_console();
    tb_console_export->setEnabled(false);
    tb_console_clear->setEnabled(false);
    tb_save_all_extensions->setEnabled(unsaved_count != 0);
    if (!entries_.empty()) {
        // The selection follows the tab that is now current. Without one, the nearest row is
        // opened: deleting entry 3 of 4 selects row min(3, 2) = 2.
        const int current = entry_of_tab(tc_codes->currentIndex());
        if (current >= 0) {
            select_entry(current);
        } else {
            select_entry(std::min(entry, static_cast<int>(entries_.size()) - 1));
            lb_extensionsClick();
        }
        p_extension_details->setEnabled(true);
        tb_delete_extension->setEnabled(true);
        tb_rename_extension->setEnabled(true);
        tb_code_run->setEnabled(true);
    } else {
        p_extension_details->setEnabled(false);
        tb_delete_extension->setEnabled(false);
        tb_rename_extension->setEnabled(false);
        tb_code_run->setEnabled(false);
    }
    update_save_button();
}

bool Tf_export_data_extensions_window::save_extension(int tab)
{
    const int entry = entry_of_tab(tab);
    if (entry < 0)
        return false;
    // The editor holds the shown tab's newest text, so it is copied back before writing.
    if (tab == shown_tab_)
        store_editor_text();
    const t_entry& e = entries_[static_cast<std::size_t>(entry)];
    const QString text = tab_texts_[static_cast<std::size_t>(tab)].str;
    // The text is written as UTF-8. On failure, an error with the path is shown and false is
    // returned.
    if (write_extension_file(extensions_folder(), e.file_name, text.toStdString()))
        return true;
    MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + QString::fromStdString(extensions_folder() + e.file_name),
               mtError, mbOK);
    return false;
}

void Tf_export_data_extensions_window::tb_save_current_extensionClick()
{
    const int tab = tc_codes->currentIndex();
    const int entry = entry_of_tab(tab);
    if (entry < 0 || !save_extension(tab))
        return;
    // The mark is cleared only after the write succeeded.
    set_mark(entry, false);
    tb_save_current_extension->setEnabled(false);
    if (unsaved_count == 0)
        tb_save_all_extensions->setEnabled(false);
}

void Tf_export_data_extensions_window::tb_save_all_extensionsClick()
{
    store_editor_text();
    // Saving stops at the first failure, which leaves later entries marked and the count
    // unchanged.
    for (int tab = 0; tab < tc_codes->count(); ++tab) {
        const int entry = entry_of_tab(tab);
        if (entry < 0 || !entries_[static_cast<std::size_t>(entry)].marked)
            continue;
        if (!save_extension(tab)) {
            update_save_button();
            return;
        }
        set_mark(entry, false);
    }
    tb_save_current_extension->setEnabled(false);
    tb_save_all_extensions->setEnabled(false);
    unsaved_count = 0;
}

void Tf_export_data_extensions_window::lb_extensionsClick()
{
    if (entries_.empty()) {
        p_extension_details->setEnabled(false);
        return;
    }
    // An open tab is switched to, which clears the console. Otherwise the extension is opened from
    // its file in a new tab.
    const int entry = lb_extensions->currentRow();
    if (entry < 0 || entry >= static_cast<int>(entries_.size()))
        return;
    const int tab = tab_of_entry(entry);
    if (tab >= 0) {
        tc_codes->setCurrentIndex(tab);
        clear_console();
    } else {
        open_tab(entry, nullptr);
    }
    update_save_button();
}

void Tf_export_data_extensions_window::tc_codesChange()
{
    // The leaving tab keeps the editor's text; the new one is shown.
    store_editor_text();
    shown_tab_ = tc_codes->currentIndex();
    // With no tab left there is nothing to show.
    if (shown_tab_ < 0)
        return;
    put_editor_text(tab_texts_[static_cast<std::size_t>(shown_tab_)].str);
    const int entry = entry_of_tab(shown_tab_);
    if (entry >= 0)
        select_entry(entry);
    update_save_button();
    show_caret_position();
}

void Tf_export_data_extensions_window::pm_codeChange()
{
    // Text put by put_editor_text is not an edit.
    if (loading)
        return;
    const int entry = entry_of_tab(tc_codes->currentIndex());
    // Only the first change marks the entry, so later keystrokes leave the count alone.
    if (entry >= 0 && !entries_[static_cast<std::size_t>(entry)].marked)
        set_mark(entry, true);
    tb_save_current_extension->setEnabled(true);
    tb_save_all_extensions->setEnabled(true);
}

void Tf_export_data_extensions_window::show_caret_position()
{
    if (tc_codes->count() == 0) {
        sb_extensions->clearMessage();
        return;
    }
    const QTextCursor cursor = pm_code->textCursor();
    // Line and column are shown 1-based: block 0 at position 4 displays "1: 5".
    sb_extensions->showMessage(QString::number(cursor.blockNumber() + 1) + ": " +
                               QString::number(cursor.positionInBlock() + 1));
}

void Tf_export_data_extensions_window::cb_code_fontChange()
{
    set_code_font_size(cb_code_font->currentText().toInt());
}

// ---- runs ----

void Tf_export_data_extensions_window::tb_code_runClick()
{
    start_extension_run();
}

void Tf_export_data_extensions_window::start_extension_run()
{
    // Only one run exists at a time. Ctrl+R comes through here too, and it is refused while Start
    // is disabled.
    if (run_ || !tb_code_run->isEnabled())
        return;
    run_ = std::make_unique<t_script_run>();
    t_script_run& run = *run_;
    clear_console();
    tb_code_stop->setEnabled(true);
    run.script = join_script_lines(pm_code->toPlainText().toStdU16String());
    // Without a cutting engine, the run gets no globals.
    if (cutting_engine != nullptr)
        run.globals = build_script_globals(*cutting_engine, materials_types);
    run.modules_folder = extensions_folder();
    run.show_alert = [](const std::u16string& text) { ShowMessage(QString::fromStdU16String(text)); };
    // Called on the worker: the box is shown by a queued call on this
    // window's thread.
    run.alert_waiting = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // By the time the queued call runs, run_ may already be finished or handed over,
                // so it is checked again.
                if (run_)
                    run_->serve_alert();
            },
            Qt::QueuedConnection);
    };
    process_messages();
    // busy_cursor_ makes sure the override cursor is pushed once and restored once, in
    // show_run_end.
    if (!busy_cursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_cursor_ = true;
    }
    stop_requested_at_.reset();
    // If the heap cannot be created, the script is not started and the error goes to the console.
    // The timer starts in both cases.
    if (!run.create_heap()) {
        run.console.append(u"Error: the script engine could not be started");
    } else {
        if (before_run_starts)
            before_run_starts(run);
        run.start();
    }
    Timer1->start();
}

void Tf_export_data_extensions_window::tb_code_stopClick()
{
    if (!run_)
        return;
    run_->request_stop();
    // Only the first Stop is timed, so repeated clicks do not restart the grace period.
    if (!stop_requested_at_)
        stop_requested_at_ = std::chrono::steady_clock::now();
}

void Tf_export_data_extensions_window::Timer1Timer()
{
    // A tick that finds no run stops the timer.
    if (!run_) {
        Timer1->stop();
        return;
    }
    if (run_->wait_for_end(worker_wait)) {
        finish_run();
        return;
    }
    // A script that no check reaches would keep Start refused for good.
    if (stop_requested_at_ && std::chrono::steady_clock::now() - *stop_requested_at_ >= script_stop_grace)
        hand_run_over();
}

void Tf_export_data_extensions_window::finish_run()
{
    // The console lines are copied before run_ is reset, because the console belongs to the run.
    run_->destroy_heap();
    const QStringList lines = console_lines(*run_);
    run_.reset();
    show_run_end(lines);
}

void Tf_export_data_extensions_window::hand_run_over()
{
    // The lines are taken before hand_over, which receives run_ itself.
    QStringList lines = console_lines(*run_);
    if (!t_script_run::hand_over(run_)) {
        // It ended meanwhile after all.
        finish_run();
        return;
    }
    lines << QString::fromStdU16String(handed_over_line);
    show_run_end(lines);
}

void Tf_export_data_extensions_window::show_run_end(const QStringList& lines)
{
    stop_requested_at_.reset();
    m_console->setPlainText(lines.join('\n'));
    if (busy_cursor_) {
        QApplication::restoreOverrideCursor();
        busy_cursor_ = false;
    }
    tb_console_export->setEnabled(true);
    tb_console_clear->setEnabled(true);
    tb_code_stop->setEnabled(false);
    Timer1->stop();
}

void Tf_export_data_extensions_window::end_run_now()
{
    if (!run_)
        return;
    // This waits up to script_stop_grace for the run to end, then either finishes the run or hands
    // it over. It is used on close and on destroy.
    if (run_->finish(script_stop_grace))
        finish_run();
    else
        hand_run_over();
}

void Tf_export_data_extensions_window::tb_console_exportClick()
{
    // The suggested file name is the results caption, an underscore and a timestamp.
    sd_save_results.FileName = ui_text(ui_texts.results) + "_" + to_qstring(make_timestamp_text());
    if (!sd_save_results.Execute())
        return;
    const QString path = sd_save_results.FileName;
    // The console text is written as UTF-8, and a failed write shows an error naming the path.
    if (!write_text_file_utf8(path.toStdString(), m_console->toPlainText().toStdString()))
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + path, mtError, mbOK);
}

void Tf_export_data_extensions_window::tb_console_clearClick()
{
    // Export and Clear go off together with the text they act on.
    clear_console();
    tb_console_export->setEnabled(false);
    tb_console_clear->setEnabled(false);
}
