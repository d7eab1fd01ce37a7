/*
 * Answers the program's requests for dialogs with Qt's own: message boxes, text input, open, save
 * and folder choosers, print, font and colour dialogs, plus opening a URL with the desktop and
 * showing pop-up menus. Most dialogs are modal and parented to the active window, and they write
 * back through the reference arguments they were given only when the user accepts. Message boxes
 * turn the program's kinds and button flags into Qt's icons and standard buttons, and turn the
 * clicked button back into a modal result. The file dialog keeps the default extension in step
 * with whichever filter the user picks.
 */
#include "ui/qt_dialog_responder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "ui/printer.h"
#include "ui/qt_colors.h"
#include "ui/ui_text.h"

namespace {

QMessageBox::Icon icon_of(TMsgDlgType kind)
{
    switch (kind) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: return QMessageBox::NoIcon;
    }
    // A value outside the listed kinds also gets no icon.
    return QMessageBox::NoIcon;
}

// Read as the box opens, so that a box follows a switch of the language.
QString title_of(TMsgDlgType kind)
{
    switch (kind) {
    case mtWarning: return ui_text(ui_texts.message_title_warning);
    case mtError: return ui_text(ui_texts.error);
    case mtInformation: return ui_text(ui_texts.message_title_information);
    case mtConfirmation: return ui_text(ui_texts.message_title_confirm);
    case mtCustom: break;
    }
    // Custom messages, and any kind not listed, are titled with the application's display name.
    return QApplication::applicationDisplayName();
}

// mbAll has no standard counterpart, so it maps to NoButton; message_dialog adds it as a text
// button of its own.
QMessageBox::StandardButton standard_button_of(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return QMessageBox::Yes;
    case mbNo: return QMessageBox::No;
    case mbOK: return QMessageBox::Ok;
    case mbCancel: return QMessageBox::Cancel;
    case mbAbort: return QMessageBox::Abort;
    case mbRetry: return QMessageBox::Retry;
    case mbIgnore: return QMessageBox::Ignore;
    case mbNoToAll: return QMessageBox::NoToAll;
    case mbYesToAll: return QMessageBox::YesToAll;
    case mbClose: return QMessageBox::Close;
    case mbAll: break;
    }
    return QMessageBox::NoButton;
}

// The order in which message_dialog adds buttons; it walks only this list, so a flag left out here
// never shows.
constexpr TMsgDlgBtn all_buttons[] = {mbYes,   mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                                      mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbClose};

}  // namespace

// Builds the box without buttons, then adds one for each flag set in buttons and remembers the
// modal result each stands for. After exec, the clicked button is looked up in that list; when it
// is none of them, the result is mrCancel.
TModalResult t_qt_dialog_responder::message_dialog(const QString& text, TMsgDlgType kind, TMsgDlgButtons buttons)
{
    QMessageBox box(icon_of(kind), title_of(kind), text, QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<std::pair<QAbstractButton*, TModalResult>> results;
    for (TMsgDlgBtn button : all_buttons) {
        if (!(buttons & button))
            continue;
        QAbstractButton* added = nullptr;
        // All has no standard button, so it becomes a text button in the accept role, with its
        // caption read from the UI texts.
        if (button == mbAll)
            added = box.addButton(ui_text(ui_texts.button_all), QMessageBox::AcceptRole);
        else
            added = box.addButton(standard_button_of(button));
        results.emplace_back(added, modal_result_of_button(button));
    }
    // With no flag set, a lone OK answering mrOk keeps the box closable.
    if (results.empty())
        results.emplace_back(box.addButton(QMessageBox::Ok), mrOk);
    box.exec();
    for (const auto& [button, result] : results)
        if (box.clickedButton() == button)
            return result;
    return mrCancel;
}

void t_qt_dialog_responder::show_message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// The dialog opens showing the current value; value is replaced only when the user accepts, and
// the return says whether they did.
bool t_qt_dialog_responder::input_query(const QString& caption, const QString& prompt, QString& value)
{
    bool ok = false;
    const QString entered =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = entered;
    return ok;
}

// Sets up a Qt file dialog from the program's record: save or open mode, overwrite prompt, start
// folder, filters and the preselected file. On acceptance it writes back the 1-based filter index
// and the chosen name with the filter's default extension; on cancel the record is left as it was.
bool t_qt_dialog_responder::run_file_dialog(t_file_dialog& dialog)
{
    QFileDialog chooser(QApplication::activeWindow(), dialog.Title);
    const bool save = dialog.dialog_kind() == t_file_dialog::kind::save;
    chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open accepts only an existing file; save accepts any name.
    chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !dialog.OverwritePrompt)
        chooser.setOption(QFileDialog::DontConfirmOverwrite);
    // The start folder is InitialDir when set; otherwise FileName's folder, but only when the name
    // holds a slash and that folder exists, so a bare name, whose folder would be the current one,
    // leaves the dialog's own default.
    const QFileInfo offered(dialog.FileName);
    if (!dialog.InitialDir.isEmpty())
        chooser.setDirectory(dialog.InitialDir);
    else if (!dialog.FileName.isEmpty() && offered.dir().exists() && dialog.FileName.contains(u'/'))
        chooser.setDirectory(offered.dir());
    const QStringList filters = qt_name_filters(dialog.Filter);
    if (!filters.isEmpty()) {
        chooser.setNameFilters(filters);
        // FilterIndex is 1-based: 2 selects filters[1]; 0 or an index past the list leaves the
        // dialog's default filter.
        const int index = dialog.FilterIndex - 1;
        if (index >= 0 && index < filters.size())
            chooser.selectNameFilter(filters[index]);
    }
    // A name typed without an extension gets that of the file type chosen
    // at the moment, so that the type and the written format agree.
    const auto chosen_index = [&] { return static_cast<int>(filters.indexOf(chooser.selectedNameFilter())) + 1; };
    const auto fit_suffix = [&] {
        chooser.setDefaultSuffix(default_extension_for_filter(dialog.Filter, chosen_index(), dialog.DefaultExt));
    };
    // The suffix is set once for the preselected filter, and the connection below sets it again on
    // every filter switch.
    fit_suffix();
    QObject::connect(&chooser, &QFileDialog::filterSelected, &chooser, fit_suffix);
    // Only the name part is preselected; its folder was handled above.
    if (!dialog.FileName.isEmpty())
        chooser.selectFile(offered.fileName());
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    // chosen_index is 0 when the selected filter is not in the list (indexOf gives -1), and then
    // FilterIndex keeps its value.
    const int chosen = chosen_index();
    if (chosen >= 1)
        dialog.FilterIndex = chosen;
    // The name passes through with_default_extension with the extension of the filter now held in
    // FilterIndex.
    dialog.FileName =
        with_default_extension(chooser.selectedFiles().first(),
                               default_extension_for_filter(dialog.Filter, dialog.FilterIndex, dialog.DefaultExt));
    return true;
}

// Starts in folder and shows only folders, read-only when creating is not allowed; folder changes
// only when the choice is an existing folder or one that could be created.
bool t_qt_dialog_responder::choose_folder(const QString& caption, QString& folder, bool allow_create)
{
    QFileDialog chooser(QApplication::activeWindow(), caption, folder);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (!allow_create)
        chooser.setOption(QFileDialog::ReadOnly);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    const QString chosen = chooser.selectedFiles().first();
    // A typed folder that does not exist yet is created when allowed.
    if (!QFileInfo(chosen).isDir() && !(allow_create && QDir().mkpath(chosen)))
        return false;
    folder = chosen;
    return true;
}

TModalResult t_qt_dialog_responder::show_modal(TForm& form)
{
    return form.run_modal_loop();
}

bool t_qt_dialog_responder::open_url(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// Copies the command's print setup into the Qt dialog before it opens, and the user's choices back
// after it is accepted. Page limits and a from-to range are applied only when positive, so a zero
// leaves Qt's defaults.
bool t_qt_dialog_responder::print_dialog(TPrinter& printer)
{
    QPrintDialog dialog(&printer.device(), QApplication::activeWindow());
    TPrintDialogSetup& setup = printer.dialog_setup;
    dialog.setOption(QAbstractPrintDialog::PrintToFile, setup.print_to_file);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, setup.selection);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, setup.page_numbers);
    if (setup.max_page > 0)
        dialog.setMinMax(setup.min_page, setup.max_page);
    if (setup.from_page > 0)
        dialog.setFromTo(setup.from_page, setup.to_page);
    switch (setup.print_range) {
    case prSelection: dialog.setPrintRange(QAbstractPrintDialog::Selection); break;
    case prPageNums: dialog.setPrintRange(QAbstractPrintDialog::PageRange); break;
    case prAllPages: dialog.setPrintRange(QAbstractPrintDialog::AllPages); break;
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The command reads the choice back, as it would from its own dialog.
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection: setup.print_range = prSelection; break;
    case QAbstractPrintDialog::PageRange:
        setup.print_range = prPageNums;
        setup.from_page = dialog.fromPage();
        setup.to_page = dialog.toPage();
        break;
    // Any range other than selection or pages is read as all pages.
    default: setup.print_range = prAllPages; break;
    }
    const QPrinter& device = printer.device();
    // Printing to file counts only for PDF output with a file name set.
    setup.printed_to_file = device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty();
    return true;
}

void t_qt_dialog_responder::popup_menu(QMenu& menu, const QPoint& screen_point)
{
    menu.exec(screen_point);
}

bool t_qt_dialog_responder::font_dialog(QFont& font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
    if (ok)
        font = chosen;
    return ok;
}

bool t_qt_dialog_responder::color_dialog(int& color)
{
    const QColor chosen =
        QColorDialog::getColor(to_qcolor(color), QApplication::activeWindow());
    // An invalid colour means the user cancelled; color keeps its value.
    if (!chosen.isValid())
        return false;
    color = to_tcolor(chosen);
    return true;
}
