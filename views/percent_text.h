#pragma once
// A percentage as the zoom selector and the print options show it: "150%",
// " 85 % ".

#include <QString>

// The text trimmed, its first "%" removed and trimmed again, read as a
// decimal number in the user's regional format (the calling thread's
// numeric locale). A number below 0.01, or a text that is not a number,
// gives 100.
double parse_percent_text(const QString& text);
