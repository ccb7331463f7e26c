/*
 * Walks a text from left to right, copying what can be shown and escaping the rest. PrintableText
 * sorts by the lead byte: printable ASCII goes straight to the output, a byte from 0x80 up is
 * measured by Utf8SequenceLength, and whatever that rejects goes to AppendEscaped one byte at a
 * time. Quoted adds the outer quotes, which stay distinct because inner quotes and backslashes get
 * a backslash.
 */
#include "game/PrintableText.h"

#include <cstdint>

namespace Game {

namespace {

// The length of the well-formed UTF-8 sequence at the start of the text, 0 when there is none.
// C1 control characters (U+0080 to U+009F) count as not printable either.
size_t Utf8SequenceLength(std::string_view text)
{
    auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    // The size check comes first, so a sequence cut off by the end of the text is rejected without
    // reading past it.
    auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    // Read without a check: the caller must pass at least one byte.
    uint8_t lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (!continuation(1) || (lead == 0xC2 && byte(1) < 0xA0))
            return 0;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(1) || !continuation(2))
            return 0;
        if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F))
            return 0; // overlong, or a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(1) || !continuation(2) || !continuation(3))
            return 0;
        // Below F0 90 the form is overlong; above F4 8F it lies past U+10FFFF.
        if ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

void AppendEscaped(std::string& out, uint8_t byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    switch (byte) {
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        out += "\\x";
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
}

} // namespace

std::string PrintableText(std::string_view text, size_t maxBytes)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // The limit counts input bytes and is tested between characters only: with 40, a
        // three-byte character starting at byte 39 is still copied whole. Escapes can make the
        // output longer than the limit.
        if (i >= maxBytes) {
            out += "...";
            break;
        }
        uint8_t byte = static_cast<uint8_t>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '\\' || byte == '"')
                out += '\\';
            out += static_cast<char>(byte);
            ++i;
        } else if (size_t length = byte >= 0x80 ? Utf8SequenceLength(text.substr(i)) : 0; length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            AppendEscaped(out, byte);
            ++i;
        }
    }
    return out;
}

std::string Quoted(std::string_view text, size_t maxBytes) { return "\"" + PrintableText(text, maxBytes) + "\""; }

} // namespace Game
