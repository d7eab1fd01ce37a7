/*
 * A pull reader of XML: each call of next() reads just enough of the source to yield one event (an
 * element's start or end, a piece of text, done, or failed). fill() appends source bytes to
 * buffer_, going through raw_ and a conversion to UTF-8 when a UTF-16 byte-order mark was seen,
 * and position_ marks where reading resumes. Open element names are kept per level in open_, so
 * end tags are matched and name_at answers. An empty element and each end are split over two calls
 * with pending flags. The first error message is kept, and every later next() returns failed.
 */
#include "platform/xml_stream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Bytes asked of the source per fill. It is also how many consumed bytes are let pile up before
// next() drops them, and about the size of the pieces a long text is handed out in.
constexpr std::size_t chunk_bytes = 1u << 16;

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every byte at or above 0x80 is taken as a name character, so a name in UTF-8 passes without
// being decoded.
bool is_name_start(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool is_name_char(char c)
{
    return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The text after the last colon: "x:row" gives "row", and a name without a colon is returned
// whole.
std::string_view local_part(std::string_view name)
{
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Encodes a code point as one to four bytes: 0xE9 gives 0xC3 0xA9. Callers keep code at most
// 0x10FFFF.
void append_utf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The entity at the start of text ("&amp;", "&#38;"): its characters into
// out and its length; 0 when it is none.
std::size_t entity(std::string_view text, std::string& out)
{
    // A semicolon further than 12 bytes past the '&' makes it no reference, so decode keeps the
    // '&' as a literal character. In "&#x10FFFF;" the semicolon stands at 9.
    const std::size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos || semicolon > 12)
        return 0;
    const std::string_view body = text.substr(1, semicolon - 1);
    static const struct {
        const char* name;
        char c;
    } named[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    for (const auto& n : named)
        if (body == n.name) {
            out += n.c;
            return semicolon + 1;
        }
    // The body must be "#" followed by digits, or "#x" followed by hex digits. "&#;" and "&#x;"
    // are refused here or by the empty-digits test.
    if (body.size() < 2 || body[0] != '#')
        return 0;
    const bool hex = body[1] == 'x';
    const std::string digits(body.substr(hex ? 2 : 1));
    if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        return 0;
    const unsigned long code = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
    // Zero, codes past Unicode and surrogate codes are refused, which leaves the '&' literal.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    append_utf8(out, code);
    return semicolon + 1;
}

}  // namespace

t_xml_stream::t_xml_stream(t_source source, std::size_t max_depth)
    : source_(std::move(source)), max_depth_(max_depth)
{
}

// Level 1 is the root. The view points into open_ and gives only the local part. Level 0, or a
// level deeper than depth_, gives an empty view.
std::string_view t_xml_stream::name_at(std::size_t level) const
{
    if (level == 0 || level > depth_)
        return std::string_view();
    return std::string_view(open_[level - 1]).substr(local_start_[level - 1]);
}

// Matches on the local part, whatever the prefix, among the attributes of the start event just
// returned only: next() clears attribute_count_ on every call. Use the pointer before the next
// call.
const std::string* t_xml_stream::attribute(std::string_view local_name) const
{
    for (std::size_t i = 0; i < attribute_count_; ++i)
        if (local_part(attributes_[i].first) == local_name)
            return &attributes_[i].second;
    return nullptr;
}

// Once at_end_ is set, this always returns false. A negative count from the source also sets
// source_failed_. Returns true whenever bytes arrived, even if none reached buffer_, such as a
// lone byte of UTF-16; callers test the buffer's size again.
bool t_xml_stream::fill()
{
    if (at_end_)
        return false;
    std::string& target = encoding_ == t_encoding::utf8 ? buffer_ : raw_;
    const std::size_t old = target.size();
    target.resize(old + chunk_bytes);
    const long long got = source_(target.data() + old, chunk_bytes);
    // Shrinks back to what really arrived, so no unfilled bytes are left in the target.
    target.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got < 0)
        source_failed_ = true;
    if (got <= 0)
        at_end_ = true;
    // Converts also on the last call, so that, with at_end_ now set, a high surrogate held back is
    // flushed.
    if (encoding_ != t_encoding::utf8)
        utf16_to_buffer();
    return got > 0;
}

// The whole code units of raw_ onto the buffer as UTF-8; a pair cut by
// the chunk's end waits for the next one, a lone surrogate becomes U+FFFD.
void t_xml_stream::utf16_to_buffer()
{
    const bool little = encoding_ == t_encoding::utf16le;
    // Two bytes, in the order the byte-order mark chose.
    auto unit = [&](std::size_t at) {
        const unsigned a = static_cast<unsigned char>(raw_[at]);
        const unsigned b = static_cast<unsigned char>(raw_[at + 1]);
        return little ? a | (b << 8) : (a << 8) | b;
    };
    std::size_t i = 0;
    while (i + 1 < raw_.size()) {
        const unsigned first = unit(i);
        if (first >= 0xD800 && first <= 0xDBFF) {
            // The pair's second unit has not arrived: its bytes stay in raw_ for the next fill,
            // unless the input has ended.
            if (i + 3 >= raw_.size() && !at_end_)
                break;
            // At the end with no second unit, 0 fails the low-surrogate test below. D83D DE00
            // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            const unsigned second = i + 3 < raw_.size() ? unit(i + 2) : 0;
            if (second >= 0xDC00 && second <= 0xDFFF) {
                append_utf8(buffer_, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                i += 4;
                continue;
            }
            // The high surrogate alone becomes U+FFFD. The step is only two bytes, so the unit
            // after it is read on its own.
            append_utf8(buffer_, 0xFFFD);
        } else if (first >= 0xDC00 && first <= 0xDFFF) {
            append_utf8(buffer_, 0xFFFD);
        } else {
            append_utf8(buffer_, first);
        }
        i += 2;
    }
    // Drops the converted units; an odd last byte stays for the next chunk.
    raw_.erase(0, i);
}

bool t_xml_stream::fail(const char* what)
{
    if (error_.empty())
        error_ = what;
    return false;
}

// Finds token at or after from, reading on as needed.
bool t_xml_stream::find(std::string_view token, std::size_t from, std::size_t& at)
{
    // Never scans a byte twice: after a miss, the search resumes token.size() - 1 bytes before the
    // end, in case the token straddles the new bytes. With "-->" and 100 bytes held, it resumes at
    // 98. Indices stay valid because nothing here erases from buffer_.
    for (;;) {
        at = buffer_.find(token, from);
        if (at != std::string::npos)
            return true;
        if (buffer_.size() >= token.size())
            from = std::max(from, buffer_.size() - token.size() + 1);
        if (!fill())
            return false;
    }
}

t_xml_stream::t_event t_xml_stream::next()
{
    // Failure is sticky.
    if (!error_.empty() || source_failed_)
        return t_event::failed;
    // The depth drops one call after the end event, so that during that event name_at(depth) still
    // names the element being closed.
    if (close_pending_) {
        --depth_;
        close_pending_ = false;
    }
    attribute_count_ = 0;
    // "<a/>" gives start, then on this call an end without reading any input.
    if (empty_pending_) {
        empty_pending_ = false;
        close_pending_ = true;
        return t_event::end;
    }
    // Consumed bytes are erased only once they reach a chunk, so each erase frees at least
    // chunk_bytes.
    if (position_ >= chunk_bytes) {
        buffer_.erase(0, position_);
        position_ = 0;
    }
    // On the first call only. Without a mark the bytes are read as UTF-8. An XML declaration is
    // passed over as a processing instruction, so its encoding is never looked at.
    if (!started_) {
        started_ = true;
        // Needs three bytes for the mark tests. A shorter document simply fails the comparisons.
        while (buffer_.size() < 3 && fill()) {
        }
        if (buffer_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            position_ = 3;
        } else if (buffer_.compare(0, 2, "\xFF\xFE") == 0 || buffer_.compare(0, 2, "\xFE\xFF") == 0) {
            encoding_ = buffer_[0] == '\xFF' ? t_encoding::utf16le : t_encoding::utf16be;
            raw_ = buffer_.substr(2);
            buffer_.clear();
            utf16_to_buffer();
        }
    }
    for (;;) {
        // Input exhausted, checked in order: source failure, elements left open, no root element,
        // and only then done.
        if (position_ >= buffer_.size() && !fill()) {
            if (source_failed_) {
                fail("the part could not be read");
                return t_event::failed;
            }
            if (depth_ > 0) {
                fail("Start-end tags mismatch");
                return t_event::failed;
            }
            if (!seen_root_) {
                fail("No document element found");
                return t_event::failed;
            }
            return t_event::done;
        }
        if (buffer_[position_] == '<') {
            const t_event event = read_tag();
            if (event == t_event::text && depth_ == 0)
                continue;  // a CDATA section outside the root element
            if (event != t_event::done)
                return event;
            continue;  // markup passed over
        }
        // Characters up to the next tag, in pieces of about a chunk, never
        // cutting an entity or a CR LF pair in two.
        std::size_t scan = position_;
        std::size_t end = std::string::npos;
        for (;;) {
            end = buffer_.find('<', scan);
            if (end != std::string::npos)
                break;
            // No '<' yet. The piece ends once a chunk of text is held or the input has ended;
            // until then, more is read and only the new bytes are searched.
            if (buffer_.size() - position_ >= chunk_bytes || at_end_) {
                end = buffer_.size();
                if (!at_end_) {
                    // An '&' within the last 16 bytes may begin a reference cut by the chunk's
                    // end, such as "&amp", so the piece stops before it. Likewise a final CR waits
                    // for a possible LF. Each cut leaves at least one character, so a piece is
                    // never empty.
                    const std::size_t amp = buffer_.rfind('&');
                    if (amp != std::string::npos && amp > position_ && end - amp < 16)
                        end = amp;
                    if (end > position_ + 1 && buffer_[end - 1] == '\r')
                        --end;
                }
                break;
            }
            scan = buffer_.size();
            // Without a failure, a false fill means the end: at_end_ is set, and the next pass
            // takes the rest.
            if (!fill() && source_failed_) {
                fail("the part could not be read");
                return t_event::failed;
            }
        }
        const std::string_view raw(buffer_.data() + position_, end - position_);
        position_ = end;
        // Text outside the root element is dropped undecoded.
        if (depth_ == 0)
            continue;  // blanks between the declaration and the root
        decode(raw, text_, false);
        cdata_ = false;
        return t_event::text;
    }
}

// The markup at '<': an element's start or end, or a text of CDATA; done
// for markup that is passed over.
t_xml_stream::t_event t_xml_stream::read_tag()
{
    // Nine bytes is the length of "<![CDATA[". Near the end fewer may be held, and the comparisons
    // then fail.
    while (buffer_.size() < position_ + 9 && fill()) {
    }
    // Elements are nearly every tag of a sheet: they go first.
    const char second = buffer_.size() > position_ + 1 ? buffer_[position_ + 1] : '\0';
    if (is_name_start(second))
        return read_start_tag();
    if (second == '/')
        return read_end_tag();
    auto holds = [&](std::string_view text) { return buffer_.compare(position_, text.size(), text) == 0; };
    std::size_t at = 0;
    // Processing instructions and the XML declaration are skipped whole.
    if (holds("<?")) {
        if (!find("?>", position_ + 2, at)) {
            fail("Error parsing document declaration/processing instruction");
            return t_event::failed;
        }
        position_ = at + 2;
        return t_event::done;
    }
    if (holds("<!--")) {
        if (!find("-->", position_ + 4, at)) {
            fail("Error parsing comment");
            return t_event::failed;
        }
        position_ = at + 3;
        return t_event::done;
    }
    // The content is kept as it stands, without references being decoded. CR LF and a lone CR each
    // become one LF.
    if (holds("<![CDATA[")) {
        if (!find("]]>", position_ + 9, at)) {
            fail("Error parsing CDATA section");
            return t_event::failed;
        }
        const std::string_view raw(buffer_.data() + position_ + 9, at - position_ - 9);
        position_ = at + 3;
        text_.clear();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\r') {
                text_ += '\n';
                if (i + 1 < raw.size() && raw[i + 1] == '\n')
                    ++i;
            } else {
                text_ += raw[i];
            }
        }
        cdata_ = true;
        return t_event::text;
    }
    // The declaration is skipped by skip_markup; nothing it declares is applied.
    if (holds("<!DOCTYPE")) {
        std::size_t end = 0;
        if (!skip_markup(end)) {
            fail("Error parsing document type declaration");
            return t_event::failed;
        }
        position_ = end + 1;
        return t_event::done;
    }
    // Any other markup, such as "<!x" or "< a", fails.
    fail("Could not determine tag type");
    return t_event::failed;
}

// The '>' that ends a document type declaration, past its quoted texts
// and its bracketed internal subset.
bool t_xml_stream::skip_markup(std::size_t& end)
{
    // Scans from just past "<!". A '>' inside quotes or inside the brackets does not end the
    // declaration, so <!DOCTYPE a [<!ENTITY e "x>">]> ends at its last '>'. Returns false when the
    // input ends first.
    char quote = 0;
    int brackets = 0;
    for (std::size_t i = position_ + 2;; ++i) {
        while (i >= buffer_.size())
            if (!fill())
                return false;
        const char c = buffer_[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            end = i;
            return true;
        }
    }
}

t_xml_stream::t_event t_xml_stream::read_start_tag()
{
    // The closing '>', past the quoted values.
    std::size_t close = 0;
    {
        char quote = 0;
        const char* data = buffer_.data();
        std::size_t size = buffer_.size();
        for (std::size_t i = position_ + 1;; ++i) {
            while (i >= size) {
                if (!fill()) {
                    fail(quote ? "Error parsing element attribute" : "Error parsing start element tag");
                    return t_event::failed;
                }
                data = buffer_.data();
                size = buffer_.size();
            }
            const char c = data[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                close = i;
                break;
            }
        }
    }
    // "/>" marks an empty element, and end then excludes the '/'.
    const bool empty = buffer_[close - 1] == '/';
    const std::size_t end = empty ? close - 1 : close;
    std::size_t i = position_ + 1;
    while (i < end && is_name_char(buffer_[i]))
        ++i;
    const std::string_view name(buffer_.data() + position_ + 1, i - position_ - 1);
    // The name must be followed by a blank or the tag's end: "<a/b>" fails.
    if (i < end && !is_space(buffer_[i])) {
        fail("Error parsing start element tag");
        return t_event::failed;
    }
    attribute_count_ = 0;
    for (;;) {
        while (i < end && is_space(buffer_[i]))
            ++i;
        if (i >= end)
            break;
        const std::size_t name_start = i;
        if (!is_name_start(buffer_[i])) {
            fail("Error parsing element attribute");
            return t_event::failed;
        }
        while (i < end && is_name_char(buffer_[i]))
            ++i;
        const std::string_view attribute_name(buffer_.data() + name_start, i - name_start);
        while (i < end && is_space(buffer_[i]))
            ++i;
        if (i >= end || buffer_[i] != '=') {
            fail("Error parsing element attribute");
            return t_event::failed;
        }
        ++i;
        while (i < end && is_space(buffer_[i]))
            ++i;
        if (i >= end || (buffer_[i] != '"' && buffer_[i] != '\'')) {
            fail("Error parsing element attribute");
            return t_event::failed;
        }
        const char quote = buffer_[i++];
        const std::size_t value_start = i;
        while (i < end && buffer_[i] != quote)
            ++i;
        if (i >= end) {
            fail("Error parsing element attribute");
            return t_event::failed;
        }
        // attributes_ only grows. Its entries are reused, so their strings keep their capacity
        // from tag to tag.
        if (attribute_count_ == attributes_.size())
            attributes_.emplace_back();
        auto& [stored_name, stored_value] = attributes_[attribute_count_++];
        stored_name.assign(attribute_name);
        decode(std::string_view(buffer_.data() + value_start, i - value_start), stored_value, true);
        ++i;
        // Attributes must be separated by blanks: a="1"b="2" fails.
        if (i < end && !is_space(buffer_[i])) {
            fail("Error parsing element attribute");
            return t_event::failed;
        }
    }
    // Checked after the attributes are read and before the level is pushed. With max_depth 1000,
    // the 1001st nested start fails.
    if (depth_ >= max_depth_) {
        error_ = "elements nested more than " + std::to_string(max_depth_) + " deep";
        return t_event::failed;
    }
    // open_ and local_start_ grow in step, one entry per level, and are reused.
    if (open_.size() <= depth_) {
        open_.emplace_back();
        local_start_.push_back(0);
    }
    open_[depth_].assign(name);
    // The offset where the local part begins: for "x:row" it is 2.
    local_start_[depth_] = name.size() - local_part(name).size();
    ++depth_;
    seen_root_ = true;
    position_ = close + 1;
    empty_pending_ = empty;
    return t_event::start;
}

t_xml_stream::t_event t_xml_stream::read_end_tag()
{
    std::size_t close = 0;
    // Only blanks may follow the name. "</x:row >" passes, but "</>" fails.
    if (!find(">", position_ + 2, close)) {
        fail("Error parsing end element tag");
        return t_event::failed;
    }
    std::size_t i = position_ + 2;
    while (i < close && is_name_char(buffer_[i]))
        ++i;
    const std::string_view name(buffer_.data() + position_ + 2, i - position_ - 2);
    while (i < close && is_space(buffer_[i]))
        ++i;
    if (name.empty() || i != close) {
        fail("Error parsing end element tag");
        return t_event::failed;
    }
    // Compares the whole name, prefix included, with the innermost open element: "<a:b></c:b>"
    // fails as a mismatch.
    if (depth_ == 0 || open_[depth_ - 1] != name) {
        fail("Start-end tags mismatch");
        return t_event::failed;
    }
    position_ = close + 1;
    close_pending_ = true;
    return t_event::end;
}

// An '&' that starts no reference recognized by entity is kept literally. CR LF or a lone CR gives
// one LF in text, one blank in an attribute, where LF and tab are blanks too. "a&amp;b\r\nc" gives
// "a&b\nc" as text, "a&b c" as a value.
void t_xml_stream::decode(std::string_view raw, std::string& out, bool attribute)
{
    out.clear();
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '&') {
            const std::size_t used = entity(raw.substr(i), out);
            if (used > 0) {
                i += used - 1;
                continue;
            }
            out += c;
        } else if (c == '\r') {
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            out += attribute ? ' ' : '\n';
        } else if (attribute && (c == '\n' || c == '\t')) {
            out += ' ';
        } else {
            out += c;
        }
    }
}
