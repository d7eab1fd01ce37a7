/*
 * Answers the program's dialogs from a script the test writes first. Constructing the responder
 * installs it in place of the previous one, and each expect_ call appends one answer. Each dialog
 * method records what the program showed, takes the next answer through next() and applies it. An
 * answer of the wrong kind, or a dialog that comes when the script is empty, fails the test, and
 * the dialog then acts as cancelled. The destructor puts the previous responder back and fails the
 * test once for each answer left unused.
 */
#include "scripted_responder.h"

#include <gtest/gtest.h>

#include <QMenu>

#include "ui/file_dialogs.h"
#include "ui/printer.h"

namespace {

const char* kind_name(t_dialog_record::kind what)
{
    switch (what) {
    case t_dialog_record::kind::message: return "message dialog";
    case t_dialog_record::kind::show_message: return "plain message box";
    case t_dialog_record::kind::input: return "input query";
    case t_dialog_record::kind::open: return "open dialog";
    case t_dialog_record::kind::save: return "save dialog";
    case t_dialog_record::kind::folder: return "folder chooser";
    case t_dialog_record::kind::modal: return "modal window";
    case t_dialog_record::kind::print: return "print dialog";
    case t_dialog_record::kind::popup: return "pop-up menu";
    case t_dialog_record::kind::font: return "font dialog";
    case t_dialog_record::kind::color: return "colour dialog";
    }
    // Reached only for a value outside the listed kinds.
    return "dialog";
}

}  // namespace

t_scripted_responder::t_scripted_responder() : previous_(set_dialog_responder(this)) {}

t_scripted_responder::~t_scripted_responder()
{
    set_dialog_responder(previous_);
    // An answer left over means the program never showed a dialog the test expected.
    for (const answer& left : script_)
        ADD_FAILURE() << "The script expected a " << kind_name(left.what) << " that never came";
}

void t_scripted_responder::expect_message(TModalResult answer_result)
{
    script_.push_back(answer(t_dialog_record::kind::message, answer_result));
}

void t_scripted_responder::expect_show_message()
{
    // A plain message box offers no choice, so mrOk only fills the slot.
    script_.push_back(answer(t_dialog_record::kind::show_message, mrOk));
}

void t_scripted_responder::expect_input(bool ok, const QString& value)
{
    // With ok false the answer stands for Cancel and input_query leaves value unchanged.
    script_.push_back(answer(t_dialog_record::kind::input, mrNone, ok, value));
}

void t_scripted_responder::expect_open(const QString& path, int filter_index)
{
    // A null path scripts Cancel, while an empty but non-null path is still an accepted choice; a
    // filter_index above 0 replaces the dialog's own.
    script_.push_back(answer(t_dialog_record::kind::open, mrNone, !path.isNull(), path, filter_index));
}

void t_scripted_responder::expect_save(const QString& path, int filter_index)
{
    script_.push_back(answer(t_dialog_record::kind::save, mrNone, !path.isNull(), path, filter_index));
}

void t_scripted_responder::expect_folder(const QString& folder)
{
    script_.push_back(answer(t_dialog_record::kind::folder, mrNone, !folder.isNull(), folder));
}

void t_scripted_responder::expect_modal(TModalResult answer_result, std::function<void(TForm&)> action)
{
    // The result and the action are handed to the window's run_scripted_modal when the modal
    // window comes.
    script_.push_back(answer(t_dialog_record::kind::modal, answer_result, true, QString(), 0, std::move(action)));
}

void t_scripted_responder::expect_print(const QString& pdf_path)
{
    // With no range scripted, the dialog's range stays as the program set it and only the output
    // file is given.
    script_.push_back(answer(t_dialog_record::kind::print, mrNone, !pdf_path.isNull(), pdf_path));
}

void t_scripted_responder::expect_print_range(const QString& pdf_path, TPrintRange range, int from_page,
                                              int to_page)
{
    answer given(t_dialog_record::kind::print, mrNone, true, pdf_path);
    given.print_range = range;
    given.from_page = from_page;
    given.to_page = to_page;
    script_.push_back(std::move(given));
}

void t_scripted_responder::expect_print_all(const QString& pdf_path)
{
    // The page numbers count only for prPageNums, so 0 fills them here.
    expect_print_range(pdf_path, prAllPages, 0, 0);
}

void t_scripted_responder::expect_print_selection(const QString& pdf_path)
{
    expect_print_range(pdf_path, prSelection, 0, 0);
}

void t_scripted_responder::expect_print_pages(const QString& pdf_path, int from_page, int to_page)
{
    expect_print_range(pdf_path, prPageNums, from_page, to_page);
}

void t_scripted_responder::expect_popup(const QString& item_text)
{
    script_.push_back(answer(t_dialog_record::kind::popup, mrNone, !item_text.isNull(), item_text));
}

void t_scripted_responder::expect_font(std::optional<QFont> chosen)
{
    answer given(t_dialog_record::kind::font, mrNone, chosen.has_value());
    if (chosen)
        given.font = *chosen;
    script_.push_back(std::move(given));
}

void t_scripted_responder::expect_color(std::optional<int> chosen)
{
    answer given(t_dialog_record::kind::color, mrNone, chosen.has_value());
    if (chosen)
        given.color = *chosen;
    script_.push_back(std::move(given));
}

QStringList t_scripted_responder::texts() const
{
    QStringList all;
    for (const t_dialog_record& record : records_)
        all << record.text;
    return all;
}

const t_scripted_responder::answer* t_scripted_responder::next(t_dialog_record::kind what,
                                                               const t_dialog_record& record)
{
    // Recorded before any check, so even an unexpected dialog shows up in texts().
    records_.push_back(record);
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected " << kind_name(what) << ": \"" << record.text.toStdString() << "\"";
        return nullptr;
    }
    if (script_.front().what != what) {
        ADD_FAILURE() << "The script expected a " << kind_name(script_.front().what) << " but got a "
                      << kind_name(what) << ": \"" << record.text.toStdString() << "\"";
        return nullptr;
    }
    // Moved into current_ so the returned pointer stays valid after the queue drops its front,
    // until the next dialog replaces it.
    current_ = std::move(script_.front());
    script_.pop_front();
    return &current_;
}

TModalResult t_scripted_responder::message_dialog(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::message;
    record.text = text;
    record.message_kind = kind;
    record.buttons = buttons;
    const answer* given = next(record.what, record);
    // A dialog the script did not expect is treated as cancelled.
    return given ? given->result : mrCancel;
}

void t_scripted_responder::show_message(const QString& text)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::show_message;
    record.text = text;
    next(record.what, record);
}

bool t_scripted_responder::input_query(const QString& caption, const QString& prompt, QString& value)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::input;
    record.text = prompt;
    record.caption = caption;
    // The file_name field carries the input's starting value.
    record.file_name = value;
    const answer* given = next(record.what, record);
    if (!given || !given->ok)
        return false;
    value = given->value;
    return true;
}

bool t_scripted_responder::run_file_dialog(t_file_dialog& dialog)
{
    t_dialog_record record;
    record.what = dialog.dialog_kind() == t_file_dialog::kind::save ? t_dialog_record::kind::save
                                                                     : t_dialog_record::kind::open;
    record.text = dialog.Title;
    record.caption = dialog.Title;
    record.initial_dir = dialog.InitialDir;
    record.file_name = dialog.FileName;
    record.filter = dialog.Filter;
    record.filter_index = dialog.FilterIndex;
    record.default_ext = dialog.DefaultExt;
    record.overwrite_prompt = dialog.OverwritePrompt;
    const answer* given = next(record.what, record);
    if (!given || !given->ok)
        return false;
    // Index 0 keeps the program's filter. The chosen path then gets the default extension of
    // whichever filter ends up selected.
    if (given->filter_index > 0)
        dialog.FilterIndex = given->filter_index;
    dialog.FileName = with_default_extension(
        given->value, default_extension_for_filter(dialog.Filter, dialog.FilterIndex, dialog.DefaultExt));
    return true;
}

bool t_scripted_responder::choose_folder(const QString& caption, QString& folder, bool allow_create)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::folder;
    record.text = caption;
    record.caption = caption;
    record.initial_dir = folder;
    record.allow_create = allow_create;
    const answer* given = next(record.what, record);
    if (!given || !given->ok)
        return false;
    folder = given->value;
    return true;
}

TModalResult t_scripted_responder::show_modal(TForm& form)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::modal;
    record.text = QString::fromLatin1(form.metaObject()->className());
    record.caption = form.windowTitle();
    const answer* given = next(record.what, record);
    if (!given)
        return mrCancel;
    // Copied out because the action may open another dialog, whose next() would overwrite current_
    // while this one is still running.
    const answer taken = *given;
    const TModalResult result = form.run_scripted_modal(taken.result, taken.action);
    // mrNone means the window stayed open after the scripted close.
    if (result == mrNone)
        ADD_FAILURE() << "The window " << record.text.toStdString() << " refused to close";
    return result;
}

bool t_scripted_responder::open_url(const QUrl& url)
{
    opened_urls_.push_back(url);
    return true;
}

bool t_scripted_responder::print_dialog(TPrinter& printer)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::print;
    record.text = printer.Title();
    record.print_setup = printer.dialog_setup;
    const answer* given = next(record.what, record);
    if (!given || !given->ok)
        return false;
    TPrintDialogSetup& setup = printer.dialog_setup;
    // Scripted printing always goes to a file, so the dialog must offer that.
    if (!setup.print_to_file)
        ADD_FAILURE() << "The print dialog does not offer printing to a file";
    if (given->print_range) {
        switch (*given->print_range) {
        case prSelection:
            if (!setup.selection)
                ADD_FAILURE() << "The print dialog does not offer the selection";
            break;
        case prPageNums:
            if (!setup.page_numbers)
                ADD_FAILURE() << "The print dialog does not offer page numbers";
            // Only a page range carries page numbers into the setup.
            setup.from_page = given->from_page;
            setup.to_page = given->to_page;
            break;
        case prAllPages: break;
        }
        setup.print_range = *given->print_range;
    }
    // The scripted path becomes the printer's output file, and printed_to_file is set.
    printer.set_output_file(given->value);
    setup.printed_to_file = true;
    return true;
}

void t_scripted_responder::popup_menu(QMenu& menu, const QPoint& screen_point)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::popup;
    record.text = menu.title();
    record.point = screen_point;
    // Separators are kept as empty strings so that items keeps the menu's positions.
    for (QAction* action : menu.actions())
        record.items << (action->isSeparator() ? QString() : action->text());
    const answer* given = next(record.what, record);
    if (!given || !given->ok)
        return;
    const QString wanted = given->value;
    // The first item that is not a separator and has that text decides the outcome: it is
    // triggered if enabled and fails the test if not, with no search past it.
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->text() == wanted) {
            if (!action->isEnabled())
                ADD_FAILURE() << "The menu item \"" << wanted.toStdString() << "\" is disabled";
            else
                action->trigger();
            return;
        }
    ADD_FAILURE() << "The menu has no item \"" << wanted.toStdString() << "\"";
}

bool t_scripted_responder::font_dialog(QFont& font)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::font;
    record.text = font.family();
    record.font = font;
    const answer* given = next(record.what, record);
    if (!given || !given->ok)
        return false;
    // The caller's font is replaced only when the script accepts.
    font = given->font;
    return true;
}

bool t_scripted_responder::color_dialog(int& color)
{
    t_dialog_record record;
    record.what = t_dialog_record::kind::color;
    record.color = color;
    const answer* given = next(record.what, record);
    if (!given || !given->ok)
        return false;
    // color arrives holding the program's current value and gets the scripted one only on
    // acceptance.
    color = given->color;
    return true;
}
