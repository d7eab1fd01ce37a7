#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/xml_reader.h"

namespace {

std::string shown_name(t_xml_name name)
{
    return name.space.empty() ? std::string(name.local)
                              : "{" + std::string(name.space) + "}" + std::string(name.local);
}

// Logs a document's events, one after the other: "<name a=v>" for a
// start (with the attributes asked for, unprefixed ones by their names,
// namespaced ones as "{space}local"), "</name>" for an end, texts in
// brackets ("[text]", "{cdata}"), joined until the next tag.
class t_event_log : public t_xml_handler {
public:
    std::vector<std::pair<std::string, std::string>> asked;  // namespace, local name
    std::string log;
    int stop_at_start = -1;  // stop at that start (from 0)

    bool start(t_xml_name name, const t_xml_attributes& attributes) override
    {
        flush();
        log += "<" + shown_name(name);
        for (const auto& [space, local] : asked) {
            const char* value = space.empty() ? attributes.get(local) : attributes.get(space, local);
            if (value)
                log += " " + (space.empty() ? local : "{" + space + "}" + local) + "=" + value;
        }
        log += ">";
        return starts_++ != stop_at_start;
    }
    bool end(t_xml_name name) override
    {
        flush();
        log += "</" + shown_name(name) + ">";
        return true;
    }
    bool text(std::string_view characters, bool cdata) override
    {
        if (cdata != cdata_)
            flush();
        cdata_ = cdata;
        text_ += characters;
        return true;
    }
    void flush()
    {
        if (!text_.empty())
            log += (cdata_ ? "{" : "[") + text_ + (cdata_ ? "}" : "]");
        text_.clear();
    }

private:
    std::string text_;
    bool cdata_ = false;
    int starts_ = 0;
};

// The events of a document fed in pieces of `piece` bytes, and how the
// reading ended.
struct t_read_log {
    t_xml_outcome outcome;
    std::string reason;
    std::string events;
};

t_read_log read_in_pieces(const std::string& document, std::size_t piece, t_event_log log = {})
{
    std::size_t at = 0;
    std::string reason;
    const t_xml_outcome outcome = read_xml(
        [&](char* buffer, std::size_t size) -> long long {
            const std::size_t n = std::min({size, piece, document.size() - at});
            std::memcpy(buffer, document.data() + at, n);
            at += n;
            return static_cast<long long>(n);
        },
        log, reason);
    log.flush();
    return {outcome, reason, log.log};
}

const std::size_t piece_sizes[] = {1, 2, 7, 1u << 20};

// Characters from U+0000 to U+00FF, each one byte of text, as UTF-16
// with the little end first.
std::string utf16le(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST(XmlReader, TheSameEventsWhateverTheSizeOfThePieces)
{
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const struct {
        const char* name;
        std::string document;
        std::string events;
    } cases[] = {
        {"prefixes and empty elements",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<x:a xmlns:x=\"u\" b='2'><x:c/><d id=\"7\"></d></x:a>\n",
         "<{u}a b=2><{u}c></{u}c><d id=7></d></{u}a>"},
        {"a default namespace", "<worksheet xmlns=\"" + main + "\"><c r=\"A1\"/></worksheet>",
         "<{" + main + "}worksheet><{" + main + "}c r=A1></{" + main + "}c></{" + main + "}worksheet>"},
        {"entities and ends of lines",
         "<a b=\"x&amp;y&#x41;&#66;\r\nz\tq\">1 &lt; 2 &gt; 0 &quot;&apos; &#233; &#x1F600; a\r\nb\rc</a>",
         "<a b=x&yAB z q>[1 < 2 > 0 \"' \xC3\xA9 \xF0\x9F\x98\x80 a\nb\nc]</a>"},
        // Well-formed references however many digits they take.
        {"references with leading zeros", "<a b=\"&#x000000000000042;\">&#00000000065;&#x0000000043;</a>",
         "<a b=B>[AC]</a>"},
        {"markup passed over", "<!-- <b> --><a><?pi <c/> ?>x<!---->y</a><!-- after -->", "<a>[xy]</a>"},
        {"cdata", "<a><![CDATA[<b>&amp;\r\n]]]]><![CDATA[>]]></a>", "<a>{<b>&amp;\n]]>}</a>"},
        {"a greater-than sign in a value", "<a b=\"1>2\" id='it\"s'/>", "<a b=1>2 id=it\"s></a>"},
        {"UTF-16, little end first", std::string("\xFF\xFE<\0a\0>\0\xE9\0=\xD8\0\xDE<\0/\0a\0>\0", 22),
         "<a>[\xC3\xA9\xF0\x9F\x98\x80]</a>"},
        {"UTF-16, big end first", std::string("\xFE\xFF\0<\0a\0>\0\xE9\0<\0/\0a\0>", 18), "<a>[\xC3\xA9]</a>"},
        {"UTF-16 declared, without a mark",
         utf16le("<?xml version='1.0' encoding='UTF-16'?><a>\xE9</a>"), "<a>[\xC3\xA9]</a>"},
        {"ISO-8859-1 as declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xFC\">\xE9\xE0</a>",
         "<a b=\xC3\xBC>[\xC3\xA9\xC3\xA0]</a>"},
        {"US-ASCII as declared", "<?xml version=\"1.0\" encoding=\"us-ascii\"?><a>&#233;</a>", "<a>[\xC3\xA9]</a>"},
        {"a long text", "<a>" + std::string(200000, 'x') + "&amp;</a>", "<a>[" + std::string(200000, 'x') + "&]</a>"},
        {"a long start tag", "<a b=\"" + std::string(300000, 'y') + "\"/>", "<a b=" + std::string(300000, 'y') + "></a>"},
        // A declaration holds for the element and what it holds, until a
        // nearer one says otherwise.
        {"a prefix bound again inside",
         "<x:a xmlns:x=\"u\"><x:b xmlns:x=\"v\"><x:c/></x:b><x:d/></x:a>",
         "<{u}a><{v}b><{v}c></{v}c></{v}b><{u}d></{u}d></{u}a>"},
        {"the default namespace undeclared inside", "<a xmlns=\"u\"><b xmlns=\"\"><c/></b><d/></a>",
         "<{u}a><b><c></c></b><{u}d></{u}d></{u}a>"},
        {"a prefix declared after its use in the same tag", "<x:a b=\"1\" xmlns:x=\"u\"/>", "<{u}a b=1></{u}a>"},
        {"the xml prefix, bound without a declaration and declared as it is bound",
         "<xml:a><xml:b xmlns:xml=\"http://www.w3.org/XML/1998/namespace\"/></xml:a>",
         "<{http://www.w3.org/XML/1998/namespace}a><{http://www.w3.org/XML/1998/namespace}b>"
         "</{http://www.w3.org/XML/1998/namespace}b></{http://www.w3.org/XML/1998/namespace}a>"},
        // Text is not markup: it may run far past the longest tag.
        {"text past the tag limit", "<a>" + std::string(3 * xml_max_tag_bytes, 'x') + "</a>",
         "<a>[" + std::string(3 * xml_max_tag_bytes, 'x') + "]</a>"},
        {"cdata past the tag limit", "<a><![CDATA[" + std::string(3 * xml_max_tag_bytes, 'x') + "]]></a>",
         "<a>{" + std::string(3 * xml_max_tag_bytes, 'x') + "}</a>"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : piece_sizes) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            t_event_log log;
            log.asked = {{"", "b"}, {"", "id"}, {"", "r"}};
            const t_read_log read = read_in_pieces(c.document, piece, log);
            EXPECT_EQ(read.outcome, t_xml_outcome::read) << read.reason;
            EXPECT_EQ(read.events, c.events);
        }
    }
}

// The attributes of a cell or a row are the unprefixed ones: a namespace
// declaration, or an attribute of another namespace under the same local
// name, never stands for them.
TEST(XmlReader, AttributesAreKnownByTheirNamespaces)
{
    const std::string rels = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string xml = "http://www.w3.org/XML/1998/namespace";
    const struct {
        const char* name;
        std::string element;
        std::string attributes;
    } cases[] = {
        {"a declaration before the reference", "<c xmlns:r=\"urn:x\" r=\"B2\"/>", "<c r=B2>"},
        {"a declaration alone", "<c xmlns:r=\"urn:x\"/>", "<c>"},
        {"a default declaration", "<c xmlns=\"urn:x\" r=\"B2\"/>", "<{urn:x}c r=B2>"},
        {"a foreign reference first", "<c xmlns:x=\"urn:x\" x:r=\"C3\" r=\"A1\"/>", "<c r=A1 {urn:x}r=C3>"},
        {"a foreign reference alone", "<c xmlns:x=\"urn:x\" x:r=\"C3\"/>", "<c {urn:x}r=C3>"},
        {"a foreign type", "<c xmlns:x=\"urn:x\" x:t=\"s\" s=\"1\"/>", "<c s=1>"},
        {"a relationship by any prefix", "<sheet xmlns:rel=\"" + rels + "\" rel:id=\"rId2\" id=\"plain\"/>",
         "<sheet id=plain {" + rels + "}id=rId2>"},
        {"a prefix bound again on the element", "<x:c xmlns:x=\"urn:y\"><c xmlns:x=\"urn:x\" x:r=\"C3\"/></x:c>",
         "<{urn:y}c><c {urn:x}r=C3>"},
        {"the xml prefix", "<c xml:space=\"preserve\" space=\"no\"/>", "<c {" + xml + "}space=preserve>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t_event_log log;
        log.asked = {{"", "r"}, {"", "t"}, {"", "s"}, {"", "id"}, {"urn:x", "r"}, {rels, "id"}, {xml, "space"}};
        const t_read_log read = read_in_pieces(c.element, 3, log);
        EXPECT_EQ(read.outcome, t_xml_outcome::read) << read.reason;
        EXPECT_EQ(read.events.substr(0, read.events.find("</")), c.attributes);
    }
}

TEST(XmlReader, DocumentsRefused)
{
    std::string deep;
    for (int i = 0; i < 1001; ++i)
        deep += "<a>";
    const struct {
        std::string document;
        t_xml_outcome outcome;
        const char* reason;
    } cases[] = {
        {"<a><b></a>", t_xml_outcome::not_well_formed, "Start-end tags mismatch"},
        {"<a><b>", t_xml_outcome::not_well_formed, "Start-end tags mismatch"},
        {"", t_xml_outcome::not_well_formed, "No document element found"},
        {"  <!-- only -->", t_xml_outcome::not_well_formed, "No document element found"},
        {deep, t_xml_outcome::not_well_formed, "elements nested more than 1000 deep"},
        // Let through before, refused as XML 1.0 says.
        {"<a></a></a>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a/><b/>", t_xml_outcome::not_well_formed, "junk after document element"},
        {"<a>fish & chips</a>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a>&bogus;</a>", t_xml_outcome::not_well_formed, "undefined entity"},
        {"<a>&#0;</a>", t_xml_outcome::not_well_formed, "reference to invalid character number"},
        {"<a>&#1;</a>", t_xml_outcome::not_well_formed, "reference to invalid character number"},
        {"<a b=\"1\" b=\"2\"/>", t_xml_outcome::not_well_formed, "duplicate attribute"},
        {"<a xmlns:x=\"u\" xmlns:y=\"u\" x:b=\"1\" y:b=\"2\"/>", t_xml_outcome::not_well_formed,
         "duplicate attribute"},
        {"<a x:b=\"1\"/>", t_xml_outcome::not_well_formed, "unbound prefix"},
        {"<x:a/>", t_xml_outcome::not_well_formed, "unbound prefix"},
        {"<x:a xmlns:y=\"u\"><x:b xmlns:x=\"u\"/><x:c/></x:a>", t_xml_outcome::not_well_formed, "unbound prefix"},
        {"<a><x:b xmlns:x=\"u\"/><x:c/></a>", t_xml_outcome::not_well_formed, "unbound prefix"},
        {"<xmlns:a/>", t_xml_outcome::not_well_formed, "unbound prefix"},
        {"<a xmlns:x=\"\"/>", t_xml_outcome::not_well_formed, "must not undeclare prefix"},
        {"<a xmlns:xmlns=\"u\"/>", t_xml_outcome::not_well_formed,
         "reserved prefix (xmlns) must not be declared or undeclared"},
        {"<a xmlns:xml=\"u\"/>", t_xml_outcome::not_well_formed,
         "reserved prefix (xml) must not be undeclared or bound to another namespace name"},
        {"<a xmlns:x=\"http://www.w3.org/XML/1998/namespace\"/>", t_xml_outcome::not_well_formed,
         "prefix must not be bound to one of the reserved namespace names"},
        {"<a xmlns=\"http://www.w3.org/2000/xmlns/\"/>", t_xml_outcome::not_well_formed,
         "prefix must not be bound to one of the reserved namespace names"},
        // Names with namespaces have one colon at most, between two names.
        {"<a:b:c xmlns:a=\"u\"/>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a xmlns:x=\"u\" x:b:c=\"1\"/>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<:a/>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a: xmlns:a=\"u\"/>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<x:1a xmlns:x=\"u\"/>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a xmlns:=\"u\"/>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a><?x:y ?></a>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a b=1></a>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a>< b/></a>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<a", t_xml_outcome::not_well_formed, "unclosed token"},
        {"<a><![CDATA[ open</a>", t_xml_outcome::not_well_formed, "unclosed CDATA section"},
        {std::string("\xFF\xFE<\0a\0>\0\x00\xDC<\0/\0a\0>\0", 18), t_xml_outcome::not_well_formed,
         "not well-formed (invalid token)"},
        {"<a>\xC3(</a>", t_xml_outcome::not_well_formed, "not well-formed (invalid token)"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a>\xE9</a>", t_xml_outcome::not_well_formed,
         "not well-formed (invalid token)"},
        // No entity is declared, none expanded, nothing outside read.
        {"<!DOCTYPE a><a/>", t_xml_outcome::document_type, ""},
        {"<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a>&x;</a>", t_xml_outcome::document_type, ""},
        {R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">)"
         R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">)"
         R"(<!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"><!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">)"
         R"(<!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;"><!ENTITY h "&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;">)"
         R"(<!ENTITY i "&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;"><!ENTITY j "&i;&i;&i;&i;&i;&i;&i;&i;&i;&i;">]><a>&j;</a>)",
         t_xml_outcome::document_type, ""},
        {"<a/><!DOCTYPE a>", t_xml_outcome::not_well_formed, "junk after document element"},
        // Encodings expat does not read are named as declared.
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80</a>", t_xml_outcome::encoding, "windows-1252"},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a/>", t_xml_outcome::encoding, "Shift_JIS"},
        {"<?xml version=\"1.0\" encoding=\"latin1\"?><a/>", t_xml_outcome::encoding, "latin1"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t(3), std::size_t(1) << 20}) {
            SCOPED_TRACE(c.document.substr(0, 60) + ", pieces of " + std::to_string(piece));
            const t_read_log read = read_in_pieces(c.document, piece);
            EXPECT_EQ(read.outcome, c.outcome) << read.events;
            EXPECT_EQ(read.reason, c.reason);
        }
    }
}

// What costs far more than its size to read is refused at a limit, with
// the same outcome however the document comes in pieces.
TEST(XmlReader, LimitsRefuseWhatCostsFarMoreThanItsSize)
{
    const auto attributes = [](std::size_t count) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += " b" + std::to_string(i) + "=\"\"";
        return list;
    };
    // A start tag of exactly that many bytes.
    const auto tag_of = [](std::size_t bytes) { return "<a b=\"" + std::string(bytes - 9, 'y') + "\"/>"; };
    const std::string name = "urn:" + std::string(xml_max_namespace_name_bytes - 4, 'n');
    const std::string over(xml_max_tag_bytes, 'n');
    using o = t_xml_outcome;
    const struct {
        const char* name;
        std::string document;
        t_xml_outcome outcome;
    } cases[] = {
        {"a namespace name at the limit", "<x:a xmlns:x=\"" + name + "\"/>", o::read},
        {"a namespace name past it", "<x:a xmlns:x=\"" + name + "n\"/>", o::namespace_name_too_long},
        {"a default namespace name past it", "<a xmlns=\"" + name + "n\"/>", o::namespace_name_too_long},
        {"an unused one past it", "<a><b xmlns:x=\"" + name + "n\"/></a>", o::namespace_name_too_long},
        {"attributes at the limit", "<a" + attributes(xml_max_attributes) + "/>", o::read},
        {"attributes past it", "<a><b" + attributes(xml_max_attributes + 1) + "/></a>", o::too_many_attributes},
        {"declarations among them", "<a xmlns:x=\"u\"" + attributes(xml_max_attributes) + "/>",
         o::too_many_attributes},
        {"a start tag at the limit", tag_of(xml_max_tag_bytes), o::read},
        {"a start tag past it", tag_of(xml_max_tag_bytes + 1), o::tag_too_long},
        {"an end tag past it", "<a></a" + std::string(xml_max_tag_bytes, ' ') + ">", o::tag_too_long},
        {"a comment past it", "<!--" + std::string(xml_max_tag_bytes, '.') + "--><a/>", o::tag_too_long},
        {"a reference past it", "<a>&#" + std::string(xml_max_tag_bytes, '0') + "65;</a>", o::tag_too_long},
        // A tag too long for the parser to take in says why when its first
        // bytes declare a namespace name past that limit.
        {"a long namespace name in a tag past its limit", "<x:a xmlns:x=\"urn:" + over + "\"/>",
         o::namespace_name_too_long},
        {"after a long value", "<x:a b=\"" + over + "\" xmlns:x=\"" + name + "n\"/>", o::tag_too_long},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t(3), std::size_t(1) << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const t_read_log read = read_in_pieces(c.document, piece);
            EXPECT_EQ(read.outcome, c.outcome) << read.reason;
        }
    }
}

// A document type declaration stops the reading before anything of the
// document is handed on.
TEST(XmlReader, NothingIsHandedOnBeforeADocumentType)
{
    const t_read_log read = read_in_pieces("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", 1);
    EXPECT_EQ(read.outcome, t_xml_outcome::document_type);
    EXPECT_EQ(read.events, "");
}

TEST(XmlReader, TheHandlerStopsTheReading)
{
    t_event_log log;
    log.stop_at_start = 1;
    const t_read_log read = read_in_pieces("<a><b/><c/>text</a>", 1u << 20, log);
    EXPECT_EQ(read.outcome, t_xml_outcome::stopped);
    // Not even the end of the empty element that stopped it.
    EXPECT_EQ(read.events, "<a><b>");
}

TEST(XmlReader, ASourceThatFailsEndsTheReading)
{
    int calls = 0;
    t_event_log log;
    std::string reason;
    const t_xml_outcome outcome = read_xml(
        [&](char* buffer, std::size_t) -> long long {
            if (calls++ > 0)
                return -1;
            std::memcpy(buffer, "<a><b>", 6);
            return 6;
        },
        log, reason);
    EXPECT_EQ(outcome, t_xml_outcome::source_failed);
    EXPECT_EQ(calls, 2);
}

}  // namespace
