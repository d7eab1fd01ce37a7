/*
 * Reads and writes whole UTF-8 text files. Writing turns each bare LF into CR LF and passes the
 * bytes to write_file_atomically. Reading drops the CR of each CR LF pair and checks each byte
 * sequence with utf8_sequence_length, putting U+FFFD in place of every byte that starts no
 * well-formed sequence.
 */
#include "platform/text_files.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <iterator>

#include "platform/atomic_file.h"

namespace {

// The length of the well-formed UTF-8 sequence at i, or 0.
std::size_t utf8_sequence_length(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    if (first < 0x80)
        return 1;
    std::size_t length = 0;
    // low and high bound the second byte only; they narrow for E0, ED, F0 and F4, so overlong
    // forms, surrogates and code points past U+10FFFF are refused: E0 80 80 fails at its second
    // byte.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        if (first == 0xE0)
            low = 0xA0;
        else if (first == 0xED)
            high = 0x9F;  // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        if (first == 0xF0)
            low = 0x90;
        else if (first == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Checked before any continuation byte is read, so a sequence cut off by the end of the text
    // gives 0.
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

}  // namespace

bool write_text_file_utf8(const std::string& path, const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An LF at the start, or after anything but CR, gets a CR, so "a\nb\r\nc" becomes
        // "a\r\nb\r\nc"; a lone CR is left as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            bytes += '\r';
        bytes += text[i];
    }
    return write_file_atomically(path, bytes);
}

std::string read_text_file_utf8(const std::string& path)
{
    // A folder opens as a stream and throws when read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error))
        return std::string();
    std::string bytes;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::string();
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return std::string();
    } catch (const std::exception&) {
        return std::string();
    }
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
            continue;
        }
        const std::size_t length = utf8_sequence_length(bytes, i);
        // Only this one byte is replaced and the scan goes on, so a cut-off E2 82 yields two
        // U+FFFD, one for each byte.
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            ++i;
        } else {
            text.append(bytes, i, length);
            i += length;
        }
    }
    return text;
}
