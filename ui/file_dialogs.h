#pragma once
// Open and save dialogs as the windows keep them: a member per dialog whose
// settings live between showings, run through the dialog responder.
//
// The filter is a list of description and pattern pairs separated by "|",
// patterns of one pair by ";": "Pictures|*.png;*.bmp|All|*.*". The filter
// index counts those pairs from 1.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class t_file_dialog {
public:
    enum class kind { open, save };

    explicit t_file_dialog(kind k) : kind_(k) {}
    virtual ~t_file_dialog() = default;

    kind dialog_kind() const { return kind_; }

    QString Title;
    QString InitialDir;
    // The offered name before, the chosen path after a confirmed dialog.
    QString FileName;
    QString Filter;
    int FilterIndex = 1;
    // Appended, after a dot, to a chosen name that has no extension.
    QString DefaultExt;
    // Save dialogs ask before they replace an existing file.
    bool OverwritePrompt = false;

    // Shows the dialog through the responder; false when cancelled.
    bool Execute();

private:
    kind kind_;
};

class TOpenDialog : public t_file_dialog {
public:
    TOpenDialog() : t_file_dialog(kind::open) {}
};

class TSaveDialog : public t_file_dialog {
public:
    TSaveDialog() : t_file_dialog(kind::save) {}
};

// The description and pattern pairs of a filter, in order; a description
// without patterns gets none.
std::vector<std::pair<QString, QString>> split_filter_pairs(const QString& filter);
// The same filter as Qt's name filters ("Pictures (*.png *.bmp)").
QStringList qt_name_filters(const QString& filter);
// The name with the default extension appended when it has none.
QString with_default_extension(const QString& file_name, const QString& default_ext);
// The extension that a name chosen without one gets: that of the chosen
// file type when its first pattern names one ("CSV|*.csv" gives "csv"),
// else the default extension. None when the default extension is empty:
// such a dialog adds no extension at all.
QString default_extension_for_filter(const QString& filter, int filter_index, const QString& default_ext);
