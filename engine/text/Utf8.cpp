/*
 * Decodes UTF-8 strictly: SequenceLength judges the sequence at the start of a text, and Repair
 * walks a whole text with it, copying what is well formed and replacing the rest byte by byte.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace engine::Utf8 {

std::size_t SequenceLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    // The lowest code point that needs this many bytes. It exposes overlong forms: C0 AF decodes
    // to 0x2F, which is below 0x80, so the result is 0.
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; checking here keeps the loop
    // below inside the view.
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= smallest && codePoint <= 0x10FFFF && !isSurrogate ? length : 0;
}

std::string Repair(std::string_view text, std::size_t* badCount)
{
    std::string repaired;
    repaired.reserve(text.size());
    std::size_t bad = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain ASCII runs are copied whole: the common case of a notice file.
        std::size_t run = i;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) {
            ++run;
        }
        repaired.append(text.substr(i, run - i));
        i = run;
        if (i >= text.size()) {
            break;
        }
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0) {
            repaired += "\xEF\xBF\xBD";
            ++bad;
            // Moves on by one byte only, so a valid character right after a broken lead byte
            // survives. A text ending in E4 B8 gets two replacement characters and a count of 2.
            ++i;
            continue;
        }
        repaired.append(text.substr(i, length));
        i += length;
    }
    if (badCount != nullptr) {
        *badCount = bad;
    }
    return repaired;
}

} // namespace engine::Utf8
