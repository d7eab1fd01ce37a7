#pragma once
// Reads an XML document through expat as its bytes arrive, handing each
// element's start and end and the characters between them to a handler:
// a part that inflates to tens of megabytes of elements then costs only
// what the handler keeps of it. Internal to the workbook reader, which
// reads the parts of XLSX packages with it.
//
// Names come with their namespaces: an element or an attribute is known by
// its namespace name and its local name, whatever prefix the document gave
// it; a namespace declaration is never an attribute. Character references
// of any length and the five named entities are resolved; ends of lines
// read as line feeds, and in attribute values as blanks. The encodings are
// those expat reads itself, as the byte-order mark or the XML declaration
// says: UTF-8, UTF-16, ISO-8859-1 and US-ASCII.
//
// Refused: a document that is not well-formed with its namespaces, one
// that declares another encoding, one that has a document type declaration
// (so that no entity is ever declared, none is expanded and nothing outside
// the document is read), elements nested deeper than max_depth, and a
// document past one of the limits below. Should the parser ever not tell
// where a piece of markup it holds unfinished starts, which no document
// has made it do, the document is refused as not well-formed, the reason
// saying so: the tag limit could not be held.
//
// The reading costs a bounded amount per byte of the document, whatever
// the document: a name is never scanned or copied again for each use of
// it, and no single piece of markup, which the parser takes in whole before
// any handler can stop it, grows past a limit.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The limits are far above what any spreadsheet program writes, so that
// they refuse only a document made to cost far more than its size.
// A namespace name is a URI of a few dozen bytes.
inline constexpr std::size_t xml_max_namespace_name_bytes = 1024;
// An element of the spreadsheet formats has some tens of attributes at
// most, namespace declarations included.
inline constexpr std::size_t xml_max_attributes = 1000;
// A start tag is mostly a few dozen bytes; the longest a workbook holds
// are those whose attributes list cell ranges, a few to some tens of
// kilobytes. Every piece of markup is held to it alike: a tag, a comment,
// a processing instruction, a reference. Text between tags is not markup:
// it may be as long as its part.
inline constexpr std::size_t xml_max_tag_bytes = 1u << 20;

struct t_xml_name {
    std::string_view space;  // the namespace name; empty for none
    std::string_view local;
};

// An attribute of an element's start, known by its namespace.
struct t_xml_attribute {
    std::string_view space;  // empty for none, as of an attribute without a prefix
    std::string_view local;
    const char* value;
};

// The attributes of an element's start, valid during the call. Namespace
// declarations are not among them.
class t_xml_attributes {
public:
    t_xml_attributes(const t_xml_attribute* first, std::size_t count) : first_(first), count_(count) {}
    bool empty() const { return count_ == 0; }
    // The value of the attribute of that local name in no namespace, as an
    // attribute without a prefix is; nullptr when there is none.
    const char* get(std::string_view local) const;
    // The value of the attribute of that namespace and local name.
    const char* get(std::string_view space, std::string_view local) const;

private:
    const t_xml_attribute* first_;
    std::size_t count_;
};

// What the reader hands a document to. Each call returns false to stop the
// reading; the handler keeps its own reason.
class t_xml_handler {
public:
    virtual bool start(t_xml_name name, const t_xml_attributes& attributes) = 0;
    virtual bool end(t_xml_name name) = 0;
    // Characters of the content, in pieces: one text may come in several
    // calls. cdata: they stand in a CDATA section.
    virtual bool text(std::string_view characters, bool cdata) = 0;

protected:
    ~t_xml_handler() = default;
};

enum class t_xml_outcome {
    read,             // to its end
    stopped,          // by the handler
    source_failed,    // the bytes could not be had
    not_well_formed,  // the reason says why
    document_type,    // it has a document type declaration
    encoding,         // it declares an encoding not read; the reason names it
    // Past the limits above:
    namespace_name_too_long,  // a namespace name over xml_max_namespace_name_bytes
    too_many_attributes,      // an element with more than xml_max_attributes
    tag_too_long,             // a piece of markup over xml_max_tag_bytes
};

// Puts up to size bytes into buffer: how many, 0 at the end, below 0 when
// the bytes cannot be had.
using t_xml_source = std::function<long long(char* buffer, std::size_t size)>;

// Reads the document from source into handler. reason: of not_well_formed,
// why in words; of encoding, the encoding's name as declared.
t_xml_outcome read_xml(const t_xml_source& source, t_xml_handler& handler, std::string& reason,
                       std::size_t max_depth = 1000);

// How many bytes to hand the parser at its next call, given how many bytes
// of a piece of markup it holds unfinished (waiting). The reading hands it
// at least one, and never more than keeps the waiting markup within
// xml_max_tag_bytes.
using t_xml_chunk_sizes = std::function<std::size_t(std::size_t waiting)>;

// The same, with the parser's calls of the sizes chunk_sizes gives, where
// read_xml hands it 64 KiB at a time, or as much as waits when that is
// more: the tests place the ends of the calls anywhere in a document, and
// the outcome is the same.
t_xml_outcome read_xml(const t_xml_source& source, t_xml_handler& handler, std::string& reason,
                       std::size_t max_depth, const t_xml_chunk_sizes& chunk_sizes);
