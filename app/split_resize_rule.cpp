#include "app/split_resize_rule.h"

t_split_resize split_panel_can_resize(const t_split_panel& panel, int new_size)
{
    t_split_resize result{true, panel.first, panel.second};
    if (!panel.visible || new_size > panel.size || new_size > panel.first + panel.second + panel.splitter)
        return result;
    if (new_size <= 2 * panel.min_size + panel.splitter) {
        result.allowed = false;
        return result;
    }
    const int first = new_size - panel.second - panel.splitter;
    if (first >= panel.min_size) {
        result.first = first;
        return result;
    }
    result.second = new_size - panel.first - panel.splitter;
    // A first half far above the minimum would push the second one below
    // it, even below nothing, after a large step; the first then gives the
    // rest down to the minimum.
    if (result.second < panel.min_size) {
        result.second = panel.min_size;
        result.first = new_size - panel.min_size - panel.splitter;
    }
    return result;
}
