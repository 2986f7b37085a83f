/*
 * Text is laid out once per combination of text and layout settings, then drawn run by run from
 * cached white textures that are tinted at draw time. Draw and DrawAt get the block from Layout,
 * turn the alignment into a top left corner and pass both to DrawBlock, which asks RunFor for the
 * texture of each run. Both caches share one state and one use clock, with no lock around them.
 * Textures belong to the SDL renderer they were made for, so they are kept per target and dropped
 * by Release.
 */
#include "engine/text/TextRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

#include <fmt/format.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr size_t kMaxRunTextures = 2048; // per target; least recently drawn go first
constexpr size_t kMaxLayouts = 1024;

struct RunTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUse = 0;
};

struct CachedLayout {
    TextBlock block;
    std::uint64_t lastUse = 0;
};

struct TextState {
    std::unordered_map<SDL_Renderer*, std::unordered_map<std::string, RunTexture>> targets;
    std::unordered_map<std::string, CachedLayout> layouts;
    // Goes up at every hit and every new entry, so no two entries carry the same stamp and Evict
    // can cut at an exact count.
    std::uint64_t useClock = 0;
    // The Renderer we asked to hear about released targets; the token dies with that request.
    Renderer* listened = nullptr;
    std::weak_ptr<int> listenToken;
};

TextState& State()
{
    // Never destroyed: its textures belong to renderers that may already be gone at exit.
    static auto* state = new TextState();
    return *state;
}

/// Trims a cache to half its limit, dropping the entries used longest ago.
template <class Map, class OnDrop> void Evict(Map& map, size_t limit, OnDrop onDrop)
{
    if (map.size() <= limit) {
        return;
    }
    std::vector<std::uint64_t> uses;
    uses.reserve(map.size());
    for (const auto& [key, entry] : map) {
        uses.push_back(entry.lastUse);
    }
    // Only the stamp at the cut needs its sorted place. With a limit of 1024 and 1025 entries the
    // cut is at index 513: the 513 oldest go and 512 stay.
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(map.size() - limit / 2), uses.end());
    const std::uint64_t keepFrom = uses[map.size() - limit / 2];
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.lastUse < keepFrom) {
            onDrop(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

void ListenForReleasedTargets()
{
    TextState& state = State();
    Renderer* renderer = Renderer::TryCurrent();
    // The pointer alone is not enough: a new Renderer may get the address of an old one, and the
    // expired token tells them apart.
    if (renderer == nullptr || (renderer == state.listened && !state.listenToken.expired())) {
        return;
    }
    auto token = std::make_shared<int>(0);
    // The listener owns the token while the state only watches it, so the state does not keep it
    // alive.
    renderer->AddTargetReleasedListener([token](SDL_Renderer* target) { TextRenderer::Release(target); });
    state.listened = renderer;
    state.listenToken = token;
}

int PixelSize(const TextStyle& style) { return std::max(1, static_cast<int>(std::lround(style.sizePixels))); }

// Gives null when there is nothing to draw, and does not store that result, so the next draw tries
// again. The pointer holds until a later call evicts the entry or Release drops the target;
// DrawBlock uses it before asking for the next run.
const RunTexture* RunFor(SDL_Renderer* target, const std::string& text, int pixelSize, bool bold)
{
    TextState& state = State();
    auto& runs = state.targets[target];
    // The text comes last, so a '|' inside it cannot be mistaken for a separator: bold "a|b" at 36
    // gives "36|1|a|b".
    const std::string key = fmt::format("{}|{}|{}", pixelSize, bold ? 1 : 0, text);
    if (auto found = runs.find(key); found != runs.end()) {
        found->second.lastUse = ++state.useClock;
        return &found->second;
    }
    TTF_Font* face = Font::Get(pixelSize, bold);
    if (face == nullptr) {
        return nullptr;
    }
    // White, because the colour modulation multiplies: one texture then serves every colour of the
    // same run.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return nullptr; // nothing visible (only spaces) or a glyph SDL_ttf cannot draw
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target, surface);
    RunTexture made{texture, surface->w, surface->h, ++state.useClock};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Evict(runs, kMaxRunTextures, [](RunTexture& dropped) { SDL_DestroyTexture(dropped.texture); });
    return &(runs[key] = made);
}

// Clamps first so the conversion stays in range, then rounds: 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void DrawBlock(RenderContext& context, const TextBlock& block, Vector2 topLeft, float alignX, const TextStyle& style)
{
    // Text that would not show leaves before any texture is made for it.
    if (context.renderer == nullptr || style.color.a <= 0.0f || style.scale.x == 0.0f || style.scale.y == 0.0f) {
        return;
    }
    ListenForReleasedTargets();
    const int pixelSize = PixelSize(style);
    const Vector2 origin = style.scaleOrigin;
    // A negative scale keeps its size but does not mirror the text.
    const float sx = std::fabs(style.scale.x);
    const float sy = std::fabs(style.scale.y);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // Each line is aligned within the block: a line of 120 in a block of 200 starts at 40 when
        // centred.
        const float lineX = topLeft.x + (block.width - line.width) * alignX;
        const float lineY = topLeft.y + static_cast<float>(i) * block.lineHeight;
        for (const TextRun& run : line.runs) {
            const RunTexture* drawn = RunFor(context.renderer, run.text, pixelSize, run.bold);
            if (drawn == nullptr) {
                continue;
            }
            Color c = style.color;
            if (run.color && !style.singleColor) {
                // Markup replaces the colour, but its alpha is multiplied by the style's, so
                // fading a label fades its marked-up words too.
                c = Color{run.color->r, run.color->g, run.color->b, run.color->a * style.color.a};
            }
            // The modulation stays on the shared texture, so colour and alpha are both set before
            // every copy.
            SDL_SetTextureColorMod(drawn->texture, Channel(c.r), Channel(c.g), Channel(c.b));
            SDL_SetTextureAlphaMod(drawn->texture, Channel(c.a));
            const float x = lineX + run.x;
            const SDL_FRect dest{origin.x + (x - origin.x) * sx, origin.y + (lineY - origin.y) * sy,
                static_cast<float>(drawn->width) * sx, static_cast<float>(drawn->height) * sy};
            SDL_RenderCopyF(context.renderer, drawn->texture, nullptr, &dest);
        }
    }
}

} // namespace

TextBlock TextRenderer::Layout(std::string_view text, const TextStyle& style, float maxWidth)
{
    TextState& state = State();
    const int pixelSize = PixelSize(style);
    // Whole pixels let boxes of 250.2 and 250.7 share one layout. The minimum of 1 keeps a width
    // such as 0.4 from turning into 0, which means no wrapping.
    const int wrapWidth = maxWidth > 0.0f ? std::max(1, static_cast<int>(std::floor(maxWidth))) : 0;
    // Everything that changes the block belongs in this key. Colour, alignment and scale are left
    // out because they are applied only when drawing.
    const std::string key = fmt::format(
        "{}|{}|{}|{}|{}|{}", pixelSize, style.bold ? 1 : 0, style.richText ? 1 : 0, wrapWidth, style.lineSpacing, text);
    if (auto found = state.layouts.find(key); found != state.layouts.end()) {
        found->second.lastUse = ++state.useClock;
        return found->second.block;
    }
    TTF_Font* regular = Font::Get(pixelSize, false);
    if (regular == nullptr) {
        // An empty block is returned but not stored, so text appears once a font can be had.
        return {};
    }
    TTF_Font* bold = Font::Get(pixelSize, true);
    const TextLayout::Measure measure = [&](std::string_view piece, bool isBold) {
        int w = 0;
        // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
        const std::string owned(piece);
        TTF_SizeUTF8(isBold && bold != nullptr ? bold : regular, owned.c_str(), &w, nullptr);
        return static_cast<float>(w);
    };
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(regular)) * style.lineSpacing;
    TextBlock block = TextLayout::Build(
        RichText::Parse(text, style.richText, style.bold), static_cast<float>(wrapWidth), lineHeight, measure);
    Evict(state.layouts, kMaxLayouts, [](CachedLayout&) {});
    state.layouts[key] = CachedLayout{block, ++state.useClock};
    return block;
}

Vector2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth)
{
    const TextBlock block = Layout(text, style, maxWidth);
    return {block.width, block.height};
}

void TextRenderer::Draw(RenderContext& context, std::string_view text, const SDL_FRect& box, const TextStyle& style)
{
    const TextBlock block = Layout(text, style, style.wrap ? box.w : 0.0f);
    const float alignX = AnchorX(style.alignment);
    // A block taller than its box gives a negative offset: 60 in a box of 40, centred, starts 10
    // above it and ends 10 below.
    const Vector2 topLeft{
        box.x + (box.w - block.width) * alignX, box.y + (box.h - block.height) * AnchorY(style.alignment)};
    DrawBlock(context, block, topLeft, alignX, style);
}

void TextRenderer::DrawAt(RenderContext& context, std::string_view text, Vector2 point, const TextStyle& style)
{
    const TextBlock block = Layout(text, style, 0.0f);
    const float alignX = AnchorX(style.alignment);
    const Vector2 topLeft{point.x - block.width * alignX, point.y - block.height * AnchorY(style.alignment)};
    DrawBlock(context, block, topLeft, alignX, style);
}

// Must run while the SDL renderer still exists, since destroying it frees its textures as well.
// Layouts stay, as they depend on no target; a renderer without textures is ignored.
void TextRenderer::Release(SDL_Renderer* renderer)
{
    TextState& state = State();
    const auto found = state.targets.find(renderer);
    if (found == state.targets.end()) {
        return;
    }
    for (auto& [key, run] : found->second) {
        SDL_DestroyTexture(run.texture);
    }
    state.targets.erase(found);
}

} // namespace engine
