#include "platform/xml_reader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <expat.h>

namespace {

// Between a namespace name and a local name in the names expat hands on:
// a character that no XML 1.0 document holds, not even as a reference.
constexpr char separator = '\x01';

// What the source is asked for at a time.
constexpr std::size_t chunk_bytes = 1u << 16;

t_xml_name split_name(const char* name)
{
    const char* at = std::strchr(name, separator);
    if (!at)
        return {std::string_view(), std::string_view(name)};
    return {std::string_view(name, static_cast<std::size_t>(at - name)), std::string_view(at + 1)};
}

class t_parser {
public:
    explicit t_parser(XML_Parser parser) : parser_(parser)
    {
        if (!parser_)
            throw std::bad_alloc();
    }
    ~t_parser() { XML_ParserFree(parser_); }
    t_parser(const t_parser&) = delete;
    t_parser& operator=(const t_parser&) = delete;
    operator XML_Parser() const { return parser_; }

private:
    XML_Parser parser_;
};

struct t_reading {
    t_reading(XML_Parser parser_, t_xml_handler& handler_, std::size_t max_depth_)
        : parser(parser_), handler(handler_), max_depth(max_depth_)
    {
    }
    XML_Parser parser;
    t_xml_handler& handler;
    std::size_t max_depth;
    std::size_t depth = 0;
    bool cdata = false;
    t_xml_outcome outcome = t_xml_outcome::read;
    std::string reason;

    // Stopped, the parser may still hand on what it had begun: it goes
    // nowhere.
    bool going() const { return outcome == t_xml_outcome::read; }
    void stop(t_xml_outcome why)
    {
        outcome = why;
        XML_StopParser(parser, XML_FALSE);
    }
};

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (!reading.going())
        return;
    if (reading.depth >= reading.max_depth) {
        reading.reason = "elements nested more than " + std::to_string(reading.max_depth) + " deep";
        reading.stop(t_xml_outcome::not_well_formed);
        return;
    }
    ++reading.depth;
    if (!reading.handler.start(split_name(name), t_xml_attributes(attributes)))
        reading.stop(t_xml_outcome::stopped);
}

void XMLCALL on_end(void* data, const XML_Char* name)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (!reading.going())
        return;
    --reading.depth;
    if (!reading.handler.end(split_name(name)))
        reading.stop(t_xml_outcome::stopped);
}

void XMLCALL on_text(void* data, const XML_Char* characters, int length)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (!reading.going())
        return;
    if (!reading.handler.text(std::string_view(characters, static_cast<std::size_t>(length)), reading.cdata))
        reading.stop(t_xml_outcome::stopped);
}

void XMLCALL on_cdata_start(void* data)
{
    static_cast<t_reading*>(data)->cdata = true;
}

void XMLCALL on_cdata_end(void* data)
{
    static_cast<t_reading*>(data)->cdata = false;
}

// Met at the declaration's name, before anything it declares is read.
void XMLCALL on_document_type(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (reading.going())
        reading.stop(t_xml_outcome::document_type);
}

// Expat asks here for every encoding it does not read itself; none is
// given, so the document is refused, under the name it declared.
int XMLCALL on_unknown_encoding(void* data, const XML_Char* name, XML_Encoding*)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (reading.going()) {
        reading.outcome = t_xml_outcome::encoding;
        reading.reason = name;
    }
    return XML_STATUS_ERROR;
}

// The reason for expat's refusal, in the words the workbook reader gave
// before for the faults both name alike.
std::string refusal_reason(XML_Error code, std::size_t open_elements)
{
    switch (code) {
    case XML_ERROR_TAG_MISMATCH:
        return "Start-end tags mismatch";
    case XML_ERROR_NO_ELEMENTS:
        // Expat says so too when the document ends inside its root.
        return open_elements > 0 ? "Start-end tags mismatch" : "No document element found";
    default:
        return XML_ErrorString(code);
    }
}

}  // namespace

const char* t_xml_attributes::get(std::string_view local) const
{
    for (const char** pair = pairs_; *pair; pair += 2)
        if (local == pair[0])
            return pair[1];
    return nullptr;
}

const char* t_xml_attributes::get(std::string_view space, std::string_view local) const
{
    for (const char** pair = pairs_; *pair; pair += 2) {
        const t_xml_name name = split_name(pair[0]);
        if (!name.space.empty() && name.space == space && name.local == local)
            return pair[1];
    }
    return nullptr;
}

t_xml_outcome read_xml(const t_xml_source& source, t_xml_handler& handler, std::string& reason,
                       std::size_t max_depth)
{
    reason.clear();
    const t_parser parser(XML_ParserCreateNS(nullptr, separator));
    t_reading reading{parser, handler, max_depth};
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetCharacterDataHandler(parser, on_text);
    XML_SetCdataSectionHandler(parser, on_cdata_start, on_cdata_end);
    XML_SetStartDoctypeDeclHandler(parser, on_document_type);
    XML_SetUnknownEncodingHandler(parser, on_unknown_encoding, &reading);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);

    long long fed = 0;
    std::size_t want = chunk_bytes;
    for (;;) {
        void* buffer = XML_GetBuffer(parser, static_cast<int>(want));
        if (!buffer)
            throw std::bad_alloc();
        // As much as asked for, whatever pieces the source gives.
        std::size_t got = 0;
        long long piece = 0;
        while (got < want && (piece = source(static_cast<char*>(buffer) + got, want - got)) > 0)
            got += static_cast<std::size_t>(piece);
        if (piece < 0) {
            reading.outcome = t_xml_outcome::source_failed;
            break;
        }
        const bool last = piece == 0;
        if (XML_ParseBuffer(parser, static_cast<int>(got), last) != XML_STATUS_OK) {
            if (reading.going()) {
                reading.outcome = t_xml_outcome::not_well_formed;
                reading.reason = refusal_reason(XML_GetErrorCode(parser), reading.depth);
            }
            break;
        }
        if (last)
            break;
        fed += static_cast<long long>(got);
        // A token that spans chunks (a long start tag, a long comment) is
        // scanned again from its start with each one: asking for at least
        // as much again as waits keeps the scanning to a few times its size.
        const long long at = XML_GetCurrentByteIndex(parser);
        const long long waiting = at >= 0 && at < fed ? fed - at : 0;
        want = std::clamp<std::size_t>(static_cast<std::size_t>(waiting), chunk_bytes, 1u << 30);
    }
    reason = std::move(reading.reason);
    return reading.outcome;
}
