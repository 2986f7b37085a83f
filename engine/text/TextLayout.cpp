/*
 * Styled spans are cut into words, runs of spaces and line feeds, which a greedy line breaker then
 * places one after another. Build reads the spans code point by code point, measures each finished
 * unit and hands it to a LineBuilder. The builder tracks a pen position and adds runs to the last
 * line of its block, opening a new line when a word no longer fits or a line feed arrives. Its
 * Finish closes the last line and totals the size; it moves the block out, so it comes once, after
 * the last Add.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

/// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) // CJK radicals, punctuation, kana, ideographs
        || (c >= 0xF900 && c <= 0xFAFF) // compatibility ideographs
        || (c >= 0xFF00 && c <= 0xFFEF) // full-width forms
        || (c >= 0x20000 && c <= 0x3FFFF); // supplementary ideographs
}

// U+3000, the ideographic space, also lies in the first range of BreaksAnywhere, so Build has to
// ask this first. Otherwise it would be placed as a word and kept at a wrap.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// The part of a unit that comes from one span. "ab<b>cd</b>" makes one word of two pieces, so a
// change of style inside a word gives no place to break.
struct Piece {
    std::string text;
    size_t span = 0;
    float width = 0.0f;
};

/// What the line breaker moves as a whole: a word (perhaps in several styles), a run of spaces, or a line feed.
struct Unit {
    enum class Kind { Word, Space, Break } kind = Kind::Word;
    std::vector<Piece> pieces;
    float width = 0.0f;
};

class LineBuilder {
public:
    // Keeps references to the spans and the measure, so both must outlive the builder. The block
    // starts with one open line because Place and CloseLine work on the last line without checking
    // for one.
    LineBuilder(const std::vector<TextSpan>& spans, float maxWidth, const TextLayout::Measure& measure)
        : spans_(spans)
        , maxWidth_(maxWidth)
        , measure_(measure)
    {
        block_.lines.emplace_back();
    }

    void Add(const Unit& unit)
    {
        switch (unit.kind) {
        case Unit::Kind::Break:
            NewLine(false);
            return;
        case Unit::Kind::Space:
            // Only the start of a wrapped line swallows spaces; after a line feed or at the start
            // of the text they stay as an indent.
            if (isWrappedStart_ && x_ == 0.0f) {
                return; // spaces at a wrap belong to neither line
            }
            for (const Piece& p : unit.pieces) {
                Place(p.text, p.span, p.width);
            }
            return;
        case Unit::Kind::Word:
            break;
        }
        const bool wraps = maxWidth_ > 0.0f;
        // At a width of 100 with the pen at 70, a word of 40 goes to the next line. Without a word
        // on the line there is no wrap, since that would only leave a line without words behind.
        if (wraps && hasWord_ && x_ + unit.width > maxWidth_) {
            NewLine(true);
        }
        if (wraps && unit.width > maxWidth_ - x_) {
            // Too long for a line of its own: break between characters.
            for (const Piece& p : unit.pieces) {
                size_t i = 0;
                while (i < p.text.size()) {
                    const size_t start = i;
                    TextLayout::NextCodePoint(p.text, i);
                    const std::string one = p.text.substr(start, i - start);
                    const float w = measure_(one, spans_[p.span].bold);
                    // The first character of a line is placed even if it alone is too wide, so the
                    // loop cannot open lines forever. At a width of 25, characters of 10 go two to
                    // a line.
                    if (hasWord_ && x_ + w > maxWidth_) {
                        NewLine(true);
                    }
                    Place(one, p.span, w);
                    hasWord_ = true;
                    contentEnd_ = x_;
                }
            }
            return;
        }
        for (const Piece& p : unit.pieces) {
            Place(p.text, p.span, p.width);
        }
        hasWord_ = true;
        contentEnd_ = x_;
    }

    TextBlock Finish(float lineHeight)
    {
        CloseLine();
        block_.lineHeight = lineHeight;
        // No spans give no lines and a height of 0, whereas a lone line feed gives two empty
        // lines.
        if (spans_.empty()) {
            block_.lines.clear();
        }
        block_.height = static_cast<float>(block_.lines.size()) * lineHeight;
        for (const TextLine& line : block_.lines) {
            block_.width = std::max(block_.width, line.width);
        }
        return std::move(block_);
    }

private:
    void Place(const std::string& text, size_t span, float width)
    {
        TextLine& line = block_.lines.back();
        const TextSpan& style = spans_[span];
        // Neighbours of one style become a single run even when they come from different units, so
        // a plain line is drawn as one piece. The run keeps its first x and sums the widths.
        if (!line.runs.empty() && line.runs.back().color == style.color && line.runs.back().bold == style.bold) {
            line.runs.back().text += text;
            line.runs.back().width += width;
        } else {
            line.runs.push_back(TextRun{text, style.color, style.bold, x_, width});
        }
        x_ += width;
    }

    void CloseLine()
    {
        TextLine& line = block_.lines.back();
        // The width ends at the last word, so trailing spaces never shift an aligned line, even
        // where they stay in its runs.
        line.width = contentEnd_;
        if (isWrappedLineEnd_) {
            // The spaces at a wrap belong to neither line; only spaces lie past the last word.
            while (!line.runs.empty() && line.runs.back().x >= contentEnd_) {
                line.runs.pop_back();
            }
            // The last run may hold a word and the spaces after it: a word of 30 and a space of 8
            // made a run of 38, which is cut back to 30 along with its text.
            if (!line.runs.empty()) {
                TextRun& last = line.runs.back();
                std::string& t = last.text;
                while (!t.empty()) {
                    if (t.back() == ' ' || t.back() == '\t') {
                        t.pop_back();
                    } else if (t.size() >= 3 && t.compare(t.size() - 3, 3, "\xE3\x80\x80") == 0) {
                        t.resize(t.size() - 3);
                    } else {
                        break;
                    }
                }
                last.width = std::min(last.width, contentEnd_ - last.x);
            }
        }
    }

    void NewLine(bool wrapped)
    {
        // CloseLine reads this flag, so it is set first and cleared afterwards. The line that
        // Finish closes therefore keeps its trailing spaces.
        isWrappedLineEnd_ = wrapped;
        CloseLine();
        block_.lines.emplace_back();
        x_ = 0.0f;
        contentEnd_ = 0.0f;
        hasWord_ = false;
        isWrappedStart_ = wrapped;
        isWrappedLineEnd_ = false;
    }

    const std::vector<TextSpan>& spans_;
    float maxWidth_;
    const TextLayout::Measure& measure_;
    TextBlock block_;
    float x_ = 0.0f;
    // Where the last word ends; x_ runs ahead of it while spaces follow.
    float contentEnd_ = 0.0f;
    bool hasWord_ = false;
    bool isWrappedStart_ = false;
    bool isWrappedLineEnd_ = false;
};

} // namespace

// `i` must be below the size of the text. A malformed sequence moves `i` by one byte only, so
// reading resumes at the very next byte.
char32_t TextLayout::NextCodePoint(std::string_view text, size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t c = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
    }
    // ASCII and bytes that cannot lead a sequence leave here, as does a sequence cut off by the
    // end of the text.
    if (extra == 0 || i + extra >= text.size()) {
        ++i;
        return lead;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + k]);
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        // Each continuation byte adds six bits: E4 B8 AD goes from 0x4 over 0x138 to 0x4E2D.
        c = (c << 6) | (cont & 0x3F);
    }
    i += extra + 1;
    return c;
}

TextBlock TextLayout::Build(
    const std::vector<TextSpan>& spans, float maxWidth, float lineHeight, const Measure& measure)
{
    LineBuilder builder(spans, maxWidth, measure);
    Unit unit;
    bool hasUnit = false;
    auto finish = [&] {
        if (!hasUnit) {
            return;
        }
        unit.width = 0.0f;
        for (Piece& p : unit.pieces) {
            p.width = measure(p.text, spans[p.span].bold);
            unit.width += p.width;
        }
        builder.Add(unit);
        unit = Unit{};
        hasUnit = false;
    };
    auto append = [&](Unit::Kind kind, std::string_view bytes, size_t span) {
        if (hasUnit && unit.kind != kind) {
            finish();
        }
        if (!hasUnit) {
            unit.kind = kind;
            hasUnit = true;
        }
        if (unit.pieces.empty() || unit.pieces.back().span != span) {
            unit.pieces.push_back(Piece{{}, span, 0.0f});
        }
        unit.pieces.back().text += bytes;
    };

    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        size_t i = 0;
        while (i < text.size()) {
            const size_t start = i;
            const char32_t c = NextCodePoint(text, i);
            const std::string_view bytes(text.data() + start, i - start);
            // Dropped without ending the unit, so "\r\n" breaks the line once.
            if (c == U'\r') {
                continue;
            }
            if (c == U'\n') {
                // The pending word or spaces must reach the builder before the break, or they
                // would land on the next line.
                finish();
                Unit lineFeed;
                lineFeed.kind = Unit::Kind::Break;
                builder.Add(lineFeed);
            } else if (IsSpace(c)) {
                append(Unit::Kind::Space, bytes, s);
            } else if (BreaksAnywhere(c)) {
                // Closing the unit on both sides makes the character a word of its own, with a
                // possible break before and after it.
                finish();
                append(Unit::Kind::Word, bytes, s);
                finish();
            } else {
                append(Unit::Kind::Word, bytes, s);
            }
        }
    }
    finish();
    return builder.Finish(lineHeight);
}

} // namespace engine
