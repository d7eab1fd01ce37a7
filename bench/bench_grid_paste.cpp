// Pastes many lines into grids shown offscreen and changes the layout of a
// large grid, and prints per case the time it took (with the events it left
// for the window) and the peak resident memory of the process. Cases:
// pastes of 10,000, 100,000 and 1,000,000 lines into a grid shaped like the
// parts grid (two header rows with a merged caption, a hidden column);
// layout changes of a grid of 100,000 rows (the rows filled in at once, a
// column hidden, the rows sorted when all are taller than the default); and
// Ctrl+V of 100,000 and 1,000,000 lines into the main window's parts grid,
// through the window's own key handling.
//
// Each case runs in a child process of its own, so that its peak memory is
// its own and a case that does not end can be killed: it is shown as not
// finished after the limit (seconds, first argument, default 120). A
// second argument runs only the cases whose names hold it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "engine/cutting_engine.h"
#include "storage/app_settings.h"
#include "storage/materials_types.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"
#include "ui/clipboard.h"
#include "ui/dialog_responder.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"
#include "ui/toolkit_translations.h"

namespace {

using bench_clock = std::chrono::steady_clock;

double seconds_since(bench_clock::time_point start)
{
    return std::chrono::duration<double>(bench_clock::now() - start).count();
}

// Answers every message with its first button and refuses everything else;
// keeps the last message's text for the report.
class t_answering_responder : public t_dialog_responder {
public:
    QString last_message;
    int messages = 0;

    TModalResult message_dialog(const QString& text, TMsgDlgType, TMsgDlgButtons buttons) override
    {
        ++messages;
        last_message = text;
        for (unsigned bit = 1; bit != 0 && bit <= buttons; bit <<= 1)
            if (buttons & bit)
                return modal_result_of_button(static_cast<TMsgDlgBtn>(bit));
        return mrCancel;
    }
    void show_message(const QString& text) override
    {
        ++messages;
        last_message = text;
    }
    bool input_query(const QString&, const QString&, QString&) override { return false; }
    bool run_file_dialog(t_file_dialog&) override { return false; }
    bool choose_folder(const QString&, QString&, bool) override { return false; }
    TModalResult show_modal(TForm&) override { return mrCancel; }
    bool open_url(const QUrl&) override { return false; }
    bool print_dialog(TPrinter&) override { return false; }
    void popup_menu(QMenu&, const QPoint&) override {}
    bool font_dialog(QFont&) override { return false; }
    bool color_dialog(int&) override { return false; }
};

// Lines of tab-separated fields as a spreadsheet copies them.
QString lines_of_fields(int lines, int fields)
{
    QString text;
    text.reserve(static_cast<qsizetype>(lines) * fields * 6);
    for (int i = 0; i < lines; ++i) {
        for (int f = 0; f < fields; ++f) {
            if (f > 0)
                text += QLatin1Char('\t');
            text += QString::number(100 + (i * 7 + f * 13) % 900);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The shape of the parts grid: two header rows with a merged caption, a
// number column, a check-box column, a hidden column and one data row.
void shape_like_parts(TProfGrid& grid)
{
    grid.setColCount(8);
    grid.setRowCount(3);
    grid.setFixedRows(2);
    grid.setFixedCols(1);
    grid.set_column_format(1, TColumnFormat::check_box);
    grid.set_text(2, 0, "Length");
    grid.merge_cells(2, 0, 2, 1);
    grid.set_text(3, 0, "Trim");
    grid.merge_cells(3, 0, 5, 0);
    grid.set_column_visible(6, false);
}

struct t_case_result {
    double seconds = 0;
    std::string note;
};

t_case_result paste_into_grid(int lines)
{
    TProfGrid grid;
    shape_like_parts(grid);
    TProfGridView view(grid);
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    t_answering_responder answers;
    t_scoped_dialog_responder installed(answers);
    const QString text = lines_of_fields(lines, 5);
    grid.set_current_cell(2, 2);

    const auto start = bench_clock::now();
    grid.paste_text(text);
    QApplication::processEvents();
    const double seconds = seconds_since(start);
    std::string note = std::to_string(grid.RowCount() - grid.FixedRows()) + " data rows";
    if (answers.messages > 0)
        note += ", said: " + answers.last_message.toStdString();
    return {seconds, note};
}

// A grid shaped like the parts grid with that many data rows, every one of
// them taller than the default when tall is set, else one in a thousand.
void fill_large_grid(TProfGrid& grid, int rows, bool tall)
{
    QImage picture(16, 40, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    t_grid_update update(grid);
    grid.setRowCount(grid.FixedRows() + rows);
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        grid.set_value(0, r, r - 1);
        grid.set_text(2, r, QString::number((r * 7919) % 100000));
        if (tall || r % 1000 == 0)
            grid.set_picture(4, r, picture);
    }
}

enum class t_layout_change { rows_filled_in, column_hidden, sorted };

// The time of one layout change of a shown grid of that many rows: the rows
// filled in at once (as a list or a table is read into a grid on screen),
// a column hidden, or the rows sorted when every one is taller than the
// default.
t_case_result layout_change_of_a_large_grid(int rows, t_layout_change change)
{
    TProfGrid grid;
    shape_like_parts(grid);
    if (change != t_layout_change::rows_filled_in)
        fill_large_grid(grid, rows, change == t_layout_change::sorted);
    TProfGridView view(grid);
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();

    const auto start = bench_clock::now();
    switch (change) {
    case t_layout_change::rows_filled_in: fill_large_grid(grid, rows, false); break;
    case t_layout_change::column_hidden: grid.set_column_visible(5, false); break;
    case t_layout_change::sorted: grid.sort_by_column(2, true); break;
    }
    QApplication::processEvents();
    const double seconds = seconds_since(start);
    return {seconds, std::to_string(grid.RowCount() - grid.FixedRows()) + " data rows"};
}

t_case_result ctrl_v_into_the_parts_grid(int lines, const std::string& folder)
{
    qputenv("KERFWISE_CONFIG_HOME", QByteArray::fromStdString(folder + "/store"));
    load_ui_language("English");
    load_toolkit_translations("English");
    app_settings.show_results.set_defaults();
    app_settings.ui_settings.set_defaults();
    init_grid_column_tables();
    set_default_grid_columns_visibility();
    enforce_fixed_columns_visibility();
    materials_types.clear();
    t_cutting_engine engine;
    cutting_engine = &engine;
    project_files = t_project_files_kwf5();
    project_files.working_dir = my_w_string((folder + "/work/").c_str());
    if (!project_files.set_paths_and_create_folders())
        return {0, "the working folder could not be made"};
    t_answering_responder answers;
    t_scoped_dialog_responder installed(answers);

    t_case_result result;
    {
        Tf_main_window window;
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
        TProfGrid& grid = *window.sgParts;
        TProfGridView* view = grid_widget(&grid);
        const t_parts_columns& columns = app_settings.ui_settings.columns.parts;
        set_clipboard_text(lines_of_fields(lines, 2));
        grid.set_current_cell(columns.length.position, grid.FixedRows());
        view->setFocus();
        QApplication::processEvents();
        answers.messages = 0;

        const auto start = bench_clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(view, &press);
        QApplication::processEvents();
        result.seconds = seconds_since(start);
        result.note = std::to_string(grid.RowCount() - grid.FixedRows()) + " data rows";
        if (answers.messages > 0)
            result.note += ", said: " + answers.last_message.toStdString();
    }
    cutting_engine = nullptr;
    return result;
}

struct t_bench_case {
    const char* name;
    std::function<t_case_result(const std::string& folder)> run;
};

const t_bench_case bench_cases[] = {
    {"paste 10,000 lines", [](const std::string&) { return paste_into_grid(10000); }},
    {"paste 100,000 lines", [](const std::string&) { return paste_into_grid(100000); }},
    {"paste 1,000,000 lines", [](const std::string&) { return paste_into_grid(1000000); }},
    {"layout: 100,000 rows filled in",
     [](const std::string&) { return layout_change_of_a_large_grid(100000, t_layout_change::rows_filled_in); }},
    {"layout: column hidden, 100,000 rows",
     [](const std::string&) { return layout_change_of_a_large_grid(100000, t_layout_change::column_hidden); }},
    {"layout: sorted, 100,000 tall rows",
     [](const std::string&) { return layout_change_of_a_large_grid(100000, t_layout_change::sorted); }},
    {"parts grid Ctrl+V 100,000 lines",
     [](const std::string& folder) { return ctrl_v_into_the_parts_grid(100000, folder); }},
    {"parts grid Ctrl+V 1,000,000 lines",
     [](const std::string& folder) { return ctrl_v_into_the_parts_grid(1000000, folder); }},
};

[[noreturn]] void run_child(const t_bench_case& bench_case, const std::string& folder, int pipe_end)
{
    int argc = 1;
    char name[] = "bench_grid_paste";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    load_ui_language("English");
    const t_case_result result = bench_case.run(folder);
    const std::string line = std::to_string(result.seconds) + "\n" + result.note;
    if (write(pipe_end, line.data(), line.size()) < 0)
        std::_Exit(2);
    close(pipe_end);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const double limit_seconds = argc > 1 ? std::atof(argv[1]) : 120.0;
    const char* only = argc > 2 ? argv[2] : nullptr;

    std::printf("%-36s %12s %10s  %s\n", "case", "seconds", "peak MB", "outcome");
    for (const t_bench_case& bench_case : bench_cases) {
        if (only && !std::strstr(bench_case.name, only))
            continue;
        std::fflush(stdout);
        char folder_template[] = "/tmp/bench_grid_paste.XXXXXX";
        const char* folder = mkdtemp(folder_template);
        if (!folder) {
            std::perror("mkdtemp");
            return 1;
        }
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) {
            std::perror("pipe");
            return 1;
        }
        const auto started = bench_clock::now();
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            close(pipe_ends[0]);
            run_child(bench_case, folder, pipe_ends[1]);
        }
        close(pipe_ends[1]);
        int status = 0;
        rusage usage{};
        pid_t done = 0;
        bool killed = false;
        while ((done = wait4(child, &status, WNOHANG, &usage)) == 0) {
            if (seconds_since(started) > limit_seconds) {
                kill(child, SIGKILL);
                done = wait4(child, &status, 0, &usage);
                killed = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::string answer;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(pipe_ends[0], buffer, sizeof buffer)) > 0)
            answer.append(buffer, static_cast<std::size_t>(got));
        close(pipe_ends[0]);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);

        const double peak_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
        const std::size_t end_of_time = answer.find('\n');
        if (killed || done != child || !WIFEXITED(status) || end_of_time == std::string::npos) {
            std::printf("%-36s %12s %10.1f  %s\n", bench_case.name, "-", peak_mb,
                        killed ? ("not finished after " + std::to_string(static_cast<int>(limit_seconds)) + " s")
                                     .c_str()
                               : "failed");
            continue;
        }
        std::printf("%-36s %12.3f %10.1f  %s\n", bench_case.name, std::atof(answer.substr(0, end_of_time).c_str()),
                    peak_mb, answer.substr(end_of_time + 1).c_str());
    }
    return 0;
}
