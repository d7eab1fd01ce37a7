#pragma once

// The record the run driver makes for each sheet's layout search. It holds
// nothing: the search keeps its state in its chromosomes.
class t_optimizer_single_sheet_any {
public:
    void construct() {}
    void destroy() {}
};
