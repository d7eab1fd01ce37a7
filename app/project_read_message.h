#pragma once
// The box for a project file that cannot be read, as the data files have
// theirs: the file is named, so that the person knows which one failed and
// why.

#include <QString>

#include "core/base/my_w_string.h"

// "Error" (in the current language) + ": " + the path, then the reader's
// reason on a line of its own when it gives one.
QString unreadable_project_message(const my_w_string& path);
