#pragma once
// The test files of this folder compile together, so a message that several
// windows' checks show lives here once.

inline const char* const not_a_number =
    "The value must be a real or fractional number. Try to replace the comma with the dot if you want to enter a real "
    "number.";
