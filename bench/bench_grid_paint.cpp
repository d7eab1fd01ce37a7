// Paints a grid whose cells hold long texts, offscreen, and prints per case
// the time of one paint of the whole view (the median of several) and the
// peak memory of the process so far. Cases: short texts; a cell of 10 MiB
// of one letter; the same text as the caption of a button cell and in a
// heading; 10 MiB of words in a tall cell of a grid with multi-line cells,
// as the import window shows a table.
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"

namespace {

constexpr qsizetype ten_mib = 10 << 20;
constexpr int paints = 5;

double peak_mb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void fill(TProfGrid& grid)
{
    grid.setColCount(5);
    grid.setRowCount(30);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.set_column_width(c, c == 0 ? 40 : 150);
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.set_text(c, r, QString("r%1 c%2").arg(r).arg(c));
}

// The median time of painting the whole view into an image.
double paint_seconds(TProfGridView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < paints; ++i) {
        const auto start = std::chrono::steady_clock::now();
        QPainter painter(&image);
        view.render(&painter);
        painter.end();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <typename Setup>
void run_case(const char* name, Setup setup)
{
    TProfGrid grid;
    fill(grid);
    setup(grid);
    TProfGridView view(grid);
    view.resize(700, 500);
    view.show();
    const double seconds = paint_seconds(view);
    std::printf("%-36s %12.4f %10.1f\n", name, seconds, peak_mb());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString letters(ten_mib, QLatin1Char('a'));
    QString words;
    words.reserve(ten_mib);
    while (words.size() < ten_mib)
        words += QStringLiteral("word ");

    std::printf("%-36s %12s %10s\n", "case", "paint s", "peak MB");
    run_case("short texts", [](TProfGrid&) {});
    run_case("10 MiB of one letter in a cell", [&](TProfGrid& grid) { grid.set_text(2, 3, letters); });
    run_case("10 MiB caption of a button cell", [&](TProfGrid& grid) {
        grid.set_column_button(3, true);
        grid.set_text(3, 4, letters);
    });
    run_case("10 MiB in a heading", [&](TProfGrid& grid) { grid.set_text(2, 0, letters); });
    run_case("10 MiB of words, multi-line cells", [&](TProfGrid& grid) {
        grid.setMultiLineCells(true);
        grid.set_text(2, 3, words);
    });
    return 0;
}
