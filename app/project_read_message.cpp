/*
 * Builds the error text for a project file that cannot be read: the translated word, the path, and
 * the reader's reason when one is given.
 */
#include "app/project_read_message.h"

#include "storage/project_file.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

QString unreadable_project_message(const my_w_string& path)
{
    QString text = ui_text(ui_texts.error) + ": " + to_qstring(path);
    const std::string reason = project_file_failure_reason(path);
    if (!reason.empty())
        text += '\n' + QString::fromStdString(reason);
    return text;
}
