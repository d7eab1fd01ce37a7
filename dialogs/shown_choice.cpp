/*
 * Maps a record's value to a list control's selection and back, without ever losing a value the
 * control cannot show.
 */
#include "dialogs/shown_choice.h"

int shown_choice(int value, int count)
{
    return value >= 0 && value < count ? value : -1;
}

int read_choice(int selected, int value)
{
    return selected >= 0 ? selected : value;
}
