#pragma once
// The separator of delimited text tables (CSV) that the user's locale
// calls for: ";" where decimals are written with a comma, so that numbers
// and fields do not clash, and "," otherwise. Read from the calling
// thread's numeric locale, as the number texts are.

char user_list_separator();
