#include "platform/xml_reader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include <expat.h>

namespace {

// What the source is asked for at a time, while no more of a piece of
// markup waits unfinished.
constexpr std::size_t chunk_bytes = 1u << 16;

constexpr std::string_view xml_namespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view xmlns_namespace = "http://www.w3.org/2000/xmlns/";

struct t_string_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Keyed by strings, looked up by string views without a copy.
template <typename Value>
using t_string_map = std::unordered_map<std::string, Value, t_string_hash, std::equal_to<>>;

// The namespaces in scope as a document is read. The parser's own
// namespace processing copies a namespace name into every name that uses
// it, inside calls no handler can stop; here a name is kept once, however
// many prefixes, elements and attributes use it, and a prefix is looked up
// at the cost of hashing the prefix: neither the length of a namespace
// name nor the number of declarations in scope adds to an element's cost.
class t_namespace_scopes {
public:
    // A namespace name as kept: equal names are one object, so that two
    // prefixes bound to the same name are told alike by the address.
    using t_space = const std::string*;

    t_namespace_scopes() { prefixes_.emplace("xml", keep(xml_namespace)); }

    // Binds prefix (empty: the default namespace) to name, until the
    // bindings are undone to a mark taken before. XML_ERROR_NONE, or why
    // namespaces forbid it, in the parser's own words.
    XML_Error bind(std::string_view prefix, std::string_view name)
    {
        if (name.empty() && !prefix.empty())
            return XML_ERROR_UNDECLARING_PREFIX;
        if (prefix == "xmlns")
            return XML_ERROR_RESERVED_PREFIX_XMLNS;
        const bool must_be_xml = prefix == "xml";
        if (must_be_xml != (name == xml_namespace))
            return must_be_xml ? XML_ERROR_RESERVED_PREFIX_XML : XML_ERROR_RESERVED_NAMESPACE_URI;
        if (name == xmlns_namespace)
            return XML_ERROR_RESERVED_NAMESPACE_URI;
        // An empty name undeclares the default namespace: no namespace.
        const t_space space = name.empty() ? nullptr : keep(name);
        auto found = prefixes_.find(prefix);
        if (found == prefixes_.end()) {
            found = prefixes_.emplace(std::string(prefix), space).first;
            bindings_.push_back({&*found, false, nullptr});
        } else {
            bindings_.push_back({&*found, true, found->second});
            found->second = space;
        }
        return XML_ERROR_NONE;
    }

    // What prefix stands for: false when it is not bound; space nullptr
    // for no namespace.
    bool find(std::string_view prefix, t_space& space) const
    {
        const auto found = prefixes_.find(prefix);
        if (found == prefixes_.end())
            return false;
        space = found->second;
        return true;
    }

    std::size_t mark() const { return bindings_.size(); }
    void undo_to(std::size_t mark)
    {
        while (bindings_.size() > mark) {
            const t_binding binding = bindings_.back();
            bindings_.pop_back();
            release(binding.prefix->second);
            if (binding.had_before)
                binding.prefix->second = binding.before;
            else
                prefixes_.erase(prefixes_.find(binding.prefix->first));
        }
    }

private:
    struct t_binding {
        std::pair<const std::string, t_space>* prefix;
        bool had_before;  // the prefix was bound outside
        t_space before;
    };

    t_space keep(std::string_view name)
    {
        auto found = names_.find(name);
        if (found == names_.end())
            found = names_.emplace(std::string(name), 0).first;
        ++found->second;
        return &found->first;
    }
    // A name no binding uses any more is let go, so that what is kept is
    // what is in scope, not all the document ever declared.
    void release(t_space space)
    {
        if (!space)
            return;
        const auto found = names_.find(*space);
        if (--found->second == 0)
            names_.erase(found);
    }

    t_string_map<std::size_t> names_;  // each with the bindings that use it
    t_string_map<t_space> prefixes_;   // the binding in scope of each prefix
    std::vector<t_binding> bindings_;  // the bindings in scope, the nearest last
};

// Whether a name begins with a character that may start one: what follows
// a prefix's colon must. The name itself the parser has read as a name, so
// that only the characters a name may hold but not begin with are left.
bool starts_a_name(std::string_view name)
{
    if (name.empty())
        return false;
    const auto byte = [&](std::size_t i) { return i < name.size() ? static_cast<unsigned char>(name[i]) : 0u; };
    const unsigned first = byte(0);
    if (first == '-' || first == '.' || (first >= '0' && first <= '9'))
        return false;
    // U+00B7, U+0300 to U+036F, U+203F and U+2040 in UTF-8.
    if (first == 0xC2 && byte(1) == 0xB7)
        return false;
    if (first == 0xCC || (first == 0xCD && byte(1) <= 0xAF))
        return false;
    if (first == 0xE2 && ((byte(1) == 0x80 && byte(2) == 0xBF) || (byte(1) == 0x81 && byte(2) == 0x80)))
        return false;
    return true;
}

// A name with namespaces split at its colon: false when it has more than
// one, or one that does not stand between a prefix and a name.
bool split_name(std::string_view name, std::string_view& prefix, std::string_view& local)
{
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) {
        prefix = std::string_view();
        local = name;
        return true;
    }
    prefix = name.substr(0, colon);
    local = name.substr(colon + 1);
    return !prefix.empty() && starts_a_name(local) && local.find(':') == std::string_view::npos;
}

// Whether an attribute is a namespace declaration: xmlns, or a name with
// the prefix xmlns.
bool is_declaration(std::string_view attribute)
{
    return attribute == "xmlns" || attribute.starts_with("xmlns:");
}

// Whether the first bytes of a start tag declare a namespace name longer
// than its limit. A tag past the tag limit is refused before the parser
// has read it whole, and so before its element starts: this is what the
// start would have refused it for, when that is in its first bytes. The
// bytes are as the document has them; a document in UTF-16 is not looked
// into. A reference or an end of line counts as one byte, the least it is
// read as.
bool declares_long_namespace_name(std::string_view tag)
{
    if (tag.size() < 2 || tag[0] != '<' || tag[1] == '\0' || tag[1] == '/' || tag[1] == '!' || tag[1] == '?')
        return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const std::size_t size = tag.size();
    std::size_t at = 1;
    while (at < size && !blank(tag[at]))
        ++at;  // the element's name
    for (;;) {
        while (at < size && blank(tag[at]))
            ++at;
        const std::size_t name_at = at;
        while (at < size && tag[at] != '=' && !blank(tag[at]))
            ++at;
        const std::string_view name = tag.substr(name_at, at - name_at);
        while (at < size && blank(tag[at]))
            ++at;
        if (at >= size || tag[at] != '=')
            return false;
        ++at;
        while (at < size && blank(tag[at]))
            ++at;
        if (at >= size || (tag[at] != '"' && tag[at] != '\''))
            return false;
        const char quote = tag[at++];
        std::size_t bytes = 0;
        while (at < size && tag[at] != quote) {
            if (tag[at] == '&') {
                const std::size_t end = tag.find(';', at);
                at = end == std::string_view::npos ? size : end + 1;
            } else {
                at += tag[at] == '\r' && at + 1 < size && tag[at + 1] == '\n' ? 2 : 1;
            }
            ++bytes;
        }
        if (is_declaration(name) && bytes > xml_max_namespace_name_bytes)
            return true;
        if (at >= size)
            return false;
        ++at;  // the closing quote
    }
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
    bool cdata = false;
    t_xml_outcome outcome = t_xml_outcome::read;
    std::string reason;

    t_namespace_scopes scopes;
    // The open elements: where their bindings start, and their namespaces.
    struct t_open {
        std::size_t mark;
        t_namespace_scopes::t_space space;
    };
    std::vector<t_open> open;
    // Kept from element to element, so that their room is made once.
    std::vector<t_xml_attribute> attributes;
    std::vector<std::pair<t_namespace_scopes::t_space, std::string_view>> prefixed;

    // Stopped, the parser may still hand on what it had begun: it goes
    // nowhere.
    bool going() const { return outcome == t_xml_outcome::read; }
    void stop(t_xml_outcome why)
    {
        outcome = why;
        XML_StopParser(parser, XML_FALSE);
    }
    // Refused for what namespaces forbid, in the parser's words.
    void refuse(XML_Error code)
    {
        reason = XML_ErrorString(code);
        stop(t_xml_outcome::not_well_formed);
    }
};

std::string_view view(t_namespace_scopes::t_space space)
{
    return space ? std::string_view(*space) : std::string_view();
}

// The attributes a start tag holds as written, declarations among them,
// counted to one past most at the most.
std::size_t count_attributes(const XML_Char** attributes, std::size_t most)
{
    std::size_t count = 0;
    while (count <= most && attributes[2 * count])
        ++count;
    return count;
}

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (!reading.going())
        return;
    if (reading.open.size() >= reading.max_depth) {
        reading.reason = "elements nested more than " + std::to_string(reading.max_depth) + " deep";
        reading.stop(t_xml_outcome::not_well_formed);
        return;
    }
    const std::size_t count = count_attributes(attributes, xml_max_attributes);
    if (count > xml_max_attributes) {
        reading.stop(t_xml_outcome::too_many_attributes);
        return;
    }
    // The declarations hold for the whole tag, the names before them too.
    const std::size_t mark = reading.scopes.mark();
    std::string_view prefix;
    std::string_view local;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view attribute = attributes[2 * i];
        if (!is_declaration(attribute))
            continue;
        const std::string_view space = attributes[2 * i + 1];
        if (space.size() > xml_max_namespace_name_bytes) {
            reading.stop(t_xml_outcome::namespace_name_too_long);
            return;
        }
        // xmlns declares the default namespace; the prefix after xmlns: is
        // a name without a colon.
        const bool default_namespace = attribute.size() == 5;
        prefix = default_namespace ? std::string_view() : attribute.substr(6);
        if (!default_namespace && (!starts_a_name(prefix) || prefix.find(':') != std::string_view::npos)) {
            reading.refuse(XML_ERROR_INVALID_TOKEN);
            return;
        }
        if (const XML_Error refused = reading.scopes.bind(prefix, space); refused != XML_ERROR_NONE) {
            reading.refuse(refused);
            return;
        }
    }
    reading.attributes.clear();
    reading.prefixed.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if (is_declaration(attributes[2 * i]))
            continue;
        if (!split_name(attributes[2 * i], prefix, local)) {
            reading.refuse(XML_ERROR_INVALID_TOKEN);
            return;
        }
        // An attribute without a prefix is in no namespace, whatever the
        // default one.
        t_namespace_scopes::t_space space = nullptr;
        if (!prefix.empty()) {
            if (!reading.scopes.find(prefix, space)) {
                reading.refuse(XML_ERROR_UNBOUND_PREFIX);
                return;
            }
            reading.prefixed.emplace_back(space, local);
        }
        reading.attributes.push_back({view(space), local, attributes[2 * i + 1]});
    }
    // The parser has told attributes of one name apart; those of two
    // prefixes bound to one namespace are told apart here.
    if (reading.prefixed.size() > 1) {
        std::sort(reading.prefixed.begin(), reading.prefixed.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? std::less<>()(a.first, b.first) : a.second < b.second;
        });
        if (std::adjacent_find(reading.prefixed.begin(), reading.prefixed.end()) != reading.prefixed.end()) {
            reading.refuse(XML_ERROR_DUPLICATE_ATTRIBUTE);
            return;
        }
    }
    t_namespace_scopes::t_space space = nullptr;
    if (!split_name(name, prefix, local)) {
        reading.refuse(XML_ERROR_INVALID_TOKEN);
        return;
    }
    if (!reading.scopes.find(prefix, space) && !prefix.empty()) {
        reading.refuse(XML_ERROR_UNBOUND_PREFIX);
        return;
    }
    reading.open.push_back({mark, space});
    const t_xml_attributes found(reading.attributes.data(), reading.attributes.size());
    if (!reading.handler.start({view(space), local}, found))
        reading.stop(t_xml_outcome::stopped);
}

void XMLCALL on_end(void* data, const XML_Char* name)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (!reading.going())
        return;
    // The start has checked the name.
    const std::string_view qualified = name;
    const std::size_t colon = qualified.find(':');
    const std::string_view local = colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
    const t_reading::t_open element = reading.open.back();
    const bool going = reading.handler.end({view(element.space), local});
    reading.scopes.undo_to(element.mark);
    reading.open.pop_back();
    if (!going)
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

// Namespaces leave colons out of a processing instruction's target.
void XMLCALL on_processing_instruction(void* data, const XML_Char* target, const XML_Char*)
{
    auto& reading = *static_cast<t_reading*>(data);
    if (reading.going() && std::strchr(target, ':'))
        reading.refuse(XML_ERROR_INVALID_TOKEN);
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

// The piece of markup the parser waits to read whole, as the document has
// it, up to the tag limit; empty when the parser does not show it.
std::string_view waiting_markup(XML_Parser parser)
{
    int offset = 0;
    int size = 0;
    const char* buffer = XML_GetInputContext(parser, &offset, &size);
    if (!buffer || offset < 0 || size <= offset)
        return std::string_view();
    return std::string_view(buffer + offset, std::min<std::size_t>(static_cast<std::size_t>(size - offset),
                                                                   xml_max_tag_bytes));
}

}  // namespace

const char* t_xml_attributes::get(std::string_view local) const
{
    for (std::size_t i = 0; i < count_; ++i)
        if (first_[i].space.empty() && first_[i].local == local)
            return first_[i].value;
    return nullptr;
}

const char* t_xml_attributes::get(std::string_view space, std::string_view local) const
{
    for (std::size_t i = 0; i < count_; ++i)
        if (!first_[i].space.empty() && first_[i].space == space && first_[i].local == local)
            return first_[i].value;
    return nullptr;
}

t_xml_outcome read_xml(const t_xml_source& source, t_xml_handler& handler, std::string& reason,
                       std::size_t max_depth)
{
    // Asking for at least as much again as waits keeps the scanning of an
    // unfinished piece of markup from its start with each call to a few
    // times its size.
    return read_xml(source, handler, reason, max_depth,
                    [](std::size_t waiting) { return std::max(waiting, chunk_bytes); });
}

t_xml_outcome read_xml(const t_xml_source& source, t_xml_handler& handler, std::string& reason,
                       std::size_t max_depth, const t_xml_chunk_sizes& chunk_sizes)
{
    reason.clear();
    // Without the parser's namespace processing: the reading resolves
    // prefixes itself, at a cost bounded by the bytes of the document.
    const t_parser parser(XML_ParserCreate(nullptr));
    t_reading reading{parser, handler, max_depth};
    XML_SetUserData(parser, &reading);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetCharacterDataHandler(parser, on_text);
    XML_SetCdataSectionHandler(parser, on_cdata_start, on_cdata_end);
    XML_SetProcessingInstructionHandler(parser, on_processing_instruction);
    XML_SetStartDoctypeDeclHandler(parser, on_document_type);
    XML_SetUnknownEncodingHandler(parser, on_unknown_encoding, &reading);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    // From 2.6 on, expat by default leaves a piece of markup it holds
    // unfinished unparsed at a call that brings little more of it, and then
    // tells where the markup starts as an earlier call left it, if at all:
    // the tag limit below would measure wrong, taking a tag in past it or
    // refusing a complete one.
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 6)
    XML_SetReparseDeferralEnabled(parser, XML_FALSE);
#endif

    long long fed = 0;
    std::size_t waiting = 0;
    for (;;) {
        // The parser never holds more of a piece of markup than the tag
        // limit: markup that is still unfinished at the limit is longer,
        // and refused, whatever the sizes of the pieces it came in.
        const std::size_t want = std::clamp<std::size_t>(chunk_sizes(waiting), 1, xml_max_tag_bytes - waiting);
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
                reading.reason = refusal_reason(XML_GetErrorCode(parser), reading.open.size());
            }
            break;
        }
        if (last)
            break;
        fed += static_cast<long long>(got);
        // A piece of markup that spans calls waits, unread, until the
        // parser has it whole, and is then read in one call that nothing
        // stops. Where it starts the parser tells after every call that
        // did not end the document, whatever the document (so the tests
        // show, in every size of call); were it ever not to, how much
        // waits would be unknown, and the limit with it.
        const long long at = XML_GetCurrentByteIndex(parser);
        if (at < 0 || at > fed) {
            reading.outcome = t_xml_outcome::not_well_formed;
            reading.reason = "the parser did not tell where its unfinished markup starts";
            break;
        }
        waiting = static_cast<std::size_t>(fed - at);
        if (waiting >= xml_max_tag_bytes) {
            reading.outcome = declares_long_namespace_name(waiting_markup(parser))
                                  ? t_xml_outcome::namespace_name_too_long
                                  : t_xml_outcome::tag_too_long;
            break;
        }
    }
    reason = std::move(reading.reason);
    return reading.outcome;
}
