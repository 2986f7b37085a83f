/*
 * Pulls the size and an optional caption out of an SVG's root start tag with a small hand-written
 * scanner. Read loads the first part of a file and passes it to Parse, which finds the tag with
 * RootTag, looks up attributes with Attribute and converts their values. Lacking a usable size
 * fails the parse, while bad caption details only log a warning and keep the defaults. The helpers
 * pass views into the caller's text, so the caption is copied before it goes into the header.
 */
#include "engine/render/SvgHeader.h"

#include "engine/core/Log.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <vector>

namespace engine {
namespace {

// The root element sits near the top; a long comment or metadata block before it is still covered.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// Compares against XML's four whitespace characters directly, because std::isspace depends on the
// locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

/// Leading number of `s` (strtof-like, no locale); the rest is left in `s`.
std::optional<float> TakeNumber(std::string_view& s)
{
    s = Trim(s);
    float value = 0.0f;
    const char* begin = s.data();
    // from_chars rejects a leading '+', which SVG numbers allow, so it is stepped over by hand.
    if (!s.empty() && s.front() == '+') {
        ++begin;
    }
    const auto [end, error] = std::from_chars(begin, s.data() + s.size(), value);
    if (error != std::errc() || end == begin) {
        return std::nullopt;
    }
    // Counts from s.data(), not from begin, so a skipped '+' is removed too: "+24px" yields 24 and
    // leaves "px".
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return value;
}

/// The text of the root element's start tag, from "<svg" up to its closing '>', skipping comments,
/// the XML declaration and a doctype before it.
std::optional<std::string_view> RootTag(std::string_view text)
{
    std::size_t at = 0;
    while (true) {
        at = text.find('<', at);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view rest = text.substr(at);
        // A comment is jumped over whole, since it may itself contain an svg tag; one that is
        // never closed leaves no root to find.
        if (rest.starts_with("<!--")) {
            const std::size_t close = text.find("-->", at + 4);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            at = close + 3;
            continue;
        }
        // The character after the name must end it, so a longer element name that merely starts
        // with "svg" is not taken for the root.
        if (rest.starts_with("<svg") && rest.size() > 4 && (IsSpace(rest[4]) || rest[4] == '>' || rest[4] == '/')) {
            // A '>' inside a quoted value does not end the tag, so the scan remembers which quote
            // character is open; the other kind inside it is plain text.
            char quote = 0;
            for (std::size_t i = 4; i < rest.size(); ++i) {
                const char c = rest[i];
                if (quote != 0) {
                    if (c == quote) {
                        quote = 0;
                    }
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    return rest.substr(4, i - 4);
                }
            }
            return std::nullopt;
        }
        // Any other '<', such as that of the XML declaration or a doctype, is passed by one
        // character and the search goes on.
        at += 1;
    }
}

/// Value of attribute `name` in a start tag's attribute text.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    // Walks whole name and value pairs instead of searching for the name, so "width" matches
    // neither the end of "stroke-width" nor text inside another attribute's value.
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/')) {
            ++i;
        }
        const std::size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') {
            ++i;
        }
        const std::string_view attrName = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue; // an attribute without a value
        }
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return std::nullopt; // malformed: values are always quoted in XML
        }
        const char quote = tag[i++];
        const std::size_t valueStart = i;
        while (i < tag.size() && tag[i] != quote) {
            ++i;
        }
        const std::string_view value = tag.substr(valueStart, i - valueStart);
        ++i;
        if (attrName == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Takes four numbers separated by spaces, a comma or both: "0 0 256,128" gives a size of 256 x
// 128. The first two are parsed to check the form and then dropped.
std::optional<Vector2> ParseViewBox(std::string_view text)
{
    std::vector<float> numbers;
    while (numbers.size() < 4) {
        const auto n = TakeNumber(text);
        if (!n) {
            return std::nullopt;
        }
        numbers.push_back(*n);
        text = Trim(text);
        if (!text.empty() && text.front() == ',') {
            text.remove_prefix(1);
        }
    }
    // Trailing text, or a side that is zero or negative, makes the box unusable, and Parse then
    // falls back to width and height.
    if (!Trim(text).empty() || numbers[2] <= 0.0f || numbers[3] <= 0.0f) {
        return std::nullopt;
    }
    return Vector2{numbers[2], numbers[3]};
}

// Makes one pass over the source and never rereads its own output, so "&amp;lt;" becomes "&lt;"
// and not a less-than sign. References outside the table, numeric ones included, are copied as
// they stand.
std::string DecodeEntities(std::string_view text)
{
    struct Entity {
        std::string_view name;
        char value;
    };
    static constexpr Entity kEntities[]
        = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool isEntity = false;
        if (text[i] == '&') {
            for (const Entity& e : kEntities) {
                if (text.substr(i).starts_with(e.name)) {
                    out.push_back(e.value);
                    i += e.name.size();
                    isEntity = true;
                    break;
                }
            }
        }
        if (!isEntity) {
            out.push_back(text[i++]);
        }
    }
    return out;
}

} // namespace

std::optional<Color> SvgHeader::ParseColor(std::string_view code)
{
    code = Trim(code);
    if (!code.empty() && code.front() == '#') {
        code.remove_prefix(1);
    }
    if (code.size() != 6 && code.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 1 for the six-digit form, which fills only three channels: "#FF8000" gives
    // 255, 128 and 0, stored as 1.0, about 0.502 and 0.0.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * 2 < code.size(); ++i) {
        unsigned value = 0;
        const char* begin = code.data() + i * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // from_chars succeeds after a single digit, as in "1G", so the end position is checked as
        // well.
        if (error != std::errc() || end != begin + 2) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> SvgHeader::LengthInPixels(std::string_view length)
{
    std::string_view rest = length;
    const auto number = TakeNumber(rest);
    if (!number) {
        return std::nullopt;
    }
    const std::string_view unit = Trim(rest);
    struct Unit {
        std::string_view name;
        float pixels;
    };
    // Absolute units follow 96 pixels per inch: "18pt" is 18 * 96 / 72 = 24 pixels. A bare number
    // counts as pixels, and a unit not listed here ends in nullopt.
    static constexpr Unit kUnits[] = {{"", 1.0f}, {"px", 1.0f}, {"pt", 96.0f / 72.0f}, {"pc", 16.0f}, {"in", 96.0f},
        {"cm", 96.0f / 2.54f}, {"mm", 96.0f / 25.4f}};
    for (const Unit& u : kUnits) {
        if (unit == u.name) {
            return *number * u.pixels;
        }
    }
    return std::nullopt;
}

std::optional<SvgHeader> SvgHeader::Parse(std::string_view text, std::string* problem)
{
    auto fail = [&](std::string why) -> std::optional<SvgHeader> {
        if (problem != nullptr) {
            *problem = std::move(why);
        }
        return std::nullopt;
    };
    const auto tag = RootTag(text);
    if (!tag) {
        return fail("no <svg> element");
    }
    SvgHeader header;
    if (const auto viewBox = Attribute(*tag, "viewBox")) {
        header.viewBox = ParseViewBox(*viewBox);
    }
    const auto width = Attribute(*tag, "width");
    const auto height = Attribute(*tag, "height");
    if (width && height) {
        const auto w = LengthInPixels(*width);
        const auto h = LengthInPixels(*height);
        // One usable side says nothing about the aspect, so declaredPixels is set only when both
        // convert to positive lengths.
        if (w && h && *w > 0.0f && *h > 0.0f) {
            header.declaredPixels = Vector2{*w, *h};
        }
    }
    if (const auto caption = Attribute(*tag, "data-text"); caption && !caption->empty()) {
        header.text = DecodeEntities(*caption);
        if (const auto size = Attribute(*tag, "data-text-size")) {
            std::string_view rest = *size;
            // The check on the rest refuses units: "24px" leaves "px" and so keeps the default
            // size.
            if (const auto n = TakeNumber(rest); n && *n > 0.0f && Trim(rest).empty()) {
                header.textSize = *n;
            } else {
                Log::Warn("SVG data-text-size '{}' is not a positive number; 24 is used", *size);
            }
        }
        if (const auto color = Attribute(*tag, "data-text-color")) {
            if (const auto parsed = ParseColor(*color)) {
                header.textColor = *parsed;
            } else {
                Log::Warn("SVG data-text-color '{}' is not a colour; white is used", *color);
            }
        }
    }
    if (header.viewBox) {
        header.size = *header.viewBox;
    } else if (header.declaredPixels) {
        header.size = *header.declaredPixels;
    } else {
        return fail("neither a viewBox nor a width and height in absolute units");
    }
    return header;
}

std::optional<SvgHeader> SvgHeader::Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Sprite file {} could not be read", file.string());
        return std::nullopt;
    }
    std::string text(kHeaderBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the stream's fail bit yet still delivers its bytes, so
    // gcount, not the stream state, tells how much text there is.
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::string problem;
    auto header = Parse(text, &problem);
    if (!header) {
        Log::Error("Sprite file {} has no usable size: {}", file.string(), problem);
    }
    return header;
}

} // namespace engine
