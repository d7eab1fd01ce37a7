// Runs the free-shape nesting facade and prints:
// - when the shared bench data are present, the strip-packing instances of
//   its irregular/ folder, each on one strip of the instance's nominal
//   height, filled from the strip's left end: pieces placed, the strip
//   length used, the density, beside the instance's record;
// - generated jobs with fixed seeds (mixed shapes with arcs, holes and
//   circles on sheets with defects; rectangles for the pre-pass): time,
//   sheets used, parts placed and the utilisation of the sheets used;
// - a thread check: one generated job at one level with 1, 2 and all
//   cores, whether the layouts are identical, and the speed-up.
// The instance files are read where they lie and never copied.
//
// Usage: bench_nesting [--levels=1,100] [--threads=1,0] [--instances=albano,...] [--rows=N]
//                      [--no-irregular] [--no-generated] [--check-level=N] [--data=DIR]
// (a thread count of 0 means all cores)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/base/random_generator.h"
#include "nesting/morvane_interface.h"

namespace {

// ---- A reader for the strip-packing JSON: objects, arrays, numbers and
// strings, nothing else.
struct json_value {
    // One node of the parsed tree; only the fields matching kind are filled: value for numbers,
    // string for text, items for arrays, members for objects, and none of them for null.
    enum kind_t { null_value, number, text, array, object } kind = null_value;
    double value = 0;
    std::string string;
    std::vector<json_value> items;
    // Object members keep their file order in a vector, so duplicate keys are all stored.
    std::vector<std::pair<std::string, json_value>> members;

    // Linear search by key: the first match wins among duplicates, and a missing key or a node
    // that is not an object gives nullptr. The pointer is only good while this node is left
    // unchanged.
    const json_value* member(const std::string& name) const
    {
        for (const auto& [key, item] : members)
            if (key == name)
                return &item;
        return nullptr;
    }
};

// Recursive-descent parser over one owned text, with at_ as its only cursor; each helper advances
// at_ past what it consumed.
class json_reader {
public:
    explicit json_reader(std::string text) : text_(std::move(text)) {}

    // Succeeds only when one value parses and nothing but white space follows it, so text after a
    // closed top-level object fails the read.
    bool read(json_value& out)
    {
        const bool ok = value(out);
        skip_space();
        return ok && at_ == text_.size();
    }

private:
    std::string text_;
    std::size_t at_ = 0;

    void skip_space()
    {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }
    // Skips white space first, so a token may follow any spacing; at_ moves past c only when c
    // matches.
    bool take(char c)
    {
        skip_space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // A backslash keeps the next character as it stands, so an escaped quote does not end the
    // string, and other escapes such as \n come out as the bare letter.
    bool string_value(std::string& out)
    {
        if (!take('"'))
            return false;
        out.clear();
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\' && at_ + 1 < text_.size())
                ++at_;
            out += text_[at_++];
        }
        // Running off the end without a closing quote fails here.
        return at_ < text_.size() && text_[at_++] == '"';
    }
    // Dispatches on the first non-space character; true and false are not recognised and fail at
    // the number step.
    bool value(json_value& out)
    {
        skip_space();
        if (at_ >= text_.size())
            return false;
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            out.kind = json_value::object;
            if (take('}'))
                return true;
            // Each comma must be followed by a key string, so a trailing comma before the closing
            // brace fails.
            do {
                std::string key;
                json_value item;
                if (!string_value(key) || !take(':') || !value(item))
                    return false;
                out.members.emplace_back(std::move(key), std::move(item));
            } while (take(','));
            return take('}');
        }
        if (c == '[') {
            ++at_;
            out.kind = json_value::array;
            if (take(']'))
                return true;
            do {
                json_value item;
                if (!value(item))
                    return false;
                out.items.push_back(std::move(item));
            } while (take(','));
            return take(']');
        }
        if (c == '"') {
            out.kind = json_value::text;
            return string_value(out.string);
        }
        // null leaves out at its default kind, null_value.
        if (text_.compare(at_, 4, "null") == 0) {
            at_ += 4;
            return true;
        }
        const char* start = text_.c_str() + at_;
        char* end = nullptr;
        // strtod reads the number, so any form it accepts, hexadecimal included, passes too.
        out.value = std::strtod(start, &end);
        if (end == start)
            return false;
        out.kind = json_value::number;
        at_ += std::size_t(end - start);
        return true;
    }
};

struct point {
    double x, y;
};

// Shoelace formula, made positive so either winding works: the square (0,0),(2,0),(2,2),(0,2) sums
// 0+4+4+0 = 8, giving area 4.
double ring_area(const std::vector<point>& ring)
{
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const point& a = ring[i];
        const point& b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

struct strip_item {
    std::vector<point> outline;
    std::vector<double> orientations;
    int demand = 0;
};

struct strip_instance {
    std::string name;
    std::vector<strip_item> items;
};

// Any item lacking demand, allowed_orientations or shape.data fails the whole instance, as do an
// unreadable file and JSON that is not an object with an items array. On failure out may already
// hold the items read before it.
bool read_strip_instance(const std::filesystem::path& path, strip_instance& out)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::stringstream buffer;
    buffer << file.rdbuf();
    json_value root;
    if (!json_reader(buffer.str()).read(root) || root.kind != json_value::object)
        return false;
    const json_value* items = root.member("items");
    if (!items || items->kind != json_value::array)
        return false;
    for (const json_value& item : items->items) {
        strip_item s;
        const json_value* demand = item.member("demand");
        const json_value* orientations = item.member("allowed_orientations");
        const json_value* shape = item.member("shape");
        const json_value* data = shape ? shape->member("data") : nullptr;
        if (!demand || !orientations || !data)
            return false;
        // Demand is cut to an int, so a fractional value is truncated.
        s.demand = int(demand->value);
        for (const json_value& angle : orientations->items)
            s.orientations.push_back(angle.value);
        // Points that are not two-element arrays are dropped without error.
        for (const json_value& p : data->items)
            if (p.items.size() == 2)
                s.outline.push_back({p.items[0].value, p.items[1].value});
        // The ring is given closed; the facade closes it itself.
        if (s.outline.size() > 1 && s.outline.front().x == s.outline.back().x &&
            s.outline.front().y == s.outline.back().y)
            s.outline.pop_back();
        // A square given closed as five points is four here and passes; fewer than three points
        // remaining, or no orientations (a non-array value also reads as none), rejects the
        // instance.
        if (s.outline.size() < 3 || s.orientations.empty())
            return false;
        out.items.push_back(std::move(s));
    }
    return true;
}

struct strip_record {
    double height = 0;
    double length = 0;
    double density = 0;
    int items = 0;
};

// The first line is the header. Each later tab-separated row is keyed by its first cell, and a
// later row with the same name replaces an earlier one. A missing file gives an empty map, so
// every instance then reports no record.
std::map<std::string, strip_record> read_records(const std::filesystem::path& path)
{
    std::map<std::string, strip_record> records;
    std::ifstream file(path);
    std::string line;
    std::vector<std::string> header;
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '\t'))
            cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        // Columns are found by header name; a missing column, or a row too short to reach it,
        // reads as 0.
        const auto column = [&](const char* name) -> double {
            for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
                if (header[i] == name)
                    return std::atof(cells[i].c_str());
            return 0;
        };
        // A blank line splits into no cells and is skipped.
        if (cells.empty())
            continue;
        strip_record r;
        r.height = column("strip_height_nominal");
        r.length = column("record_length");
        r.density = column("density_nominal_pct");
        r.items = int(column("items"));
        records[cells[0]] = r;
    }
    return records;
}

// ---- What a run gives back, read inside the finished callback.
struct run_outcome {
    double seconds = 0;
    int placed = 0;
    int layouts = 0;
    double covered = 0;
    double sheet_area = 0;
    // Starts far below any coordinate so the first vertex or circle read raises it; callers use it
    // only when something was placed.
    double max_x = -1e300;
    // Results printed with %a, the exact hexadecimal form of each double, so two runs can be
    // compared character by character without rounding.
    std::string values;
};

// Carries the facade and the outcome through the void pointer that the finished callback receives.
struct finished_reader {
    t_Morvane_interface* facade = nullptr;
    run_outcome* outcome = nullptr;
    bool keep_values = false;

    // Walks every result layout, summing its covered area and the area of the sheet it used, and
    // tracks the rightmost x over all vertices and circle edges. With keep_values it records the
    // sheet index, then for each piece its part index, angle, position and mirror flag, in that
    // order.
    static void read(void* data)
    {
        finished_reader& r = *static_cast<finished_reader*>(data);
        t_Morvane_interface& f = *r.facade;
        run_outcome& out = *r.outcome;
        out.placed = f.get_placed_part_count();
        out.layouts = f.get_result_sheet_count();
        char buffer[64];
        const auto keep = [&](double value) {
            if (r.keep_values) {
                std::snprintf(buffer, sizeof buffer, "%a ", value);
                out.values += buffer;
            }
        };
        for (int l = 0; l < out.layouts; ++l) {
            double covered = 0, coverage = 0;
            int sheet_index = 0, sheet_id = 0, pieces = 0;
            f.get_result_sheet_coverage(l, covered, coverage, sheet_index, sheet_id);
            f.get_result_piece_count(l, pieces, sheet_index, sheet_id);
            out.covered += covered;
            out.sheet_area += f.get_sheet_area(sheet_index);
            keep(sheet_index);
            for (int i = 0; i < pieces; ++i) {
                int kind = 0, vertices = 0, holes = 0, part_index = 0, part_id = 0;
                double cx = 0, cy = 0, radius = 0, angle = 0, px = 0, py = 0;
                std::uint8_t mirrored = 0;
                f.get_result_piece(l, i, kind, vertices, cx, cy, radius, angle, mirrored, holes, px, py, sheet_index,
                                   part_index, sheet_id, part_id);
                keep(part_index), keep(angle), keep(px), keep(py), keep(mirrored);
                // For a piece of non-zero kind, cx + radius bounds it on the right.
                if (kind != 0)
                    out.max_x = std::max(out.max_x, cx + radius);
                for (int v = 0; v < vertices; ++v) {
                    std::uint8_t is_arc = 0, direction = 0;
                    double x = 0, y = 0, ax = 0, ay = 0;
                    int marker = 0;
                    f.get_result_piece_vertex(l, i, v, is_arc, x, y, ax, ay, direction, sheet_index, part_index,
                                              sheet_id, part_id, marker);
                    out.max_x = std::max(out.max_x, x);
                }
            }
        }
    }
};

// reader and outcome live in this frame, so outcome holds results only if the facade calls the
// callback before run returns. The timer covers run alone; setup is excluded. Each call replaces
// the facade's finished_callback.
run_outcome run_facade(t_Morvane_interface& f, bool keep_values = false)
{
    run_outcome outcome;
    finished_reader reader{&f, &outcome, keep_values};
    f.finished_callback = {&finished_reader::read, &reader};
    const auto start = std::chrono::steady_clock::now();
    f.run(nullptr, nullptr);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

// Sets the vertices in outline order, each under its own index.
void define_polygon(t_Morvane_interface& f, int p, const std::vector<point>& outline)
{
    for (int v = 0; v < int(outline.size()); ++v)
        f.set_part_vertex(p, v, outline[std::size_t(v)].x, outline[std::size_t(v)].y, v);
}

// hardware_concurrency may report 0 when unknown; one thread is used then.
int cores()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}

// Defaults match the usage line. A thread count of 0 or below becomes cores() where it is used.
// data defaults to the KW_BENCH_DATA_DIR build macro.
struct options {
    std::vector<int> levels{1, 100};
    std::vector<int> threads{1, 0};
    std::vector<std::string> instances;
    int rows = 200;
    bool irregular = true;
    bool generated = true;
    int check_level = 30;
    std::string data = KW_BENCH_DATA_DIR;
};

// Empty pieces are dropped: "1,,100" gives {"1","100"}.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// atoi turns a non-number into 0, which as a thread count means all cores.
std::vector<int> split_ints(const std::string& text)
{
    std::vector<int> values;
    for (const std::string& part : split(text))
        values.push_back(std::atoi(part.c_str()));
    return values;
}

// Each readable instance with a record is run once for every level and thread count, on a single
// rectangular sheet of the record's height.
void run_irregular(const options& opt)
{
    const std::filesystem::path folder = std::filesystem::path(opt.data) / "irregular";
    if (!std::filesystem::is_directory(folder / "input")) {
        std::printf("strip packing: skipped, no %s\n", folder.string().c_str());
        return;
    }
    // A missing records file leaves the map empty, and each instance is then reported without a
    // record.
    const std::map<std::string, strip_record> records = read_records(folder / "nesting-records.tsv");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "input"))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Sorted so instances print in a fixed order whatever the directory order.
    std::sort(files.begin(), files.end());

    std::printf("strip packing (strip of nominal height, filled from its left end)\n");
    std::printf("%-9s %5s %6s %7s %8s %9s %7s %8s | %9s %6s %8s\n", "instance", "level", "thread", "placed",
                "length", "density%", "resol", "seconds", "rec.len", "rec.%", "len/rec");
    for (const std::filesystem::path& path : files) {
        const std::string name = path.stem().string();
        // With no --instances given, every file runs; otherwise only the stems listed.
        if (!opt.instances.empty() && std::find(opt.instances.begin(), opt.instances.end(), name) == opt.instances.end())
            continue;
        strip_instance instance;
        const auto record = records.find(name);
        if (!read_strip_instance(path, instance) || record == records.end()) {
            std::printf("%-9s unreadable or without a record\n", name.c_str());
            continue;
        }
        // Strip length is a loose upper bound: an item with a 10 by 4 box and demand 3 adds 3 * 10
        // = 30.
        const double height = record->second.height;
        double length = 0;
        int count = 0;
        for (const strip_item& item : instance.items) {
            double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
            for (const point& p : item.outline) {
                min_x = std::min(min_x, p.x), max_x = std::max(max_x, p.x);
                min_y = std::min(min_y, p.y), max_y = std::max(max_y, p.y);
            }
            // Room for every copy side by side, turned or not.
            length += item.demand * std::max(max_x - min_x, max_y - min_y);
            count += item.demand;
        }
        // Resolution scales with the strip: height 10 with the default 200 rows gives 0.05.
        const double resolution = height / opt.rows;
        for (const int level : opt.levels)
            for (const int threads_wanted : opt.threads) {
                // 0 or a negative count asks for all cores.
                const int threads = threads_wanted <= 0 ? cores() : threads_wanted;
                t_Morvane_interface f;
                f.set_optimization_level(level);
                f.set_num_threads(threads);
                f.set_resolution(resolution);
                f.set_starting_corner(0);
                f.set_starting_direction(1);
                f.set_random_seed(1);
                f.set_part_count(count);
                // Part indices run on across items, one per copy, so p ends equal to count.
                int p = 0;
                for (const strip_item& item : instance.items)
                    for (int copy = 0; copy < item.demand; ++copy, ++p) {
                        f.define_part_with_rotation_list(p, 0, int(item.outline.size()), 0, 0, 0, 0,
                                                         int(item.orientations.size()), 0, 0, 0, 0, p);
                        for (int k = 0; k < int(item.orientations.size()); ++k)
                            f.set_part_rotation_angle(p, k, item.orientations[std::size_t(k)]);
                        define_polygon(f, p, item.outline);
                    }
                f.set_sheet_count(1);
                f.define_sheet(0, 0, 4, 0, 0, 0, 0, 0, 0, 0);
                // The sheet spans x from 0 to length, so the rightmost placed point is the strip
                // length used.
                const point corners[4] = {{0, 0}, {length, 0}, {length, height}, {0, height}};
                for (int v = 0; v < 4; ++v)
                    f.set_sheet_vertex(0, v, corners[v].x, corners[v].y, v);
                const run_outcome out = run_facade(f);
                // With nothing placed the length and density print as 0. Covered 80 on a strip of
                // height 10 used to x = 10 gives 100 * 80 / 100 = 80%.
                const double used = out.placed > 0 ? out.max_x : 0;
                // The area of the pieces placed, which is the item area
                // when all are.
                const double density = used > 0 ? 100 * out.covered / (height * used) : 0;
                // len/rec divides the length used by the record's length, for example 11 against
                // 10 prints 1.100, and prints 0 when the record has no length.
                std::printf("%-9s %5d %6d %3d/%-3d %8.3f %9.2f %7.4f %8.2f | %9.3f %6.2f %8.3f\n", name.c_str(), level,
                            threads, out.placed, count, used, density, resolution, out.seconds,
                            record->second.length, record->second.density,
                            record->second.length > 0 ? used / record->second.length : 0.0);
                std::fflush(stdout);
            }
    }
}

// ---- Generated jobs.
struct generated_job {
    std::string name;
    int parts;
    int seed;
    // mixed draws from all shapes; the two rectangle kinds use plain rectangles only and differ in
    // rotation step.
    enum kind_t { mixed, rectangles, rectangles_45 } kind;
};

struct shape {
    int kind = 0;  // 0 polygon, 1 circle
    std::vector<point> outline;
    int arc_edge = -1;  // the edge that bulges out, when any
    point arc_centre{0, 0};
    double radius = 0;
    bool frame = false;  // a hole of half its size in the middle
    // Bounding width and height: for the arc shape h includes the bulge, and for a circle both
    // equal the diameter; shape_area relies on them for the arc and the hole.
    double w = 0, h = 0;
};

// Maps next_unit from the span lo..hi, so the same generator state gives the same value.
double random_between(t_random_generator& random, double lo, double hi)
{
    return lo + (hi - lo) * random.next_unit();
}

// Rectangles with an arc edge, L shapes, triangles, frames with a hole and
// circles, in rows of one to four equal parts, as workshop lists come.
std::vector<shape> generate_shapes(const generated_job& job)
{
    // Seeded from the job, so each job produces the same list on every run.
    t_random_generator random;
    random.seed(job.seed);
    std::vector<shape> shapes;
    while (int(shapes.size()) < job.parts) {
        shape s;
        const double w = std::round(random_between(random, 6, 40));
        const double h = std::round(random_between(random, 6, 30));
        s.w = w, s.h = h;
        // Rectangle jobs always take 5, the default case; any pick outside 0 to 4 also gives a
        // plain rectangle.
        const int pick = job.kind == generated_job::mixed ? int(random.next_in_range(0, 5)) : 5;
        switch (pick) {
        case 0:  // a rectangle whose top edge is an arc bulging upward
            s.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            s.arc_edge = 2;
            // The centre sits w/2 below the top edge's midpoint, so both top corners lie r =
            // w/sqrt(2) from it and the arc spans a quarter turn. For w = 20, r is 14.14 and the
            // arc rises 4.14 above h.
            s.arc_centre = {w / 2, h - w / 2};
            s.h = h + (w / 2) * (std::sqrt(2.0) - 1);
            break;
        case 1:
            s.outline = {{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}};
            break;
        case 2:
            // A triangle with its apex a third of the way along the base.
            s.outline = {{0, 0}, {w, 0}, {w / 3, h}};
            break;
        case 3:
            s.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            // Only pieces at least 12 by 12 get a hole.
            s.frame = w >= 12 && h >= 12;
            break;
        case 4:
            s.kind = 1;
            // The radius is drawn after w and h, so a circle still consumes those draws and the
            // later sequence stays aligned.
            s.radius = std::round(random_between(random, 3, 12));
            s.w = s.h = 2 * s.radius;
            break;
        default:
            s.outline = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            break;
        }
        // Rows repeat the same shape; the last row is cut short once the part count is reached.
        const int copies = int(random.next_in_range(1, 5));
        for (int c = 0; c < copies && int(shapes.size()) < job.parts; ++c)
            shapes.push_back(s);
    }
    return shapes;
}

// Exact area, summed by run_generated to size the stock.
double shape_area(const shape& s)
{
    if (s.kind == 1)
        return M_PI * s.radius * s.radius;
    double area = ring_area(s.outline);
    if (s.arc_edge >= 0) {
        // The segment of a quarter-turn arc over the chord w.
        const double r = s.w / std::sqrt(2.0);
        // Quarter sector minus the triangle under the chord: r * r * (pi / 4 - 1 / 2). For w = 20,
        // r * r = 200 and the segment is about 57.08.
        area += r * r * (M_PI / 4 - 0.5);
    }
    // The hole is half the width by half the height, a quarter of the box.
    if (s.frame)
        area -= (s.w / 2) * (s.h / 2);
    return area;
}

// Builds a facade from the generated shapes with enough sheets of each size and returns what the
// run gives back; keep_values is passed through for the thread check.
run_outcome run_generated(const generated_job& job, int level, int threads, bool keep_values)
{
    const std::vector<shape> shapes = generate_shapes(job);
    // Rotation steps of 45 degrees for the rectangles_45 job, 90 for the others.
    const double step = job.kind == generated_job::rectangles_45 ? 45 : 90;
    t_Morvane_interface f;
    f.set_optimization_level(level);
    f.set_num_threads(threads);
    f.set_resolution(0.5);
    f.set_random_seed(job.seed);
    f.set_part_count(int(shapes.size()));
    double area = 0;
    for (int p = 0; p < int(shapes.size()); ++p) {
        const shape& s = shapes[std::size_t(p)];
        area += shape_area(s);
        // A circle is passed by its radius and has no vertices.
        if (s.kind == 1) {
            f.define_part_with_rotation_step(p, 1, 0, s.radius, s.radius, s.radius, 0, step, 0, 0, 0, 0, p);
            continue;
        }
        // The sixth argument is 1 for frames, matching the single hole defined below.
        f.define_part_with_rotation_step(p, 0, int(s.outline.size()), 0, 0, 0, s.frame ? 1 : 0, step, 0, 0, 0, 0, p);
        define_polygon(f, p, s.outline);
        if (s.arc_edge >= 0)
            f.set_part_arc(p, s.arc_edge, s.arc_centre.x, s.arc_centre.y, 0, 0);
        if (s.frame) {
            // The hole runs from a quarter to three quarters of each side: w = 20, h = 16 gives
            // (5,4) to (15,12), the w/2 by h/2 that shape_area subtracts.
            f.define_part_hole(p, 0, 0, 4, 0, 0, 0, 1, 0);
            const point hole[4] = {{s.w / 4, s.h / 4}, {3 * s.w / 4, s.h / 4}, {3 * s.w / 4, 3 * s.h / 4}, {s.w / 4, 3 * s.h / 4}};
            for (int v = 0; v < 4; ++v)
                f.set_part_hole_vertex(p, 0, v, hole[v].x, hole[v].y, v);
        }
    }
    // Two or three sheet sizes; the mixed jobs' sheets carry a defect.
    const std::vector<point> sizes = job.parts > 150 ? std::vector<point>{{244, 122}, {200, 100}, {150, 100}}
                                                     : std::vector<point>{{150, 100}, {120, 80}};
    // The smallest size is listed last. Part area 6000 on two sizes gives ceil(6000 * 1.6 / 15000)
    // + 1 = 2 sheets of each size, 4 in all.
    const int per_size = int(std::ceil(area * 1.6 / (sizes.back().x * sizes.back().y))) + 1;
    const bool defects = job.kind == generated_job::mixed;
    // Sheets are indexed by size in list order, per_size of each.
    f.set_sheet_count(per_size * int(sizes.size()));
    int s = 0;
    for (const point& size : sizes)
        for (int i = 0; i < per_size; ++i, ++s) {
            f.define_sheet(s, 0, 4, 0, 0, 0, defects ? 1 : 0, 0, 0, s);
            const point corners[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
            for (int v = 0; v < 4; ++v)
                f.set_sheet_vertex(s, v, corners[v].x, corners[v].y, v);
            if (defects)
                f.define_sheet_hole(s, 0, 1, 0, size.x * 0.7, size.y * 0.4, 4, 0, 0, 0);
        }
    return run_facade(f, keep_values);
}

// Fixed seeds; run_thread_check uses the second entry, mixed-100.
const std::vector<generated_job> generated_jobs{
    {"mixed-20", 20, 11, generated_job::mixed},
    {"mixed-100", 100, 12, generated_job::mixed},
    {"mixed-300", 300, 13, generated_job::mixed},
    {"rectangles-60", 60, 14, generated_job::rectangles},
    {"rectangles-45deg-40", 40, 15, generated_job::rectangles_45},
};

// Runs every job at each level and thread count; utilisation is the covered area over the area of
// the sheets actually used.
void run_generated_jobs(const options& opt)
{
    std::printf("\ngenerated jobs\n");
    std::printf("%-20s %5s %6s %9s %6s %9s %8s\n", "job", "level", "thread", "seconds", "sheets", "placed", "util%");
    for (const generated_job& job : generated_jobs)
        for (const int level : opt.levels)
            for (const int threads_wanted : opt.threads) {
                const int threads = threads_wanted <= 0 ? cores() : threads_wanted;
                const run_outcome out = run_generated(job, level, threads, false);
                std::printf("%-20s %5d %6d %9.3f %6d %4d/%-4d %8.2f\n", job.name.c_str(), level, threads, out.seconds,
                            out.layouts, out.placed, job.parts,
                            out.sheet_area > 0 ? 100 * out.covered / out.sheet_area : 0.0);
                std::fflush(stdout);
            }
}

// Returns the index of the first differing character, or the shorter length when one string is a
// prefix of the other: "ab" against "ac" gives 1.
std::string first_difference(const std::string& a, const std::string& b)
{
    if (a == b)
        return "identical";
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return "differs at character " + std::to_string(i);
}

// Runs one job three times with values kept, timing each run and comparing the recorded layouts
// text against text.
void run_thread_check(const options& opt)
{
    // Index 1 is mixed-100.
    const generated_job& job = generated_jobs[1];
    std::printf("\nthread check: %s at level %d\n", job.name.c_str(), opt.check_level);
    const run_outcome one = run_generated(job, opt.check_level, 1, true);
    const run_outcome two = run_generated(job, opt.check_level, 2, true);
    const run_outcome all = run_generated(job, opt.check_level, cores(), true);
    // Speed-up is the one-thread time over the other time, so 2.00 means twice as fast.
    std::printf("1 thread %.3f s; 2 threads %.3f s (speed-up %.2f); %d threads %.3f s (speed-up %.2f)\n", one.seconds,
                two.seconds, one.seconds / two.seconds, cores(), all.seconds, one.seconds / all.seconds);
    std::printf("2 threads against %d: %s\n", cores(), first_difference(two.values, all.values).c_str());
    std::printf("1 thread against 2 (the one-thread path reuses equal chromosomes): %s\n",
                first_difference(one.values, two.values).c_str());
}

}  // namespace

// Parses the options, then runs strip packing, the generated jobs and the thread check, each when
// enabled.
int main(int argc, char** argv)
{
    options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option matches by prefix, and substr skips exactly that prefix. rows is raised to
        // at least 1, so height / rows never divides by zero, and check-level to at least 2. Any
        // unknown argument prints the usage and exits with 2.
        if (arg.rfind("--levels=", 0) == 0)
            opt.levels = split_ints(arg.substr(9));
        else if (arg.rfind("--threads=", 0) == 0)
            opt.threads = split_ints(arg.substr(10));
        else if (arg.rfind("--instances=", 0) == 0)
            opt.instances = split(arg.substr(12));
        else if (arg.rfind("--rows=", 0) == 0)
            opt.rows = std::max(1, std::atoi(arg.c_str() + 7));
        else if (arg.rfind("--check-level=", 0) == 0)
            opt.check_level = std::max(2, std::atoi(arg.c_str() + 14));
        else if (arg.rfind("--data=", 0) == 0)
            opt.data = arg.substr(7);
        else if (arg == "--no-irregular")
            opt.irregular = false;
        else if (arg == "--no-generated")
            opt.generated = false;
        else {
            std::fprintf(stderr,
                         "usage: %s [--levels=1,100] [--threads=1,0] [--instances=a,b] [--rows=N] [--no-irregular] "
                         "[--no-generated] [--check-level=N] [--data=bench-data folder]\n",
                         argv[0]);
            return 2;
        }
    }
    if (opt.irregular)
        run_irregular(opt);
    // The thread check runs only together with the generated jobs, after them.
    if (opt.generated) {
        run_generated_jobs(opt);
        run_thread_check(opt);
    }
    return 0;
}
