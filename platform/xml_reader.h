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
// the document is read), and elements nested deeper than max_depth.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct t_xml_name {
    std::string_view space;  // the namespace name; empty for none
    std::string_view local;
};

// The attributes of an element's start, valid during the call.
class t_xml_attributes {
public:
    explicit t_xml_attributes(const char** pairs) : pairs_(pairs) {}
    bool empty() const { return pairs_[0] == nullptr; }
    // The value of the attribute of that local name in no namespace, as an
    // attribute without a prefix is; nullptr when there is none.
    const char* get(std::string_view local) const;
    // The value of the attribute of that namespace and local name.
    const char* get(std::string_view space, std::string_view local) const;

private:
    const char** pairs_;  // name, value, ...; a null name ends them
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
};

// Puts up to size bytes into buffer: how many, 0 at the end, below 0 when
// the bytes cannot be had.
using t_xml_source = std::function<long long(char* buffer, std::size_t size)>;

// Reads the document from source into handler. reason: of not_well_formed,
// why in words; of encoding, the encoding's name as declared.
t_xml_outcome read_xml(const t_xml_source& source, t_xml_handler& handler, std::string& reason,
                       std::size_t max_depth = 1000);
