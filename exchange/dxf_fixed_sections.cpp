/*
 * Builds, once per process, the fixed text of an ASCII DXF file that surrounds the drawing's own
 * entities: the header variables, the symbol tables, empty model and paper space blocks, and the
 * whole OBJECTS section. Every group here goes through append_aligned_dxf_group, so all of it gets
 * the right-aligned layout of the fixed sections. The OBJECTS section is built first by
 * t_objects_builder, which hands out handles that skip every fixed handle. The handles it gives
 * the extension dictionaries of layer "0" and the two text styles are passed back, so the tables
 * can link to them. Each public function caches its text in a function-local static, and the
 * tables and the objects read the same cached build, so their handles agree.
 */
#include "exchange/dxf_fixed_sections.h"

#include <cstdio>
#include <initializer_list>
#include <set>
#include <string_view>

#include "exchange/dxf_file_text.h"

namespace {

// One group: a code and its value text. The value is a view, so it must outlive the append; the
// static tables therefore hold only string literals and handle constants.
struct t_group {
    int code;
    std::string_view value;
};

// A header variable: its $-name line and the groups written after it.
struct t_variable {
    std::string_view name;
    std::vector<t_group> groups;
};

using t_groups = std::initializer_list<t_group>;

// Shared coordinate groups for point and axis variables. A variable that names one of these
// vectors gets its own copy of the three groups.
const std::vector<t_group> origin3 = {{10, "0.0"}, {20, "0.0"}, {30, "0.0"}};
const std::vector<t_group> x_axis3 = {{10, "1.0"}, {20, "0.0"}, {30, "0.0"}};
const std::vector<t_group> y_axis3 = {{10, "0.0"}, {20, "1.0"}, {30, "0.0"}};

// Used for braced lists at call sites. A braced list picks this overload over the vector one,
// because it needs no conversion.
void append_groups(std::string& out, t_groups groups)
{
    for (const t_group& group : groups)
        append_aligned_dxf_group(out, group.code, group.value);
}

// Used for stored group vectors such as origin3 and the dimension style values.
void append_groups(std::string& out, const std::vector<t_group>& groups)
{
    for (const t_group& group : groups)
        append_aligned_dxf_group(out, group.code, group.value);
}

// Writes each variable as a code-9 line, its name line and its groups. When end_with_next_code is
// true, the first variable's code-9 line is left out, so the text placed before it must already
// end with that line.
void append_variables(std::string& out, const std::vector<t_variable>& variables, bool end_with_next_code)
{
    bool first = true;
    for (const t_variable& variable : variables) {
        // Only the first variable of a list with end_with_next_code set skips the code line; every
        // later variable writes it.
        if (!first || !end_with_next_code)
            append_dxf_line(out, aligned_dxf_code(9));
        first = false;
        append_dxf_line(out, variable.name);
        append_groups(out, variable.groups);
    }
}

// The variables before $INSUNITS, in the order AutoCAD 2007 writes them.
const std::vector<t_variable> head_variables = {
    {"$ACADVER", {{1, "AC1021"}}},
    {"$ACADMAINTVER", {{70, "20"}}},
    {"$DWGCODEPAGE", {{3, "ANSI_1250"}}},
    {"$INSBASE", origin3},
    {"$EXTMIN", {{10, "2356.560278427558"}, {20, "914.513448966437"}, {30, "0.0"}}},
    {"$EXTMAX", {{10, "4917.959093983884"}, {20, "2012.608655241562"}, {30, "0.0"}}},
    {"$LIMMIN", {{10, "0.0"}, {20, "0.0"}}},
    {"$LIMMAX", {{10, "420.0"}, {20, "297.0"}}},
    {"$ORTHOMODE", {{70, "0"}}},
    {"$REGENMODE", {{70, "1"}}},
    {"$FILLMODE", {{70, "1"}}},
    {"$QTEXTMODE", {{70, "0"}}},
    {"$MIRRTEXT", {{70, "0"}}},
    {"$LTSCALE", {{40, "1.0"}}},
    {"$ATTMODE", {{70, "1"}}},
    {"$TEXTSIZE", {{40, "2.5"}}},
    {"$TRACEWID", {{40, "1.0"}}},
    {"$TEXTSTYLE", {{7, "Standard"}}},
    {"$CLAYER", {{8, "0"}}},
    {"$CELTYPE", {{6, "ByLayer"}}},
    {"$CECOLOR", {{62, "256"}}},
    {"$CELTSCALE", {{40, "1.0"}}},
    {"$DISPSILH", {{70, "0"}}},
    {"$DIMSCALE", {{40, "1.0"}}},
    {"$DIMASZ", {{40, "2.5"}}},
    {"$DIMEXO", {{40, "0.625"}}},
    {"$DIMDLI", {{40, "3.75"}}},
    {"$DIMRND", {{40, "0.0"}}},
    {"$DIMDLE", {{40, "0.0"}}},
    {"$DIMEXE", {{40, "1.25"}}},
    {"$DIMTP", {{40, "0.0"}}},
    {"$DIMTM", {{40, "0.0"}}},
    {"$DIMTXT", {{40, "2.5"}}},
    {"$DIMCEN", {{40, "2.5"}}},
    {"$DIMTSZ", {{40, "0.0"}}},
    {"$DIMTOL", {{70, "0"}}},
    {"$DIMLIM", {{70, "0"}}},
    {"$DIMTIH", {{70, "0"}}},
    {"$DIMTOH", {{70, "0"}}},
    {"$DIMSE1", {{70, "0"}}},
    {"$DIMSE2", {{70, "0"}}},
    {"$DIMTAD", {{70, "1"}}},
    {"$DIMZIN", {{70, "8"}}},
    {"$DIMBLK", {{1, ""}}},
    {"$DIMASO", {{70, "1"}}},
    {"$DIMSHO", {{70, "1"}}},
    {"$DIMPOST", {{1, ""}}},
    {"$DIMAPOST", {{1, ""}}},
    {"$DIMALT", {{70, "0"}}},
    {"$DIMALTD", {{70, "3"}}},
    {"$DIMALTF", {{40, "0.0393700787401575"}}},
    {"$DIMLFAC", {{40, "1.0"}}},
    {"$DIMTOFL", {{70, "1"}}},
    {"$DIMTVP", {{40, "0.0"}}},
    {"$DIMTIX", {{70, "0"}}},
    {"$DIMSOXD", {{70, "0"}}},
    {"$DIMSAH", {{70, "0"}}},
    {"$DIMBLK1", {{1, ""}}},
    {"$DIMBLK2", {{1, ""}}},
    {"$DIMSTYLE", {{2, "ISO-25"}}},
    {"$DIMCLRD", {{70, "0"}}},
    {"$DIMCLRE", {{70, "0"}}},
    {"$DIMCLRT", {{70, "0"}}},
    {"$DIMTFAC", {{40, "1.0"}}},
    {"$DIMGAP", {{40, "0.625"}}},
    {"$DIMJUST", {{70, "0"}}},
    {"$DIMSD1", {{70, "0"}}},
    {"$DIMSD2", {{70, "0"}}},
    {"$DIMTOLJ", {{70, "0"}}},
    {"$DIMTZIN", {{70, "8"}}},
    {"$DIMALTZ", {{70, "0"}}},
    {"$DIMALTTZ", {{70, "0"}}},
    {"$DIMUPT", {{70, "0"}}},
    {"$DIMDEC", {{70, "2"}}},
    {"$DIMTDEC", {{70, "2"}}},
    {"$DIMALTU", {{70, "2"}}},
    {"$DIMALTTD", {{70, "3"}}},
    {"$DIMTXSTY", {{7, "Standard"}}},
    {"$DIMAUNIT", {{70, "0"}}},
    {"$DIMADEC", {{70, "0"}}},
    {"$DIMALTRND", {{40, "0.0"}}},
    {"$DIMAZIN", {{70, "0"}}},
    {"$DIMDSEP", {{70, "44"}}},
    {"$DIMATFIT", {{70, "3"}}},
    {"$DIMFRAC", {{70, "0"}}},
    {"$DIMLDRBLK", {{1, ""}}},
    {"$DIMLUNIT", {{70, "2"}}},
    {"$DIMLWD", {{70, "-2"}}},
    {"$DIMLWE", {{70, "-2"}}},
    {"$DIMTMOVE", {{70, "0"}}},
    {"$LUNITS", {{70, "2"}}},
    {"$LUPREC", {{70, "4"}}},
    {"$SKETCHINC", {{40, "1.0"}}},
    {"$FILLETRAD", {{40, "0.0"}}},
    {"$AUNITS", {{70, "0"}}},
    {"$AUPREC", {{70, "0"}}},
    {"$MENU", {{1, "."}}},
    {"$ELEVATION", {{40, "0.0"}}},
    {"$PELEVATION", {{40, "0.0"}}},
    {"$THICKNESS", {{40, "0.0"}}},
    {"$LIMCHECK", {{70, "0"}}},
    {"$CHAMFERA", {{40, "0.0"}}},
    {"$CHAMFERB", {{40, "0.0"}}},
    {"$CHAMFERC", {{40, "0.0"}}},
    {"$CHAMFERD", {{40, "0.0"}}},
    {"$SKPOLY", {{70, "0"}}},
    {"$TDCREATE", {{40, "2456493.562393148"}}},
    {"$TDUCREATE", {{40, "2456493.478"}}},
    {"$TDUPDATE", {{40, "2456493.562393148"}}},
    {"$TDUUPDATE", {{40, "2456493.478"}}},
    {"$TDINDWG", {{40, "0.0"}}},
    {"$TDUSRTIMER", {{40, "0.0"}}},
    {"$USRTIMER", {{70, "1"}}},
    {"$ANGBASE", {{50, "0.0"}}},
    {"$ANGDIR", {{70, "0"}}},
    {"$PDMODE", {{70, "0"}}},
    {"$PDSIZE", {{40, "0.0"}}},
    {"$PLINEWID", {{40, "0.0"}}},
    {"$SPLFRAME", {{70, "0"}}},
    {"$SPLINETYPE", {{70, "6"}}},
    {"$SPLINESEGS", {{70, "8"}}},
    {"$HANDSEED", {{5, "100000"}}},
    {"$SURFTAB1", {{70, "6"}}},
    {"$SURFTAB2", {{70, "6"}}},
    {"$SURFTYPE", {{70, "6"}}},
    {"$SURFU", {{70, "6"}}},
    {"$SURFV", {{70, "6"}}},
    {"$UCSBASE", {{2, ""}}},
    {"$UCSNAME", {{2, ""}}},
    {"$UCSORG", origin3},
    {"$UCSXDIR", x_axis3},
    {"$UCSYDIR", y_axis3},
    {"$UCSORTHOREF", {{2, ""}}},
    {"$UCSORTHOVIEW", {{70, "0"}}},
    {"$UCSORGTOP", origin3},
    {"$UCSORGBOTTOM", origin3},
    {"$UCSORGLEFT", origin3},
    {"$UCSORGRIGHT", origin3},
    {"$UCSORGFRONT", origin3},
    {"$UCSORGBACK", origin3},
    {"$PUCSBASE", {{2, ""}}},
    {"$PUCSNAME", {{2, ""}}},
    {"$PUCSORG", origin3},
    {"$PUCSXDIR", x_axis3},
    {"$PUCSYDIR", y_axis3},
    {"$PUCSORTHOREF", {{2, ""}}},
    {"$PUCSORTHOVIEW", {{70, "0"}}},
    {"$PUCSORGTOP", origin3},
    {"$PUCSORGBOTTOM", origin3},
    {"$PUCSORGLEFT", origin3},
    {"$PUCSORGRIGHT", origin3},
    {"$PUCSORGFRONT", origin3},
    {"$PUCSORGBACK", origin3},
    {"$USERI1", {{70, "0"}}},
    {"$USERI2", {{70, "0"}}},
    {"$USERI3", {{70, "0"}}},
    {"$USERI4", {{70, "0"}}},
    {"$USERI5", {{70, "0"}}},
    {"$USERR1", {{40, "0.0"}}},
    {"$USERR2", {{40, "0.0"}}},
    {"$USERR3", {{40, "0.0"}}},
    {"$USERR4", {{40, "0.0"}}},
    {"$USERR5", {{40, "0.0"}}},
    {"$WORLDVIEW", {{70, "1"}}},
    {"$SHADEDGE", {{70, "3"}}},
    {"$SHADEDIF", {{70, "70"}}},
    {"$TILEMODE", {{70, "1"}}},
    {"$MAXACTVP", {{70, "64"}}},
    {"$PINSBASE", origin3},
    {"$PLIMCHECK", {{70, "0"}}},
    {"$PEXTMIN", {{10, "1.000000000000000E+20"}, {20, "1.000000000000000E+20"}, {30, "1.000000000000000E+20"}}},
    {"$PEXTMAX", {{10, "-1.000000000000000E+20"}, {20, "-1.000000000000000E+20"}, {30, "-1.000000000000000E+20"}}},
    {"$PLIMMIN", {{10, "0.0"}, {20, "0.0"}}},
    {"$PLIMMAX", {{10, "420.0"}, {20, "297.0"}}},
    {"$UNITMODE", {{70, "0"}}},
    {"$VISRETAIN", {{70, "1"}}},
    {"$PLINEGEN", {{70, "0"}}},
    {"$PSLTSCALE", {{70, "1"}}},
    {"$TREEDEPTH", {{70, "3020"}}},
    {"$CMLSTYLE", {{2, "Standard"}}},
    {"$CMLJUST", {{70, "0"}}},
    {"$CMLSCALE", {{40, "20.0"}}},
    {"$PROXYGRAPHICS", {{70, "1"}}},
    {"$MEASUREMENT", {{70, "1"}}},
    {"$CELWEIGHT", {{370, "-1"}}},
    {"$ENDCAPS", {{280, "0"}}},
    {"$JOINSTYLE", {{280, "0"}}},
    {"$LWDISPLAY", {{290, "0"}}},
};

// The variables after $INSUNITS. dxf_header_tail writes them without the first code-9 line,
// because the head text already ends with it.
const std::vector<t_variable> tail_variables = {
    {"$HYPERLINKBASE", {{1, ""}}},
    {"$STYLESHEET", {{1, ""}}},
    {"$XEDIT", {{290, "1"}}},
    {"$CEPSNTYPE", {{380, "0"}}},
    {"$PSTYLEMODE", {{290, "1"}}},
    {"$EXTNAMES", {{290, "1"}}},
    {"$PSVPSCALE", {{40, "0.0"}}},
    {"$OLESTARTUP", {{290, "0"}}},
};

// Opens a section with a 0 SECTION group followed by its name in group 2. append_end with "ENDSEC"
// closes it.
void append_section_start(std::string& out, std::string_view name)
{
    append_aligned_dxf_group(out, 0, "SECTION");
    append_aligned_dxf_group(out, 2, name);
}

// Closes a section or table with a single code-0 marker such as ENDSEC or ENDTAB.
void append_end(std::string& out, std::string_view marker)
{
    append_aligned_dxf_group(out, 0, marker);
}

// ---- Symbol tables ----

// Handles of the tables, their records and the blocks. The layouts'
// handles are fixed too because the block records point at them.
namespace handle {
// Handles are upper-case hexadecimal, the same form hex_handle writes. Each constant here also
// appears in t_objects_builder's fixed set, so next_handle never hands any of them out again.
constexpr std::string_view block_record_table = "1";
constexpr std::string_view layer_table = "2";
constexpr std::string_view style_table = "3";
constexpr std::string_view ltype_table = "5";
constexpr std::string_view view_table = "6";
constexpr std::string_view ucs_table = "7";
constexpr std::string_view appid_table = "9";
constexpr std::string_view dimstyle_table = "A";
constexpr std::string_view layer_0 = "10";
constexpr std::string_view style_standard = "11";
constexpr std::string_view style_annotative = "132";
constexpr std::string_view model_space = "1F";
constexpr std::string_view paper_space = "D2";
constexpr std::string_view paper_space0 = "D6";
constexpr std::string_view layout_model = "22";
constexpr std::string_view layout_1 = "D3";
constexpr std::string_view layout_2 = "D7";
// The root of the object tree. Its owner is written as "0", which the OBJECTS writer uses to leave
// out the reactors group.
constexpr std::string_view root_dictionary = "C";
constexpr std::string_view group_dictionary = "D";
constexpr std::string_view plot_style_dictionary = "E";
constexpr std::string_view plot_style_normal = "F";
constexpr std::string_view active_viewport = "EA";
constexpr std::string_view dimstyle_standard = "27";
constexpr std::string_view dimstyle_annotative = "137";
constexpr std::string_view dimstyle_iso_25 = "13A";
// Given to the drawing-properties record, which is built last. The root dictionary lists it before
// it exists, which works because this handle is fixed.
constexpr std::string_view last_object = "28E";
}  // namespace handle

// Extension dictionaries of table records, created with the objects.
struct t_record_extension_dictionaries {
    // Filled by build_objects with handles drawn from next_handle. The layer and style tables
    // write them into the records' extension links.
    std::string layer_0;
    std::string style_standard;
    std::string style_annotative;
};

// Writes the table head: TABLE, the name, the table's handle, owner "0", the symbol table subclass
// and the record count in group 70. For example, ("STYLE", "3", 2) ends with a 70 group holding 2.
void append_table_head(std::string& out, std::string_view name, std::string_view table_handle, int count)
{
    append_aligned_dxf_group(out, 0, "TABLE");
    append_aligned_dxf_group(out, 2, name);
    append_aligned_dxf_group(out, 5, table_handle);
    append_aligned_dxf_group(out, 330, "0");
    append_aligned_dxf_group(out, 100, "AcDbSymbolTable");
    append_aligned_dxf_group(out, 70, std::to_string(count));
}

// Wraps a 360 pointer to the extension dictionary in a 102 "{ACAD_XDICTIONARY" … 102 "}" pair.
// Both table records and objects use it.
void append_extension_dictionary_link(std::string& out, const std::string& dictionary)
{
    append_aligned_dxf_group(out, 102, "{ACAD_XDICTIONARY");
    append_aligned_dxf_group(out, 360, dictionary);
    append_aligned_dxf_group(out, 102, "}");
}

// Writes the groups that open every symbol table record: type, handle, an optional extension link,
// the owner table, and two subclass markers. handle_code is 5 for most records and 105 for
// dimension styles.
void append_record_head(std::string& out, std::string_view type, int handle_code, std::string_view record_handle,
                        std::string_view table_handle, std::string_view subclass,
                        const std::string& extension_dictionary = {})
{
    append_aligned_dxf_group(out, 0, type);
    append_aligned_dxf_group(out, handle_code, record_handle);
    // An empty string, which is the default, writes no link. A link sits between the handle and
    // the 330 owner group.
    if (!extension_dictionary.empty())
        append_extension_dictionary_link(out, extension_dictionary);
    append_aligned_dxf_group(out, 330, table_handle);
    append_aligned_dxf_group(out, 100, "AcDbSymbolTableRecord");
    append_aligned_dxf_group(out, 100, subclass);
}

// Writes the line types ByBlock, ByLayer and Continuous under fixed handles 14, 15 and 16. Each
// has the same groups apart from its name and description.
void append_ltype_table(std::string& out)
{
    append_table_head(out, "LTYPE", handle::ltype_table, 1);
    struct t_ltype {
        std::string_view handle;
        std::string_view name;
        std::string_view description;
    };
    for (const t_ltype& ltype : {t_ltype{"14", "ByBlock", ""}, t_ltype{"15", "ByLayer", ""},
                                 t_ltype{"16", "Continuous", "Solid line"}}) {
        append_record_head(out, "LTYPE", 5, ltype.handle, handle::ltype_table, "AcDbLinetypeTableRecord");
        append_groups(out, {{2, ltype.name}, {70, "0"}, {3, ltype.description}, {72, "65"}, {73, "0"},
                            {40, "0.0"}});
    }
    append_end(out, "ENDTAB");
}

// Writes the single layer "0" with color 7, line type Continuous, and group 390 pointing at the
// Normal plot style placeholder F. Its extension link comes from the built objects.
void append_layer_table(std::string& out, const t_record_extension_dictionaries& extensions)
{
    append_table_head(out, "LAYER", handle::layer_table, 1);
    append_record_head(out, "LAYER", 5, handle::layer_0, handle::layer_table, "AcDbLayerTableRecord",
                       extensions.layer_0);
    append_groups(out, {{2, "0"}, {70, "0"}, {62, "7"}, {6, "Continuous"}, {370, "-3"},
                        {390, handle::plot_style_normal}});
    append_end(out, "ENDTAB");
}

// Writes the Standard and Annotative text styles. Their groups differ only in name, handle and
// extension dictionary. Group 1001 starts extended data, and the 1000 and 1071 values follow it.
void append_style_table(std::string& out, const t_record_extension_dictionaries& extensions)
{
    append_table_head(out, "STYLE", handle::style_table, 2);
    struct t_style {
        std::string_view handle;
        std::string_view name;
        // Bound to a string inside extensions. That object outlives the loop, so the reference
        // stays valid while the records are written.
        const std::string& extension;
    };
    for (const t_style& style : {t_style{handle::style_standard, "Standard", extensions.style_standard},
                                 t_style{handle::style_annotative, "Annotative", extensions.style_annotative}}) {
        append_record_head(out, "STYLE", 5, style.handle, handle::style_table, "AcDbTextStyleTableRecord",
                           style.extension);
        append_groups(out, {{2, style.name}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"},
                            {42, "2.5"}, {3, "ARIAL.TTF"}, {4, ""}, {1001, "ACAD"}, {1000, "Arial"},
                            {1071, "34"}});
    }
    append_end(out, "ENDTAB");
}

// Writes a table with count 0 and no records. VIEW and UCS use it.
void append_empty_table(std::string& out, std::string_view name, std::string_view table_handle)
{
    append_table_head(out, name, table_handle, 0);
    append_end(out, "ENDTAB");
}

// Writes the registered application names. The count in group 70 is taken from the list size, so
// adding an entry keeps it in step. A new handle must also join the builder's fixed set.
void append_appid_table(std::string& out)
{
    struct t_appid {
        std::string_view handle;
        std::string_view name;
    };
    const std::initializer_list<t_appid> appids = {
        {"12", "ACAD"},
        {"9E", "ACAD_PSEXT"},
        {"133", "AcadAnnoPO"},
        {"134", "AcadAnnotative"},
        {"135", "ACAD_DSTYLE_DIMJAG"},
        {"136", "ACAD_DSTYLE_DIMTALN"},
        {"165", "ACAD_MLEADERVER"},
        {"217", "ACAD_NAV_VCDISPLAY"},
        {"23E", "ACAD_EXEMPT_FROM_CAD_STANDARDS"},
    };
    append_table_head(out, "APPID", handle::appid_table, static_cast<int>(appids.size()));
    for (const t_appid& appid : appids) {
        append_record_head(out, "APPID", 5, appid.handle, handle::appid_table, "AcDbRegAppTableRecord");
        append_groups(out, {{2, appid.name}, {70, "0"}});
    }
    append_end(out, "ENDTAB");
}

// After the common head, the DIMSTYLE table writes a second subclass, group 71 with the style
// count, and one 340 group per style handle. With three styles this gives 70 3, 71 3, then handles
// 27, 137 and 13A in list order.
void append_dimstyle_table(std::string& out)
{
    struct t_dimstyle {
        std::string_view handle;
        std::string_view name;
        // Null for a style that writes only its name and flags.
        const std::vector<t_group>* values;
    };
    // Standard keeps the built-in imperial values; the metric styles set
    // the sizes of the ISO standard.
    const std::vector<t_group> iso_values = {{41, "2.5"},  {42, "0.625"}, {43, "3.75"}, {44, "1.25"}, {73, "0"},
                                     {74, "0"},    {77, "1"},     {78, "8"},    {140, "2.5"}, {141, "2.5"},
                                     {143, "0.0393700787401575"}, {147, "0.625"}, {171, "3"}, {172, "1"},
                                     {271, "2"},   {272, "2"},    {274, "3"},   {278, "44"},  {283, "0"},
                                     {284, "8"}};
    const std::initializer_list<t_dimstyle> styles = {
        {handle::dimstyle_standard, "Standard", nullptr},
        {handle::dimstyle_annotative, "Annotative", &iso_values},
        {handle::dimstyle_iso_25, "ISO-25", &iso_values},
    };
    append_table_head(out, "DIMSTYLE", handle::dimstyle_table, static_cast<int>(styles.size()));
    append_aligned_dxf_group(out, 100, "AcDbDimStyleTable");
    append_aligned_dxf_group(out, 71, std::to_string(styles.size()));
    for (const t_dimstyle& style : styles)
        append_aligned_dxf_group(out, 340, style.handle);
    for (const t_dimstyle& style : styles) {
        append_record_head(out, "DIMSTYLE", 105, style.handle, handle::dimstyle_table, "AcDbDimStyleTableRecord");
        append_groups(out, {{2, style.name}, {70, "0"}});
        // Annotative and ISO-25 share the same value vector, so they write identical groups apart
        // from name and handle.
        if (style.values)
            append_groups(out, *style.values);
        // Every style record ends with a pointer to the Standard text style, handle 11.
        append_aligned_dxf_group(out, 340, handle::style_standard);
    }
    append_end(out, "ENDTAB");
}

// Each block record's 340 group names its layout, and build_objects gives that layout a 330 group
// pointing back at the same record. The handle pairs here must match those in the layout loop.
void append_block_record_table(std::string& out)
{
    struct t_block_record {
        std::string_view handle;
        std::string_view name;
        std::string_view layout;
    };
    const std::initializer_list<t_block_record> records = {
        {handle::model_space, "*Model_Space", handle::layout_model},
        {handle::paper_space, "*Paper_Space", handle::layout_1},
        {handle::paper_space0, "*Paper_Space0", handle::layout_2},
    };
    append_table_head(out, "BLOCK_RECORD", handle::block_record_table, static_cast<int>(records.size()));
    for (const t_block_record& record : records) {
        append_record_head(out, "BLOCK_RECORD", 5, record.handle, handle::block_record_table,
                           "AcDbBlockTableRecord");
        append_groups(out, {{2, record.name}, {340, record.layout}, {70, "0"}, {280, "1"}, {281, "0"}});
    }
    append_end(out, "ENDTAB");
}

// Writes the BLOCKS section: for each space, a BLOCK and ENDBLK pair with no entities between
// them. Begin and end handles are fixed and sit in the builder's fixed set.
void append_blocks_section(std::string& out)
{
    struct t_block {
        std::string_view begin;
        std::string_view end;
        std::string_view owner;
        std::string_view name;
        bool paper;
    };
    append_section_start(out, "BLOCKS");
    for (const t_block& block : {t_block{"20", "21", handle::model_space, "*Model_Space", false},
                                 t_block{"D4", "D5", handle::paper_space, "*Paper_Space", true},
                                 t_block{"D8", "D9", handle::paper_space0, "*Paper_Space0", true}}) {
        append_aligned_dxf_group(out, 0, "BLOCK");
        append_aligned_dxf_group(out, 5, block.begin);
        append_aligned_dxf_group(out, 330, block.owner);
        append_aligned_dxf_group(out, 100, "AcDbEntity");
        // Only the two paper space blocks carry 67 "1". The model space block omits the group.
        if (block.paper)
            append_aligned_dxf_group(out, 67, "1");
        append_aligned_dxf_group(out, 8, "0");
        append_aligned_dxf_group(out, 100, "AcDbBlockBegin");
        append_groups(out, {{2, block.name}, {70, "0"}});
        // The block's base point is the origin.
        append_groups(out, origin3);
        // Group 3 repeats the block name, and group 1 is written empty.
        append_groups(out, {{3, block.name}, {1, ""}});
        append_aligned_dxf_group(out, 0, "ENDBLK");
        append_aligned_dxf_group(out, 5, block.end);
        append_aligned_dxf_group(out, 330, block.owner);
        append_aligned_dxf_group(out, 100, "AcDbEntity");
        if (block.paper)
            append_aligned_dxf_group(out, 67, "1");
        append_aligned_dxf_group(out, 8, "0");
        append_aligned_dxf_group(out, 100, "AcDbBlockEnd");
    }
    append_end(out, "ENDSEC");
}

// ---- Objects ----

std::string hex_handle(unsigned value)
{
    // Writes upper-case hex without leading zeros, so 0x13 gives "13" and 0x28E gives "28E".
    // Sixteen bytes hold any 32-bit value plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// One object: its type, handle, owner, optional extension dictionary and
// the groups after the owner.
struct t_object {
    // The code-0 object type.
    std::string type;
    std::string handle;
    // A value of "0" means no owner. The writer then leaves out the reactors group but still
    // writes 330 "0".
    std::string owner;
    // An empty string writes no extension link.
    std::string extension_dictionary;
    // Written after the 330 owner group, in vector order.
    std::vector<std::pair<int, std::string>> groups;
    // Set by add_dictionary and add_sub_dictionary for dictionary objects.
    bool dictionary = false;
};

// Collects objects in output order: the vector order is the order of add calls. A reference from
// add, add_entry or object stays valid only until the next add, because objects_ may reallocate.
// Keep indices, not references, across further adds.
class t_objects_builder {
public:
    // Each string is parsed as base 16, so "1F" becomes 31. A handle left out of this list can be
    // handed out by next_handle while also being used as a fixed handle.
    t_objects_builder()
    {
        // Every handle of the tables and blocks, and the objects' fixed
        // handles, are taken before the rest are handed out.
        for (std::string_view fixed :
             {"1", "2", "3", "5", "6", "7", "8", "9", "A", "10", "11", "12", "14", "15", "16", "1F", "20", "21", "9E",
              "D2", "D4", "D5", "D6", "D8", "D9", "EA", "132", "133", "134", "135", "136", "165", "217", "23E",
              "27", "137", "13A", "C", "D", "E", "F", "22", "D3", "D7", "28E"})
            taken_.insert(std::stoul(std::string(fixed), nullptr, 16));
    }

    // Returns the lowest untaken value at or above next_ and marks it taken. The first call gives
    // "13". The second skips the taken 14 to 16 and gives "17". After "1E", the values 1F to 22
    // are taken, so the next handle is "23".
    std::string next_handle()
    {
        while (taken_.count(next_))
            ++next_;
        taken_.insert(next_);
        return hex_handle(next_);
    }

    // Appends an object with no extension link, no groups and no dictionary flag, and returns a
    // reference to it.
    t_object& add(std::string type, std::string object_handle, std::string owner)
    {
        objects_.push_back(t_object{std::move(type), std::move(object_handle), std::move(owner), {}, {}, false});
        return objects_.back();
    }

    // A dictionary; its entries are added with add_entry.
    std::size_t add_dictionary(std::string dictionary_handle, std::string owner)
    {
        // Returns an index instead of a reference, because objects added later can move the
        // vector.
        t_object& dictionary = add("DICTIONARY", std::move(dictionary_handle), std::move(owner));
        dictionary.dictionary = true;
        // The entries' 3 and 350 pairs are appended after these groups by add_entry.
        dictionary.groups = {{100, "AcDbDictionary"}, {281, "1"}};
        return objects_.size() - 1;
    }

    // A child of the dictionary at index, with the next free handle.
    t_object& add_entry(std::size_t dictionary, const std::string& name, std::string type)
    {
        // Copied before next_handle and add run, since add may reallocate objects_.
        const std::string owner = objects_[dictionary].handle;
        const std::string child = next_handle();
        // Entries are written in the order add_entry is called, each as a 3 name followed by a 350
        // handle.
        objects_[dictionary].groups.push_back({3, name});
        objects_[dictionary].groups.push_back({350, child});
        return add(std::move(type), child, owner);
    }

    // A dictionary under a dictionary; returns its index.
    std::size_t add_sub_dictionary(std::size_t parent, const std::string& name)
    {
        // add_entry has just made the child the last object. It is then turned into a dictionary
        // with the groups add_dictionary sets.
        add_entry(parent, name, "DICTIONARY");
        objects_.back().dictionary = true;
        objects_.back().groups = {{100, "AcDbDictionary"}, {281, "1"}};
        return objects_.size() - 1;
    }

    // An empty extension dictionary for the owner; returns its handle.
    std::string add_extension_dictionary(const std::string& owner)
    {
        const std::string dictionary = next_handle();
        const std::size_t index = add_dictionary(dictionary, owner);
        // Unlike other dictionaries, this one has a 280 flag ahead of 281. It has no entries
        // unless add_entry is later called on its index, as extension_with_roundtrip does.
        objects_[index].groups = {{100, "AcDbDictionary"}, {280, "1"}, {281, "1"}};
        return dictionary;
    }

    // Looks up an object by index, which stays valid across adds.
    t_object& object(std::size_t index) { return objects_[index]; }
    // Right after an add, this is the index of the object just added.
    std::size_t last_index() const { return objects_.size() - 1; }
    std::vector<t_object>& objects() { return objects_; }

private:
    std::set<unsigned> taken_;
    // Handles below 0x13 are never drawn.
    unsigned next_ = 0x13;
    std::vector<t_object> objects_;
};

using t_group_list = std::vector<std::pair<int, std::string>>;

// Builds a layout's groups: ISO A4 plot settings with no device, then the layout subclass with its
// name, flags, tab order, 420 by 297 limits, UCS axes and the 330 block record. model selects the
// values of 70, 74 and 75. For Model, 70 is "1712" and the list ends 330 "1F", 331 "EA".
t_group_list layout_groups(std::string_view name, int flags, int tab_order, std::string_view block_record,
                           bool model)
{
    t_group_list groups = {
        {100, "AcDbPlotSettings"}, {1, ""}, {2, "none_device"}, {4, "ISO_A4_(210.00_x_297.00_MM)"},
        {6, ""}, {40, "7.5"}, {41, "20.0"}, {42, "7.5"}, {43, "20.0"}, {44, "210.0"}, {45, "297.0"},
        {46, "0.0"}, {47, "0.0"}, {48, "0.0"}, {49, "0.0"}, {140, "0.0"}, {141, "0.0"}, {142, "1.0"},
        {143, "1.0"}, {70, model ? "1712" : "688"}, {72, "1"}, {73, "0"}, {74, model ? "0" : "5"},
        {7, ""}, {75, model ? "0" : "16"}, {147, "1.0"}, {76, "0"}, {77, "2"}, {78, "300"},
        {148, "0.0"}, {149, "0.0"},
        {100, "AcDbLayout"}, {1, std::string(name)}, {70, std::to_string(flags)},
        {71, std::to_string(tab_order)},
        {10, "0.0"}, {20, "0.0"}, {11, "420.0"}, {21, "297.0"},
        {12, "0.0"}, {22, "0.0"}, {32, "0.0"},
        {14, "0.0"}, {24, "0.0"}, {34, "0.0"},
        {15, "0.0"}, {25, "0.0"}, {35, "0.0"},
        {146, "0.0"},
        {13, "0.0"}, {23, "0.0"}, {33, "0.0"},
        {16, "1.0"}, {26, "0.0"}, {36, "0.0"},
        {17, "0.0"}, {27, "1.0"}, {37, "0.0"},
        {76, "0"}, {330, std::string(block_record)}};
    // Only the model layout points at the active viewport.
    if (model)
        groups.push_back({331, std::string(handle::active_viewport)});
    return groups;
}

// Holds the OBJECTS section text and the extension handles the tables need.
struct t_built_objects {
    std::string section;
    t_record_extension_dictionaries extensions;
};

t_built_objects build_objects()
{
    t_objects_builder b;
    const std::string root_handle(handle::root_dictionary);
    // The root dictionary is the first object, so the section starts with it. Its owner "0" means
    // it gets no reactors group.
    const std::size_t root = b.add_dictionary(root_handle, "0");
    b.object(root).groups = {{100, "AcDbDictionary"}, {281, "1"}};
    // Appends a name and handle pair to the root, for children not created through add_entry.
    auto root_entry = [&](const std::string& name, const std::string& child) {
        b.object(root).groups.push_back({3, name});
        b.object(root).groups.push_back({350, child});
    };
    // Creates a dictionary under the root with the next handle, takes back the pair add_entry
    // wrote, writes it again through root_entry, and returns the new dictionary's index.
    auto sub_dictionary = [&](const std::string& name) {
        const std::size_t index = b.add_sub_dictionary(root, name);
        b.object(root).groups.pop_back();
        b.object(root).groups.pop_back();
        root_entry(name, b.object(index).handle);
        return index;
    };

    // Root entries in their alphabetical order.
    t_object& previous_product = b.add_entry(root, "ACAD_CIP_PREVIOUS_PRODUCT_INFO", "XRECORD");
    // The first root entry draws the first free handle, "13".
    previous_product.groups = {{100, "AcDbXrecord"}, {280, "1"}, {300, "ACAD"}};
    sub_dictionary("ACAD_COLOR");
    const std::size_t detail_view_styles = sub_dictionary("ACAD_DETAILVIEWSTYLE");
    {
        // ACAD_GROUP keeps the fixed handle D. It is added with add_dictionary directly, so it
        // draws no handle, and its root entry is written by hand.
        const std::string group(handle::group_dictionary);
        b.add_dictionary(group, root_handle);
        root_entry("ACAD_GROUP", group);
    }
    // The layout dictionary's handle is drawn here. The layout loop fills in its entries later.
    const std::string layout_dictionary = b.next_handle();
    const std::size_t layout_index = b.add_dictionary(layout_dictionary, root_handle);
    root_entry("ACAD_LAYOUT", layout_dictionary);
    const std::size_t materials = sub_dictionary("ACAD_MATERIAL");
    const std::size_t mleader_styles = sub_dictionary("ACAD_MLEADERSTYLE");
    const std::size_t mline_styles = sub_dictionary("ACAD_MLINESTYLE");
    sub_dictionary("ACAD_PLOTSETTINGS");
    {
        const std::string plot_styles(handle::plot_style_dictionary);
        // The plot style dictionary sits at fixed handle E. Its only entry, Normal, and its
        // default both point at F.
        t_object& with_default = b.add("ACDBDICTIONARYWDFLT", plot_styles, root_handle);
        with_default.groups = {{100, "AcDbDictionary"}, {281, "1"}, {3, "Normal"},
                               {350, std::string(handle::plot_style_normal)},
                               {100, "AcDbDictionaryWithDefault"}, {340, std::string(handle::plot_style_normal)}};
        root_entry("ACAD_PLOTSTYLENAME", plot_styles);
        // The placeholder at F is owned by E. The layer record's 390 group also points at it.
        b.add("ACDBPLACEHOLDER", std::string(handle::plot_style_normal), plot_styles);
    }
    const std::size_t scales = sub_dictionary("ACAD_SCALELIST");
    const std::size_t section_view_styles = sub_dictionary("ACAD_SECTIONVIEWSTYLE");
    const std::size_t table_styles = sub_dictionary("ACAD_TABLESTYLE");
    const std::size_t visual_styles = sub_dictionary("ACAD_VISUALSTYLE");
    // Keeps the root entries in name order between ACAD_VISUALSTYLE and AcDbVariableDictionary.
    t_object& recompose = b.add_entry(root, "ACDB_RECOMPOSE_DATA", "XRECORD");
    recompose.groups = {{100, "AcDbXrecord"}, {280, "1"}, {90, "1"}};
    const std::size_t variables = sub_dictionary("AcDbVariableDictionary");
    sub_dictionary("AcDsDecomposeData");
    // The drawing-properties record comes last, on the last object handle.
    b.object(root).groups.push_back({3, "DWGPROPS"});
    // The pair is written now so it stays last among the root entries. The record itself is added
    // after all other objects.
    b.object(root).groups.push_back({350, std::string(handle::last_object)});

    // An extension dictionary holding the round-trip record that AutoCAD
    // keeps for data older versions cannot hold.
    auto extension_with_roundtrip = [&](t_object& owner_object) {
        // The handle is copied first, because add_extension_dictionary pushes a new object and may
        // leave owner_object dangling.
        const std::string owner = owner_object.handle;
        const std::string dictionary = b.add_extension_dictionary(owner);
        // The dictionary just added is the last object, so its index is the last index.
        const std::size_t index = b.last_index();
        // The round-trip record becomes the extension dictionary's only entry, with the next free
        // handle.
        t_object& record = b.add_entry(index, "ACAD_XREC_ROUNDTRIP", "XRECORD");
        record.groups = {{100, "AcDbXrecord"}, {280, "1"}, {102, "ACAD_ROUNDTRIP_2008_XDATA"}, {70, "0"}};
        return dictionary;
    };
    auto set_extension = [&](std::size_t owner_index, const std::string& dictionary) {
        // Looks the owner up by index, because any reference taken before the dictionary was added
        // may be stale.
        b.object(owner_index).extension_dictionary = dictionary;
    };

    // Layouts.
    struct t_layout {
        std::string_view name;
        std::string_view object_handle;
        std::string_view block_record;
        int flags;
        int tab_order;
        bool model;
    };
    for (const t_layout& layout : {t_layout{"Layout1", handle::layout_1, handle::paper_space, 1, 1, false},
                                   t_layout{"Layout2", handle::layout_2, handle::paper_space0, 1, 2, false},
                                   t_layout{"Model", handle::layout_model, handle::model_space, 1, 0, true}}) {
        // The layout dictionary lists Layout1, Layout2 and Model in loop order.
        b.object(layout_index).groups.push_back({3, std::string(layout.name)});
        b.object(layout_index).groups.push_back({350, std::string(layout.object_handle)});
        // Each LAYOUT keeps its fixed handle, which the block records' 340 groups name. Its owner
        // is the layout dictionary.
        t_object& object = b.add("LAYOUT", std::string(layout.object_handle), layout_dictionary);
        object.groups = layout_groups(layout.name, layout.flags, layout.tab_order, layout.block_record, layout.model);
        const std::size_t index = b.last_index();
        // Fetched again by index, since the reference from add is not used after this point.
        const std::string dictionary = extension_with_roundtrip(b.object(index));
        set_extension(index, dictionary);
    }

    // Materials.
    for (const char* name : {"ByBlock", "ByLayer", "Global"}) {
        // Each material is an entry of ACAD_MATERIAL and gets an empty extension dictionary that
        // it owns.
        t_object& material = b.add_entry(materials, name, "MATERIAL");
        material.groups = {{100, "AcDbMaterial"}, {1, name}, {94, "63"}};
        const std::size_t index = b.last_index();
        set_extension(index, b.add_extension_dictionary(b.object(index).handle));
    }

    // Multileader styles.
    for (const char* name : {"Annotative", "Standard"}) {
        t_object& style = b.add_entry(mleader_styles, name, "MLEADERSTYLE");
        // Group 296 is "1" only for the Annotative style.
        style.groups = {{100, "AcDbMLeaderStyle"}, {179, "2"}, {170, "2"}, {171, "1"}, {172, "0"}, {90, "2"},
                        {40, "0.0"}, {41, "0.0"}, {173, "1"}, {91, "-1056964608"}, {92, "-2"}, {290, "1"},
                        {42, "2.0"}, {291, "1"}, {43, "8.0"}, {3, "Standard"}, {44, "4.0"}, {300, ""},
                        {342, std::string(handle::style_standard)}, {174, "1"}, {175, "1"}, {176, "0"},
                        {178, "1"}, {93, "-1056964608"}, {45, "4.0"}, {292, "0"}, {297, "0"}, {46, "4.0"},
                        {94, "-1056964608"}, {47, "1.0"}, {49, "1.0"}, {140, "1.0"}, {294, "1"}, {141, "0.0"},
                        {177, "0"}, {142, "1.0"}, {295, "0"}, {296, std::string_view(name) == "Annotative" ? "1" : "0"},
                        {143, "3.75"}, {271, "0"}, {272, "9"}, {273, "9"}};
        const std::size_t index = b.last_index();
        const std::string dictionary = extension_with_roundtrip(b.object(index));
        set_extension(index, dictionary);
    }

    // Multiline style.
    {
        // A single Standard multiline style, followed by its empty extension dictionary.
        t_object& style = b.add_entry(mline_styles, "Standard", "MLINESTYLE");
        style.groups = {{100, "AcDbMlineStyle"}, {2, "Standard"}, {70, "0"}, {3, ""}, {62, "256"}, {51, "90.0"},
                        {52, "90.0"}, {71, "2"}, {49, "0.5"}, {62, "256"}, {6, "BYLAYER"}, {49, "-0.5"},
                        {62, "256"}, {6, "BYLAYER"}};
        const std::size_t index = b.last_index();
        set_extension(index, b.add_extension_dictionary(b.object(index).handle));
    }

    // Annotation scales: name, paper units, drawing units.
    struct t_scale {
        const char* name;
        const char* paper;
        const char* drawing;
    };
    // Counts from 0 to 16 across the 17 scales. It names the entries and marks only the first as
    // default.
    int scale_number = 0;
    for (const t_scale& scale :
         {t_scale{"1:1", "1.0", "1.0"}, t_scale{"1:2", "1.0", "2.0"}, t_scale{"1:4", "1.0", "4.0"},
          t_scale{"1:5", "1.0", "5.0"}, t_scale{"1:8", "1.0", "8.0"}, t_scale{"1:10", "1.0", "10.0"},
          t_scale{"1:16", "1.0", "16.0"}, t_scale{"1:20", "1.0", "20.0"}, t_scale{"1:30", "1.0", "30.0"},
          t_scale{"1:40", "1.0", "40.0"}, t_scale{"1:50", "1.0", "50.0"}, t_scale{"1:100", "1.0", "100.0"},
          t_scale{"2:1", "2.0", "1.0"}, t_scale{"4:1", "4.0", "1.0"}, t_scale{"8:1", "8.0", "1.0"},
          t_scale{"10:1", "10.0", "1.0"}, t_scale{"100:1", "100.0", "1.0"}}) {
        // Entries are named A0 to A16 by position. For example, "1:50" is the eleventh scale, so
        // it is named A10, with 140 "1.0" and 141 "50.0".
        t_object& object = b.add_entry(scales, "A" + std::to_string(scale_number), "SCALE");
        // Only scale_number 0, the "1:1" scale, gets 290 "1". CANNOSCALE below names the same
        // scale.
        object.groups = {{100, "AcDbScale"}, {70, "0"}, {300, scale.name}, {140, scale.paper},
                         {141, scale.drawing}, {290, scale_number == 0 ? "1" : "0"}};
        ++scale_number;
    }

    // Section and detail view styles.
    {
        // The detail and section view styles share their groups except for the second subclass
        // marker.
        t_object& style = b.add_entry(detail_view_styles, "Metric50", "ACDBDETAILVIEWSTYLE");
        style.groups = {{100, "AcDbModelDocViewStyle"}, {70, "0"}, {3, "Metric50"}, {290, "0"},
                        {100, "AcDbDetailViewStyle"}, {70, "0"}};
        const std::size_t index = b.last_index();
        set_extension(index, b.add_extension_dictionary(b.object(index).handle));
    }
    {
        t_object& style = b.add_entry(section_view_styles, "Metric50", "ACDBSECTIONVIEWSTYLE");
        style.groups = {{100, "AcDbModelDocViewStyle"}, {70, "0"}, {3, "Metric50"}, {290, "0"},
                        {100, "AcDbSectionViewStyle"}, {70, "0"}};
        const std::size_t index = b.last_index();
        set_extension(index, b.add_extension_dictionary(b.object(index).handle));
    }

    // Table style.
    {
        // A single Standard table style with an empty extension dictionary.
        t_object& style = b.add_entry(table_styles, "Standard", "TABLESTYLE");
        style.groups = {{100, "AcDbTableStyle"}, {3, "Standard"}, {70, "0"}, {71, "0"}, {40, "1.5"},
                        {41, "1.5"}, {280, "0"}, {281, "0"}};
        const std::size_t index = b.last_index();
        set_extension(index, b.add_extension_dictionary(b.object(index).handle));
    }

    // Visual styles: name and type.
    int visual_type = 0;
    for (const char* name :
         {"2dWireframe", "3D Hidden", "3dWireframe", "Basic", "Brighten", "ColorChange", "Conceptual", "Dim",
          "Facepattern", "Flat", "FlatWithEdges", "Gouraud", "GouraudWithEdges", "Linepattern", "Realistic",
          "Thicken", "EdgeColorOff", "JitterOff", "OverhangOff", "Shaded", "Shaded with edges",
          "Shades of Gray", "Sketchy", "X-Ray"}) {
        t_object& style = b.add_entry(visual_styles, name, "VISUALSTYLE");
        // Group 70 holds the style's position in the list, 0 to 23. For example, "Basic" is
        // fourth, so it gets 70 "3".
        style.groups = {{100, "AcDbVisualStyle"}, {2, name}, {70, std::to_string(visual_type)}, {71, "0"},
                        {72, "2"}, {73, "0"}, {90, "0"}, {40, "-0.6"}, {41, "-30.0"}, {62, "5"}, {63, "7"},
                        {421, "16777215"}, {291, "0"}};
        // Incremented before the extension dictionary is added, so every style reads its own
        // position.
        ++visual_type;
        const std::size_t index = b.last_index();
        set_extension(index, b.add_extension_dictionary(b.object(index).handle));
    }

    // Dictionary variables.
    struct t_variable_value {
        const char* name;
        const char* value;
    };
    for (const t_variable_value& variable :
         {t_variable_value{"CANNOSCALE", "1:1"}, t_variable_value{"CMLEADERSTYLE", "STANDARD"},
          t_variable_value{"CTABLESTYLE", "STANDARD"}, t_variable_value{"CVIEWDETAILSTYLE", "Metric50"},
          t_variable_value{"CVIEWSECTIONSTYLE", "Metric50"}, t_variable_value{"DIMASSOC", "2"},
          t_variable_value{"HIDETEXT", "1"}, t_variable_value{"INDEXCTL", "0"},
          t_variable_value{"LAYEREVAL", "0"}, t_variable_value{"LAYERNOTIFY", "0"},
          t_variable_value{"LIGHTINGUNITS", "2"}, t_variable_value{"MSLTSCALE", "1"},
          t_variable_value{"PSOLHEIGHT", "80.0"}, t_variable_value{"PSOLWIDTH", "5.0"},
          t_variable_value{"SORTENTS", "127"}, t_variable_value{"XCLIPFRAME", "2"}}) {
        // Each variable is an entry of AcDbVariableDictionary, with its value as text in group 1.
        t_object& object = b.add_entry(variables, variable.name, "DICTIONARYVAR");
        object.groups = {{100, "DictionaryVariables"}, {280, "0"}, {1, variable.value}};
    }

    // Extension dictionaries of the layer "0" and the two text styles.
    t_built_objects built;
    // These three extension dictionaries are created after all other objects, and their owners are
    // fixed table record handles. dxf_tables_rest_and_blocks reads the returned handles from
    // built.extensions.
    built.extensions.layer_0 = b.add_extension_dictionary(std::string(handle::layer_0));
    built.extensions.style_standard = b.add_extension_dictionary(std::string(handle::style_standard));
    built.extensions.style_annotative = b.add_extension_dictionary(std::string(handle::style_annotative));

    // The drawing properties.
    t_object& properties = b.add("XRECORD", std::string(handle::last_object), root_handle);
    properties.groups = {{100, "AcDbXrecord"}, {280, "1"}, {1, "DWGPROPS COOKIE"}, {2, ""}, {3, ""},
                         {4, "Kerfwise"}, {6, ""}, {7, ""}, {8, "Kerfwise"}, {9, ""},
                         {300, "="}, {301, "="}, {302, "="}, {303, "="}, {304, "="}, {305, "="}, {306, "="},
                         {307, "="}, {308, "="}, {309, "="},
                         {40, "0.0"}, {41, "2456493.562393148"}, {42, "2456493.562393148"}, {1, ""},
                         {90, "0"}};

    std::string& out = built.section;
    append_section_start(out, "OBJECTS");
    // Objects are written in the order they were added, so every dictionary comes before its
    // entries.
    for (const t_object& object : b.objects()) {
        append_aligned_dxf_group(out, 0, object.type);
        append_aligned_dxf_group(out, 5, object.handle);
        // The reactors group names the owner. It is left out only when the owner is "0", which
        // applies to the root.
        if (object.owner != "0") {
            append_aligned_dxf_group(out, 102, "{ACAD_REACTORS");
            append_aligned_dxf_group(out, 330, object.owner);
            append_aligned_dxf_group(out, 102, "}");
        }
        if (!object.extension_dictionary.empty())
            append_extension_dictionary_link(out, object.extension_dictionary);
        // The owner is written again in 330, even when it is "0".
        append_aligned_dxf_group(out, 330, object.owner);
        for (const auto& [code, value] : object.groups)
            append_aligned_dxf_group(out, code, value);
    }
    append_end(out, "ENDSEC");
    return built;
}

// Built on the first call and shared afterwards. C++ guarantees the static is initialized once,
// even when several threads call this at the same time.
const t_built_objects& built_objects()
{
    static const t_built_objects built = build_objects();
    return built;
}

}  // namespace

// Opens HEADER and writes the head variables, then a lone code-9 line. The text therefore ends
// waiting for a variable name, and dxf_header_variable_names lists $INSUNITS as that next name.
const std::string& dxf_header_head()
{
    static const std::string text = [] {
        std::string out;
        append_section_start(out, "HEADER");
        append_variables(out, head_variables, false);
        append_dxf_line(out, aligned_dxf_code(9));
        return out;
    }();
    return text;
}

// Writes the tail variables without the first code-9 line, closes HEADER with ENDSEC, and opens
// TABLES. The text ends inside the open TABLES section.
const std::string& dxf_header_tail()
{
    static const std::string text = [] {
        std::string out;
        append_variables(out, tail_variables, true);
        append_end(out, "ENDSEC");
        append_section_start(out, "TABLES");
        return out;
    }();
    return text;
}

// Writes LTYPE through BLOCK_RECORD, closes TABLES with ENDSEC, then writes the BLOCKS section.
// built_objects is read first, so the layer and style records carry the same extension handles the
// OBJECTS section defines.
const std::string& dxf_tables_rest_and_blocks()
{
    static const std::string text = [] {
        const t_record_extension_dictionaries& extensions = built_objects().extensions;
        std::string out;
        append_ltype_table(out);
        append_layer_table(out, extensions);
        append_style_table(out, extensions);
        append_empty_table(out, "VIEW", handle::view_table);
        append_empty_table(out, "UCS", handle::ucs_table);
        append_appid_table(out);
        append_dimstyle_table(out);
        append_block_record_table(out);
        append_end(out, "ENDSEC");
        append_blocks_section(out);
        return out;
    }();
    return text;
}

// Returns the same cached build whose extension handles the tables use.
const std::string& dxf_objects_section()
{
    return built_objects().section;
}

// Returns the header variable names in file order, with $INSUNITS placed between the head and tail
// lists. A new vector is built on every call.
std::vector<std::string> dxf_header_variable_names()
{
    std::vector<std::string> names;
    for (const t_variable& variable : head_variables)
        names.emplace_back(variable.name);
    names.emplace_back("$INSUNITS");
    for (const t_variable& variable : tail_variables)
        names.emplace_back(variable.name);
    return names;
}
