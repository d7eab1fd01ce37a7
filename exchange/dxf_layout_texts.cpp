/*
 * Turns fractional values into their own text form and joins them: a size is length "x" width, and
 * a caption adds ":" label only when the label is non-empty, then ":" quantity "x".
 */
#include "exchange/dxf_layout_texts.h"

std::string dxf_value_text(const fractional_double& value)
{
    return value.to_utf8_string().str();
}

std::string dxf_size_text(const fractional_double& length, const fractional_double& width)
{
    return dxf_value_text(length) + "x" + dxf_value_text(width);
}

std::string dxf_caption_text(const fractional_double& length, const fractional_double& width,
                             const my_w_string& label, int quantity)
{
    std::string caption = dxf_size_text(length, width);
    if (!label.is_empty())
        caption += ":" + label.to_utf8().str();
    return caption + ":" + std::to_string(quantity) + "x";
}
