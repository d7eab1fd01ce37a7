/*
 * Supplies the source text of a starter extension script, a JavaScript program that prints the job
 * a script receives. The script reads the globals parts, extra_components_of_parts, stock,
 * version, parameters_rectangular, parameters_linear, sheets_bars, extra_components, edge_bands
 * and results, using results.rectangular.diagrams and results.linear.diagrams. The host must
 * provide each global under exactly these names, or the script stops with a JavaScript error. Each
 * group of records is printed under a heading, with one block per index and one indented line per
 * field.
 */
#include "exchange/script_bridge.h"

// Returns a pointer to a string literal, which has static storage, so a caller may keep it for the
// whole run and must neither free nor change it.
const char* default_extension_script()
{
    // The raw string with delimiter js keeps quotes, line breaks and backslashes as written, so
    // "\t" stays a backslash and a t in the C++ text and becomes a tab only when JavaScript parses
    // it; each nesting level of the output gets one more tab. In the script, sides joins the four
    // fields top/left/bottom/right, and point prints a point {x: 3, y: 4} as "(3, 4)". print_keys
    // walks every key of a flat object, so parameters added later are printed with no change to
    // the script. The pieces, cuts and scraps of a diagram are printed in inner loops over j
    // inside the loop over i.
    return R"js(// A first extension: it shows what a script can read of the current job.
// Everything below is a copy made when the run starts; a script cannot
// change the job. Sizes are texts in the job's units ("12", "12.5" or
// "12 3/4"); counts, flags and prices are numbers.
//
// console.log(...)      writes a line to the results below the editor
// console.error(...)    the same with "Error: " in front
// console.warning(...)  the same with "Warning: " in front
// console.info(...)     the same with "Info: " in front
// console.clear()       empties the results
// alert(...)            shows a message box and waits until it is closed
// require("lib/x.js")   runs a module file of the extensions folder

console.log("Hi");
console.log("");
console.log("num parts = " + parts.length);

// The four sides of a record, top/left/bottom/right.
function sides(s) {
    return s.top + "/" + s.left + "/" + s.bottom + "/" + s.right;
}

// A point of a layout.
function point(p) {
    return "(" + p.x + ", " + p.y + ")";
}

// One line per key of a flat object, indented by the given tabs.
function print_keys(object, indent) {
    for (var key in object) {
        console.log(indent + key + " = " + object[key]);
    }
}

console.log("");
console.log("PARTS");
for (var i = 0; i < parts.length; i++) {
    var part = parts[i];
    console.log("\tPart " + i);
    console.log("\t\tlength = " + part.length);
    console.log("\t\theight = " + part.height);
    console.log("\t\tquantity = " + part.quantity);
    console.log("\t\ttexture = " + part.texture);
    console.log("\t\tlabel = " + part.label);
    console.log("\t\tmaterial = " + part.material);
    console.log("\t\tcustomer = " + part.customer);
    console.log("\t\tedge_bands = " + sides(part.edge_bands));
    console.log("\t\tgrinding = " + sides(part.grinding));
    console.log("\t\tenabled = " + part.enabled);
    console.log("\t\trow_index = " + part.row_index);
}

console.log("");
console.log("Extra components of the parts");
for (var i = 0; i < extra_components_of_parts.length; i++) {
    console.log("\tComponent " + i);
    print_keys(extra_components_of_parts[i], "\t\t");
}

console.log("");
console.log("STOCK");
for (var i = 0; i < stock.length; i++) {
    var item = stock[i];
    console.log("\tStock " + i);
    console.log("\t\tlength = " + item.length);
    console.log("\t\twidth = " + item.width);
    console.log("\t\tquantity = " + item.quantity);
    console.log("\t\tfiber = " + item.fiber);
    console.log("\t\tlabel = " + item.label);
    console.log("\t\tmaterial = " + item.material);
    console.log("\t\tpriority = " + item.priority);
    console.log("\t\tprice = " + item.price);
    console.log("\t\ttrim = " + sides(item.trim));
    console.log("\t\tenabled = " + item.enabled);
    console.log("\t\trow_index = " + item.row_index);
}

console.log("");
console.log("PARAMETERS");
console.log("\tversion = " + version);

console.log("");
console.log("RECTANGULAR PARAMETERS");
print_keys(parameters_rectangular, "\t");

console.log("");
console.log("LINEAR PARAMETERS");
print_keys(parameters_linear, "\t");

console.log("");
console.log("Material types");
for (var i = 0; i < sheets_bars.length; i++) {
    console.log("\tMaterial type " + i);
    console.log("\t\tname = " + sheets_bars[i].name);
    console.log("\t\tlabel = " + sheets_bars[i].label);
    console.log("\t\tthickness = " + sheets_bars[i].thickness);
}

console.log("");
console.log("Extra components");
for (var i = 0; i < extra_components.length; i++) {
    var component = extra_components[i];
    console.log("\tExtra component " + i);
    console.log("\t\tname = " + component.name);
    console.log("\t\tunit = " + component.unit);
    console.log("\t\tprice = " + component.price);
    console.log("\t\tquantity = " + component.quantity);
    console.log("\t\tlabel = " + component.label);
}

console.log("");
console.log("Edge bands");
for (var i = 0; i < edge_bands.length; i++) {
    var band = edge_bands[i];
    console.log("\tEdge band " + i);
    console.log("\t\tname = " + band.name);
    console.log("\t\tthickness = " + band.thickness);
    console.log("\t\tquantity = " + band.quantity);
    console.log("\t\tprice = " + band.price);
    console.log("\t\tlabel = " + band.label);
}

console.log("");
console.log("Diagrams: rectangular");
var sheets = results.rectangular.diagrams;
for (var i = 0; i < sheets.length; i++) {
    var sheet = sheets[i];
    console.log("\tDiagram " + i);
    console.log("\t\tquantity = " + sheet.quantity);
    console.log("\t\trow_index = " + sheet.row_index);
    console.log("\t\tpieces");
    for (var j = 0; j < sheet.pieces.length; j++) {
        var piece = sheet.pieces[j];
        console.log("\t\t\tPiece " + j);
        console.log("\t\t\t\ttop_left = " + point(piece.top_left));
        console.log("\t\t\t\tbottom_right = " + point(piece.bottom_right));
        console.log("\t\t\t\tpart_index = " + piece.part_index);
    }
    console.log("\t\tcuts");
    for (var j = 0; j < sheet.cuts.length; j++) {
        var cut = sheet.cuts[j];
        console.log("\t\t\tCut " + j);
        console.log("\t\t\t\tend_point1 = " + point(cut.end_point1));
        console.log("\t\t\t\tend_point2 = " + point(cut.end_point2));
        console.log("\t\t\t\tthickness = " + cut.thickness);
        console.log("\t\t\t\tlevel = " + cut.level);
    }
    console.log("\t\tscraps");
    for (var j = 0; j < sheet.scraps.length; j++) {
        var scrap = sheet.scraps[j];
        console.log("\t\t\tScrap " + j);
        console.log("\t\t\t\ttop_left = " + point(scrap.top_left));
        console.log("\t\t\t\tbottom_right = " + point(scrap.bottom_right));
        console.log("\t\t\t\tlabel = " + scrap.label);
    }
}

console.log("");
console.log("Diagrams: linear");
var bars = results.linear.diagrams;
for (var i = 0; i < bars.length; i++) {
    var bar = bars[i];
    console.log("\tDiagram " + i);
    console.log("\t\tquantity = " + bar.quantity);
    console.log("\t\tstock_index = " + bar.stock_index);
    console.log("\t\twaste = " + bar.waste);
    console.log("\t\tpieces");
    for (var j = 0; j < bar.pieces.length; j++) {
        console.log("\t\t\tPiece " + j);
        console.log("\t\t\t\tlength = " + bar.pieces[j].length);
        console.log("\t\t\t\tpart_index = " + bar.pieces[j].part_index);
    }
}
)js";
}
