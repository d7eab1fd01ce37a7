/*
 * Destruction and clear both free every node through the base and leave the items alone.
 */
#include "core/base/list_double_link.h"

t_list_double_link::~t_list_double_link()
{
    free_nodes();
}

void t_list_double_link::clear()
{
    free_nodes();
}
