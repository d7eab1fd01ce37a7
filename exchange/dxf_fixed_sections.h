#pragma once
// The constant parts of the DXF files this program writes: those of an empty
// metric AutoCAD 2007 (AC1021) drawing, built from compact tables of the
// header variables, the symbol tables with their records, the blocks of the
// model and paper spaces and the objects. The writer puts the measurement
// unit, the active viewport and the entities between them.
//
// Handles: the table heads, records and blocks have fixed handles below
// hexadecimal 100; the objects use handles from C to 28E, so every entity
// the writer numbers from 292 up is new. $HANDSEED stays "100000".

#include <string>
#include <vector>

// "0 SECTION 2 HEADER" and the variables from $ACADVER to $LWDISPLAY, ending
// with the code line "9" that opens $INSUNITS.
const std::string& dxf_header_head();
// The variables after $INSUNITS ($HYPERLINKBASE to $OLESTARTUP), the end of
// the header and "0 SECTION 2 TABLES".
const std::string& dxf_header_tail();
// The tables after VPORT, the end of TABLES and the whole BLOCKS section.
const std::string& dxf_tables_rest_and_blocks();
// The whole OBJECTS section (without "0 EOF").
const std::string& dxf_objects_section();

// The header variables in writing order, $INSUNITS included (for tests).
std::vector<std::string> dxf_header_variable_names();
