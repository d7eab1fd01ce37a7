#pragma once
// A record's value shown as the selected item of a list control (a combo
// box, a radio group) that offers the values 0 .. count - 1.

// The item to select: the value itself, or -1 (no selection) for a value
// the control does not offer.
int shown_choice(int value, int count);
// The value read back: the selected item, or, with none selected, the
// record's value as it was, so that a value the control could not show is
// never replaced by "no selection".
int read_choice(int selected, int value);
