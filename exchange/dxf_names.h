#pragma once
// Texts and layer names as a DXF file can hold them. A DXF value is one
// line, so a line break inside a label or a customer would split the value
// and break the file: every control character (C0, DEL and C1) becomes a
// blank. Layer names also lose the characters that a DXF layer name may
// not hold, each replaced by "_", and a name left empty (or only blanks)
// is the default layer "0".

#include <string>
#include <string_view>

#include "core/base/my_w_string.h"

// UTF-8 in, UTF-8 out; byte sequences that are not UTF-8 pass unchanged
// apart from control bytes.
std::string dxf_text_value(std::string_view utf8_text);

std::string dxf_layer_name(const my_w_string& name);
