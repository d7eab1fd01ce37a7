#pragma once
// The script extensions window: an editor and runner of the ".js" files of
// the extensions folder. The left side lists the extensions, the right
// side holds a tab per opened extension with its code, the Start and Stop
// buttons and the console of the last run.
//
// A run evaluates the current tab's text on a worker thread (t_script_run);
// the 100 ms timer notices its end, destroys the heap and shows the
// console. Only one run exists at a time. Closing or destroying the window
// first stops a running script and waits for its worker, serving the
// script's alert boxes meanwhile, so a close never hangs: a script that has
// not ended script_stop_grace after the stop is handed over to its worker
// (t_script_run::hand_over), and the console says so. The timer does the
// same for a run that Stop has not ended by then.
//
// The handlers are public so that tests drive the window as a user would;
// every dialog goes through the responder.

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/file_dialogs.h"
#include "ui/form.h"

class QComboBox;
class QLabel;
class QListWidget;
class QStatusBar;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class TPanel;
class TSplitter;
class t_script_run;

// The text of one tab as last left in the editor.
class t_obj_str {
public:
    QString str;
};

class Tf_export_data_extensions_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_export_data_extensions_window(QWidget* parent = nullptr);
    ~Tf_export_data_extensions_window() override;

    // Window events.
    void FormShow() override;
    void FormHide();
    void FormCloseQuery(bool& can_close) override;
    void FormDestroy();

    // Commands.
    void tb_new_extensionClick();
    void tb_rename_extensionClick();
    void tb_delete_extensionClick();
    void tb_save_current_extensionClick();
    void tb_save_all_extensionsClick();
    void lb_extensionsClick();
    void tc_codesChange();
    void pm_codeChange();
    void cb_code_fontChange();
    void tb_code_runClick();
    void tb_code_stopClick();
    void Timer1Timer();
    void tb_console_exportClick();
    void tb_console_clearClick();

    // The name dialog; true with the trimmed name, false on Cancel.
    bool ask_extension_name(const QString& initial, QString& name);
    // Writes the extension of the tab to its file; false when it could not.
    bool save_extension(int tab);
    void start_extension_run();
    bool run_exists() const { return run_ != nullptr; }
    // The run in progress, or null; for tests, which read its console.
    const t_script_run* current_run() const { return run_.get(); }
    // Test knob: called with each run once its heap is made, before its
    // worker starts.
    std::function<void(t_script_run&)> before_run_starts;
    // The caret's line and column in the status bar.
    void show_caret_position();

    // The extensions folder (UTF-8, ending with "/"): the working folder's.
    std::string extensions_folder() const;

    int unsaved_count = 0;
    bool loading = false;

    TPanel* p_extensions_list;
    QLabel* l_extensions;
    QToolBar* tb_extensions;
    QToolButton* tb_new_extension;
    QToolButton* tb_delete_extension;
    QToolButton* tb_rename_extension;
    QToolButton* tb_save_all_extensions;
    QListWidget* lb_extensions;
    TSplitter* l_list_details;
    TPanel* p_extension_details;
    QToolBar* ToolBar1;
    QToolButton* l_code;
    QToolButton* tb_code_run;
    QToolButton* tb_code_stop;
    QToolButton* tb_save_current_extension;
    QToolButton* tb_code_clear;
    QWidget* p_code_options;
    QLabel* l_code_font;
    QComboBox* cb_code_font;
    QTabBar* tc_codes;
    QPlainTextEdit* pm_code;
    TSplitter* l_pattern_console;
    QToolBar* tb_results;
    QToolButton* l_console;
    QToolButton* tb_console_export;
    QToolButton* tb_console_clear;
    QPlainTextEdit* m_console;
    QStatusBar* sb_extensions;
    TSaveDialog sd_save_results;
    QTimer* Timer1;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct t_entry {
        QString name;           // without the mark
        std::string file_name;  // the file it was listed from or is saved to
        bool marked = false;
        QString title() const { return marked ? name + "*" : name; }
    };

    void apply_texts();
    int entry_index_of_name(const QString& name) const;
    int entry_of_tab(int tab) const;
    int tab_of_entry(int entry) const;
    void retitle(int entry);
    void set_mark(int entry, bool marked);
    // Opens a tab for the entry, makes it current and loads its text.
    void open_tab(int entry, const QString* text);
    void close_tab(int tab);
    void put_editor_text(const QString& text);
    void store_editor_text();
    void select_entry(int entry);
    void update_save_button();
    void clear_console();
    void set_code_font_size(int points);
    // Ends a run whose worker has ended: heap, console, buttons.
    void finish_run();
    // Hands a stopped run that has not ended over to its worker and shows
    // its console so far with a line saying so.
    void hand_run_over();
    void show_run_end(const QStringList& lines);
    // Stops a running script and waits for its worker, then finishes it.
    void end_run_now();

    std::vector<t_entry> entries_;
    std::vector<t_obj_str> tab_texts_;
    int shown_tab_ = -1;
    std::unique_ptr<t_script_run> run_;
    std::optional<std::chrono::steady_clock::time_point> stop_requested_at_;
    bool busy_cursor_ = false;
};

extern Tf_export_data_extensions_window* f_export_data_extensions_window;
