#pragma once
// Version numbers of the update check: four signed 32-bit integers (major,
// minor, release, build) read from the text the web server sends.

// Reads four numbers from a text such as "5.18.22.0". A field runs from the
// start of the text, or from just after a dot, to the next dot; a number is
// read from a field's start as "%d" reads it (blanks, a sign, digits, up to
// the first character that is none of these). The first four numbers are
// taken and anything after them is ignored, so "5.18.22.1.7" and
// "5.18.22.1 beta" give 5.18.22.1. A field that holds no number, an empty
// last field ("5.18.22.") and fewer than four fields ("5.18.22") refuse the
// text, as does a number beyond the 32-bit range. The numbers are written
// only when the result is true.
bool parse_version_text(const char* text, int& major, int& minor, int& release, int& build);

// True when version a is greater than version b: the first part that
// differs decides, as signed integers; equal versions give false.
bool version_is_newer(int a1, int a2, int a3, int a4, int b1, int b2, int b3, int b4);
