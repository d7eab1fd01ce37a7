/*
 * Chooses the delimited-text field separator from the C locale's decimal point: ';' when it starts
 * with a comma, ',' otherwise.
 */
#include "storage/list_separator.h"

#include <clocale>

char user_list_separator()
{
    const char* point = std::localeconv()->decimal_point;
    return point && point[0] == ',' ? ';' : ',';
}
