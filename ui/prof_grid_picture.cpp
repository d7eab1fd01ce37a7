#include "ui/prof_grid_picture.h"

#include <limits>

#include "ui/painter_canvas.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_print.h"

namespace {

// Pages of a picture at the screen's resolution: one page, as tall as
// asked, so the grid runs down it without a break.
class t_picture_pages : public t_print_pages {
public:
    t_picture_pages(QImage& image, int width, int height) : canvas_(image), width_(width), height_(height) {}

    TCanvas& canvas() override { return canvas_; }
    int page_width() override { return width_; }
    int page_height() override { return height_; }
    int resolution() override { return 96; }
    bool begin() override { return true; }
    bool new_page() override { return false; }
    void end() override { canvas_.end(); }
    void draw_picture(const TRect& target, const QImage& picture) override { canvas_.StretchDraw(target, picture); }

private:
    t_image_canvas canvas_;
    int width_;
    int height_;
};

t_grid_print_settings picture_settings()
{
    t_grid_print_settings settings;
    settings.margin_left = 0.0;
    settings.margin_top = 0.0;
    settings.margin_right = 0.0;
    settings.margin_bottom = 0.0;
    settings.repeat_header_rows = false;
    return settings;
}

// Draws the grid on a page of that size; returns how far down it went.
int draw(const TProfGrid& grid, QImage& image, int width, int height)
{
    t_picture_pages pages(image, width, height);
    t_grid_print_job job(pages);
    job.begin();
    job.print(grid, picture_settings());
    const int bottom = job.position();
    job.end();
    return bottom;
}

}  // namespace

QImage prof_grid_picture(const TProfGrid& grid)
{
    long long width = 0;
    for (int col = 0; col < grid.ColCount(); ++col)
        if (grid.column_visible(col))
            width += grid.column(col).width;
    // The frame's right and bottom lines lie one pixel past the cells.
    width += 1;
    if (width > std::numeric_limits<int>::max() / 8)
        return QImage();
    // First measured on a page that never ends, drawing into a single
    // pixel; then drawn on a picture of the height found.
    QImage probe(1, 1, QImage::Format_RGB32);
    const int height = draw(grid, probe, static_cast<int>(width), std::numeric_limits<int>::max() / 2) + 1;
    QImage picture(static_cast<int>(width), height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    draw(grid, picture, static_cast<int>(width), height);
    return picture;
}
