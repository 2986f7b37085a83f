/*
 * Turns text with inline colour and bold tags into runs of uniformly styled text. One
 * left-to-right pass collects characters and, at each recognised tag, closes the current run under
 * the style in force before changing a colour stack or a bold counter. Anything in angle brackets
 * that isn't a recognised tag stays in the text as written. Stripping reuses the same pass and
 * keeps only the characters, so both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <cctype>

namespace engine {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

enum class TagKind { None, OpenColor, CloseColor, OpenBold, CloseBold };

struct Tag {
    TagKind kind = TagKind::None;
    Color color{};
};

/// Reads the inside of one pair of angle brackets.
Tag ReadTag(std::string_view inside)
{
    if (!inside.empty() && inside.front() == '#') {
        if (auto c = RichText::ParseHexColor(inside.substr(1))) {
            return {TagKind::OpenColor, *c};
        }
        return {};
    }
    if (StartsWithIgnoringCase(inside, "color=")) {
        std::string_view value = inside.substr(6);
        // Quotes are dropped only as a matching pair; the size check keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        if (!value.empty() && value.front() == '#') {
            if (auto c = RichText::ParseHexColor(value.substr(1))) {
                return {TagKind::OpenColor, *c};
            }
        }
        return {};
    }
    if (EqualsIgnoringCase(inside, "/color")) {
        return {TagKind::CloseColor, {}};
    }
    if (EqualsIgnoringCase(inside, "b")) {
        return {TagKind::OpenBold, {}};
    }
    if (EqualsIgnoringCase(inside, "/b")) {
        return {TagKind::CloseBold, {}};
    }
    return {};
}

} // namespace

std::optional<Color> RichText::ParseHexColor(std::string_view hex)
{
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha stays 1 when only six digits are given: FF8000 becomes 1, 128/255 (about 0.5), 0 and
    // 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextSpan> RichText::Parse(std::string_view text, bool markup, bool bold)
{
    std::vector<TextSpan> spans;
    if (!markup) {
        if (!text.empty()) {
            spans.push_back(TextSpan{std::string(text), std::nullopt, bold});
        }
        return spans;
    }

    std::vector<Color> colors;
    int boldDepth = 0;
    std::string pending;
    auto style = [&] {
        return TextSpan{{}, colors.empty() ? std::nullopt : std::optional<Color>(colors.back()), bold || boldDepth > 0};
    };
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        TextSpan span = style();
        // Neighbours of equal style merge, so an empty bold pair between two letters leaves one
        // span, not two.
        if (!spans.empty() && spans.back().color == span.color && spans.back().bold == span.bold) {
            spans.back().text += pending;
        } else {
            span.text = std::move(pending);
            spans.push_back(std::move(span));
        }
        pending.clear();
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
                if (tag.kind != TagKind::None) {
                    // Flush first: the pending characters belong to the style in force before this
                    // tag.
                    flush();
                    switch (tag.kind) {
                    case TagKind::OpenColor:
                        colors.push_back(tag.color);
                        break;
                    case TagKind::CloseColor:
                        // A close without an open is ignored; otherwise the enclosing colour
                        // returns, so red, blue, close gives red again.
                        if (!colors.empty()) {
                            colors.pop_back();
                        }
                        break;
                    case TagKind::OpenBold:
                        ++boldDepth;
                        break;
                    case TagKind::CloseBold:
                        // Depth stops at zero, so a stray close can't cancel a later open. The
                        // bold argument is separate, and no tag turns it off.
                        boldDepth = boldDepth > 0 ? boldDepth - 1 : 0;
                        break;
                    case TagKind::None:
                        break;
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only this one character is taken, so the scan resumes just after a rejected bracket:
        // given two opening brackets, b and a closing one, the first bracket is literal and the
        // second starts a bold tag.
        pending += text[i];
        ++i;
    }
    flush();
    return spans;
}

std::string RichText::Strip(std::string_view text)
{
    std::string plain;
    for (const TextSpan& span : Parse(text, true)) {
        plain += span.text;
    }
    return plain;
}

} // namespace engine
