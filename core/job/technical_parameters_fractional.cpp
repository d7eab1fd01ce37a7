/*
 * Writes and reads the run settings as XML and through a file whose root "data" holds
 * "technical_parameters". Writing emits the two common values, then the blocks the flags select;
 * reading fills the common values, maps an older rounding-index name onto the current scale and
 * lets the rectangular and linear blocks fall back to the element itself. Both file methods
 * convert values under a neutral locale scope.
 */
#include "core/job/technical_parameters_fractional.h"

#include "core/job/catalogue_file.h"
#include "core/base/xml_read_or_default.h"
#include "core/base/xml_value.h"

void t_technical_parameters_fractional::write_xml(pugi::xml_node element, bool with_linear, bool with_rectangular,
                                                  bool with_true_shape) const
{
    xml_append_int(element, "price_per_what", price_per_what);
    xml_append_int(element, "round_to_fractional_power_of_2_index", round_to_fractional_power_of_2_index);
    if (with_rectangular)
        rectangular.write_xml(element.append_child("rectangular"));
    if (with_linear)
        linear.write_xml(element.append_child("linear"));
    if (with_true_shape) {
        true_shape.write_xml(element.append_child("true_shape"));
        dxf.write_xml(element.append_child("dxf"));
    }
}

bool t_technical_parameters_fractional::read_xml(pugi::xml_node element)
{
    xml_read_int_or(element, "price_per_what", price_per_what, 0);

    // With neither name present the index stays 4. An older index is shifted by one: older 2 gives
    // 3. Older 5 or above gives 6, and a negative one like -3 gives -2; the range rule turns both
    // into 4.
    long long index = 4;
    long long older = 0;
    if (!xml_read_int(element, "round_to_fractional_power_of_2_index", index) &&
        xml_read_int(element, "round_to_fractional_index", older))
        index = older < 5 ? older + 1 : 6; // a huge older index must not overflow
    round_to_fractional_power_of_2_index = round_index_in_range(index);

    pugi::xml_node block = element.child("rectangular");
    // Without a "rectangular" child, the block's values are read from the element itself.
    rectangular.read_xml(block ? block : element);
    block = element.child("linear");
    linear.read_xml(block ? block : element);
    // An absent "true_shape" or "dxf" block keeps the values already held.
    if ((block = element.child("true_shape")))
        true_shape.read_xml(block);
    if ((block = element.child("dxf")))
        dxf.read_xml(block);
    return true;
}

bool t_technical_parameters_fractional::save_file(const my_w_string& path, bool with_linear, bool with_rectangular,
                                                  bool with_true_shape) const
{
    pugi::xml_document document;
    {
        t_neutral_locale_scope neutral;
        write_xml(document.append_child("data").append_child("technical_parameters"), with_linear,
                  with_rectangular, with_true_shape);
    }
    return save_document(document, path);
}

bool t_technical_parameters_fractional::load_file(const my_w_string& path)
{
    pugi::xml_document document;
    // The document is parsed before the neutral scope starts; only the value conversion runs
    // inside it.
    if (!load_document(document, path))
        return false;
    pugi::xml_node element = document.child("data").child("technical_parameters");
    if (!element)
        return false;
    t_neutral_locale_scope neutral;
    return read_xml(element);
}
