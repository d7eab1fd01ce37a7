#pragma once
// The system clipboard as the grids use it: Unicode text in, Unicode text
// out.

#include <QString>

void set_clipboard_text(const QString& text);
// Empty when the clipboard holds no text.
QString clipboard_text();
