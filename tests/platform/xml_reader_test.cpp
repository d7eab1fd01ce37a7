/*
 * Tests read_xml, an incremental XML reader that pulls bytes from a source callback and reports
 * each start, end and text to a t_xml_handler. t_event_log turns those events into one string, and
 * read_in_pieces feeds a document through a source that hands out at most `piece` bytes a call,
 * optionally with a t_xml_chunk_sizes function that sets the sizes of the parser's calls. The
 * tests compare that string with a written expectation, or with the same document read in one
 * piece, and check the outcome and reason of refused documents and of documents at and past each
 * limit. Documents come from fixed cases, test data files, the XML parts of generated workbooks
 * and seeded random documents in UTF-8 or UTF-16.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <minizip/unzip.h>

#include "../core/scratch_folder.h"
#include "platform/xml_reader.h"
#include "workbook_fixtures.h"

namespace {

// A name without a namespace prints as its local name alone; one with a namespace prints as
// "{space}local", so local "a" in namespace "u" shows as "{u}a". Starts and ends share this form.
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
    // An empty namespace looks the attribute up by local name with the one-argument get; any other
    // uses the two-argument get. Attributes are logged in the order of this list, not of the
    // document, and ones absent are left out.
    std::vector<std::pair<std::string, std::string>> asked;  // namespace, local name
    std::string log;
    // starts_ counts up from 0, so the default of -1 never matches and no start stops the reading.
    int stop_at_start = -1;  // stop at that start (from 0)

    bool start(t_xml_name name, const t_xml_attributes& attributes) override
    {
        // Text gathered before this tag is written out first, so it appears in the log ahead of
        // the tag.
        flush();
        log += "<" + shown_name(name);
        for (const auto& [space, local] : asked) {
            const char* value = space.empty() ? attributes.get(local) : attributes.get(space, local);
            if (value)
                log += " " + (space.empty() ? local : "{" + space + "}" + local) + "=" + value;
        }
        log += ">";
        // The old count is compared before it grows, so stop_at_start = 1 returns false at the
        // second start; false asks the reader to stop.
        return starts_++ != stop_at_start;
    }
    bool end(t_xml_name name) override
    {
        flush();
        log += "</" + shown_name(name) + ">";
        return true;
    }
    // Texts of the same kind are joined, so the log does not depend on where the reader splits a
    // text between calls; a change between plain text and cdata flushes, so "x" then cdata "y"
    // logs as "[x]{y}".
    bool text(std::string_view characters, bool cdata) override
    {
        if (cdata != cdata_)
            flush();
        cdata_ = cdata;
        text_ += characters;
        return true;
    }
    // Public because read_in_pieces calls it after the reading, to log a text that no later tag
    // flushed.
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
    // How read_xml ended; the reason holds its message, which is empty for some outcomes.
    t_xml_outcome outcome;
    std::string reason;
    // The log's string, ending with any text still gathered when the reading ended.
    std::string events;
};

// chunk_sizes: the sizes of the parser's calls, when not the reader's own.
t_read_log read_in_pieces(const std::string& document, std::size_t piece, t_event_log log = {},
                          const t_xml_chunk_sizes& chunk_sizes = nullptr)
{
    // How far the source has handed out the document. The log parameter is taken by value, so each
    // reading starts with no gathered text and a start count of 0.
    std::size_t at = 0;
    std::string reason;
    // Each call copies the least of the reader's buffer size, the piece and what is left, and
    // returns 0 once all is given: a 10-byte document in pieces of 7 goes out as 7, 3, then 0. It
    // holds `document` by reference, so the document must outlive the reading.
    const t_xml_source source = [&](char* buffer, std::size_t size) -> long long {
        const std::size_t n = std::min({size, piece, document.size() - at});
        std::memcpy(buffer, document.data() + at, n);
        at += n;
        return static_cast<long long>(n);
    };
    // An empty chunk_sizes tests false here, so the reader's own call sizes are used and the 1000
    // is passed only alongside a chunk_sizes.
    const t_xml_outcome outcome =
        chunk_sizes ? read_xml(source, log, reason, 1000, chunk_sizes) : read_xml(source, log, reason);
    // Without this a text after the last tag, or one cut off by a refusal, would be missing from
    // the events.
    log.flush();
    return {outcome, reason, log.log};
}

// Ways to hand a document to the parser that place the ends of its calls
// anywhere, inside a piece of markup too. Once a few kilobytes of markup
// wait unfinished, the calls grow with them, so that a long tag is not
// scanned again for every byte of it.
struct t_chunking {
    // Shown in the trace of a failing reading.
    const char* name;
    // Fresh for each reading because the functions keep state, a generator or a first-call flag,
    // that one reading would otherwise leave advanced for the next.
    std::function<t_xml_chunk_sizes()> make;  // fresh for each reading
    // When set, documents over 256 KiB are passed over, since calls of a few bytes would take too
    // long on them.
    bool small_calls;  // for documents of a few hundred kilobytes at most
};

// Below this many bytes of unfinished markup the chunkings make small calls; at or above it every
// call is at least half of what waits.
constexpr std::size_t chunking_small_wait = 4096;

std::vector<t_chunking> chunkings()
{
    // Builds a factory: each call makes a new generator from the same seed, so each reading gets
    // the same sizes. The generator is held by pointer so that the lambda, not marked mutable, can
    // still advance it.
    const auto random_sizes = [](std::uint32_t seed, std::size_t most) {
        return [seed, most] {
            auto random = std::make_shared<std::mt19937>(seed);
            return t_xml_chunk_sizes([random, most](std::size_t waiting) -> std::size_t {
                // Under 4096 waiting bytes a size runs from 1 to `most`.
                if (waiting < chunking_small_wait)
                    return 1 + (*random)() % most;
                // Less than waits, too: a call that brings little more.
                return waiting / 2 + (*random)() % (waiting + 1);
            });
        };
    };
    // The first way is an empty function, which makes read_in_pieces call the reader without one.
    return {
        {"the reader's own", [] { return t_xml_chunk_sizes(); }, false},
        {"a byte at a time",
         [] {
             // One byte a call until 4096 bytes wait, then a call of all that waits.
             return t_xml_chunk_sizes(
                 [](std::size_t waiting) -> std::size_t { return waiting < chunking_small_wait ? 1 : waiting; });
         },
         true},
        {"random sizes up to 9", random_sizes(1, 9), true},
        {"random sizes up to 100", random_sizes(2, 100), false},
        {"random sizes up to 100000", random_sizes(3, 100000), false},
    };
}

// The first call of each size up to the document's, then the reader's own:
// an end of a call at every byte, after all before it was read at once.
t_xml_chunk_sizes first_call_of(std::size_t bytes)
{
    // The first call is of `bytes`; each later call takes what waits, but no less than 64 KiB. For
    // bytes = 3 the parser sees 3 bytes, then the rest in large calls, so its first call ends
    // after byte 3. The lambda is mutable to clear `first`.
    return [bytes, first = true](std::size_t waiting) mutable -> std::size_t {
        const std::size_t size = first ? bytes : std::max<std::size_t>(waiting, 1u << 16);
        first = false;
        return size;
    };
}

// Source piece sizes: one, two and seven bytes cut every piece of markup apart; 1 MiB leaves the
// size to the buffer the reader asks for.
const std::size_t piece_sizes[] = {1, 2, 7, 1u << 20};

// Characters from U+0000 to U+00FF, each one byte of text, as UTF-16
// with the little end first.
std::string utf16le(const std::string& text)
{
    // Each byte becomes a code unit with a zero high byte, so a byte 0xE9 stands for U+00E9.
    std::string out;
    for (const char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

// Sound documents and their events, the attributes b, id and r asked for.
struct t_sound_document {
    // Shown in the trace of a failing case.
    const char* name;
    std::string document;
    // What t_event_log writes for the document when b, id and r are asked for.
    std::string events;
};

std::vector<t_sound_document> sound_documents()
{
    // The namespace of spreadsheet parts, used to build the default-namespace case.
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    // The UTF-16 cases give their lengths, 22 and 18, because their bytes hold zeros at which a
    // string built from a pointer would end.
    return {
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
}

TEST(XmlReader, TheSameEventsWhateverTheSizeOfThePieces)
{
    // Each sound document is read with each piece size and must give exactly its written events.
    for (const auto& c : sound_documents()) {
        for (const std::size_t piece : piece_sizes) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            t_event_log log;
            // Only the unprefixed b, id and r are logged, which the expected events of the sound
            // documents assume.
            log.asked = {{"", "b"}, {"", "id"}, {"", "r"}};
            const t_read_log read = read_in_pieces(c.document, piece, log);
            EXPECT_EQ(read.outcome, t_xml_outcome::read) << read.reason;
            EXPECT_EQ(read.events, c.events);
        }
    }
}

// A text of UTF-8 as UTF-16, with its byte-order mark.
std::string utf16_with_mark(const std::string& text, bool little_end_first)
{
    // The mark comes first, FF FE for little end first and FE FF for big end first; the text is
    // taken to be well-formed UTF-8.
    std::string out = little_end_first ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&](std::uint32_t u) {
        // Each 16-bit unit is split into its two bytes and written in the order the mark says.
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        out += little_end_first ? low : high;
        out += little_end_first ? high : low;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The length comes from the leading byte: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, else four.
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // 0x7F >> length keeps the payload bits of the leading byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For "é", C3 A9: 0xC3 & 0x1F = 3, then (3 << 6) | (0xA9 & 0x3F) =
        // 0xE9.
        std::uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        // Code points past U+FFFF take a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
        // high ten bits give D83D and low ten bits give DE00.
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return out;
}

// A sound document of random pieces of every kind the parser tells apart,
// the same for a seed on every machine; long: with an attribute value and
// a text of some tens of kilobytes. In UTF-8 (declared or not, with or
// without a byte-order mark) or in UTF-16.
std::string generated_document(std::uint32_t seed, bool long_pieces)
{
    // Only the engine's raw numbers are used, through pick, so a seed gives the same document
    // everywhere.
    std::mt19937 random(seed);
    const auto pick = [&](std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); };
    const char* const texts[] = {
        "x", "fish &amp; chips", "&#233;&#x1F600;&#0000065;", "a\r\nb\rc\n", "\xC3\xA9", "\xE2\x82\xAC 12",
        "\xF0\x9F\x98\x80", "  \t ", "&lt;&gt;&quot;&apos;", "]]&gt;", "]", "\r",
    };
    const char* const values[] = {"1", "", "a&amp;b", "&#x41;&#10;", "two\r\nlines", "\xC3\xBC\xF0\x9F\x98\x80", "1>2"};
    const char* const markup[] = {
        "<!-- a comment -->", "<!---->", "<?pi some data?>", "<?pi?>", "<![CDATA[<b>&amp;\r\n]]]]>", "<![CDATA[]]>",
        "<e/>", "<x:e x:b=\"1\"/>", "<e b='2' c=\"3\"></e>", "<e\r\n  b = \"4\"\t/>", "<y:e xmlns:y=\"urn:y\"/>",
    };
    const char* const outside[] = {"\n", "\r\n  ", "<!-- outside -->", "<?pi outside?>"};
    // Encoding 1 adds a byte-order mark, 2 is UTF-16 little end first and 3 big end first, per the
    // return below.
    const std::uint32_t encoding = pick(4);  // 0, 1: UTF-8; 2, 3: UTF-16
    std::string document;
    if (encoding == 1)
        document += "\xEF\xBB\xBF";
    // A UTF-16 document's declaration names no encoding, so the mark alone tells it.
    if (pick(2))
        document += encoding < 2 ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "<?xml version='1.0'?>";
    for (std::uint32_t n = pick(3); n > 0; --n)
        document += outside[pick(std::size(outside))];
    // The root binds the default namespace and prefix x, so every x:o, x:e and x:b below is bound.
    document += "<r xmlns=\"urn:r\" xmlns:x=\"urn:x\" b=\"" + std::string(values[pick(std::size(values))]) + "\">";
    // The names of the open elements, innermost last; end tags are written from its back so
    // nesting stays sound.
    std::vector<std::string> open;
    for (std::uint32_t n = 20 + pick(60); n > 0; --n) {
        switch (pick(6)) {
        case 0:
            // Nesting stops at 8 levels below the root; past that the step falls through to
            // closing an element, and with none open, to a text.
            if (open.size() < 8) {
                open.push_back(pick(2) ? "x:o" : "o");
                document += "<" + open.back();
                // Attribute names count down from a, so no two in a tag share a name and the
                // document never repeats an attribute.
                for (std::uint32_t a = pick(4); a > 0; --a) {
                    const char* quote = pick(2) ? "\"" : "'";
                    document += " a" + std::to_string(a) + "=" + quote + values[pick(std::size(values))] + quote;
                }
                document += ">";
                break;
            }
            [[fallthrough]];
        case 1:
            if (!open.empty()) {
                // End tags sometimes carry blanks and a line end before the ">".
                document += "</" + open.back() + (pick(2) ? ">" : " \r\n>");
                open.pop_back();
                break;
            }
            [[fallthrough]];
        case 2:
        case 3:
            document += texts[pick(std::size(texts))];
            break;
        // Cases 4 and 5 add a piece of markup, two draws in six.
        default:
            document += markup[pick(std::size(markup))];
        }
    }
    // The long value runs 5000 to 44999 bytes and the long text 10000 to 69999, with a reference
    // at the end of each.
    if (long_pieces) {
        document += "<e b=\"" + std::string(5000 + pick(40000), 'v') + "&amp;\"/>";
        document += std::string(10000 + pick(60000), 't') + "&#233;";
    }
    // Every element still open is closed, innermost first, before the root.
    for (; !open.empty(); open.pop_back())
        document += "</" + open.back() + ">";
    document += "</r>";
    for (std::uint32_t n = pick(3); n > 0; --n)
        document += outside[pick(std::size(outside))];
    // UTF-16 is made from the finished UTF-8 text, so both encodings share the same pieces.
    return encoding < 2 ? document : utf16_with_mark(document, encoding == 2);
}

// The XML parts of a zip archive, by name.
std::vector<std::pair<std::string, std::string>> xml_parts_of(const std::string& path)
{
    // Empty when the archive cannot be opened.
    std::vector<std::pair<std::string, std::string>> parts;
    unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        return parts;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info{};
        // A part whose information or data cannot be opened ends the listing; the parts found
        // before it are kept.
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK)
            break;
        // The buffer is sized from the uncompressed size the archive records.
        std::string bytes(static_cast<std::size_t>(info.uncompressed_size), '\0');
        const int read = unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        unzCloseCurrentFile(zip);
        // A part is kept only when exactly that many bytes came out and its name ends in .xml or
        // .rels.
        if (read >= 0 && static_cast<std::size_t>(read) == bytes.size() &&
            (std::string_view(name).ends_with(".xml") || std::string_view(name).ends_with(".rels")))
            parts.emplace_back(name, std::move(bytes));
    }
    unzClose(zip);
    return parts;
}

// Where an unfinished piece of markup starts the parser tells after every
// call: were it not to, the reading would refuse the document. A sound
// document is read to the same events wherever the parser's calls end: the
// documents above, the test data's XML files, the parts of workbooks and
// generated documents, in every encoding the parser reads.
TEST(XmlReader, SoundDocumentsReadAlikeWhereverTheParsersCallsEnd)
{
    struct t_document {
        std::string name;
        std::string bytes;
        // Reading once per first-call size costs a reading per byte, so it is kept for short
        // documents.
        bool every_first_call;  // read with a first call of each size too
    };
    std::vector<t_document> documents;
    // Sound documents of 2000 bytes or less are read with every first-call size too.
    for (const auto& c : sound_documents())
        documents.push_back({c.name, c.document, c.document.size() <= 2000});
    for (const char* name : {"extra_components_decimal_comma.xml", "products-complex-grain-rotation-step-90-drifts.xml",
                             "products-complex-use-it-not-a-digit.xml"}) {
        std::ifstream in(std::string(KW_TEST_DATA_DIR) + "/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        ASSERT_FALSE(bytes.str().empty()) << name;
        // The test data files are read with every first-call size whatever their size.
        documents.push_back({name, bytes.str(), true});
    }
    scratch_folder folder;
    write_parts_xlsx(folder.file("parts.xlsx"));
    write_long_parts_xlsx(folder.file("long.xlsx"), 1000);
    for (const char* book : {"parts.xlsx", "long.xlsx"}) {
        const auto parts = xml_parts_of(folder.file(book));
        // Fewer than eight XML parts would mean the workbook was not written as expected.
        ASSERT_GE(parts.size(), 8u) << book;
        for (const auto& [name, bytes] : parts)
            documents.push_back({std::string(book) + " " + name, bytes, bytes.size() <= 2000});
    }
    // The parts of a package around a one-cell sheet, each read with every first-call size.
    for (const auto& [name, bytes] : package_parts(sheet_xml(R"(<row r="1"><c r="A1"><v>1</v></c></row>)")))
        documents.push_back({"package " + name, bytes, true});
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        // Every eighth seed adds the long attribute value and text.
        std::string bytes = generated_document(seed, seed % 8 == 0);
        // Only the first 12 seeds, and only when 2000 bytes or less, get every first-call size.
        const bool every_first_call = seed <= 12 && bytes.size() <= 2000;
        documents.push_back({"generated " + std::to_string(seed), std::move(bytes), every_first_call});
    }

    const std::vector<t_chunking> ways = chunkings();
    for (const t_document& document : documents) {
        SCOPED_TRACE(document.name);
        // The document read with the reader's own calls gives the events every other way must
        // match, and it must read.
        const t_read_log whole = read_in_pieces(document.bytes, 1u << 20);
        ASSERT_EQ(whole.outcome, t_xml_outcome::read) << whole.reason;
        for (const t_chunking& way : ways) {
            // Ways of small calls are passed over for documents over 256 KiB.
            if (way.small_calls && document.bytes.size() > (1u << 18))
                continue;
            SCOPED_TRACE(way.name);
            // The source hands out up to 1 MiB, so the call sizes are set by the chunking alone.
            const t_read_log read = read_in_pieces(document.bytes, 1u << 20, {}, way.make());
            EXPECT_EQ(read.outcome, t_xml_outcome::read) << read.reason;
            EXPECT_EQ(read.events, whole.events);
        }
        if (!document.every_first_call)
            continue;
        // A first call ending at every byte from 1 to the size puts a call's end inside every
        // piece of markup; the first failing size stops the loop.
        for (std::size_t bytes = 1; bytes <= document.bytes.size(); ++bytes) {
            const t_read_log read = read_in_pieces(document.bytes, 1u << 20, {}, first_call_of(bytes));
            ASSERT_EQ(read.outcome, t_xml_outcome::read) << "first call of " << bytes << ": " << read.reason;
            ASSERT_EQ(read.events, whole.events) << "first call of " << bytes;
        }
    }
}

// The attributes of a cell or a row are the unprefixed ones: a namespace
// declaration, or an attribute of another namespace under the same local
// name, never stands for them.
TEST(XmlReader, AttributesAreKnownByTheirNamespaces)
{
    // Relationship ids take this namespace whatever prefix is bound to it.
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
        // The unprefixed attributes are asked for with attributes of urn:x, of relationships and
        // of the xml namespace under the same local names, so a mix-up between them would show.
        log.asked = {{"", "r"}, {"", "t"}, {"", "s"}, {"", "id"}, {"urn:x", "r"}, {rels, "id"}, {xml, "space"}};
        // Pieces of 3 bytes cut each attribute apart.
        const t_read_log read = read_in_pieces(c.element, 3, log);
        EXPECT_EQ(read.outcome, t_xml_outcome::read) << read.reason;
        // Only the events before the first end are compared, which holds both starts when one
        // element is inside another.
        EXPECT_EQ(read.events.substr(0, read.events.find("</")), c.attributes);
    }
}

TEST(XmlReader, DocumentsRefused)
{
    // 1001 nested starts, one past the depth at which the refusal reason quoted below is given.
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
    // Every case must give the same outcome and reason in pieces of 3 bytes, in one piece, and
    // under each chunking.
    const std::vector<t_chunking> ways = chunkings();
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t(3), std::size_t(1) << 20}) {
            SCOPED_TRACE(c.document.substr(0, 60) + ", pieces of " + std::to_string(piece));
            const t_read_log read = read_in_pieces(c.document, piece);
            EXPECT_EQ(read.outcome, c.outcome) << read.events;
            EXPECT_EQ(read.reason, c.reason);
        }
        for (const t_chunking& way : ways) {
            SCOPED_TRACE(c.document.substr(0, 60) + ", " + way.name);
            const t_read_log read = read_in_pieces(c.document, 1u << 20, {}, way.make());
            EXPECT_EQ(read.outcome, c.outcome) << read.events;
            EXPECT_EQ(read.reason, c.reason);
        }
    }
}

// What costs far more than its size to read is refused at a limit, with
// the same outcome however the document comes in pieces and wherever the
// parser's calls end: every piece of markup is taken in at the limit and
// refused one byte past it.
TEST(XmlReader, LimitsRefuseWhatCostsFarMoreThanItsSize)
{
    // Distinct empty attributes b0, b1 and so on, as many as asked for.
    const auto attributes = [](std::size_t count) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i)
            list += " b" + std::to_string(i) + "=\"\"";
        return list;
    };
    // Pieces of markup of exactly that many bytes.
    const auto tag_of = [](std::size_t bytes) { return "<a b=\"" + std::string(bytes - 9, 'y') + "\"/>"; };
    // "</a" and ">" take 4 bytes, so blanks fill the end tag to exactly `bytes`.
    const auto end_tag_of = [](std::size_t bytes) { return "<a></a" + std::string(bytes - 4, ' ') + ">"; };
    // "<!--" and "-->" take 7 bytes, so the dots fill the comment to exactly `bytes`.
    const auto comment_of = [](std::size_t bytes) { return "<!--" + std::string(bytes - 7, '.') + "--><a/>"; };
    // "&#" and "65;" take 5 bytes, so leading zeros fill the reference to exactly `bytes`.
    const auto reference_of = [](std::size_t bytes) { return "<a>&#" + std::string(bytes - 5, '0') + "65;</a>"; };
    // "<?pi " and "?>" take 7 bytes, so the dots fill the instruction to exactly `bytes`.
    const auto instruction_of = [](std::size_t bytes) { return "<a><?pi " + std::string(bytes - 7, '.') + "?></a>"; };
    const std::size_t most = xml_max_tag_bytes;
    // "urn:" and the rest come to exactly the longest namespace name; one more "n" passes it by
    // one byte.
    const std::string name = "urn:" + std::string(xml_max_namespace_name_bytes - 4, 'n');
    // As a namespace name this passes both that limit and the tag limit; as a value it alone makes
    // the tag too long.
    const std::string over(xml_max_tag_bytes, 'n');
    using o = t_xml_outcome;
    // A declaration counts as an attribute, so one with the most attributes passes the limit. When
    // a long value comes before the declaration the tag limit is met first, so the outcome is
    // tag_too_long.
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
        {"a start tag at the limit", tag_of(most), o::read},
        {"a start tag past it", tag_of(most + 1), o::tag_too_long},
        {"an end tag at the limit", end_tag_of(most), o::read},
        {"an end tag past it", end_tag_of(most + 1), o::tag_too_long},
        {"a comment at the limit", comment_of(most), o::read},
        {"a comment past it", comment_of(most + 1), o::tag_too_long},
        {"a reference at the limit", reference_of(most), o::read},
        {"a reference past it", reference_of(most + 1), o::tag_too_long},
        {"a processing instruction at the limit", instruction_of(most), o::read},
        {"a processing instruction past it", instruction_of(most + 1), o::tag_too_long},
        // A tag too long for the parser to take in says why when its first
        // bytes declare a namespace name past that limit.
        {"a long namespace name in a tag past its limit", "<x:a xmlns:x=\"urn:" + over + "\"/>",
         o::namespace_name_too_long},
        {"after a long value", "<x:a b=\"" + over + "\" xmlns:x=\"" + name + "n\"/>", o::tag_too_long},
    };
    // Each case is read in pieces of 3 bytes, in one piece, and under each chunking, and must end
    // the same way.
    const std::vector<t_chunking> ways = chunkings();
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t(3), std::size_t(1) << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const t_read_log read = read_in_pieces(c.document, piece);
            EXPECT_EQ(read.outcome, c.outcome) << read.reason;
        }
        for (const t_chunking& way : ways) {
            SCOPED_TRACE(std::string(c.name) + ", " + way.name);
            const t_read_log read = read_in_pieces(c.document, 1u << 20, {}, way.make());
            EXPECT_EQ(read.outcome, c.outcome) << read.reason;
        }
    }
}

// A document type declaration stops the reading before anything of the
// document is handed on.
TEST(XmlReader, NothingIsHandedOnBeforeADocumentType)
{
    // One-byte pieces give the reader every chance to hand on something before it sees the whole
    // declaration.
    const t_read_log read = read_in_pieces("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", 1);
    EXPECT_EQ(read.outcome, t_xml_outcome::document_type);
    EXPECT_EQ(read.events, "");
}

TEST(XmlReader, TheHandlerStopsTheReading)
{
    t_event_log log;
    // The second start, <b>, returns false and stops the reading.
    log.stop_at_start = 1;
    const t_read_log read = read_in_pieces("<a><b/><c/>text</a>", 1u << 20, log);
    EXPECT_EQ(read.outcome, t_xml_outcome::stopped);
    // Not even the end of the empty element that stopped it.
    EXPECT_EQ(read.events, "<a><b>");
}

TEST(XmlReader, ASourceThatFailsEndsTheReading)
{
    // The first call gives an unfinished document and the second fails with -1.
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
    // Exactly two calls: the reader asks no more of the source once it has failed.
    EXPECT_EQ(calls, 2);
}

}  // namespace
