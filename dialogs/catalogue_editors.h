#pragma once
// The catalogue editors as the Materials commands drive them: the caller
// fills an editor from its catalogue, shows it modally and, on OK only,
// reads it back into the same catalogue. Reading clears the catalogue
// first and keeps every row whose trimmed name is not empty; what the grid
// shows and how a row is edited is each editor's own business.
//
// These are the editors' doors. The program creates an editor only once
// its window is built; until then its global pointer stays null and the
// command that opens it is disabled.

#include "core/job/edge_bands_fractional_array.h"
#include "core/job/extra_components_array.h"
#include "core/job/sheets_bars_fractional_array.h"
#include "ui/form.h"

// The edge bands: name, thickness as a fraction text, price, colour or
// texture.
class TfCantTypes_window : public TForm {
public:
    using TForm::TForm;

    virtual void fill_grid_from_edge_bands(const t_edge_bands_fractional_array& bands) = 0;
    virtual void read_edge_bands_from_grid(t_edge_bands_fractional_array& bands) = 0;
};

// The sheet and bar material types.
class Tf_sheets_bars_types_window : public TForm {
public:
    using TForm::TForm;

    virtual void fill_grid_from_types(const t_sheets_bars_fractional_array& types) = 0;
    virtual void read_types_from_grid(t_sheets_bars_fractional_array& types) = 0;
};

// The extra components: name, unit, price, quantity, label.
class Tf_ExtraComponents_window : public TForm {
public:
    using TForm::TForm;

    virtual void fill_grid_from_components(const t_extra_components_array& components) = 0;
    virtual void read_components_from_grid(t_extra_components_array& components) = 0;
};

extern TfCantTypes_window* fCantTypes_window;
extern Tf_sheets_bars_types_window* f_sheets_bars_types_window;
extern Tf_ExtraComponents_window* f_ExtraComponents_window;
