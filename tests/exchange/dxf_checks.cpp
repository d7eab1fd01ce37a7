/*
 * Gives the tests two independent checks of a written DXF file. dxf_structure_problems walks the
 * raw bytes as pairs of code and value lines and lists every rule it finds broken. read_dxf_file
 * runs an external reader script through a shell pipe and parses its tab-separated report into a
 * t_read_dxf. checked_dxf_file turns both into gtest expectations and returns the parsed drawing,
 * which of_kind then filters by entity kind. Numbers from the reader are parsed with
 * std::from_chars, so the process locale cannot change them.
 */
#include "dxf_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

// Accepts optional leading spaces or tabs, an optional minus sign and at least one digit, with
// nothing after them. For example, " -12" passes while "12 " and "-" fail. The leading whitespace
// matters because the fixed sections indent their code lines with tabs.
bool is_integer_text(const std::string& text)
{
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return false;
    if (text[i] == '-')
        ++i;
    if (i >= text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// Lists the group-code ranges whose values this check treats as numbers. Only those values are
// searched for nan or inf, so a layer or text value containing those letters is not flagged.
bool is_numeric_code(int code)
{
    return (code >= 10 && code <= 99) || (code >= 110 && code <= 149) || (code >= 160 && code <= 179) ||
           (code >= 210 && code <= 239) || (code >= 270 && code <= 299) || (code >= 370 && code <= 389) ||
           (code >= 400 && code <= 409) || (code >= 1010 && code <= 1071);
}

std::string lower(std::string text)
{
    // The cast to unsigned char keeps bytes above 127 within what std::tolower accepts.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Separators in a row give empty parts, but a trailing separator adds no empty last part, and an
// empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

}  // namespace

// Splits the bytes at each LF and requires a CR before it, then walks the lines two at a time as a
// group code and its value. Problems are collected rather than thrown, so one call reports them
// all.
std::vector<std::string> dxf_structure_problems(const std::string& bytes)
{
    std::vector<std::string> problems;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            // The piece after the last LF becomes the final line. A file that ends in EOF yields
            // EOF here, while a file that ends in a line end yields an empty line.
            lines.push_back(bytes.substr(start));
            break;
        }
        // The end == start test catches an empty line that cannot end in CR. It also keeps
        // bytes[end - 1] from reading before the buffer when the file begins with LF.
        if (end == start || bytes[end - 1] != '\r') {
            problems.push_back("line " + std::to_string(lines.size() + 1) + " does not end with CR LF");
            lines.push_back(bytes.substr(start, end - start));
        } else {
            lines.push_back(bytes.substr(start, end - 1 - start));
        }
        start = end + 1;
    }
    // lines always holds at least one entry here, since the loop pushes a line before it breaks.
    if (lines.back() != "EOF")
        problems.push_back("the file does not end with EOF without a line end");
    // An odd count leaves a code without its value, and the pair loop below never visits that
    // unpaired last line.
    if (lines.size() % 2 != 0)
        problems.push_back("the lines are not in pairs");
    std::vector<std::string> open;  // SECTION, TABLE, BLOCK
    std::set<std::string> handles;
    bool in_entities = false;
    std::string section_name_pending;
    // i indexes the code line, and where reports i + 1 as that code's 1-based line number.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string& code_text = lines[i];
        const std::string& value = lines[i + 1];
        const std::string where = " (line " + std::to_string(i + 1) + ")";
        if (!is_integer_text(code_text)) {
            problems.push_back("group code is not an integer: '" + code_text + "'" + where);
            continue;
        }
        const int code = std::stoi(code_text);
        if (value.find('\r') != std::string::npos)
            problems.push_back("a value holds a CR" + where);
        if (is_numeric_code(code)) {
            const std::string number = lower(value);
            if (number.find("nan") != std::string::npos || number.find("inf") != std::string::npos)
                problems.push_back("a number is not finite: " + value + where);
        }
        if (code == 0) {
            if (value == "SECTION" || value == "TABLE" || value == "BLOCK") {
                // Tables and blocks may nest inside a section, but a section may not open inside
                // anything.
                if (value == "SECTION" && !open.empty())
                    problems.push_back("a section opens inside " + open.back() + where);
                open.push_back(value);
            } else if (value == "ENDSEC" || value == "ENDTAB" || value == "ENDBLK") {
                const std::string expected = value == "ENDSEC" ? "SECTION" : value == "ENDTAB" ? "TABLE" : "BLOCK";
                if (open.empty() || open.back() != expected)
                    problems.push_back(value + " without its " + expected + where);
                else
                    open.pop_back();
                // Leaving any section ends the entities part, whether or not the close matched.
                if (value == "ENDSEC")
                    in_entities = false;
            } else if (value == "EOF") {
                if (!open.empty())
                    problems.push_back("EOF inside " + open.back());
                // The EOF pair is the last one only when i + 2 equals the line count.
                if (i + 2 != lines.size())
                    problems.push_back("lines after EOF");
            }
        }
        // A code 2 right after a 0/SECTION pair names the section; lines[i - 1] is the value of
        // that pair.
        if (code == 2 && i >= 2 && lines[i - 1] == "SECTION")
            in_entities = value == "ENTITIES";
        if (code == 5 || code == 105) {
            // $HANDSEED's value is not a handle.
            if (i >= 1 && lines[i - 1] == "$HANDSEED")
                continue;
            // Handles are compared in lower case, so 2A0 and 2a0 count as the same handle.
            if (!handles.insert(lower(value)).second)
                problems.push_back("handle used twice: " + value + where);
            // Handles are hexadecimal. For example, 28E parses to 654, which is below 0x292 = 658:
            // it is allowed outside the entities section and refused inside it.
            const unsigned long number = std::stoul(value, nullptr, 16);
            if (!in_entities && number >= 0x292)
                problems.push_back("a constant handle at or above 292: " + value + where);
            if (in_entities && number < 0x292)
                problems.push_back("an entity handle below 292: " + value + where);
        }
    }
    // Only the innermost element left unclosed is named.
    if (!open.empty())
        problems.push_back(open.back() + " is never closed");
    return problems;
}

std::vector<const t_read_entity*> t_read_dxf::of_kind(const std::string& kind) const
{
    // The pointers point into entities, in file order, and stay valid only while this object lives
    // and entities is unchanged.
    std::vector<const t_read_entity*> found;
    for (const t_read_entity& entity : entities)
        if (entity.kind == kind)
            found.push_back(&entity);
    return found;
}

namespace {

// Locale-free, since a test may run under a decimal comma.
double number_of(const std::string& text)
{
    double value = 0;
    // When the text is not a number, from_chars leaves value untouched, so 0 is returned.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

t_read_entity new_entity(const std::vector<std::string>& fields)
{
    // Fills in the three leading fields every entity line has: kind, handle and layer. The callers
    // check the field count first.
    t_read_entity entity;
    entity.kind = fields[0];
    entity.handle = fields[1];
    entity.layer = fields[2];
    return entity;
}

void read_pair(const std::string& text, double& a, double& b)
{
    // Reads an "x,y" field, and a missing part reads as 0.
    const auto parts = split(text, ',');
    a = parts.size() > 0 ? number_of(parts[0]) : 0;
    b = parts.size() > 1 ? number_of(parts[1]) : 0;
}

}  // namespace

t_read_dxf read_dxf_file(const std::string& path)
{
    t_read_dxf read;
    // Each part is wrapped in single quotes for the shell. Stderr is merged into the output, so
    // raw_output also carries the reader's error text for the failure messages.
    const std::string command = std::string("'") + KW_EZDXF_PYTHON + "' '" + KW_DXF_READER_SCRIPT + "' '" + path +
                                "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // If the process cannot start, the result keeps ran = false and the counts of −1, which
    // checked_dxf_file then reports.
    if (!pipe)
        return read;
    char buffer[4096];
    std::size_t n;
    // Reads until the pipe ends, and pclose runs when pipe goes out of scope.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        read.raw_output.append(buffer, n);
    // Each report line is tab-separated with its kind first. Lines of other kinds, or with too few
    // fields, are skipped.
    for (const std::string& line : split(read.raw_output, '\n')) {
        const auto fields = split(line, '\t');
        if (fields.empty())
            continue;
        const std::string& kind = fields[0];
        if (kind == "READER" && fields.size() > 1) {
            read.reader_version = fields[1];
        } else if (kind == "AUDIT" && fields.size() > 2) {
            // Only an AUDIT line marks the read as ran, so output without one counts as a failed
            // reader run.
            read.ran = true;
            read.audit_errors = std::stoi(fields[1]);
            read.audit_fixes = std::stoi(fields[2]);
        } else if ((kind == "ERROR" || kind == "FIX") && fields.size() > 2) {
            read.audit_messages.push_back(kind + " " + fields[1] + " " + fields[2]);
        } else if (kind == "UNITS" && fields.size() > 1) {
            read.units = std::stoi(fields[1]);
        } else if (kind == "LWPOLYLINE" && fields.size() >= 5) {
            t_read_entity entity = new_entity(fields);
            entity.color = std::stoi(fields[3]);
            entity.closed = fields[4] == "1";
            // Fields from index 5 on are vertices, each written as x,y,bulge.
            for (std::size_t i = 5; i < fields.size(); ++i) {
                const auto values = split(fields[i], ',');
                entity.vertices.push_back({number_of(values.at(0)), number_of(values.at(1)), number_of(values.at(2))});
            }
            read.entities.push_back(entity);
        } else if (kind == "LINE" && fields.size() >= 6) {
            t_read_entity entity = new_entity(fields);
            read_pair(fields[3], entity.x1, entity.y1);
            read_pair(fields[4], entity.x2, entity.y2);
            entity.thickness = number_of(fields[5]);
            read.entities.push_back(entity);
        } else if (kind == "TEXT" && fields.size() >= 6) {
            t_read_entity entity = new_entity(fields);
            read_pair(fields[3], entity.x, entity.y);
            entity.height = number_of(fields[4]);
            entity.rotation = number_of(fields[5]);
            // A missing text field gives an empty text.
            entity.text = fields.size() > 6 ? fields[6] : "";
            read.entities.push_back(entity);
        }
    }
    return read;
}

std::string read_file_bytes(const std::string& path)
{
    // Binary mode keeps each CR LF as written, which the structure check needs.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

t_read_dxf checked_dxf_file(const std::string& path)
{
    const auto problems = dxf_structure_problems(read_file_bytes(path));
    // Only the first problem is printed, followed by how many more there are.
    EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems.front()) << " (and "
                                  << (problems.empty() ? 0 : problems.size() - 1) << " more)";
    // The reader still runs after a structure problem, since expectations do not stop the test.
    t_read_dxf read = read_dxf_file(path);
    EXPECT_TRUE(read.ran) << path << ": the reader failed:\n" << read.raw_output;
    EXPECT_EQ(read.audit_errors, 0) << path << ":\n" << read.raw_output;
    EXPECT_EQ(read.audit_fixes, 0) << path << ":\n" << read.raw_output;
    return read;
}
