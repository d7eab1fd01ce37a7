#include "core/results/list_of_sheets_2d.h"

#include <algorithm>
#include <climits>
#include <vector>

uint8_t t_list_of_sheets_2d::group_identical_sheets()
{
    const std::vector<t_solution_fractional_2d*> sheets = detach_items();
    grouped = 0;
    std::vector<t_solution_fractional_2d*> kept;
    for (t_solution_fractional_2d* sheet : sheets) {
        if (sheet->quantity > 1)
            grouped = 1;
        const auto match = std::find_if(kept.begin(), kept.end(), [&](const t_solution_fractional_2d* earlier) {
            return earlier->same_layout(*sheet, 1e-6);
        });
        if (match == kept.end()) {
            kept.push_back(sheet);
            append_owned(sheet);
            continue;
        }
        // Each side stands for at least one sheet, so neither the kept
        // sheet nor the merged one drops out of the count.
        // Counts saturate rather than wrap.
        const long long sum = static_cast<long long>(std::max((*match)->quantity, 1)) + std::max(sheet->quantity, 1);
        (*match)->quantity = static_cast<int>(std::min<long long>(sum, INT_MAX));
        grouped = 1;
        delete sheet;
    }
    return grouped;
}

bool t_list_of_sheets_2d::expand_repeated_sheets()
{
    const std::vector<t_solution_fractional_2d*> sheets = detach_items();
    bool changed = false;
    grouped = 0;
    // Each sheet stands for at least one entry; the room left after every
    // sheet has its one is what the copies may take.
    long long room = static_cast<long long>(max_expanded_sheets) - static_cast<long long>(sheets.size());
    for (t_solution_fractional_2d* sheet : sheets) {
        const int n = sheet->quantity;
        const long long copies = n > 1 ? n - 1 : 0;
        if (copies > room) {
            append_owned(sheet);
            grouped = 1;
            continue;
        }
        room -= copies;
        sheet->quantity = 1;
        append_owned(sheet);
        if (n != 1)
            changed = true;
        for (long long k = 0; k < copies; ++k)
            append_owned(new t_solution_fractional_2d(*sheet));
    }
    return changed;
}
