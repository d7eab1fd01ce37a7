#pragma once
// The test files of this folder compile together, so a message that several
// windows' checks show lives here once.

#include <QString>

inline const QString real_number_message =
    "The value must be a real number. Maybe you have used a comma instead of a period or viceversa. Please fix it!";
