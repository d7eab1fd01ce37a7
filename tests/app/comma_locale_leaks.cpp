// The comma-locale tests here need the same leak-checker note as the data
// model's.
#include "../core/comma_locale.cpp"
