/*
 * Passes text to and from the application's clipboard through QGuiApplication.
 */
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void set_clipboard_text(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString clipboard_text()
{
    return QGuiApplication::clipboard()->text();
}
