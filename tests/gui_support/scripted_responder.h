#pragma once
// A dialog responder for window tests. It answers dialogs from a script, in
// order, records every dialog with its texts, and fails the test on a
// dialog that the script did not expect (wrong kind, or none left); it then
// answers Cancel. Installed for its own lifetime; when it goes, answers
// the script still holds fail the test. Web pages and files opened are
// recorded and need no answer.
//
//   t_scripted_responder dialogs;
//   dialogs.expect_message(mrYes);
//   window.save_clicked();
//   EXPECT_EQ(dialogs.records().at(0).text, "Save the changes?");

#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/dialog_responder.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "qt_printers.h"

struct t_dialog_record {
    enum class kind { message, show_message, input, open, save, folder, modal, print, popup, font, color };

    kind what = kind::message;
    // The message, the input prompt, or the window's class name.
    QString text;
    // The input, file dialog and folder caption or title.
    QString caption;
    TMsgDlgType message_kind = mtCustom;
    TMsgDlgButtons buttons = 0;
    // File dialogs: as the dialog was set up when shown.
    QString initial_dir;
    QString file_name;
    QString filter;
    int filter_index = 0;
    QString default_ext;
    bool overwrite_prompt = false;
    // Folder chooser: the starting folder and whether creating was allowed.
    bool allow_create = false;
    // Pop-up menu: the items' texts (separators empty) and the point.
    QStringList items;
    QPoint point;
    // Font dialog: the font it started at (its family is also the text).
    QFont font;
    // Colour dialog: the colour it started at (0x00BBGGRR).
    int color = 0;
    // Print dialog: what it offered and the range it opened with.
    TPrintDialogSetup print_setup;
};

class t_scripted_responder : public t_dialog_responder {
public:
    t_scripted_responder();
    ~t_scripted_responder() override;

    void expect_message(TModalResult answer);
    void expect_show_message();
    // Cancelled when ok is false.
    void expect_input(bool ok, const QString& value = QString());
    // A null path cancels; filter_index 0 keeps the dialog's own.
    void expect_open(const QString& path, int filter_index = 0);
    void expect_save(const QString& path, int filter_index = 0);
    void expect_folder(const QString& folder);
    // The window's show handler runs, then action, then it closes with
    // answer (or the result the action left, when answer is mrNone).
    void expect_modal(TModalResult answer, std::function<void(TForm&)> action = nullptr);
    // The print dialog: a null path cancels it; otherwise the job goes to
    // that PDF file, with the range the dialog opened with.
    void expect_print(const QString& pdf_path);
    // The print dialog confirmed with a range, the job going to the PDF
    // file: all pages, the selection, or the page numbers from..to. The
    // numbers are taken as given, also outside the pages offered, as a
    // typed entry can be; a range that the dialog does not offer fails the
    // test.
    void expect_print_all(const QString& pdf_path);
    void expect_print_selection(const QString& pdf_path);
    void expect_print_pages(const QString& pdf_path, int from_page, int to_page);
    // A pop-up menu: the item of that text is chosen (its action runs); a
    // null text closes the menu without a choice.
    void expect_popup(const QString& item_text = QString());
    // The font dialog: the font chosen, or none to cancel it.
    void expect_font(std::optional<QFont> chosen = std::nullopt);
    // The colour dialog: the colour chosen (0x00BBGGRR), or none to cancel.
    void expect_color(std::optional<int> chosen = std::nullopt);

    const std::vector<t_dialog_record>& records() const { return records_; }
    // The texts of all dialogs so far, in order.
    QStringList texts() const;
    const std::vector<QUrl>& opened_urls() const { return opened_urls_; }
    bool all_answered() const { return script_.empty(); }

    TModalResult message_dialog(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons) override;
    void show_message(const QString& text) override;
    bool input_query(const QString& caption, const QString& prompt, QString& value) override;
    bool run_file_dialog(t_file_dialog& dialog) override;
    bool choose_folder(const QString& caption, QString& folder, bool allow_create) override;
    TModalResult show_modal(TForm& form) override;
    bool open_url(const QUrl& url) override;
    bool print_dialog(TPrinter& printer) override;
    void popup_menu(QMenu& menu, const QPoint& screen_point) override;
    bool font_dialog(QFont& font) override;
    bool color_dialog(int& color) override;

private:
    struct answer {
        answer() = default;
        answer(t_dialog_record::kind what_, TModalResult result_, bool ok_ = false, QString value_ = QString(),
               int filter_index_ = 0, std::function<void(TForm&)> action_ = nullptr)
            : what(what_), result(result_), ok(ok_), value(std::move(value_)), filter_index(filter_index_),
              action(std::move(action_))
        {
        }

        t_dialog_record::kind what = t_dialog_record::kind::message;
        TModalResult result = mrNone;
        bool ok = false;
        QString value;
        int filter_index = 0;
        std::function<void(TForm&)> action;
        QFont font;
        int color = 0;
        // Print dialog: the range chosen, when the script chooses one.
        std::optional<TPrintRange> print_range;
        int from_page = 0;
        int to_page = 0;
    };

    void expect_print_range(const QString& pdf_path, TPrintRange range, int from_page, int to_page);

    // The next answer when it is of this kind; otherwise the test fails and
    // the result is null.
    const answer* next(t_dialog_record::kind what, const t_dialog_record& record);

    std::deque<answer> script_;
    answer current_;
    std::vector<t_dialog_record> records_;
    std::vector<QUrl> opened_urls_;
    t_dialog_responder* previous_;
};
