/*
 * Converts the pipe-separated filter strings of the dialog members into Qt name filters and works
 * out which extension a chosen file name gets. Execute only hands the dialog object to the current
 * responder, which reads the settings and writes back the choice.
 */
#include "ui/file_dialogs.h"

#include <QFileInfo>

#include "ui/dialog_responder.h"

bool t_file_dialog::Execute()
{
    return dialog_responder().run_file_dialog(*this);
}

std::vector<std::pair<QString, QString>> split_filter_pairs(const QString& filter)
{
    std::vector<std::pair<QString, QString>> pairs;
    if (filter.isEmpty())
        return pairs;
    const QStringList parts = filter.split(u'|');
    // Steps by two: each even part is a description and the part after it its patterns; an odd
    // count leaves the last description with empty patterns, e.g. "A|*.a|B" gives (A, *.a) and (B,
    // "").
    for (qsizetype i = 0; i < parts.size(); i += 2)
        pairs.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString());
    return pairs;
}

QStringList qt_name_filters(const QString& filter)
{
    QStringList filters;
    for (const auto& [description, patterns] : split_filter_pairs(filter)) {
        QStringList list = patterns.split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : list)
            pattern = pattern.trimmed();
        // E.g. patterns "*.png; *.bmp" become "(*.png *.bmp)" after splitting on ';' and trimming.
        const QString shown = u'(' + list.join(u' ') + u')';
        // A description that already names its patterns ("XML (*.xml)")
        // shows them once, in the form the dialog reads.
        const qsizetype open = description.lastIndexOf(u'(');
        if (open >= 0 && description.endsWith(u')')) {
            QStringList named =
                description.mid(open + 1, description.size() - open - 2).split(u';', Qt::SkipEmptyParts);
            for (QString& pattern : named)
                pattern = pattern.trimmed();
            // The bracketed patterns must equal the pair's own, in order; "XML (*.xml)|*.xml"
            // gives "XML (*.xml)", while "XML (*.xml)|*.txt" gives "XML (*.xml) (*.txt)".
            if (named.join(u' ').split(u' ', Qt::SkipEmptyParts) == list) {
                filters << description.left(open) + shown;
                continue;
            }
        }
        filters << description + u' ' + shown;
    }
    return filters;
}

QString with_default_extension(const QString& file_name, const QString& default_ext)
{
    // A name that already has a suffix is kept, e.g. "report.txt"; with default "csv", "report"
    // becomes "report.csv".
    if (default_ext.isEmpty() || file_name.isEmpty() || !QFileInfo(file_name).suffix().isEmpty())
        return file_name;
    // QFileInfo sees no suffix in "report.", so only the extension is added, giving "report.csv"
    // rather than "report..csv".
    if (file_name.endsWith(u'.'))
        return file_name + default_ext;
    return file_name + u'.' + default_ext;
}

QString default_extension_for_filter(const QString& filter, int filter_index, const QString& default_ext)
{
    if (default_ext.isEmpty())
        return default_ext;
    const std::vector<std::pair<QString, QString>> pairs = split_filter_pairs(filter);
    // An index outside 1 to the pair count falls back to the default extension.
    if (filter_index < 1 || filter_index > static_cast<int>(pairs.size()))
        return default_ext;
    const QString first = pairs[static_cast<std::size_t>(filter_index - 1)].second.section(u';', 0, 0).trimmed();
    if (!first.startsWith(QStringLiteral("*.")))
        return default_ext;
    const QString extension = first.mid(2);
    // Only a plain extension counts: "*.*", "*.tar.gz" or "*.c?" fall back to the default, while
    // "CSV|*.csv;*.txt" at index 1 gives "csv".
    if (extension.isEmpty() || extension.contains(u'*') || extension.contains(u'?') || extension.contains(u'.'))
        return default_ext;
    return extension;
}
