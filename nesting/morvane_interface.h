#pragma once

#include <cstdint>

#include "core/base/list_single_link.h"
#include "nesting/optimizer_global_any.h"
#include "optim1d/engine_callback.h"

class t_hole_any;
class t_my_polygon;
class t_piece_with_offset_any;
class t_solution_single_sheet_any;

// The one entry point of the free-shape nesting: settings, parts and
// sheets defined shape by shape through plain setters, a synchronous run,
// and getters that read the result layouts inside the finished callback.
// Lengths are the caller's unit, angles degrees.
//
// While a run is in progress every setter and the gated getters do
// nothing, so that nothing the workers read changes under them; stop is
// the one call for any thread. A call with an index out of range, or on a
// shape that lacks what it needs, leaves its outputs untouched unless its
// comment says otherwise.
class t_Morvane_interface {
public:
    const char version_text[16] = "2026.2.7.0";

    t_optimizer_global_any optimizer;
    // The result layout read last, and its list node.
    int cursor_index = -1;
    const t_list_single_link_node* cursor_node = nullptr;

    // The caller writes these; a run calls the first three.
    t_engine_callback progress_callback;
    t_engine_callback finished_callback;
    t_engine_callback prepared_callback;
    // Kept for callers that fill it; never called.
    t_engine_callback reserved_callback;

    t_Morvane_interface() = default;
    t_Morvane_interface(const t_Morvane_interface&) = delete;
    t_Morvane_interface& operator=(const t_Morvane_interface&) = delete;

    const char* version() const { return version_text; }

    // Runs synchronously; poll and end may be null. Ignored while a run is
    // in progress (from inside one of its callbacks).
    void run(void (*poll)(), void (*end)());
    // Asks the run to end at its next checkpoint; any thread.
    void stop();
    // Whether no run is in progress.
    bool idle() const;

    // Settings.
    void set_optimization_level(int level);
    void set_precision(double precision);
    double get_precision() const;
    void set_cutter_diameter(double diameter);
    void set_cutter_type(std::uint8_t type);
    void set_rotation_center(std::uint8_t ignored);
    void set_resolution(double resolution);
    void set_starting_corner(std::uint8_t corner);
    void set_starting_direction(std::uint8_t direction);
    void set_random_seed(int seed);
    void set_num_threads(int count);

    // Parts.
    void set_part_count(int n);
    void define_part_with_rotation_step(int p, int kind, int vertex_count, double center_x, double center_y,
                                        double radius, int hole_count, double rotation_step, double reference_x,
                                        double reference_y, std::uint8_t allow_mirror, int ignored, int id);
    void define_part_with_rotation_list(int p, int kind, int vertex_count, double center_x, double center_y,
                                        double radius, int hole_count, int angle_count, double reference_x,
                                        double reference_y, std::uint8_t allow_mirror, int ignored, int id);
    void set_part_rotation_angle(int p, int k, double angle);
    void set_part_vertex(int p, int v, double x, double y, int marker);
    void set_part_arc(int p, int v, double center_x, double center_y, std::uint8_t direction, int marker);
    void define_part_hole(int p, int h, int circle_flag, int vertex_count, double center_x, double center_y,
                          double radius, std::uint8_t allow_part_in_part, int index_value);
    void set_part_hole_vertex(int p, int h, int v, double x, double y, int marker);
    void set_part_hole_arc(int p, int h, int v, double center_x, double center_y, std::uint8_t direction,
                           int marker);

    // Sheets.
    void set_sheet_count(int n);
    void define_sheet(int s, int kind, int vertex_count, double center_x, double center_y, double radius,
                      int hole_count, double edge_margin, int caller_value, int id);
    void set_sheet_vertex(int s, int v, double x, double y, int marker);
    void set_sheet_arc(int s, int v, double center_x, double center_y, std::uint8_t direction, int marker);
    void define_sheet_hole(int s, int h, int circle_flag, int vertex_count, double center_x, double center_y,
                           double radius, int value_a, int value_b, int index_value);
    void set_sheet_hole_vertex(int s, int h, int v, double x, double y, int marker);
    void set_sheet_hole_arc(int s, int h, int v, double center_x, double center_y, std::uint8_t direction,
                            int marker);

    // Sheet read-back. A polygon sheet gives centre and radius 0, a circle
    // vertex count 0.
    void get_sheet_outline(int s, int& kind, int& vertex_count, double& center_x, double& center_y, double& radius,
                           int& hole_count, double& edge_margin, int& caller_value, int& id) const;
    void get_sheet_vertex(int s, int v, double& x, double& y, int& marker) const;
    void get_sheet_arc(int s, int v, std::uint8_t& is_arc, double& center_x, double& center_y,
                       std::uint8_t& direction, int& marker) const;
    void get_sheet_hole(int s, int h, int& circle_flag, int& vertex_count, double& center_x, double& center_y,
                        double& radius, int& value_a, int& value_b, int& index_value) const;
    void get_sheet_hole_vertex(int s, int h, int v, double& x, double& y, int& marker) const;
    void get_sheet_hole_arc(int s, int h, int v, std::uint8_t& is_arc, double& center_x, double& center_y,
                            std::uint8_t& direction, int& marker) const;
    // The net area the preparation computed; 0 for an index out of range.
    double get_sheet_area(int s) const;

    // Results, inside the finished callback.
    int get_placed_part_count() const;
    int get_result_sheet_count() const;
    void before_result_read() {}
    // r out of range: only sheet_index is set, to the sheet count.
    void get_result_sheet_stock(int r, int& kind, int& sheet_index, int& sheet_id);
    // r out of range: only piece_count is set, to 0.
    void get_result_piece_count(int r, int& piece_count, int& sheet_index, int& sheet_id);
    // r out of range: only covered_area is set, to 0.
    void get_result_sheet_coverage(int r, double& covered_area, double& coverage, int& sheet_index, int& sheet_id);
    // The angle of a piece whose orientation its part did not keep (a
    // turned rectangle of the pre-pass) is the quarter turn it was given.
    void get_result_piece(int r, int i, int& kind, int& vertex_count, double& center_x, double& center_y,
                          double& radius, double& angle, std::uint8_t& mirrored, int& hole_count, double& position_x,
                          double& position_y, int& sheet_index, int& part_index, int& sheet_id, int& part_id);
    void get_result_piece_vertex(int r, int i, int v, std::uint8_t& is_arc, double& x, double& y, double& arc_x,
                                 double& arc_y, std::uint8_t& direction, int& sheet_index, int& part_index,
                                 int& sheet_id, int& part_id, int& marker);
    void get_result_piece_hole(int r, int i, int h, int& circle_flag, int& vertex_count, double& center_x,
                               double& center_y, double& radius, int& sheet_index, int& part_index, int& sheet_id,
                               int& part_id, int& index_value);
    void get_result_piece_hole_vertex(int r, int i, int h, int v, std::uint8_t& is_arc, double& x, double& y,
                                      double& arc_x, double& arc_y, std::uint8_t& direction, int& sheet_index,
                                      int& part_index, int& sheet_id, int& part_id, int& marker, int& index_value);

private:
    t_part_any* part_at(int p);
    t_stock_any* sheet_at(int s);
    const t_stock_any* sheet_at(int s) const;
    // Resets part p and gives it its outline and holes; null when the call
    // is ignored.
    t_part_any* define_part(int p, int kind, int vertex_count, double center_x, double center_y, double radius,
                            int hole_count, double reference_x, double reference_y, std::uint8_t allow_mirror,
                            int id);
    // The layout at r, moving the cursor there; null for r out of range.
    const t_solution_single_sheet_any* layout_at(int r);
    // The piece i of layout r with the ids the getters report.
    struct t_piece_lookup {
        const t_solution_single_sheet_any* layout = nullptr;
        const t_piece_with_offset_any* piece = nullptr;
        int sheet_id = -1;
        int part_id = -1;
    };
    bool piece_at(int r, int i, t_piece_lookup& found);
    int sheet_id_of(int sheet_index) const;
    int part_id_of(int part_index) const;
};
