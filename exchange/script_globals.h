#pragma once
// What a script sees of the job: the data globals (parts, stock, the
// catalogues, the parameters and the last results) as a tree of plain
// values, copied from the engine on the UI thread when a run starts. The
// worker then only reads this copy, so a script can neither change the job
// nor race with it.

#include <string>
#include <utility>
#include <vector>

class t_cutting_engine;
class t_sheets_bars_fractional_array;

class t_script_value {
public:
    enum class kind { text, number, object, array };

    static t_script_value text(std::u16string value);
    static t_script_value number(double value);
    static t_script_value object();
    static t_script_value array();

    // Appends a member to an object, in the order the script will see.
    t_script_value& add(std::string key, t_script_value value);
    // Appends an item to an array.
    t_script_value& push(t_script_value value);

    kind what() const { return what_; }
    const std::u16string& text_value() const { return text_; }
    // The text in the engine's encoding, made once here so that pushing
    // the tree into a heap makes no C++ object the engine could jump over.
    const std::string& engine_text() const { return engine_text_; }
    double number_value() const { return number_; }
    const std::vector<std::pair<std::string, t_script_value>>& members() const { return members_; }
    const std::vector<t_script_value>& items() const { return items_; }
    // The member of that key, or null.
    const t_script_value* member(const std::string& key) const;

private:
    kind what_ = kind::object;
    std::u16string text_;
    std::string engine_text_;
    double number_ = 0.0;
    std::vector<std::pair<std::string, t_script_value>> members_;
    std::vector<t_script_value> items_;
};

using t_script_globals = std::vector<std::pair<std::string, t_script_value>>;

// parts, extra_components_of_parts, stock, extra_components, sheets_bars,
// edge_bands, parameters_rectangular, parameters_linear and results, in
// that order. Sizes are the exact texts of the job's units, a part's
// "height" holds its width.
t_script_globals build_script_globals(const t_cutting_engine& engine,
                                      const t_sheets_bars_fractional_array& material_types);
