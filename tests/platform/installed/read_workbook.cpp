// kerfwise-read-workbook: reads the first sheet of a workbook the way the
// program does, through the XLS reader beside itself, and prints the table
// one row a line, the cells between "|", or "refused: " and the reason.
// The install test puts it beside an installed program and elsewhere.
#include <cstdio>
#include <string>

#include "platform/workbook_reader.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kerfwise-read-workbook workbook\n");
        return 2;
    }
    t_workbook_table table;
    std::string error;
    if (!read_workbook_first_sheet(argv[1], table, error)) {
        std::printf("refused: %s\n", error.c_str());
        return 1;
    }
    for (const auto& row : table) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += (c ? "|" : "") + row[c];
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
