#include <gtest/gtest.h>

#include <cstdint>

#include "platform/table_cell_texts.h"

namespace {

// The refusals of all three table readers name their cells by it. The
// letters are a base-26 number without a zero, so every 26th column (Z,
// AZ, ZZ), the first of each length (AA, AAA) and the one after a Z (BA)
// are where a slip shows.
TEST(TableCellReference, NamesACellAsASpreadsheetProgramDoes)
{
    const struct {
        std::uint64_t row;
        std::uint64_t column;
        const char* reference;
    } cases[] = {
        {0, 0, "A1"},
        {6, 1, "B7"},
        {0, 25, "Z1"},
        {1, 26, "AA2"},
        {9, 51, "AZ10"},
        {99, 52, "BA100"},
        {0, 675, "YZ1"},
        {0, 676, "ZA1"},
        {26, 701, "ZZ27"},
        {0, 702, "AAA1"},
        // The last column and the last row a spreadsheet has.
        {1048575, 16383, "XFD1048576"},
        // Past them, a reader of a hostile file still names the cell.
        {4294967296u, 16384, "XFE4294967297"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(table_cell_reference(c.row, c.column), c.reference);
    }
}

}  // namespace
