/*
 * Turns a sheet's cut list into export text, one or two lines per cut, as wide or UTF-8 text.
 * t_cut_text_form gives each text type its conversions for texts, fractional values, ASCII and
 * numbers. t_cut_line_builder uses them to append prefixes, coordinates and separators to the
 * caller's string. The wide builder ends lines with CRLF, wraps the list in the before and after
 * sheet texts, and leaves the output empty when there are no cuts; the UTF-8 builder uses LF and
 * adds none after the last cut.
 */
#include "storage/cut_list_text.h"

#include <string>

namespace {

// Both builders put the same pieces together in their own text type.
template <typename Text>
struct t_cut_text_form;

template <>
struct t_cut_text_form<my_w_string> {
    static my_w_string from(const my_w_string& text) { return text; }
    static my_w_string from(const fractional_double& value) { return value.to_w_string(); }
    static my_w_string from(const char* ascii) { return my_w_string(ascii); }
    static my_w_string number(double x) { return my_w_string::from_double(x); }
    static my_w_string number(int n) { return my_w_string::from_int(n); }
};

template <>
struct t_cut_text_form<my_utf8_string> {
    static my_utf8_string from(const my_utf8_string& text) { return text; }
    static my_utf8_string from(const my_w_string& text) { return text.to_utf8(); }
    static my_utf8_string from(const fractional_double& value) { return value.to_utf8_string(); }
    static my_utf8_string from(const char* ascii) { return my_utf8_string(ascii); }
    static my_utf8_string number(double x) { return my_utf8_string::from_double(x); }
    static my_utf8_string number(int n) { return my_utf8_string::from_int(n); }
};

template <typename Text>
class t_cut_line_builder {
    using form = t_cut_text_form<Text>;

public:
    // The separator is converted once here instead of on every add.
    t_cut_line_builder(Text& out, const t_export_cuts_settings& settings, int layout_kind)
        : out_(out), settings_(settings), layout_kind_(layout_kind), separator_(form::from(settings.separator))
    {
    }

    template <typename Piece>
    void add(const Piece& piece)
    {
        // Every piece goes through form::from, so it needs an overload there for the chosen text
        // type; in the UTF-8 builder a my_w_string is converted to UTF-8.
        out_.append(form::from(piece));
    }
    void add(const char* ascii) { out_.append(form::from(ascii)); }

    // The prefix and the separator, when the prefix is not empty.
    void prefix(const my_w_string& text)
    {
        if (text.is_empty())
            return;
        add(text);
        add(separator_);
    }

    // X and Y of the start point, each followed by the separator.
    void start_point(const t_cut_fractional& cut)
    {
        prefix(settings_.start_cut_prefix);
        point(cut.top_x, cut.top_y);
        // The start part always ends with the separator, even when a line break follows.
        add(separator_);
    }

    // X and Y of the end point, then the thickness and the level where the
    // settings and the layout kind show them.
    void end_point(const t_cut_fractional& cut)
    {
        point(cut.bottom_x, cut.bottom_y);
        // Example with separator ";": the end part reads X<x>;Y<y>, then ;<thickness> unless
        // layout_kind is 1, then ;<level> only when layout_kind is 2.
        if (settings_.show_thickness && layout_kind_ != 1) {
            add(separator_);
            add(form::number(cut.thickness.to_double()));
        }
        if (settings_.show_level && layout_kind_ == 2) {
            add(separator_);
            add(form::number(cut.level));
        }
    }

private:
    void point(const fractional_double& x, const fractional_double& y)
    {
        add(settings_.X_prefix);
        add(form::from(x));
        add(separator_);
        add(settings_.Y_prefix);
        add(form::from(y));
    }

    Text& out_;
    const t_export_cuts_settings& settings_;
    int layout_kind_;
    Text separator_;
};

} // namespace

void build_cut_list_text_2d(const t_solution_fractional_2d& sheet, my_w_string& out,
                            const t_export_cuts_settings& settings, int layout_kind, int relative)
{
    out = my_w_string();
    // relative 1 picks the relative cut list; any other value picks the plain one.
    const std::vector<t_cut_fractional>& cuts = relative == 1 ? sheet.cuts_relative : sheet.cuts;
    if (cuts.empty())
        return;
    t_cut_line_builder<my_w_string> line(out, settings, layout_kind);
    if (!settings.before_sheet.is_empty()) {
        line.add(settings.before_sheet);
        line.add("\r\n");
    }
    for (const t_cut_fractional& cut : cuts) {
        line.start_point(cut);
        // When start and end are on two lines, the end prefix starts the second line; on one line
        // it is left out.
        if (!settings.start_end_cut_on_the_same_line) {
            line.add("\r\n");
            line.prefix(settings.end_cut_prefix);
        }
        line.end_point(cut);
        line.add("\r\n");
    }
    if (!settings.after_sheet.is_empty()) {
        line.add(settings.after_sheet);
        line.add("\r\n");
    }
}

void build_cut_list_text_2d_utf8(const t_solution_fractional_2d& sheet, my_utf8_string& out,
                                 const t_export_cuts_settings& settings, int layout_kind, int relative)
{
    out = my_utf8_string();
    t_cut_line_builder<my_utf8_string> line(out, settings, layout_kind);
    const std::vector<t_cut_fractional>& cuts = relative == 1 ? sheet.cuts_relative : sheet.cuts;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const t_cut_fractional& cut = cuts[i];
        line.start_point(cut);
        if (!settings.start_end_cut_on_the_same_line)
            line.add("\n");
        // Here the end prefix is added whether the end point stays on the same line or starts a
        // new one.
        line.prefix(settings.end_cut_prefix);
        line.end_point(cut);
        // No line break follows the last cut.
        if (i + 1 < cuts.size())
            line.add("\n");
    }
}
