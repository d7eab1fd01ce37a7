#pragma once

class t_parameters_any;

// The cutter diameter as the preparation uses it: a negative setting
// counts as no cutter.
double effective_cutter_diameter(const t_parameters_any& parameters);

// How far a part's offset outline grows: the cutter diameter, or with
// cutter_type 1 that diameter rounded up to whole grid rows (a diameter that
// is already a whole number of rows within the precision stays). Without a
// positive row height the diameter itself.
double cutter_growth(const t_parameters_any& parameters);
