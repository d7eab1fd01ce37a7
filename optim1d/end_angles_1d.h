#pragma once

// Geometry of angled (mitred) bar ends. Angles are degrees in [0, 180];
// 90 is a square end.

// a for a <= 90, 180 - a otherwise.
double fold_angle(double a);

// Leading and trailing angle of a piece with stored end angles a1 (leading)
// and a2 (trailing) once turned about X, then Y, then Z.
double piece_leading_angle(double a1, double a2, bool turned_x, bool turned_y, bool turned_z);
double piece_trailing_angle(double a1, double a2, bool turned_x, bool turned_y, bool turned_z);

// One saw cut can separate two neighbours only when the trailing angle of
// the first and the leading angle of the second lie strictly on opposite
// sides of 90; a square end is never parallel to anything here.
bool cuts_parallel(double trailing, double leading);

double sin_degrees(double a);
double cos_degrees(double a);
double tan_degrees(double a);

// width / tan(angle): how far a slanted end reaches along the bar. Kept
// finite for angles at or near 0 and 180 so that nothing downstream divides
// by zero or turns into infinity.
double slant_length(double width, double angle);

// Kerf measured along the bar for a cut made at the given fold:
// kerf / cos(90 - fold), kept finite for folds near 0.
double kerf_along_bar(double kerf, double fold);

// Length of a piece's span that the slanted ends of the given width add,
// summed over the ends whose fold differs from 90 by more than tolerance.
double ends_overlap(double a1, double a2, double width, double tolerance);

// The shorter of a piece's two faces: its length less the slants of the
// ends that shorten that face. Below 0 the piece cannot exist on a profile
// of this width; turning it never changes which faces it has.
double shorter_face(double a1, double a2, double length, double width);
