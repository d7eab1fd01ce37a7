#pragma once
// The rule a panel split in two halves by a splitter follows before it
// takes a new size along the split: growing is always allowed; shrinking
// takes the room from the first half while it stays at the splitter's
// minimum size, else from the second half (and when that would fall below
// the minimum, the second half keeps the minimum and the first takes the
// rest); a size that cannot hold both halves at the minimum and the
// splitter bar is refused.

struct t_split_panel {
    bool visible = true;
    int size = 0;      // the panel's present size along the split
    int first = 0;     // present size of the first half
    int second = 0;    // present size of the second half
    int splitter = 0;  // thickness of the splitter bar
    int min_size = 0;  // the splitter's minimum size
};

struct t_split_resize {
    bool allowed = false;
    int first = 0;   // the halves' sizes after the resize
    int second = 0;
};

t_split_resize split_panel_can_resize(const t_split_panel& panel, int new_size);
