/*
 * Checks t_xml_stream, a pull reader that takes bytes from a callback and gives back one event per
 * next() call. xml_events turns a document into a one-line log of its events while feeding it in
 * pieces of a chosen size. The first test uses that log to demand the same events for every piece
 * size. The second reads the failure message after the last '!' of the log. The third drives the
 * reader by hand with a source that fails on its second read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/xml_stream.h"

namespace {

// The events of a document fed in pieces of `piece` bytes, one line each:
// "<name a=v>" for a start (with the attributes asked for), "</name>" for
// an end, the text in brackets ("[text]" or "{cdata}"), and "!why" for a
// failure.
std::string xml_events(const std::string& document, std::size_t piece,
                       std::initializer_list<const char*> attributes = {"a", "b", "id"})
{
    // at counts the bytes handed out so far; the source lambda captures it by reference, so it
    // advances from one read to the next.
    std::size_t at = 0;
    t_xml_stream xml([&](char* buffer, std::size_t size) -> long long {
        // Each read gives the smallest of the buffer size, the piece size and what is left: a
        // 10-byte document in pieces of 7 goes as 7, then 3, then 0 on every later call.
        const std::size_t n = std::min({size, piece, document.size() - at});
        std::memcpy(buffer, document.data() + at, n);
        at += n;
        return static_cast<long long>(n);
    });
    std::string log;
    std::string text;  // texts come in pieces: joined until the next tag
    bool cdata = false;
    auto flush = [&] {
        if (!text.empty())
            log += (cdata ? "{" : "[") + text + (cdata ? "}" : "]");
        text.clear();
    };
    for (;;) {
        const t_xml_stream::t_event event = xml.next();
        // Any event other than text ends a run of text, so text split across reads is logged as
        // one bracket and the log does not depend on the piece size.
        if (event != t_xml_stream::t_event::text)
            flush();
        switch (event) {
        case t_xml_stream::t_event::start:
            // The depth follows the name, so a child of the document element logs as "<c@2"; the
            // expected logs show names without their prefixes.
            log += "<" + std::string(xml.name()) + "@" + std::to_string(xml.depth());
            for (const char* name : attributes)
                if (const std::string* value = xml.attribute(name))
                    log += std::string(" ") + name + "=" + *value;
            log += ">";
            break;
        case t_xml_stream::t_event::end:
            log += "</" + std::string(xml.name()) + ">";
            break;
        case t_xml_stream::t_event::text:
            // A switch between CDATA and plain text closes the run, while neighbouring CDATA
            // sections join, as the cdata case expects one brace group for two sections.
            if (xml.text_is_cdata() != cdata)
                flush();
            cdata = xml.text_is_cdata();
            text += xml.text();
            break;
        case t_xml_stream::t_event::done:
            return log;
        case t_xml_stream::t_event::failed:
            return log + "!" + xml.error();
        }
    }
}

TEST(XmlStream, TheSameEventsWhateverTheSizeOfThePieces)
{
    const struct {
        const char* name;
        std::string document;
        std::string events;
    } cases[] = {
        {"prefixes and empty elements",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<x:a xmlns:x=\"u\" b='2'><x:c/><d id=\"7\"></d></x:a>\n",
         "<a@1 b=2><c@2></c><d@2 id=7></d></a>"},
        {"entities and ends of lines",
         "<a b=\"x&amp;y&#x41;&#66;\r\nz\tq\">1 &lt; 2 &gt; 0 &quot;&apos; &#233; &#x1F600; &bogus; & a\r\nb\rc</a>",
         "<a@1 b=x&yAB z q>[1 < 2 > 0 \"' \xC3\xA9 \xF0\x9F\x98\x80 &bogus; & a\nb\nc]</a>"},
        {"markup passed over",
         "<!DOCTYPE a [<!ENTITY e \"]>\">]><!-- <b> --><a><?pi <c/> ?>x<!---->y</a><!-- after -->",
         "<a@1>[xy]</a>"},
        {"cdata", "<a><![CDATA[<b>&amp;\r\n]]]]><![CDATA[>]]></a>", "<a@1>{<b>&amp;\n]]>}</a>"},
        {"a greater-than sign in a value", "<a b=\"1>2\" id='it\"s'/>", "<a@1 b=1>2 id=it\"s></a>"},
        {"UTF-16, little end first",
         std::string("\xFF\xFE<\0a\0>\0\xE9\0=\xD8\0\xDE\0\xDC<\0/\0a\0>\0", 24),
         "<a@1>[\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBD]</a>"},
        {"UTF-16, big end first", std::string("\xFE\xFF\0<\0a\0>\0\xE9\0<\0/\0a\0>", 18),
         "<a@1>[\xC3\xA9]</a>"},
        {"a long text", "<a>" + std::string(200000, 'x') + "&amp;</a>", "<a@1>[" + std::string(200000, 'x') + "&]</a>"},
    };
    for (const auto& c : cases) {
        // 1 << 20 bytes is more than the longest document here, so at that size only the buffer
        // the reader offers limits each read.
        for (const std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(1) << 20}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(xml_events(c.document, piece), c.events);
        }
    }
}

TEST(XmlStream, DocumentsThatAreNotWellFormed)
{
    const struct {
        std::string document;
        const char* error;
    } cases[] = {
        {"<a><b></a>", "Start-end tags mismatch"},
        {"<a><b>", "Start-end tags mismatch"},
        {"<a></a></a>", "Start-end tags mismatch"},
        {"", "No document element found"},
        {"  <!-- only -->", "No document element found"},
        {"<a b=\"1></a>", "Error parsing element attribute"},
        {"<a b></a>", "Error parsing element attribute"},
        {"<a b=1></a>", "Error parsing element attribute"},
        {"<a b=\"1\"c=\"2\"></a>", "Error parsing element attribute"},
        {"<a", "Error parsing start element tag"},
        {"<a></a", "Error parsing end element tag"},
        {"<a></ a>", "Error parsing end element tag"},
        {"<a><!-- open</a>", "Error parsing comment"},
        {"<a><![CDATA[ open</a>", "Error parsing CDATA section"},
        {"<?xml version=\"1.0\"", "Error parsing document declaration/processing instruction"},
        {"<!DOCTYPE a [ <a/>", "Error parsing document type declaration"},
        {"<a>< b/></a>", "Could not determine tag type"},
        {"<a><!foo></a>", "Could not determine tag type"},
        {std::string(1001, '<').replace(0, 1001, std::string()) + [] {
             // 1001 openings of a, one more than the limit the expected error names.
             std::string deep;
             for (int i = 0; i < 1001; ++i)
                 deep += "<a>";
             return deep;
         }(),
         "elements nested more than 1000 deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document.substr(0, 40));
        // Pieces of 3 bytes put most constructs across a read boundary.
        const std::string events = xml_events(c.document, 3);
        // The failure mark is appended last, so the last '!' starts the error text.
        const std::size_t mark = events.rfind('!');
        ASSERT_NE(mark, std::string::npos) << events;
        EXPECT_EQ(events.substr(mark + 1), c.error);
    }
}

TEST(XmlStream, ASourceThatFailsEndsTheWalk)
{
    int calls = 0;
    t_xml_stream xml([&](char* buffer, std::size_t) -> long long {
        // The first call gives "<a><b>" and each later call returns -1.
        if (calls++ > 0)
            return -1;
        std::memcpy(buffer, "<a><b>", 6);
        return 6;
    });
    // What came before may show first; the walk never ends as done.
    t_xml_stream::t_event event = xml.next();
    // Up to three start events may show before the failure; none of them lets the walk end as
    // done.
    for (int i = 0; i < 3 && event == t_xml_stream::t_event::start; ++i)
        event = xml.next();
    EXPECT_EQ(event, t_xml_stream::t_event::failed);
    EXPECT_TRUE(xml.source_failed());
    // After a failure, next() keeps returning failed.
    EXPECT_EQ(xml.next(), t_xml_stream::t_event::failed);
}

}  // namespace
