/*
 * Fills and reads the fixed-capacity entries of the UI text table. Every write goes through
 * write_cut, which cuts at a UTF-8 character boundary and always puts a terminator inside the
 * entry. load_ui_text_set copies a language's texts into the table by byte offset. The readers
 * stop at the terminator or at the capacity, whichever comes first.
 */
#include "translations/ui_texts.h"

#include <cstring>

#include "core/base/string_functions.h"

t_ui_texts ui_texts;

namespace {

bool is_continuation_byte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Writes text at `at`, a place inside an entry whose room ends at `end`
// (the terminator's last possible place).
void write_cut(char* at, const char* end, const char* text)
{
    // Example: capacity 4 leaves room 3. "abé" is four bytes, so a cut at 3 lands on the second
    // byte of é; it backs off to 2 and writes "ab".
    const std::size_t room = static_cast<std::size_t>(end - at);
    std::size_t length = text ? std::strlen(text) : 0;
    if (length > room) {
        length = room;
        // The byte behind the cut starts a character unless it continues one.
        while (length > 0 && is_continuation_byte(text[length]))
            --length;
    }
    if (length > 0)
        std::memcpy(at, text, length);
    at[length] = '\0';
}

} // namespace

void copy_ui_text(char* entry, std::size_t capacity, const char* text)
{
    if (capacity == 0)
        return;
    write_cut(entry, entry + capacity - 1, text);
}

void append_ui_text(char* entry, std::size_t capacity, const char* text)
{
    if (capacity == 0)
        return;
    // When the terminator is missing, used is capacity - 1, the room is zero and only a terminator
    // is written.
    const std::size_t used = strnlen(entry, capacity - 1);
    write_cut(entry + used, entry + capacity - 1, text);
}

void load_ui_text_set(std::span<const ui_text_source> set)
{
    char* table = reinterpret_cast<char*>(&ui_texts);
    for (const ui_text_source& s : set)
        copy_ui_text(table + s.offset, s.capacity, s.text);
}

void ui_text_to_unicode(const char* entry, std::size_t capacity, my_w_string& out)
{
    out = my_w_string(utf16_from_utf8(std::string_view(entry, strnlen(entry, capacity))));
}

std::string fill_ui_text(const char* entry, std::size_t capacity, std::initializer_list<std::string_view> values)
{
    const std::string_view text(entry, strnlen(entry, capacity));
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%2 of %1" with values a and b gives "b of a". "%0", a trailing "%" and, with two
        // values, "%3" are copied as they stand.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                out += values.begin()[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
