/*
 * Builds nesting jobs through the t_Morvane_interface facade, runs them with recording callbacks,
 * and reads the results back for checking. Part and sheet builders turn facade_vertex and
 * facade_hole lists into define and set calls. run_recorder installs the progress, prepared and
 * finished callbacks and the poll and end functions, then runs the facade while counting calls and
 * the threads they arrive on. From inside the finished callback, read_results rebuilds every
 * layout as pieces and logs each value it reads. facade_layout_faults then maps each piece's
 * reported angle to an orientation and hands the layout to layout_faults.
 */
#pragma once

// Jobs defined through the nesting facade, callbacks that count their calls
// and the threads they come on, and the results read back through the
// getters inside the finished callback.

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/geometry/hole_any.h"
#include "core/geometry/my_polygon.h"
#include "nesting/morvane_interface.h"
#include "nesting/piece_with_offset_any.h"

// One vertex of a facade outline; an arc centre makes the edge that starts
// here an arc.
struct facade_vertex {
    double x = 0;
    double y = 0;
    bool arc = false;
    double cx = 0;
    double cy = 0;
    std::uint8_t clockwise = 0;
};

// A part hole or a sheet defect. It is a polygon when the outline has vertices, and otherwise a
// circle given by cx, cy and r. The builders pass circle flag 1 exactly when the outline is empty.
struct facade_hole {
    std::vector<facade_vertex> outline;  // empty for a circle
    double cx = 0, cy = 0, r = 0;
    // Only define_polygon_part passes this on. define_polygon_sheet passes s and h in its place
    // for defects.
    std::uint8_t allow_inside = 1;
    int index = 0;
};

// An axis-aligned rectangle listed counter-clockwise from (x, y). For example, box(0, 0, 2, 1)
// gives (0,0), (2,0), (2,1), (0,1).
inline std::vector<facade_vertex> box(double x, double y, double w, double h)
{
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// A box with one corner cut off by 0.1: not a rectangle, so that jobs of
// them go to the free-shape search rather than the rectangle pre-pass.
inline std::vector<facade_vertex> chamfered_box(double w, double h)
{
    // For example, chamfered_box(4, 3) gives five vertices: (0,0), (4,0), (4,3), (0.1,3), (0,2.9).
    return {{0, 0}, {w, 0}, {w, h}, {0.1, h}, {0, h - 0.1}};
}

// Calls vertex once for each vertex, with its int index. An empty outline makes no calls.
inline void write_polygon(const std::vector<facade_vertex>& outline,
                          const std::function<void(int, const facade_vertex&)>& vertex)
{
    for (int v = 0; v < int(outline.size()); ++v)
        vertex(v, outline[std::size_t(v)]);
}

// Defines polygon part p with kind 0, a fixed rotation step and an optional mirror flag. It then
// fills each outline vertex, its arc, and each hole with its own vertices and arcs.
inline void define_polygon_part(t_Morvane_interface& f, int p, const std::vector<facade_vertex>& outline,
                                double step, int id, const std::vector<facade_hole>& holes = {},
                                std::uint8_t mirror = 0)
{
    // The part is declared first with its vertex and hole counts, and the calls below fill those
    // slots by index.
    f.define_part_with_rotation_step(p, 0, int(outline.size()), 0, 0, 0, int(holes.size()), step, 0, 0, mirror, 0,
                                     id);
    write_polygon(outline, [&](int v, const facade_vertex& at) {
        // Tags each vertex with marker 10 * p + v, so vertex 3 of part 2 gets 23.
        f.set_part_vertex(p, v, at.x, at.y, 10 * p + v);
        if (at.arc)
            f.set_part_arc(p, v, at.cx, at.cy, at.clockwise, 100 + v);
    });
    for (int h = 0; h < int(holes.size()); ++h) {
        const facade_hole& hole = holes[std::size_t(h)];
        // A hole with an empty outline becomes a circle (flag 1) with zero vertices, so
        // write_polygon below writes nothing for it.
        f.define_part_hole(p, h, hole.outline.empty() ? 1 : 0, int(hole.outline.size()), hole.cx, hole.cy, hole.r,
                           hole.allow_inside, hole.index);
        write_polygon(hole.outline, [&](int v, const facade_vertex& at) {
            f.set_part_hole_vertex(p, h, v, at.x, at.y, v);
            if (at.arc)
                f.set_part_hole_arc(p, h, v, at.cx, at.cy, at.clockwise, v);
        });
    }
}

// Defines a polygon part with no holes and no arcs, allowed only the listed angles. Each angle is
// written into its own slot after the part is declared with the angle count.
inline void define_listed_part(t_Morvane_interface& f, int p, const std::vector<facade_vertex>& outline,
                               const std::vector<double>& angles, int id)
{
    f.define_part_with_rotation_list(p, 0, int(outline.size()), 0, 0, 0, 0, int(angles.size()), 0, 0, 0, 0, id);
    write_polygon(outline, [&](int v, const facade_vertex& at) { f.set_part_vertex(p, v, at.x, at.y, v); });
    for (int k = 0; k < int(angles.size()); ++k)
        f.set_part_rotation_angle(p, k, angles[std::size_t(k)]);
}

// A circle part uses kind 1 and no vertices, with the radius passed in three argument slots. The
// rotation step defaults to 0.
inline void define_circle_part(t_Morvane_interface& f, int p, double r, int id, double step = 0)
{
    f.define_part_with_rotation_step(p, 1, 0, r, r, r, 0, step, 0, 0, 0, 0, id);
}

// Defines sheet s from an outline that may carry arcs, plus defects passed as sheet holes. Defect
// outlines are written without their arc flags.
inline void define_polygon_sheet(t_Morvane_interface& f, int s, const std::vector<facade_vertex>& outline, int id,
                                 const std::vector<facade_hole>& defects = {})
{
    // The value 7 * s is passed alongside the sheet id, so each sheet index gets a distinct value.
    f.define_sheet(s, 0, int(outline.size()), 0, 0, 0, int(defects.size()), 0, 7 * s, id);
    write_polygon(outline, [&](int v, const facade_vertex& at) {
        f.set_sheet_vertex(s, v, at.x, at.y, v);
        if (at.arc)
            f.set_sheet_arc(s, v, at.cx, at.cy, at.clockwise, v);
    });
    for (int h = 0; h < int(defects.size()); ++h) {
        const facade_hole& hole = defects[std::size_t(h)];
        f.define_sheet_hole(s, h, hole.outline.empty() ? 1 : 0, int(hole.outline.size()), hole.cx, hole.cy, hole.r,
                            s, h, hole.index);
        write_polygon(hole.outline,
                      [&](int v, const facade_vertex& at) { f.set_sheet_hole_vertex(s, h, v, at.x, at.y, v); });
    }
}

// What the finished callback read of one result layout.
struct read_layout {
    // Stays -1 for a layout whose index is left out of the order passed to read_results.
    int sheet_index = -1;
    int sheet_id = -1;
    int kind = -1;
    double covered_area = 0;
    double coverage = 0;
    std::vector<t_piece_with_offset_any> pieces;
    std::vector<double> angles;
    // Every value read, in the order read, printed exactly.
    std::string values;
};

namespace facade_detail {

// Appends the value in %a hexadecimal form plus a space, for example "0x1p+0 " for 1.0. This
// records the bits exactly, so two runs compare equal only if every double matches.
inline void add_value(std::string& out, double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a ", value);
    out += buffer;
}

// Fetches each vertex through the callback, stores the point with its marker and the edge that
// starts there, and logs seven values per vertex. It then recomputes arcs at the facade's
// precision and fills the bounds and area that the layout checks rely on.
inline t_my_polygon read_outline(int vertex_count, double precision,
                                 const std::function<void(int, std::uint8_t&, double&, double&, double&, double&,
                                                          std::uint8_t&, int&)>& vertex,
                                 std::string& values)
{
    t_my_polygon polygon(vertex_count);
    for (int v = 0; v < vertex_count; ++v) {
        std::uint8_t is_arc = 0, direction = 0;
        double x = 0, y = 0, ax = 0, ay = 0;
        int marker = 0;
        vertex(v, is_arc, x, y, ax, ay, direction, marker);
        polygon.vertices[std::size_t(v)].set(x, y, marker);
        t_my_arc& edge = polygon.edges[std::size_t(v)];
        edge.is_arc = is_arc;
        edge.center.set(ax, ay);
        edge.direction = direction;
        for (const double value : {x, y, ax, ay, double(is_arc), double(direction), double(marker)})
            add_value(values, value);
    }
    polygon.recompute_arcs(precision);
    polygon.compute_bounds();
    polygon.compute_area();
    return polygon;
}

}  // namespace facade_detail

// Reads every layout through the result getters, layouts in the order given
// (all of them in order when empty).
inline std::vector<read_layout> read_results(t_Morvane_interface& f, std::vector<int> order = {})
{
    using namespace facade_detail;
    // The precision is read once and used for every outline rebuilt below.
    const double precision = f.get_precision();
    const int count = f.get_result_sheet_count();
    if (order.empty())
        for (int r = 0; r < count; ++r)
            order.push_back(r);
    std::vector<read_layout> layouts(static_cast<std::size_t>(count));
    // Each index must be below count. An index listed twice reads its layout again, appending its
    // pieces, angles and values a second time.
    for (const int r : order) {
        read_layout& out = layouts[std::size_t(r)];
        // These locals only receive the sheet index and id from the count and coverage getters,
        // and they are never compared with the stock values.
        int piece_count = 0, sheet_index = -1, sheet_id = -1;
        f.get_result_sheet_stock(r, out.kind, out.sheet_index, out.sheet_id);
        f.get_result_piece_count(r, piece_count, sheet_index, sheet_id);
        f.get_result_sheet_coverage(r, out.covered_area, out.coverage, sheet_index, sheet_id);
        // Six header values head each layout's log, in a fixed order, before any piece values.
        for (const double value : {double(out.kind), double(out.sheet_index), double(out.sheet_id), double(piece_count),
                                   out.covered_area, out.coverage})
            add_value(out.values, value);
        for (int i = 0; i < piece_count; ++i) {
            int kind = 0, vertex_count = 0, hole_count = 0, part_index = 0, part_id = 0;
            double cx = 0, cy = 0, radius = 0, angle = 0, px = 0, py = 0;
            std::uint8_t mirrored = 0;
            f.get_result_piece(r, i, kind, vertex_count, cx, cy, radius, angle, mirrored, hole_count, px, py,
                               sheet_index, part_index, sheet_id, part_id);
            for (const double value : {double(kind), double(vertex_count), cx, cy, radius, angle, double(mirrored),
                                       double(hole_count), px, py, double(part_index), double(part_id)})
                add_value(out.values, value);
            t_piece_with_offset_any piece;
            // Kind 0 is a polygon piece. Any other kind is treated as a circle built from cx, cy
            // and radius.
            piece.kind = std::uint8_t(kind == 0 ? 0 : 1);
            piece.part_index = part_index;
            piece.part_id = part_id;
            piece.mirrored = mirrored;
            piece.position.set(px, py);
            if (kind == 0) {
                piece.outline = std::make_unique<t_my_polygon>(read_outline(
                    vertex_count, precision,
                    [&](int v, std::uint8_t& is_arc, double& x, double& y, double& ax, double& ay,
                        std::uint8_t& direction, int& marker) {
                        // The sheet and part indexes returned per vertex are discarded.
                        int si, pi, sid, pid;
                        f.get_result_piece_vertex(r, i, v, is_arc, x, y, ax, ay, direction, si, pi, sid, pid, marker);
                    },
                    out.values));
            } else {
                piece.circle = std::make_unique<t_my_circle>();
                piece.circle->center.set(cx, cy);
                piece.circle->radius = radius;
                piece.circle->compute_bounds();
                piece.circle->compute_area();
            }
            for (int h = 0; h < hole_count; ++h) {
                int circle_flag = 0, hole_vertices = 0, index_value = 0, si, pi, sid, pid;
                double hx = 0, hy = 0, hr = 0;
                f.get_result_piece_hole(r, i, h, circle_flag, hole_vertices, hx, hy, hr, si, pi, sid, pid,
                                        index_value);
                for (const double value : {double(circle_flag), double(hole_vertices), hx, hy, hr, double(index_value)})
                    add_value(out.values, value);
                t_hole_any hole;
                hole.index = index_value;
                // A circle hole gets only its centre and radius here. The shape-level
                // compute_bounds and compute_area below cover both kinds.
                if (circle_flag) {
                    hole.shape.circle = std::make_unique<t_my_circle>();
                    hole.shape.circle->center.set(hx, hy);
                    hole.shape.circle->radius = hr;
                } else {
                    hole.shape.polygon = std::make_unique<t_my_polygon>(read_outline(
                        hole_vertices, precision,
                        [&](int v, std::uint8_t& is_arc, double& x, double& y, double& ax, double& ay,
                            std::uint8_t& direction, int& marker) {
                            int index = 0;
                            f.get_result_piece_hole_vertex(r, i, h, v, is_arc, x, y, ax, ay, direction, si, pi, sid,
                                                           pid, marker, index);
                        },
                        out.values));
                }
                hole.shape.compute_bounds();
                hole.shape.compute_area();
                piece.holes.push_back(std::move(hole));
            }
            out.pieces.push_back(std::move(piece));
            // The angles run parallel to pieces. facade_layout_faults uses them to pick each
            // piece's orientation.
            out.angles.push_back(angle);
        }
    }
    return layouts;
}

// Joins the layouts' logs with "| " after each one, so an empty layout still shows as a separator
// and a shifted value is caught at its layout.
inline std::string all_values(const std::vector<read_layout>& layouts)
{
    std::string out;
    for (const read_layout& layout : layouts)
        out += layout.values + "| ";
    return out;
}

// Counts every callback of a run with the threads they came on. poll and
// end get no user data: they reach the recorder that is running.
struct run_recorder {
    // These counters are atomic because the callbacks may come from threads other than the
    // caller's.
    std::atomic<int> progress{0}, finished{0}, prepared{0}, poll{0}, end{0};
    std::atomic<int> off_thread_calls{0};
    // prepared, finished or end called on a thread other than the caller's.
    std::atomic<int> sequence_off_thread{0};
    std::thread::id caller;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    // prepared / finished / end and the first poll after prepared, in order.
    std::vector<std::string> sequence;
    std::function<void()> on_poll;
    std::function<void()> on_progress;
    std::function<void()> on_finished;
    std::function<void()> on_prepared;
    int placed_at_finish = -1;
    std::vector<read_layout> results;
    // Whether the run flags were both 1 inside the finished callback.
    bool idle_at_finish = false;

    // Holds the recorder that poll_function and end_function reach, since they receive no data.
    // run sets it and clears it afterwards, so only one recorder can be active at a time.
    static run_recorder*& current()
    {
        static run_recorder* recorder = nullptr;
        return recorder;
    }

    // Counts the call if it is off the caller's thread, and records the thread id under the mutex
    // so concurrent callbacks don't race on the set.
    void note_thread()
    {
        const std::thread::id here = std::this_thread::get_id();
        if (here != caller)
            ++off_thread_calls;
        std::lock_guard lock(mutex);
        threads.insert(here);
    }
    void note(const char* what)
    {
        if (std::this_thread::get_id() != caller)
            ++sequence_off_thread;
        std::lock_guard lock(mutex);
        sequence.emplace_back(what);
    }

    // Logs "poll" only when the last entry is "prepared". So only the first poll after each
    // prepared callback appears in the sequence, while every poll is counted.
    static void poll_function()
    {
        run_recorder& r = *current();
        r.note_thread();
        ++r.poll;
        {
            std::lock_guard lock(r.mutex);
            if (!r.sequence.empty() && r.sequence.back() == "prepared")
                r.sequence.emplace_back("poll");
        }
        if (r.on_poll)
            r.on_poll();
    }
    // Unlike progress and poll, end is not added to the thread set. Only its thread relative to
    // the caller is tracked, through note.
    static void end_function()
    {
        run_recorder& r = *current();
        ++r.end;
        r.note("end");
    }
    static void progress_function(void* data)
    {
        run_recorder& r = *static_cast<run_recorder*>(data);
        ++r.progress;
        r.note_thread();
        if (r.on_progress)
            r.on_progress();
    }
    static void prepared_function(void* data)
    {
        run_recorder& r = *static_cast<run_recorder*>(data);
        ++r.prepared;
        r.note("prepared");
        if (r.on_prepared)
            r.on_prepared();
    }
    static void finished_function(void* data);

    // Installs the records and runs the facade.
    void run(t_Morvane_interface& f, bool with_end = true)
    {
        caller = std::this_thread::get_id();
        current() = this;
        facade = &f;
        f.progress_callback = {&progress_function, this};
        f.prepared_callback = {&prepared_function, this};
        f.finished_callback = {&finished_function, this};
        f.run(&poll_function, with_end ? &end_function : nullptr);
        current() = nullptr;
    }

    // Set by run and used by finished_function to query the facade from inside the callback.
    t_Morvane_interface* facade = nullptr;
};

// Captures the idle flags, the placed count and every layout while still inside the callback.
// on_finished runs last, so it can inspect those results.
inline void run_recorder::finished_function(void* data)
{
    run_recorder& r = *static_cast<run_recorder*>(data);
    ++r.finished;
    r.note("finished");
    r.idle_at_finish = r.facade->idle();
    r.placed_at_finish = r.facade->get_placed_part_count();
    r.results = read_results(*r.facade);
    if (r.on_finished)
        r.on_finished();
}

// The threads of this process, from the kernel's task list.
inline int live_thread_count()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

#include "free_layout_checks.h"

// The layout checks on results read through the getters; run inside the
// finished callback, while the parts and sheets still exist. Each piece
// takes the orientation whose kept angle its getter reported.
inline std::vector<std::string> facade_layout_faults(const t_Morvane_interface& f, std::vector<read_layout>& layouts,
                                                     const t_layout_rules& rules)
{
    std::vector<std::string> faults;
    for (read_layout& layout : layouts) {
        for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
            t_piece_with_offset_any& piece = layout.pieces[i];
            // The part is looked up by the part_index that the piece getter reported.
            const t_part_any& part = f.optimizer.parts[piece.part_index];
            // A turned pre-pass piece of a part that kept no quarter turn
            // reports one through an orientation past the kept ones.
            piece.orientation = layout.angles[i] == 0 ? 0 : int(part.kept_angles.size());
            for (std::size_t k = 0; k < part.kept_angles.size(); ++k)
                if (part.kept_angles[k] == layout.angles[i])
                    piece.orientation = int(k);
        }
        // The sheet is looked up by the index from get_result_sheet_stock, and every read piece is
        // checked.
        for (const std::string& fault : layout_faults(f.optimizer.sheets[layout.sheet_index], layout.pieces,
                                                      int(layout.pieces.size()), f.optimizer.parts, rules))
            faults.push_back("sheet " + std::to_string(layout.sheet_index) + ": " + fault);
    }
    return faults;
}
